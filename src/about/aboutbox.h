#pragma once

#include <QWidget>

class QKeyEvent;
class QLineEdit;

namespace quorbel {

// The maker's details and the program's revision. Non-modal, with no buttons:
// the user closes it with its close box or Escape.
class AboutBox : public QWidget
{
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent = nullptr);

    // The address shown in the read-only website box.
    void setWebsite(const QString &address);
    QString website() const;
    // The revision and the address, which are no sentences: a screen reader reads a
    // dialog's sentences with its title, these in its description after them.
    QString shortTexts() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLineEdit *m_websiteBox = nullptr;
};

} // namespace quorbel
