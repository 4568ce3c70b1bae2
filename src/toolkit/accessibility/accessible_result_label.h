#pragma once
// A result label as assistive technology sees it: a button, since pressing it
// copies the result exactly as a click does, whose name says what the result
// is (the label's accessible name, set in the interface's language) and what
// it is now, "Percentage of the number: 30"; whose text and value are the
// caption it shows. The sentence above it is the name of its group box, which
// a screen reader says as the focus enters it. The press action is described
// by the label's hint. The window has each new caption told (see
// ResultChangeNotifier). (As a label, a screen reader would speak it by its
// name alone and let every change of its name or text go unsaid: Orca drops
// both for labels, as noise.)

#include "toolkit/accessibility/accessible_clickable_label.h"
#include "toolkit/accessibility/read_only_text.h"

namespace tavrelo {

class ResultLabel;

class AccessibleResultLabel : public AccessibleClickableLabel, public ReadOnlyText {
public:
    explicit AccessibleResultLabel(ResultLabel* label);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;

    QString localizedActionDescription(const QString& action) const override;

    // The caption read as a text that cannot be selected or edited.
    int cursorPosition() const override { return 0; }
    QRect characterRect(int offset) const override;

protected:
    QString shownText() const override;
};

}  // namespace tavrelo
