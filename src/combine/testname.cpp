#include "combine/testname.h"

namespace quorbel {

QString cleanTestName(const QString &name)
{
    // The blank goes too, although the windows' notes list only the other nine.
    static const QString removed = QStringLiteral("\\/:*?\"<>| ");
    QString cleaned;
    cleaned.reserve(name.size());
    for (const QChar c : name) {
        if (!removed.contains(c))
            cleaned.append(c);
    }
    return cleaned;
}

} // namespace quorbel
