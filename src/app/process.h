#pragma once

namespace quorbel {

// Sets up the process before anything else runs. A file-size limit (ulimit -f)
// would otherwise end the program with SIGXFSZ halfway through a write, leaving
// half a results block and losing what was typed; ignored, the write just fails
// with "File too large" and the program reports it like any other failed write.
void prepareProcess();

} // namespace quorbel
