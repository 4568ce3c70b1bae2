#pragma once
// Tells assistive technology an object's new name: a screen reader speaks the
// new name of the object that has the focus. Qt 6.4's AT-SPI bridge sends the
// change without the name, and there the program sends it itself
// (new_name_atspi_signal.cpp); elsewhere Qt's own event does (new_name_event.cpp).
// CMake picks the file for the Qt and the desktop it builds for.

class QObject;

namespace tavrelo {

void tellNewName(QObject* object);

}  // namespace tavrelo
