#pragma once
// The application title that captions the program's message boxes: the
// executable's file name without its directory, cut at its first ".", with
// every character after the first in lower case.
//   applicationTitle("/usr/bin/Tavrelo")      -> "Tavrelo"
//   applicationTitle("C:/Apps/TAVRELO.EXE")   -> "Tavrelo"
//   applicationTitle("/opt/tavrelo.bin.old")  -> "tavrelo"

#include <QString>

namespace tavrelo {

QString applicationTitle(const QString& executablePath);

}  // namespace tavrelo
