#pragma once
// Where the desktop's bridge to assistive technology differs from what Qt's
// events and defaults give a screen reader.

class QObject;

namespace tavrelo {

// On AT-SPI a drop-down list is named by its chosen item, its caption naming
// it through the label relation, as Qt's own list is; elsewhere (UI
// Automation) its caption is its name.
bool listsAreNamedByTheirChoice();

// Tells assistive technology the object's new name. A screen reader speaks
// the new name of the object that has the focus.
void tellNewName(QObject* object);

}  // namespace tavrelo
