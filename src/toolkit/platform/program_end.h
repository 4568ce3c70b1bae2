#pragma once
// The program's last step, once its event loop has returned.
//
// On Wayland, Qt's client can hang for ever while the application is torn
// down: stopping its first event thread can leave a read that the main thread
// prepared neither read nor cancelled, and the second event thread then waits
// in wl_display_read_events for it while the main thread waits for that
// thread. The window is already gone, the process stays (seen on a busy
// machine, with Qt 6.4; Qt 6.8's client stops its threads the same way). There
// the program ends at once instead: its window is closed, and the compositor
// frees whatever the connection held.

namespace tavrelo {

// The status for main to return, where the application is torn down as usual;
// on Wayland the process ends here, with that status.
int endProgram(int status);

}  // namespace tavrelo
