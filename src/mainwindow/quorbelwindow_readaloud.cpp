#include "mainwindow/quorbelwindow.h"

#include "toolkit/speaker.h"

#include <QLocale>
#include <QStatusBar>

#include <algorithm>

namespace quorbel {

void QuorbelWindow::setSpeaker(std::unique_ptr<Speaker> speaker)
{
    m_speaker = std::move(speaker);
    // A service that fails while it speaks is told as one that was never there.
    connect(m_speaker.get(), &Speaker::failed, this, &QuorbelWindow::tellNoSpeech);
}

void QuorbelWindow::showForReading(const QString &stationary, const QString &fluid,
                                   const std::array<QString, 4> &choices, int offered)
{
    // Only the choices the step offers are read: the rows it does not offer are not shown.
    const int count = std::clamp(offered, 1, int(choices.size()));
    m_readAloudWords =
        spokenQuestion(stationary, fluid, QStringList(choices.begin(), choices.begin() + count));
}

void QuorbelWindow::readAloud()
{
    // Nothing is read before a question is shown; the request is not kept for later either,
    // since speech that starts by itself would surprise the student.
    if (m_readAloudWords.isEmpty())
        return;
    if (!m_speaker->available()) {
        tellNoSpeech();
        return;
    }
    // The speech goes to the speech service alone, never to the screen reader's
    // announcements: a screen reader reads the question already, and would read it twice.
    m_speaker->say(m_readAloudWords, speechLocale(m_readAloudWords, QLocale(), m_speaker->voicedLocales()));
}

void QuorbelWindow::tellNoSpeech()
{
    // Once is enough: the item stays enabled and tries again at every request, and a
    // student pressing it again learns nothing new from the same words.
    if (m_toldNoSpeech)
        return;
    m_toldNoSpeech = true;
    statusBar()->showMessage(
        tr("Read aloud needs a speech service, such as speech-dispatcher; none was found."));
}

} // namespace quorbel
