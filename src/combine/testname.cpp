#include "combine/testname.h"

#include "base/filenames.h"

namespace quorbel {

QString cleanTestName(const QString &name)
{
    // The blank goes too, although the windows' notes list only the other nine.
    QString cleaned = withoutForbiddenCharacters(name);
    cleaned.remove(u' ');
    return cleaned;
}

} // namespace quorbel
