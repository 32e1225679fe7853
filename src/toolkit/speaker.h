#pragma once

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QTextToSpeech;

namespace quorbel {

// Speaks a text aloud when the student asks for it. The window owns one; tests put a
// recorder in its place, so that no test depends on a speech service being there.
class Speaker : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~Speaker() override;

    // Whether a speech service can speak now. Asked at every request, so that a service
    // started later is found then.
    virtual bool available() = 0;
    // The locales the service has a voice for; none known leaves the choice to the text.
    virtual QList<QLocale> voicedLocales() { return {}; }
    // Speaks text in locale's voice, cutting short whatever it was still saying.
    virtual void say(const QString &text, const QLocale &locale) = 0;

Q_SIGNALS:
    // The service failed while it spoke.
    void failed();
};

// The desktop's speech service (speech-dispatcher on Linux) through Qt TextToSpeech. It is
// started at the first request only: a program that never reads aloud never talks to it.
class DesktopSpeaker : public Speaker
{
    Q_OBJECT
public:
    explicit DesktopSpeaker(QObject *parent = nullptr);
    ~DesktopSpeaker() override;

    bool available() override;
    QList<QLocale> voicedLocales() override;
    void say(const QString &text, const QLocale &locale) override;

private:
    std::unique_ptr<QTextToSpeech> m_engine;
};

// The words read aloud for a question: its stationary and fluid part, then each choice
// after its number ("The capital of France. 1: Paris. 2: Lyon.").
QString spokenQuestion(const QString &stationary, const QString &fluid, const QStringList &choices);

// The locale to speak text in: the interface's when the text is written in its script;
// else a voiced locale of the text's script, else that script's most widely spoken
// language; the interface's when the text has no letters.
QLocale speechLocale(const QString &text, const QLocale &interface, const QList<QLocale> &voiced = {});

} // namespace quorbel
