#include "about/aboutbox.h"

#include "toolkit/controls.h"
#include "toolkit/screenfit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>

namespace quorbel {

namespace {
// QLineEdit keeps this much room between its frame and its text on either side.
constexpr int kLineEditTextMargin = 2;
constexpr double kSmallestAddressPoints = 7.5;

// Nothing in the box takes the focus when it opens, so a screen reader reads it then
// only as a dialog: its title, its sentences, then its description. Qt presents a
// top-level QWidget as a frame, of which only the title is read.
class AboutBoxAccessible : public QAccessibleWidget
{
public:
    explicit AboutBoxAccessible(QWidget *box) : QAccessibleWidget(box, QAccessible::Dialog) {}

    // Asked for, never set: a description set on the widget is told as a change when
    // the address comes, and read out once more.
    QString text(QAccessible::Text which) const override
    {
        if (which == QAccessible::Description)
            return static_cast<const AboutBox *>(widget())->shortTexts();
        return QAccessibleWidget::text(which);
    }
};

QAccessibleInterface *aboutBoxAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("quorbel::AboutBox") && object && object->isWidgetType())
        return new AboutBoxAccessible(static_cast<QWidget *>(object));
    return nullptr;
}
} // namespace

AboutBox::AboutBox(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    static const bool presentedAsDialog = [] {
        QAccessible::installFactory(aboutBoxAccessible);
        return true;
    }();
    Q_UNUSED(presentedAsDialog);
    setObjectName(QStringLiteral("About"));
    setWindowTitle(tr("About the Author"));
    setFixedSize(twips(6000), twips(3810));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    const QFont font = comicFont(12, false);
    const auto label = [this, &font](const QString &name, const QString &text, const QRect &place) {
        QLabel *made = makeLabel(this, name, text, place, font, Qt::AlignCenter);
        setTextColor(made, colors::black());
        return made;
    };
    label(QStringLiteral("Author"), tr("Quorbel, by The Quorbel developers"), twipsRect(960, 240, 3735, 375));
    label(QStringLiteral("Label2"), tr("Revision:  D040810"), twipsRect(960, 600, 3735, 375));
    label(QStringLiteral("Label1"),
          tr("Welcome to Quorbel! Free software under the GNU General Public License, "
             "GPL-3.0-or-later."),
          twipsRect(360, 1320, 5055, 735));
    label(QStringLiteral("Email"), tr("Website:"), twipsRect(120, 2280, 1575, 375));
    m_websiteBox =
        makeLineEdit(this, QStringLiteral("Text1"), twipsRect(1800, 2280, 3975, 375), font, Qt::AlignCenter);
    m_websiteBox->setReadOnly(true);
    // Only there to be read or copied: a click gives it the focus, opening the box does not.
    m_websiteBox->setFocusPolicy(Qt::ClickFocus);
    setTextColor(m_websiteBox, colors::black());
    label(QStringLiteral("Thanks"), tr("Thank you in advance for any support you can give."),
          twipsRect(120, 2880, 5535, 375));
    m_websiteBox->setAccessibleName(tr("Website"));
    fitWindowToScreen(this);
}

QString AboutBox::shortTexts() const
{
    // Asked for at any time, also while the box is being built.
    const auto textOf = [this](const char *name) {
        const auto *label = findChild<const QLabel *>(QLatin1String(name));
        return label ? label->text().simplified() : QString();
    };
    QStringList texts{textOf("Label2")};
    if (m_websiteBox && !m_websiteBox->text().isEmpty())
        texts << textOf("Email") + QLatin1Char(' ') + m_websiteBox->text();
    texts.removeAll(QString());
    // The address ends without a full stop, which could be taken for part of it.
    return texts.join(QLatin1String(". "));
}

void AboutBox::setWebsite(const QString &address)
{
    // The box keeps its place and size: a long address is written smaller until it fits,
    // down to a size still easy to read; what still does not fit shows its beginning,
    // where the reader starts, and the tooltip holds it whole.
    QFont font = comicFont(12, false);
    const int frame = m_websiteBox->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_websiteBox);
    const int room = m_websiteBox->contentsRect().width() - 2 * (frame + kLineEditTextMargin) - 1;
    while (font.pointSizeF() > kSmallestAddressPoints && QFontMetrics(font).horizontalAdvance(address) > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    m_websiteBox->setFont(font);
    m_websiteBox->setText(address);
    m_websiteBox->setToolTip(address);
    m_websiteBox->setCursorPosition(0);
}

void AboutBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

QString AboutBox::website() const
{
    return m_websiteBox->text();
}

} // namespace quorbel
