#pragma once
// A label that reports a click: the left button pressed and released inside it,
// or Return, Enter or Space while it has the keyboard. A double-click counts as
// one click, as on a desktop link, and so does a key held down. The label is a
// Tab stop that the mouse never focuses, so a click leaves the focus where it
// was; while it has the keyboard, the style's focus frame shows around it.

#include "toolkit/controls/caption_label.h"

class QKeyEvent;

namespace tavrelo {

class ClickableLabel : public CaptionLabel {
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget* parent = nullptr);

    // A click made another way than with the mouse or a key, as by
    // assistive technology.
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    // Whether a key pressed while the label has the keyboard clicks it.
    virtual bool isClickKey(const QKeyEvent& key) const;

    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace tavrelo
