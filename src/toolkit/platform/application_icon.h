#pragma once
// The program's icon for its windows and taskbar button: the same picture at
// 16, 32, 48 and 64 pixels, so the desktop never scales one up. The pictures
// are kept as raw RGBA pixels (packaging/icons/render.sh writes them beside
// the installed PNGs) and used where they lie: decoding PNGs at start-up took
// longer than building the rest of the window's header.

#include <QIcon>

namespace tavrelo {

QIcon applicationIcon();

}  // namespace tavrelo
