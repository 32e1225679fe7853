/*
 * Fills a line edit's completer with the names on the class list of a folder that a callback
 * names, and judges a typed name against that list. refresh reads the list and sorts the names
 * without regard to case. It drops exact duplicates and replaces the model only when the names
 * differ. The event filter refreshes whenever the box gains focus, and refusal refreshes before
 * every check.
 */
#include "mainwindow/namecompletion.h"

#include <QCompleter>
#include <QEvent>
#include <QLineEdit>
#include <QStringListModel>

namespace quorbel {

NameCompletion::NameCompletion(QLineEdit *box, std::function<QString()> folder)
    : QObject(box), m_box(box), m_folder(std::move(folder)), m_completer(new QCompleter(this)),
      m_names(new QStringListModel(this))
{
    m_completer->setObjectName(QStringLiteral("NameCompleter"));
    m_completer->setModel(m_names);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    // Students look for their family name as often as their first.
    m_completer->setFilterMode(Qt::MatchContains);
    m_completer->setCompletionMode(QCompleter::PopupCompletion);
    m_box->setCompleter(m_completer);
    m_box->installEventFilter(this);
}

void NameCompletion::refresh()
{
    m_list = classListIn(m_folder());
    QStringList names;
    if (m_list) {
        for (const ClassMember &member : std::as_const(m_list->members))
            names << member.name;
    }
    names.sort(Qt::CaseInsensitive);
    names.removeDuplicates();
    // setStringList resets the model, so an unchanged list is left alone while the student types.
    if (names != m_names->stringList())
        m_names->setStringList(names);
}

QStringList NameCompletion::names() const
{
    return m_names->stringList();
}

QString NameCompletion::refusal(const QString &name)
{
    refresh();
    // No list, or a list that lets anyone take the test, refuses nobody.
    if (!m_list || !m_list->onlyListedNames || m_list->find(name))
        return QString();
    //: %1 is the name the student typed.
    return tr("Only the names on the class list can take this test, and “%1” is not one of them. Type "
              "part of your name and choose it from the list that opens; ask your teacher if it is "
              "not there.")
        .arg(name.simplified());
}

bool NameCompletion::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_box && event->type() == QEvent::FocusIn)
        refresh();
    return QObject::eventFilter(watched, event);
}

} // namespace quorbel
