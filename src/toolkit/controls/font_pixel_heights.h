#pragma once
// Font heights in pixels, as the form's sizes and places are. A form file can
// give a font's face, weight and underline but its size only in points, which
// follow the screen's dots per inch while the controls do not; so the form
// marks each control whose font has its own height with the dynamic property
// "fontPixelHeight" (after its "font", if it has one), and this gives the
// control's font that pixel size. The controls inside inherit it, as they
// inherit the rest of the font.
//
// While an instance lives, each height is applied the moment the form sets
// it, before the controls inside that one exist, so that no font change has
// to travel down the tree afterwards. Build the form inside its lifetime:
//   { FontPixelHeights heights; setupUi(this); }

#include <QObject>

namespace tavrelo {

class FontPixelHeights : public QObject {
public:
    FontPixelHeights();
    ~FontPixelHeights() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tavrelo
