// Tavrelo: a calculator for percentages, discounts and mark-ups.

#include "toolkit/platform/application_icon.h"
#include "toolkit/platform/colour_scheme.h"
#include "toolkit/platform/message_box_reporter.h"
#include "toolkit/platform/own_frame.h"
#include "toolkit/platform/program_end.h"
#include "toolkit/platform/running_mark.h"
#include "toolkit/platform/window_host.h"
#include "window/main_calc.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // First, so that the installer sees the program from its first moment.
    tavrelo::markProgramRunning(QStringLiteral(TAVRELO_APP_ID));
    QApplication application(argc, argv);
    // The desktop entry's id: the desktop matches the running window to the
    // entry's name and icon by it (the Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVRELO_APP_ID));
    QApplication::setWindowIcon(tavrelo::applicationIcon());
    // Before the window is made, so that it is drawn in its scheme from the first.
    tavrelo::followDesktopColourScheme();
    tavrelo::MessageBoxReporter reporter;
    TFormTavreloCalculator window(reporter);
    FormTavreloCalculator = &window;
    tavrelo::WindowHost host(window, tavrelo::windowsDrawTheirOwnFrame());
    host.topLevel().show();
    return tavrelo::endProgram(application.exec());
}
