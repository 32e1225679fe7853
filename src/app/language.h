#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace quorbel {

// The language of the texts the program shows: the one --language names, else the first
// of the desktop's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) the program is
// translated into. English needs no translation and loads nothing.

// The value of --language CODE or --language=CODE, empty when the option is not given.
QString requestedLanguage(const QStringList &arguments);

// arguments without --language and its value, so that the rest of the command line
// reads as if it had never been there.
QStringList withoutLanguageOption(const QStringList &arguments);

// The language code ("de") whose translation to load for the requested language or,
// when none is requested, for the desktop's languages; empty for English or when no
// translation is built in. Looks only at the program's own resources.
QString chosenLanguage(const QString &requested, const QStringList &desktopLanguages);

// Installs the program's translation and Qt's own (for the standard dialogs) for the
// chosen language on application. Returns the language code installed, or an empty
// string when the program stays in English.
QString installTranslations(QCoreApplication &application, const QString &requested);

} // namespace quorbel
