#pragma once
// A plain band docked to the top of its parent over the parent's full width:
// filled with the palette's Base and outlined with its Text, one pixel wide.
// The labels over it draw in Text on Base too, so the band and its labels
// stay one readable pair in a light palette (white and black) and a dark one.

#include <QWidget>

namespace tavrelo {

class BandShape : public QWidget {
    Q_OBJECT

public:
    explicit BandShape(QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void dockToTop();
};

}  // namespace tavrelo
