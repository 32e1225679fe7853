/*
 * Implements the helpers behind ColumnList and ColumnTableModel: translated words, figures in the
 * user's locale, and long column titles split onto two lines.
 */
#include "classresults/columntablemodel.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdlib>

namespace quorbel {

QString shownWords(const QString &english)
{
    return QCoreApplication::translate("ClassResults", english.toUtf8().constData());
}

QString shownNumber(const QString &figure)
{
    bool ok = false;
    const double value = figure.toDouble(&ok);
    if (!ok)
        return figure;
    const qsizetype point = figure.indexOf(u'.');
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // The decimals kept are the characters after the point: "12.5" has its point at 2 of 4
    // characters, so one decimal; "7" has none, so zero.
    return locale.toString(value, 'f', point < 0 ? 0 : static_cast<int>(figure.size() - point - 1));
}

QString headerLines(const QString &title)
{
    if (title.size() <= 9)
        return title;
    const qsizetype middle = title.size() / 2;
    qsizetype best = -1;
    // Picks the blank nearest the middle, and the earlier one on a tie: "Standard deviation" (18
    // characters, middle 9) breaks at its blank at 8.
    for (qsizetype i = title.indexOf(u' '); i >= 0; i = title.indexOf(u' ', i + 1))
        if (best < 0 || std::abs(i - middle) < std::abs(best - middle))
            best = i;
    if (best < 0)
        return title;
    QString lines = title;
    lines[best] = u'\n';
    return lines;
}

} // namespace quorbel
