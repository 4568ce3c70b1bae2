#pragma once
// Shows the program's fixed-size main window as the desktop expects it. Where
// the window system draws the frame (X11, Windows) the window is shown as it
// is. Where the program draws it (Wayland), the window is the content of a
// host window in the program's own frame (see own_frame.h).

#include <QWidget>

#include <memory>

namespace tavrelo {

class WindowHost {
public:
    WindowHost(QWidget& window, bool ownFrame);
    // Gives the window back before the host goes, since the host does not own it.
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // The top-level window the desktop sees: the host, or the window itself.
    QWidget& topLevel() { return host_ ? *host_ : window_; }

private:
    QWidget& window_;
    std::unique_ptr<QWidget> host_;
};

}  // namespace tavrelo
