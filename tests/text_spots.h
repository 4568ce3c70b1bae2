#pragma once
// Where each text of the window is drawn, found from the controls themselves
// (their fonts, texts and the style's own rectangles), so that tests can look
// at the very pixels of a text in a grab or check that it fits where it is.
// A text's line is as tall as its face's line spacing, which differs from
// face to face by far more than the glyphs do (Noto Sans keeps room above its
// capitals for stacked accents); what a reader sees, and what must not be cut
// or touch anything, is the ink of the glyphs.

#include <QRect>
#include <QString>

#include <vector>

class QWidget;

struct TextSpot {
    QString name;            // the control, and which of its texts
    QString text;            // the text drawn there
    QRect line;              // the line the control lays the text in, in the coordinates of the grabbed widget
    QRect ink;               // what the text's glyphs cover of it, same coordinates
    QRect room;              // the part of the control the text must stay inside, same coordinates
    const QWidget* control;  // the control that draws it
};

// Every text on the visible page of the window or dialog top, in top's
// coordinates: labels, group box titles, tabs, check boxes, buttons, lists
// and edits that show something. Hidden controls and empty texts are left out.
std::vector<TextSpot> visibleTextSpots(const QWidget* top);
