#pragma once
// A label that sizes itself to its caption, as the window's labels do: it keeps
// its left edge, or its right edge when its text is right-aligned, so that a
// longer caption in another language grows away from the control it names.
// Glyphs that reach past the caption's advance get room at the sides.
//
// Its colours are palette roles, set in the form: the text in foregroundRole,
// drawn over whatever shows behind it in backgroundRole (the label itself is
// transparent). A role the palette pairs badly, such as a dark theme's link
// blue on its dark base, is made readable rather than drawn as it is.

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QPalette>

namespace tavrelo {

class CaptionLabel : public QLabel {
    Q_OBJECT
    // The form writes captions through setCaption, so that each label is
    // measured once, in its final font, as its caption is set.
    Q_PROPERTY(QString caption READ text WRITE setCaption)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(QPalette::ColorRole foregroundRole READ foregroundRole WRITE setForegroundRole)
    Q_PROPERTY(QPalette::ColorRole backgroundRole READ backgroundRole WRITE setBackgroundRole)

public:
    explicit CaptionLabel(QWidget* parent = nullptr);

    // Writes the caption only when it differs, then refits the label (once
    // it can be seen, if it is out of sight).
    void setCaption(const QString& caption);
    void fitToCaption();

    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize) { autoSize_ = autoSize; }

    // The colour the caption is drawn in, under the current palette.
    QColor textColour() const;

    // The caption's own size: one line of plain text, measured once, without
    // the second pass and the line breaking that QLabel's measure makes, and
    // measured again only once the caption, font, resolution or margins
    // differ (a layout asks for both hints of each result at every keystroke).
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // After every change of the caption written through setCaption.
    void captionChanged(const QString& previous);
    // After every fit: the label has its new size and place.
    void fitted();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    template <class Step>
    auto withoutTextDocument(Step step);
    void makeRoomForOverhangs();
    void writePlainText(const QString& caption);

    bool autoSize_ = true;
    bool fitWhenShown_ = false;

    struct Measure {
        QString caption;
        QFont font;
        int dpi = 0;
        QMargins margins;
        QSize size;
    };
    mutable Measure lastMeasure_;
};

}  // namespace tavrelo
