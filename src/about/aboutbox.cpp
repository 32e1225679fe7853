#include "about/aboutbox.h"

namespace quorbel {

AboutBox::AboutBox(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("About the Author"));
}

} // namespace quorbel
