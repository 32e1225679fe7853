#pragma once

#include <QString>

class QTimer;
class QWidget;

namespace quorbel {

class Announcer;
class QuizSession;
struct Marking;
struct PresentedStep;
struct ReviewStep;

// What a screen reader is told as a test goes on, beyond the captions: the words for
// what the colours, marks and changed numbers show a sighted student. The words are
// the main window's and are translated with its other texts.
class QuizNarrator
{
public:
    // The announcements go out through a hidden notification in parent.
    QuizNarrator(const QuizSession &session, QWidget *parent);

    // A question as it comes up: its number and both its parts, so that none is heard
    // without its first part. START changes most of the window at once, and a screen reader
    // drops part of so many events: afterStart holds the words back until that has passed,
    // unless the student does something first.
    void presented(const PresentedStep &step, bool afterStart = false);
    // The choice the student made, before DONE.
    void chose(int option, const QString &text);
    // After a marked answer; correctText is the text of the correct choice, and saved
    // what became of the results at the end. Said once: the control the focus moves
    // to does not repeat them.
    void marked(const Marking &marking, const QString &correctText, const QString &saved = QString());
    // Words of the program's own, such as where something was saved.
    void tell(const QString &words);
    void reviewed(const ReviewStep &review);
    // The last words are not spoken again by a screen reader that reads the window.
    void clear();

private:
    void announce(const QString &words);

    const QuizSession &m_session;
    Announcer *m_announcer;
    QTimer *m_heldBack; // the first question's words, until START's changes are through
    QString m_heldWords;
};

} // namespace quorbel
