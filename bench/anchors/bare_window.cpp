// The yardstick for Quorbel's start: the least a Qt Widgets program must do to show a
// window like Quorbel's main window. It has the same size, the same menus and the
// same style, and no controls; it ends as soon as its first paint is done, so that a
// whole process run measures start to first paint.

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>

namespace {

// The main window's client area in pixels (11595 by 7845 twips, 15 twips to a pixel).
constexpr int kClientWidth = 11595 / 15;
constexpr int kClientHeight = 7845 / 15;

// Ends the run once the window's first paint has been handed to the screen.
class QuitAfterFirstPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Queued, so the paint in progress finishes and is flushed first.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

void addItems(QMenu *menu, std::initializer_list<const char *> texts)
{
    for (const char *text : texts)
        menu->addAction(QString::fromUtf8(text));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QMainWindow window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window.setWindowTitle(QStringLiteral("Quorbel"));
    auto *client = new QWidget(&window);
    client->setFixedSize(kClientWidth, kClientHeight);
    window.setCentralWidget(client);
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    addItems(file,
             {"Take &Test", "&Make Test", "&Combine Tests", "&Save Test", "Res&ume Test",
              "Retake &Wrong Answers", "Class &Results...", "&Import Tests...", "E&xport Test...", "E&xit"});
    window.menuBar()->addAction(QStringLiteral("Mi&nimize"));
    QMenu *help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    addItems(help, {"&Read Me", "A&bout"});
    // Watches the whole application, as Quorbel's own run does when it is timed.
    QuitAfterFirstPaint quitter;
    app.installEventFilter(&quitter);
    window.setFixedSize(window.sizeHint());
    window.show();
    return app.exec();
}
