#pragma once
// A style that outlines the boxes of the controls the user types into,
// checks and chooses from (line edits, check boxes, drop-down lists) in a
// colour that stands out 3:1 from the window, as a person with low vision
// needs to find them. Fusion, the style Qt picks where the desktop sets none,
// draws those edges a shade darker than the window, 1.2:1 to 1.6:1 in dark
// palettes and for the check box in its own; so under Fusion the outline is
// drawn over Fusion's own, in its place, in the palette's colour for Fusion's
// outline moved just far enough towards black or white. Qt's styles for
// Windows 10 and 11 are outlined too: windowsvista draws the fields and the
// list in the system's theme, at 1.0:1 to 2.2:1 from the window in wine 10's;
// windows11 draws them itself, the same on Windows 11 as under wine, the list
// at 1.0:1 to 1.9:1, the fields at 2.6:1 in a light palette and the check
// box at 1.2:1 to 1.5:1 in dark ones.
//
// Every other style (Breeze, Qt's classic Windows style) draws edges of its
// own, rounded or sunken, and so does any style where the desktop asks for
// high contrast: there the base style draws everything, but where it has too
// little room for its frame. A field it then draws flat, without an edge, is
// outlined here, and its text kept clear of the outline; a list's text that
// it starts on its frame starts where the frame ends.

#include <QProxyStyle>

namespace tavrelo {

class EdgeStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Takes the base style the application uses, by its name.
    EdgeStyle();

    // Whether this style outlines the boxes, under its base style now.
    bool outlines() const;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget = nullptr) const override;

private:
    bool isFusion() const;
    bool drawsFieldFlat(const QStyleOption& option, const QWidget* widget) const;
    static void drawLineEditFrame(const QStyleOption& option, QPainter* painter);
    static void outline(const QStyleOption& option, QPainter* painter);
};

}  // namespace tavrelo
