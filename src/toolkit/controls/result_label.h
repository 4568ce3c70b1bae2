#pragma once
// A label that shows a result: a click, Return, Space or the copy key asks to
// copy its caption.

#include "toolkit/controls/clickable_label.h"

namespace tavrelo {

class ResultLabel : public ClickableLabel {
    Q_OBJECT

public:
    using ClickableLabel::ClickableLabel;

protected:
    bool isClickKey(const QKeyEvent& key) const override;
};

}  // namespace tavrelo
