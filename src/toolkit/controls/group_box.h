#pragma once
// A group box that is quick to draw, at start-up and when its title changes,
// as the result boxes' titles do with every keystroke. Under Qt's Fusion
// style, the default where the desktop sets no other, the frame is a picture
// stretched below the title and the title is plain text above it. Drawn
// through the style, the first frame made Qt's image reader load every image
// plugin installed before it tried its own PNG reader (a twentieth of the
// program's start-up), and each title was measured four times (most of a
// keystroke's time). Here the box draws Fusion's frame and title itself, and
// a box painted a second time in the same look keeps a copy of its frame; a
// box painted only once (most of them, at start-up) costs neither the copy's
// time nor its memory. Under any other style the style draws the box as usual.

#include <QGroupBox>
#include <QPixmap>

namespace tavrelo {

class GroupBox : public QGroupBox {
    Q_OBJECT

public:
    explicit GroupBox(QWidget* parent = nullptr);

    // Whether this box draws its frame and title itself under its current
    // style, or leaves them to the style.
    bool drawsItself() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What the frame's picture and the title's place depend on. The picture
    // is the same in every palette and state; the title's colour is read at
    // each paint.
    struct Look {
        QSize size;
        qreal pixelRatio = 0;
        const QStyle* style = nullptr;
        QFont font;
        bool operator==(const Look& other) const;
    };

    Look currentLook() const;
    void placeTitle();
    void drawFrame(QPainter& painter) const;
    QPixmap pictureOfFrame() const;
    void drawTitle(QPainter& painter) const;

    Look look_;
    bool paintedInThisLook_ = false;
    QPixmap frame_;
    QRect titleBand_;  // from the title's left edge to the box's right edge
};

}  // namespace tavrelo
