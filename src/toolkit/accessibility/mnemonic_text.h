#pragma once
// A control's caption as assistive technology reads it: without the "&" that
// marks a mnemonic, and with "&&" read as one "&".
//   withoutMnemonic("&Options")  -> "Options"
//   withoutMnemonic("Tom && Jerry") -> "Tom & Jerry"

#include <QString>

namespace tavrelo {

QString withoutMnemonic(const QString& caption);

}  // namespace tavrelo
