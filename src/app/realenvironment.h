#pragma once

#include "environment/environment.h"

namespace quorbel {

// The environment of the installed program: the real home folder (or C:\), clock,
// desktop and message boxes.
Environment realEnvironment();

} // namespace quorbel
