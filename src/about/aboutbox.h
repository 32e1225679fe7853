#pragma once

#include <QWidget>

class QLineEdit;

namespace quorbel {

// The maker's details and the program's revision. Non-modal, with no buttons:
// the user closes it with its close box.
class AboutBox : public QWidget
{
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent = nullptr);

    // The address shown in the read-only website box.
    void setWebsite(const QString &address);
    QString website() const;

private:
    QLineEdit *m_websiteBox = nullptr;
};

} // namespace quorbel
