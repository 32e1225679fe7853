#pragma once

#include <QString>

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

    // A question as it comes up: its number and both its parts, so that the first one is
    // heard after START among the many changes it makes, and none without its first part.
    void presented(const PresentedStep &step);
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
    const QuizSession &m_session;
    Announcer *m_announcer;
};

} // namespace quorbel
