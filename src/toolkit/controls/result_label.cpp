#include "toolkit/controls/result_label.h"

#include <QKeyEvent>

namespace tavrelo {

bool ResultLabel::isClickKey(const QKeyEvent& key) const {
    return key.matches(QKeySequence::Copy) || ClickableLabel::isClickKey(key);
}

}  // namespace tavrelo
