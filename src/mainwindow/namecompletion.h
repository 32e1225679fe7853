#pragma once

#include "classlist/classlist.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QCompleter;
class QLineEdit;
class QStringListModel;

namespace quorbel {

// The student-name box's help from the class list of the test's folder: the names on the
// list offered as the student types (any part of a name, in any case), and, when the list
// says only its names may take the test, the reason a name off the list cannot start.
// The list is read again whenever the box takes the focus, so a list the teacher changes
// or a test from another folder is followed without a restart.
class NameCompletion : public QObject
{
    Q_OBJECT

public:
    // folder names the folder whose class list counts, asked anew at every reading (never
    // while the window is being built, when what it asks may not be there yet).
    NameCompletion(QLineEdit *box, std::function<QString()> folder);

    // Reads the class list again.
    void refresh();
    // Why name may not start the test, for the student; empty when it may.
    QString refusal(const QString &name);
    // The names offered, as the list spells them.
    QStringList names() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_box;
    std::function<QString()> m_folder;
    QCompleter *m_completer;
    QStringListModel *m_names;
    std::optional<ClassList> m_list;
};

} // namespace quorbel
