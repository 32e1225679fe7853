/*
 * Ignores SIGXFSZ on Unix-like systems; does nothing elsewhere.
 */
#include "app/process.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

namespace quorbel {

void prepareProcess()
{
#ifdef Q_OS_UNIX
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

} // namespace quorbel
