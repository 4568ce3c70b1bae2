#pragma once
// Performs an action on the real window the way a user would: key events into
// the widget that has the focus, Ctrl+V from the clipboard, mouse clicks on
// the check box and the labels.

#include "soak/action.h"

class TFormTavreloCalculator;

namespace soak {

void perform(TFormTavreloCalculator& window, const Action& action);

}  // namespace soak
