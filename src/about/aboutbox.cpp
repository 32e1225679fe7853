#include "about/aboutbox.h"

#include "toolkit/controls.h"
#include "toolkit/screenfit.h"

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
} // namespace

AboutBox::AboutBox(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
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
