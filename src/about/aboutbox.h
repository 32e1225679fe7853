#pragma once

#include <QWidget>

namespace quorbel {

// Placeholder until the about box is built.
class AboutBox : public QWidget
{
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent = nullptr);
};

} // namespace quorbel
