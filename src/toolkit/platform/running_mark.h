#pragma once
// A mark that the program is running, which its installer and uninstaller
// look for before they replace or remove its files. On Windows it is a named
// mutex in the user's session: the system drops it when the process ends,
// however it ends, so it lasts exactly as long as the program. Elsewhere a
// package manager replaces the files, and there is no mark. CMake picks the
// implementation for the platform.

#include <QString>

namespace tavrelo {

// name: the program's application id, which the installer asks for by the same name.
void markProgramRunning(const QString& name);

}  // namespace tavrelo
