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

namespace tavrelo {

// Normal text needs this much contrast with what is behind it.
inline constexpr double kReadableContrast = 4.5;

double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& first, const QColor& second);

// The text colour itself when it contrasts enough with the background;
// otherwise that colour moved towards black or white, whichever the background
// is further from, just far enough to reach kReadableContrast. Its hue stays,
// so a link still looks like a link.
//   readableOn(#0000ff, white)    -> #0000ff   (already readable)
//   readableOn(#0986d3, #3d3d3d)  -> a lighter blue of 4.5:1 or a little more
QColor readableOn(const QColor& text, const QColor& background);

}  // namespace tavrelo
