#pragma once
// Where each text of the window is drawn, found from the controls themselves
// (their fonts, texts and the style's own rectangles), so that tests can look
// at the very pixels of a text in a grab or check that it fits where it is.

#include <QRect>
#include <QString>

#include <vector>

class QWidget;

struct TextSpot {
    QString name;            // the control, and which of its texts
    QString text;            // the text drawn there
    QRect ink;               // the text's own box, in the coordinates of the grabbed widget
    QRect room;              // the part of the control the text must stay inside, same coordinates
    const QWidget* control;  // the control that draws it
};

// Every text on the visible page of the window or dialog top, in top's
// coordinates: labels, group box titles, tabs, check boxes, buttons, lists
// and edits that show something. Hidden controls and empty texts are left out.
std::vector<TextSpot> visibleTextSpots(const QWidget* top);
