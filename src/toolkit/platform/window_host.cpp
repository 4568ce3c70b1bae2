#include "toolkit/platform/window_host.h"

#include "toolkit/platform/own_frame.h"

namespace tavrelo {

WindowHost::WindowHost(QWidget& window, bool ownFrame) : window_(window) {
    if (!ownFrame)
        return;
    host_ = std::make_unique<QWidget>();
    frameFixedContent(*host_, window_, TitleBar::Buttons::MinimizeAndClose);
}

WindowHost::~WindowHost() {
    if (host_)
        window_.setParent(nullptr);
}

}  // namespace tavrelo
