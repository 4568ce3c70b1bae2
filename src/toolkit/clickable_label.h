#pragma once
// A label that reports a click: the left button pressed and released inside it.
// A double-click counts as one click, as on a desktop link. A link label keeps
// the address it opens as data in linkAddress, never as a tooltip, so hovering
// over it shows nothing.

#include "toolkit/caption_label.h"

namespace tavrelo {

class ClickableLabel : public CaptionLabel {
    Q_OBJECT
    Q_PROPERTY(QString linkAddress READ linkAddress WRITE setLinkAddress)

public:
    explicit ClickableLabel(QWidget* parent = nullptr);

    QString linkAddress() const { return linkAddress_; }
    void setLinkAddress(const QString& address) { linkAddress_ = address; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString linkAddress_;
    bool pressed_ = false;
};

}  // namespace tavrelo
