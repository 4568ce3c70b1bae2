/*
 * Binds the rule templates to the build's Extended type, so callers of number_text.h need neither
 * header.
 */
#include "core/number_text.h"

#include "core/extended.h"
#include "core/number_text_rules.h"

namespace tavrelo {

std::optional<double> parse(std::string_view text) { return rules::parse_with<Extended>(text); }

std::string format(std::string_view pattern, double value) { return rules::format_with<Extended>(pattern, value); }

}  // namespace tavrelo
