// The yardstick for Quorbel's start: the least a Qt Widgets program must do to show a
// window like Quorbel's main window. It has the same size, the same menus and the
// same style, and no controls; it ends as soon as its first paint is done, so that a
// whole process run measures start to first paint.
//
//   quorbel_bare_window           the bare window
//   quorbel_bare_window --texts   the same with the texts the main window shows when it
//                                 opens, as plain labels in the same family and sizes:
//                                 what the window's own content costs any program

#include <QAction>
#include <QApplication>
#include <QByteArrayView>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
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

// The texts of the opening main window, each at its place and point size, in the family
// the program picks where Comic Sans MS is missing. No frames, colours or controls: only
// what text costs (matching the fonts, shaping, drawing the glyphs).
void addTexts(QWidget *client)
{
    const QStringList installed = QFontDatabase::families();
    const QString family = installed.contains(QStringLiteral("Comic Sans MS"))
                               ? QStringLiteral("Comic Sans MS")
                               : QStringLiteral("Comic Neue");
    struct Text
    {
        const char *text;
        double points;
        int x;
        int y;
    };
    const Text texts[] = {
        {"3/4/2025 10:15 AM", 12, 8, 28},
        {"Name", 12, 456, 36},
        {"In Order", 9.75, 376, 28},
        {"Random", 9.75, 376, 44},
        {"Note - minimum 6 questions, maximum 300 questions (may vary).", 12, 112, 90},
        {"Step 1.  Enter Name of Student.", 12, 112, 130},
        {"Step 2.  Load Test.  (File-->Take Test-->Select Drive, Directory and Test)", 12, 112, 154},
        {"Step 3.  Choose 'In Order' or 'Random'.", 12, 112, 178},
        {"-  +", 14.25, 192, 228},
        {"<-  --  ->", 14.25, 248, 228},
        {"Check to hide form controls.", 9.75, 496, 228},
        {"-", 14.25, 16, 512},
        {"+", 14.25, 80, 512},
    };
    for (const Text &text : texts) {
        QFont font(family);
        font.setPointSizeF(text.points);
        auto *label = new QLabel(QString::fromUtf8(text.text), client);
        label->setFont(font);
        label->move(text.x, text.y);
    }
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
    if (argc > 1 && QByteArrayView(argv[1]) == "--texts")
        addTexts(client);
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
