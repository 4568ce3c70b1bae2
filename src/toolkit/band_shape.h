#pragma once
// A plain band: white fill and a black one-pixel outline, docked to the top of
// its parent over the parent's full width.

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
