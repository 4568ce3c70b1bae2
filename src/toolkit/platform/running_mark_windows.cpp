#include "toolkit/platform/running_mark.h"

#include <windows.h>

namespace tavrelo {

void markProgramRunning(const QString& name) {
    // The handle is never closed: the system closes it when the process ends.
    CreateMutexW(nullptr, FALSE, reinterpret_cast<const wchar_t*>(name.utf16()));
}

}  // namespace tavrelo
