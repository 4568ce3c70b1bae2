#include "toolkit/platform/running_mark.h"

namespace tavrelo {

void markProgramRunning(const QString&) {}

}  // namespace tavrelo
