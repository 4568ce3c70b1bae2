#include "core/percentages.h"

#include "core/extended.h"
#include "core/percentages_rules.h"

namespace tavrelo {

Percentages percentages(double number, double percent) { return rules::percentages_with<Extended>(number, percent); }

}  // namespace tavrelo
