#pragma once
// What the running application's windows are shown by, where the program
// must behave differently for it.

namespace tavrelo {

// Whether Qt shows the windows through a Wayland compositor: its platform is
// "wayland" or a variant of it, such as "wayland-egl".
bool showsOnWayland();

}  // namespace tavrelo
