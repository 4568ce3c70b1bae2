#pragma once
// A label that sizes itself to its caption, as the window's labels do: it keeps
// its left edge, or its right edge when its text is right-aligned, so that a
// longer caption in another language grows away from the control it names.

#include <QLabel>

namespace tavrelo {

class CaptionLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)

public:
    explicit CaptionLabel(QWidget* parent = nullptr);

    // Writes the caption only when it differs, then refits the label.
    void setCaption(const QString& caption);
    // Also run once the form is loaded and styled, as captions set while
    // building it were measured in a font not yet final.
    void fitToCaption();

    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize) { autoSize_ = autoSize; }

signals:
    // After every fit: the label has its new size and place.
    void fitted();

private:
    bool autoSize_ = true;
};

}  // namespace tavrelo
