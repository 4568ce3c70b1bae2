#pragma once
// A label that shows a result: a click, Return, Space or the copy key asks to
// copy its caption. Assistive technology hears a new caption once the handler
// that wrote it has finished, so a recalculation, which writes "..." before
// the number, is heard as one change from the old number to the new, and as
// none when the number comes out the same.

#include "toolkit/controls/clickable_label.h"

namespace tavrelo {

class ResultLabel : public ClickableLabel {
    Q_OBJECT

public:
    explicit ResultLabel(QWidget* parent = nullptr);

protected:
    bool isClickKey(const QKeyEvent& key) const override;

private:
    void announceLater(const QString& previous);
    void announce();

    QString announced_;  // the caption assistive technology last heard
    bool announcementPending_ = false;
};

}  // namespace tavrelo
