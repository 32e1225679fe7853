#pragma once

#include <QString>

namespace quorbel {

// The file name and title a typed test name becomes: the blank and the nine
// characters \ / : * ? " < > | are dropped, everything else stays in its place.
// The result may be empty.
QString cleanTestName(const QString &name);

} // namespace quorbel
