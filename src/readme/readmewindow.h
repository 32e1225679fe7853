#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace quorbel {

// The page's folder names are written with forward slashes inside <code class="path">;
// this writes them with separator instead, so that a reader on Windows sees
// Test\Tests. Nothing outside those elements changes.
QString withPlatformPaths(const QString &html, QChar separator);

// The read-me page in a window of the program's own, for a desktop that cannot open
// it (no browser, no launcher). Links inside the page work; others go to the desktop.
class ReadMeWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ReadMeWindow(QWidget *parent = nullptr);

    // Shows the page at path; a page that cannot be read is replaced by the reason.
    void showPage(const QString &path);
    QString shownPath() const { return m_path; }

private:
    QTextBrowser *m_browser = nullptr;
    QString m_path;
};

} // namespace quorbel
