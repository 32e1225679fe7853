/*
 * Shows the read-me page in a QTextBrowser window: showPage reads it, rewrites path elements with
 * withPlatformPaths, strips scripts and sets a base URL before display.
 */
#include "readme/readmewindow.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace quorbel {

QString withPlatformPaths(const QString &html, QChar separator)
{
    // Forward slashes are already the separator here, so nothing is rewritten.
    if (separator == u'/')
        return html;
    static const QRegularExpression pathCode(QStringLiteral("(<code class=\"path\">)([^<]*)(</code>)"));
    QString result;
    qsizetype done = 0;
    QRegularExpressionMatchIterator it = pathCode.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // Text outside each capture, tags included, is copied unchanged; only the text between the
        // code tags has its slashes replaced.
        result += QStringView(html).mid(done, match.capturedStart(2) - done);
        result += match.captured(2).replace(u'/', separator);
        done = match.capturedEnd(2);
    }
    result += QStringView(html).mid(done);
    return result;
}

// Qt::Window makes this a window of its own even when it has a parent.
ReadMeWindow::ReadMeWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("ReadMe"));
    setWindowTitle(tr("Quorbel - Read Me"));
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("ReadMePage"));
    m_browser->setOpenExternalLinks(true);
    m_browser->setAccessibleName(tr("Read Me"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(780, 640);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        // The starting 780 by 640 is shrunk to at most nine tenths of the screen's free area, then
        // centred in it.
        resize(size().boundedTo(free.size() * 9 / 10));
        move(free.center() - rect().center());
    }
}

void ReadMeWindow::showPage(const QString &path)
{
    // The path is kept even when opening fails, so shownPath names the page asked for.
    m_path = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_browser->setPlainText(tr("The read-me page %1 could not be opened: %2.")
                                    .arg(QDir::toNativeSeparators(path), file.errorString()));
        return;
    }
    QString html = withPlatformPaths(QString::fromUtf8(file.readAll()), QDir::separator());
    // The page's script does in a browser what withPlatformPaths did here; a text browser
    // runs no script, and its text must not show either.
    static const QRegularExpression script(QStringLiteral("<script\\b.*?</script>"),
                                           QRegularExpression::DotMatchesEverythingOption |
                                               QRegularExpression::CaseInsensitiveOption);
    // The lazy match removes each script element separately, whatever its letter case or line
    // breaks, and keeps the text between them.
    html.remove(script);
    // The base URL makes relative links and pictures resolve against the page's own folder.
    m_browser->document()->setBaseUrl(QUrl::fromLocalFile(path));
    m_browser->setHtml(html);
}

} // namespace quorbel
