#pragma once
// A label that stands for a web address: a click, Return or Space asks to open
// the address kept in linkAddress, which the form gives it. The address is
// data, never a tooltip, so hovering over the label shows nothing. Assistive
// technology sees a link.

#include "toolkit/controls/clickable_label.h"

namespace tavrelo {

class LinkLabel : public ClickableLabel {
    Q_OBJECT
    Q_PROPERTY(QString linkAddress READ linkAddress WRITE setLinkAddress)

public:
    using ClickableLabel::ClickableLabel;

    QString linkAddress() const { return linkAddress_; }
    void setLinkAddress(const QString& address) { linkAddress_ = address; }

private:
    QString linkAddress_;
};

}  // namespace tavrelo
