#pragma once
// A group box that is quick to draw and looks the same on every Qt. Under
// Qt's Fusion style, the default where the desktop sets no other, the box
// draws Fusion's look itself: its title as plain text at the top, and below
// the title a frame of a faint line with its corners cut, around a faintly
// shaded inside, in colours taken from the palette. Drawn by the style, the
// frame came from a picture in Qt's own resources, placed by rules that
// changed between Qt versions (one version moved it down by the title's
// height a second time), and each title was measured four times, most of a
// keystroke's time. Under any other style the style draws the box as usual.

#include <QGroupBox>

namespace tavrelo {

class GroupBox : public QGroupBox {
    Q_OBJECT

public:
    explicit GroupBox(QWidget* parent = nullptr);

    // Whether this box draws its frame and title itself under its current
    // style, or leaves them to the style.
    bool drawsItself() const;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void placeTitle();
    QRect frameRect() const;
    void drawFrame(QPainter& painter) const;
    void drawTitle(QPainter& painter) const;

    // Where the title is written, from its left edge to the box's right edge.
    QRect titleBand_;
};

}  // namespace tavrelo
