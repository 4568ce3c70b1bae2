#pragma once
// Text colours that stay readable whatever palette the desktop hands us.
// Contrast is measured as WCAG 2 defines it: the ratio of the relative
// luminances of the lighter and the darker colour, each plus 0.05, from 1:1
// (the same colour) to 21:1 (black on white).
//   contrastRatio(black, white)      -> 21
//   contrastRatio(#0000ff, white)    -> 8.59
//   contrastRatio(#767676, white)    -> 4.54   (the lightest grey that passes)
//   contrastRatio(#0986d3, #3d3d3d)  -> 2.77   (a dark theme's link on its base)

#include <QColor>

class QPalette;

namespace tavrelo {

// Normal text needs 4.5:1 with what is behind it. Styles shade the surfaces
// a label sits on by a few percent (a group box a little darker than its
// page), so a colour is chosen for a little more than that against the
// palette's own surface colour.
inline constexpr double kReadableContrast = 4.5;
inline constexpr double kChosenContrast = 5.0;

// The colour a share of the way from one colour to another, channel by
// channel: mixed(white, black, 0.1) -> #e6e6e6.
QColor mixed(const QColor& from, const QColor& to, double share);

double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& first, const QColor& second);

// The text colour itself when it contrasts enough with the background
// (kChosenContrast); otherwise that colour moved towards black or white,
// whichever the background is further from, just far enough to reach it. Its
// hue stays, so a link still looks like a link.
//   readableOn(#0000ff, white)    -> #0000ff   (8.59:1 already)
//   readableOn(#0986d3, #3d3d3d)  -> a lighter blue of 5:1 or a little more
QColor readableOn(const QColor& text, const QColor& background);

// The same for any ratio up to 4.5:1, which black or white always reach: the
// edge of a control needs 3:1 with what is around it (kEdgeContrast).
QColor contrastingOn(const QColor& colour, const QColor& background, double ratio);
inline constexpr double kEdgeContrast = 3.0;

// The colour of an edge that stands out from the palette's window: Fusion's
// outline, the window's colour darkened by 40%, moved towards black or white
// until it stands out a little more than kEdgeContrast.
QColor edgeOn(const QPalette& palette);

// A colour as GNOME Shell shows it in a window that has a modal dialog over
// it: dimmed, each channel at 88/127 of its value (its window dimmer). The
// dialog's edge is seen against that window, and so is that window's
// inactive title.
//   dimmedUnderDialog(#faf9f8) -> #adadac   (as grabbed under GNOME Shell 48)
QColor dimmedUnderDialog(const QColor& colour);

// The edge of a window the program frames itself, which no compositor's
// outline or shadow helps: edgeOn, taken on towards black or white until it
// stands out as much from the window dimmed under a dialog, where it can
// without standing out less from the window itself (a light window's edge
// goes darker; a dark window's already stands out from it dimmed).
QColor windowEdgeOn(const QPalette& palette);

// readableOn, moved on until it reads as well where text and background are
// both dimmed under a dialog.
QColor readableEvenDimmedOn(const QColor& text, const QColor& background);

}  // namespace tavrelo
