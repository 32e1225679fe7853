#pragma once

#include <QString>

namespace quorbel {

// Text as a multi-line box shows it: each line end (CR LF, CR, LF and the Unicode
// separators) becomes LF and a no-break space a plain space. The records keep what
// the student saw, so they go through this, and whoever compares them with a test's
// own texts compares through it too.
QString shownText(const QString &text);

} // namespace quorbel
