#include "mainwindow/answerpanel.h"

#include "toolkit/controls.h"
#include "toolkit/multilinebox.h"
#include "toolkit/optiongroup.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>

#include <algorithm>

namespace quorbel {

AnswerPanel::AnswerPanel(const std::array<QRadioButton *, Rows> &options,
                         const std::array<MultiLineBox *, Rows> &texts,
                         const std::array<QLabel *, Rows> &marks, QObject *parent)
    : QObject(parent), m_options(options), m_texts(texts), m_marks(marks), m_group(new OptionGroup(this))
{
    for (int j = 0; j < Rows; ++j) {
        m_group->add(m_options[j]);
        // A screen reader hears the answer with its option, as the text changes.
        connect(m_texts[j], &MultiLineBox::textChanged, this, [this, j] { nameOption(j); });
        m_texts[j]->viewport()->installEventFilter(this);
    }
    connect(m_group, &OptionGroup::clicked, this, &AnswerPanel::optionChosen);
}

void AnswerPanel::reset()
{
    clearMarks();
    showRows(Rows);
    for (MultiLineBox *text : m_texts) {
        text->setReadOnly(true);
        text->setText(QString());
    }
    for (QRadioButton *option : m_options)
        setBackground(option, colors::buttonFace());
}

void AnswerPanel::clear()
{
    for (MultiLineBox *text : m_texts)
        text->setText(QString());
    clearMarks();
    setOptionsEnabled(false);
}

void AnswerPanel::prepareForChoice()
{
    for (MultiLineBox *text : m_texts)
        setTextColor(text, colors::black());
    m_group->clearAll();
    for (QRadioButton *option : m_options) {
        option->setEnabled(true);
        setBackground(option, colors::buttonFace());
    }
}

void AnswerPanel::showChoices(const std::array<QString, Rows> &choices, int offered)
{
    clearMarks();
    showRows(offered);
    for (int j = 0; j < Rows; ++j) {
        m_texts[j]->setText(choices[j]);
        if (j >= offered)
            m_options[j]->setEnabled(false);
    }
}

void AnswerPanel::showRows(int offered)
{
    // Every name set is an event a screen reader queues, and it drops a queue grown too
    // long, the next question's words with it: rows that stay as they were are left alone.
    const int rows = std::clamp(offered, 1, Rows);
    if (rows == m_offered)
        return;
    m_offered = rows;
    for (int j = 0; j < Rows; ++j) {
        // A row that was never offered is not there at all: an empty one would read as
        // a choice left blank, and a screen reader would count it among the answers.
        const bool shown = j < m_offered;
        m_options[j]->setVisible(shown);
        m_texts[j]->setVisible(shown);
        m_marks[j]->setVisible(shown);
        nameOption(j);
    }
}

void AnswerPanel::nameOption(int row)
{
    const QString text = m_texts[row]->text();
    // Four rows are what every test had; fewer are said, so that a student who cannot
    // see them knows that the last one heard is the last one there.
    m_options[row]->setAccessibleName(m_offered < Rows
                                          ? tr("Answer %1 of %2: %3").arg(row + 1).arg(m_offered).arg(text)
                                          : tr("Answer %1: %2").arg(row + 1).arg(text));
}

void AnswerPanel::showMarking(int correctOption, int chosenOption, bool matchesRecordedAnswer)
{
    setTextColor(m_texts[correctOption], colors::green());
    if (!matchesRecordedAnswer)
        setBackground(m_options[chosenOption], colors::red());
    std::array<bool, Rows> correct{};
    correct[correctOption] = true;
    showMarks(chosenOption, correct);
}

void AnswerPanel::showReview(const std::array<QString, Rows> &choices, const std::array<bool, Rows> &correct,
                             int chosenOption, int offered)
{
    m_group->clearAll();
    showRows(offered);
    for (int j = 0; j < Rows; ++j) {
        m_texts[j]->setText(choices[j]);
        setTextColor(m_texts[j], correct[j] ? colors::green() : colors::windowText());
        setBackground(m_options[j], colors::buttonFace());
    }
    // Display only: the options are disabled and a finished test ignores choices.
    if (chosenOption >= 0)
        m_group->setSelectedSilently(chosenOption);
    showMarks(chosenOption, correct);
}

void AnswerPanel::setOptionsEnabled(bool enabled)
{
    for (QRadioButton *option : m_options)
        option->setEnabled(enabled);
}

void AnswerPanel::select(int option)
{
    m_group->select(option);
}

void AnswerPanel::clearChoice()
{
    m_group->clearAll();
}

bool AnswerPanel::chooseByKey(const QKeyEvent *key)
{
    const int code = key->key();
    int option = -1;
    if (code >= Qt::Key_1 && code <= Qt::Key_4)
        option = code - Qt::Key_1;
    else if (code >= Qt::Key_A && code <= Qt::Key_D)
        option = code - Qt::Key_A;
    if (option < 0 || !m_options[option]->isEnabled())
        return false;
    m_options[option]->setFocus(Qt::ShortcutFocusReason);
    m_options[option]->click();
    return true;
}

bool AnswerPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    for (int j = 0; j < Rows; ++j) {
        QWidget *viewport = m_texts[j]->viewport();
        if (watched == viewport && mouse->button() == Qt::LeftButton &&
            viewport->rect().contains(mouse->position().toPoint()) && m_options[j]->isEnabled()) {
            m_options[j]->setFocus(Qt::MouseFocusReason);
            m_options[j]->click();
        }
    }
    return false;
}

void AnswerPanel::showMarks(int chosenOption, const std::array<bool, Rows> &correct)
{
    for (int j = 0; j < Rows; ++j) {
        QString mark;
        QString description;
        if (correct[j]) {
            mark = QStringLiteral("\u2713"); // check mark
            description = j == chosenOption ? tr("Your answer, right") : tr("Right answer");
        } else if (j == chosenOption) {
            mark = QStringLiteral("\u2717"); // ballot x
            description = tr("Your answer, wrong");
        }
        m_marks[j]->setText(mark);
        m_marks[j]->setAccessibleName(mark.isEmpty() ? QString() : description);
        m_options[j]->setAccessibleDescription(description);
    }
}

void AnswerPanel::clearMarks()
{
    for (int j = 0; j < Rows; ++j) {
        m_marks[j]->clear();
        m_marks[j]->setAccessibleName(QString());
        m_options[j]->setAccessibleDescription(QString());
    }
}

} // namespace quorbel
