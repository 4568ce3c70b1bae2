#include "percentages.h"

#include "extended.h"
#include "percentages_rules.h"

namespace tavrelo {

Percentages percentages(double number, double percent) { return rules::percentages_with<Extended>(number, percent); }

}  // namespace tavrelo
