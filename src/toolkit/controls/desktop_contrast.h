#pragma once
// Whether the desktop asks for high contrast. Qt tells it from 6.10 on, and
// Fusion then draws strong outlines of its own (Qt 6.11 around group boxes),
// which the window's own edges and frames must leave to it. With an older Qt
// the answer is always no; CMake picks the implementation for the Qt it
// builds against.

namespace tavrelo {

bool desktopAsksForHighContrast();

}  // namespace tavrelo
