#pragma once
// Windows in a frame of the program's own, for where the compositor leaves
// the frame to the application (Wayland) and Qt's stand-in frame would offer
// a maximise button to windows that have a fixed size.
//
// Such a compositor may still maximise or fullscreen any window by its own
// shortcut, and the window must then take exactly the size it is given: a
// window that keeps its fixed size is a protocol error that ends the program.
// So the fixed-size widget becomes the content of a host window whose only
// size rule is its minimum (the content and the title bar, inside an edge of
// a pixel): the host takes whatever larger size the compositor gives, and its
// layout keeps the content at its own size, centred below the title bar,
// which a fullscreen host hides with the edge.

#include "toolkit/platform/title_bar.h"

class QWidget;

namespace tavrelo {

// Whether windows draw their own frame: where the platform is Wayland.
bool windowsDrawTheirOwnFrame();

// Makes host, a top-level window without a layout, a frameless window showing
// a TitleBar over content, taking content's window title as its own and giving
// its first focus where content gives it.
// content has a fixed size (its minimum equals its maximum), now or once shown.
void frameFixedContent(QWidget& host, QWidget& content, TitleBar::Buttons buttons);

}  // namespace tavrelo
