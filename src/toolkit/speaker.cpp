/*
 * Drives the desktop speech service through Qt TextToSpeech and builds the words and the locale a
 * question is read in. DesktopSpeaker makes its engine lazily in available(), which
 * voicedLocales() and say() both call first, so each request checks the service again and replaces
 * an engine that has reached the Error state. spokenQuestion() joins the question and its numbered
 * choices into sentences. speechLocale() counts the letters of each script listed in kScripts and
 * keeps the interface locale when the interface writes the main script; otherwise it looks for a
 * voiced locale of that script, preferring the language the table names.
 */
#include "toolkit/speaker.h"

#include <QHash>
#include <QTextToSpeech>

#include <algorithm>
#include <initializer_list>

namespace quorbel {

Speaker::~Speaker() = default;

DesktopSpeaker::DesktopSpeaker(QObject *parent) : Speaker(parent) {}

DesktopSpeaker::~DesktopSpeaker() = default;

bool DesktopSpeaker::available()
{
    // When no engine plugin is installed, this returns before m_engine is touched, so no engine is
    // made.
    if (QTextToSpeech::availableEngines().isEmpty())
        return false;
    // An engine that failed is given up and started afresh: the service may be back.
    if (!m_engine || m_engine->state() == QTextToSpeech::Error) {
        m_engine = std::make_unique<QTextToSpeech>();
        // The connection belongs to this engine. Resetting m_engine destroys the old engine and
        // its connection with it, so failed() is emitted only for the current engine.
        connect(m_engine.get(), &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
            if (state == QTextToSpeech::Error)
                Q_EMIT failed();
        });
    }
    // A freshly made engine may already be in Error when the service cannot be reached. This call
    // then reports false, and the next call makes another engine.
    return m_engine->state() != QTextToSpeech::Error;
}

QList<QLocale> DesktopSpeaker::voicedLocales()
{
    return available() ? m_engine->availableLocales() : QList<QLocale>();
}

void DesktopSpeaker::say(const QString &text, const QLocale &locale)
{
    if (!available())
        return;
    // A second request replaces the first rather than queueing behind it.
    m_engine->stop();
    m_engine->setLocale(locale);
    m_engine->say(text);
}

