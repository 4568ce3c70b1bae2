#pragma once
// How a titled group box is laid out and drawn under Fusion, the style Qt
// picks where the desktop sets none: the title at the top, and below it a
// frame of a faint line with its corners cut, around a faintly shaded inside,
// in colours taken from the palette.
//
// The title's line is placed by the glyphs of the scripts the window writes,
// not by the face's line spacing (see script_ink.h), and the frame and the
// box's contents follow it. The boxes were drawn for Tahoma: in a face with
// taller line spacing, such as Noto Sans, Fusion's frame ran through the
// controls below the title. Fusion itself also draws the frame from a picture
// in Qt's own resources, placed by rules that changed between Qt versions
// (one version moved it down by the title's height a second time).
//
// Where the desktop asks for high contrast, the line is as strong as
// Fusion's then, in the same place: Fusion itself draws its strong outline
// three pixels inside the frame (Qt 6.11), where it ran along the top of the
// Options box's list and through its check box. A box with a check box or
// without a title, and every box under any other style, is laid out and
// drawn by the base style.

#include <QProxyStyle>

class QStyleOptionGroupBox;

namespace tavrelo {

class GroupBoxStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Takes the base style the application uses, by its name.
    GroupBoxStyle();

    // Whether this style lays out and draws the box itself.
    bool laysOut(const QStyleOptionGroupBox& box) const;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

private:
    bool isFusion() const;
};

}  // namespace tavrelo
