#pragma once
// The program's icon for its windows and taskbar button: the same picture at
// 16, 32, 48 and 64 pixels, so the desktop never scales one up. Built from the
// PNGs already decoded, as handing QIcon file names makes it look through the
// icon engine plugins (and load one) before it reads a file.

#include <QIcon>

namespace tavrelo {

QIcon applicationIcon();

}  // namespace tavrelo
