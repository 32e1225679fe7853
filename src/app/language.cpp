/*
 * Chooses the language of the program's texts from --language or the desktop's list, removes that
 * option from the arguments, and installs the matching translations. requestedLanguage and
 * withoutLanguageOption read the command line. chosenLanguage turns each name into a code and
 * keeps the first one English or a built-in translation covers. installTranslations then loads
 * that translation and Qt's own.
 */
#include "app/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quorbel {

namespace {

const QString kOption = QStringLiteral("--language");

QString translationFile(const QString &code)
{
    // A Qt resource path, so only translations compiled into the program count; "de" gives
    // ":/i18n/quorbel_de.qm".
    return QStringLiteral(":/i18n/quorbel_%1.qm").arg(code);
}

// "de_DE", "de-AT" and "de" all ask for German; C and POSIX are English.
QString languageCode(const QString &name)
{
    const QLocale locale(name);
    // QLocale gives the C locale for a name it does not know, so only the names C and POSIX count
    // as English; any other unknown name yields an empty code, which the caller skips.
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return name.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0 ||
                       name.compare(QLatin1String("POSIX"), Qt::CaseInsensitive) == 0
                   ? QStringLiteral("en")
                   : QString();
    return QLocale::languageToCode(locale.language());
}

} // namespace

QString requestedLanguage(const QStringList &arguments)
{
    QString value;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // A later --language overrides an earlier one; a bare --language as the last argument has
        // no value and is ignored.
        if (argument == kOption && i + 1 < arguments.size())
            value = arguments.at(++i);
        else if (argument.startsWith(kOption + u'='))
            value = argument.mid(kOption.size() + 1);
    }
    return value;
}

QStringList withoutLanguageOption(const QStringList &arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (i > 0 && argument == kOption) {
            ++i; // its value
            continue;
        }
        if (i > 0 && argument.startsWith(kOption + u'='))
            continue;
        kept << argument;
    }
    return kept;
}

QString chosenLanguage(const QString &requested, const QStringList &desktopLanguages)
{
    const QStringList wanted = requested.isEmpty() ? desktopLanguages : QStringList{requested};
    for (const QString &name : wanted) {
        const QString code = languageCode(name);
        if (code.isEmpty())
            continue;
        // The first language the desktop lists that the program speaks wins; English is
        // spoken without a translation.
        if (code == QLatin1String("en"))
            return QString();
        if (QFile::exists(translationFile(code)))
            return code;
    }
    return QString();
}

QString installTranslations(QCoreApplication &application, const QString &requested)
{
    const QString code = chosenLanguage(requested, QLocale::system().uiLanguages());
    if (code.isEmpty())
        return QString();
    auto *own = new QTranslator(&application);
    // A translation that fails to load is freed at once instead of staying parented to the
    // application for its whole life.
    if (!own->load(translationFile(code))) {
        delete own;
        return QString();
    }
    QCoreApplication::installTranslator(own);
    // The standard dialogs' buttons and the file dialog; without them the program still
    // speaks the language, only those stay English.
    auto *qt = new QTranslator(&application);
    if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return code;
}

} // namespace quorbel