namespace {

// A sentence ends with a full stop unless it ends with its own punctuation ("?", "!", ".").
QString asSentence(const QString &words)
{
    // simplified() trims the text and collapses runs of whitespace. So "  Paris " becomes
    // "Paris.", and "Why?" stays as it is. Any final punctuation mark, a closing bracket or colon
    // included, keeps the full stop off.
    const QString simple = words.simplified();
    if (simple.isEmpty() || simple.back().isPunct())
        return simple;
    return simple + QLatin1Char('.');
}

// The text's scripts that tell its language, with the language most widely written in
// each; the others (digits, punctuation, marks) say nothing about it.
struct ScriptLanguage
{
    QChar::Script script;
    QLocale::Language language;
    // A locale whose script is any of these counts as written in this entry's script.
    std::initializer_list<QLocale::Script> localeScripts;
};

// Order matters: mainScript replaces its pick only on a strictly greater count, so on a tie the
// earlier entry wins.
const ScriptLanguage kScripts[] = {
    {QChar::Script_Latin, QLocale::English, {QLocale::LatinScript}},
    {QChar::Script_Cyrillic, QLocale::Russian, {QLocale::CyrillicScript}},
    {QChar::Script_Greek, QLocale::Greek, {QLocale::GreekScript}},
    {QChar::Script_Arabic, QLocale::Arabic, {QLocale::ArabicScript}},
    {QChar::Script_Hebrew, QLocale::Hebrew, {QLocale::HebrewScript}},
    {QChar::Script_Han,
     QLocale::Chinese,
     {QLocale::SimplifiedHanScript, QLocale::TraditionalHanScript, QLocale::HanScript,
      QLocale::JapaneseScript}},
    {QChar::Script_Hiragana,
     QLocale::Japanese,
     {QLocale::JapaneseScript, QLocale::HiraganaScript, QLocale::KatakanaScript}},
    {QChar::Script_Hangul, QLocale::Korean, {QLocale::KoreanScript, QLocale::HangulScript}},
    {QChar::Script_Thai, QLocale::Thai, {QLocale::ThaiScript}},
    {QChar::Script_Devanagari, QLocale::Hindi, {QLocale::DevanagariScript}},
    {QChar::Script_Bengali, QLocale::Bangla, {QLocale::BanglaScript}},
    {QChar::Script_Tamil, QLocale::Tamil, {QLocale::TamilScript}},
    {QChar::Script_Armenian, QLocale::Armenian, {QLocale::ArmenianScript}},
    {QChar::Script_Georgian, QLocale::Georgian, {QLocale::GeorgianScript}},
};

const ScriptLanguage *scriptLanguage(QChar::Script script)
{
    const auto *found = std::find_if(std::begin(kScripts), std::end(kScripts),
                                     [script](const ScriptLanguage &s) { return s.script == script; });
    return found == std::end(kScripts) ? nullptr : found;
}

bool writtenIn(const QLocale &locale, const ScriptLanguage &script)
{
    const QLocale::Script wanted = locale.script();
    return std::find(script.localeScripts.begin(), script.localeScripts.end(), wanted) !=
           script.localeScripts.end();
}

// The script most of text's letters are written in, or none.
const ScriptLanguage *mainScript(const QString &text)
{
    // Only scripts listed in kScripts are counted, so digits, spaces and punctuation never weigh.
    QHash<QChar::Script, int> letters;
    for (const char32_t c : text.toUcs4()) {
        QChar::Script script = QChar::script(c);
        // Japanese writes kana among Han characters; the kana tell it from Chinese.
        if (script == QChar::Script_Katakana)
            script = QChar::Script_Hiragana;
        if (scriptLanguage(script))
            ++letters[script];
    }
    // Han letters go to kana once any kana is present. For example, 6 Han and 2 Hiragana give 8
    // for Japanese, while 6 Han with no kana stay Chinese.
    if (letters.contains(QChar::Script_Hiragana)) {
        letters[QChar::Script_Hiragana] += letters.value(QChar::Script_Han);
        letters.remove(QChar::Script_Han);
    }
    const ScriptLanguage *most = nullptr;
    int mostLetters = 0;
    // This walks the table rather than the hash, so ties follow table order. A text with no
    // counted letters returns nullptr.
    for (const ScriptLanguage &script : kScripts) {
        if (letters.value(script.script) > mostLetters) {
            most = &script;
            mostLetters = letters.value(script.script);
        }
    }
    return most;
}

} // namespace

QString spokenQuestion(const QString &stationary, const QString &fluid, const QStringList &choices)
{
    QStringList sentences;
    // When one part is empty, simplified() drops the joining space. When both are empty, no
    // question sentence is added.
    const QString question = asSentence(stationary + QLatin1Char(' ') + fluid);
    if (!question.isEmpty())
        sentences << question;
    for (qsizetype i = 0; i < choices.size(); ++i)
        sentences << QStringLiteral("%1: %2").arg(i + 1).arg(asSentence(choices.at(i)));
    return sentences.join(QLatin1Char(' '));
}

QLocale speechLocale(const QString &text, const QLocale &interface, const QList<QLocale> &voiced)
{
    const ScriptLanguage *script = mainScript(text);
    // No counted letters, or text the interface already writes, keeps the interface locale. For
    // example, French text under an English interface stays English, since both are Latin.
    if (!script || writtenIn(interface, *script))
        return interface;
    const QLocale *firstVoiced = nullptr;
    for (const QLocale &locale : voiced) {
        if (!writtenIn(locale, *script))
            continue;
        // A matching language wins at once. With Cyrillic text and voiced {uk_UA, ru_RU}, uk_UA is
        // only remembered and ru_RU is returned. With {uk_UA} alone, uk_UA is returned. With no
        // Cyrillic voice, QLocale(Russian) is returned.
        if (locale.language() == script->language)
            return locale;
        if (!firstVoiced)
            firstVoiced = &locale;
    }
    return firstVoiced ? *firstVoiced : QLocale(script->language);
}

} // namespace quorbel
