#pragma once

#include <variant>

#include "OrvuUI/Grid/GridLines.h"
#include "OrvuUI/Grid/GridShape.h"
#include "OrvuUI/Grid/GridStripes.h"
#include "OrvuUI/Grid/GridSymbol.h"
#include "OrvuUI/Grid/GridText.h"

namespace orvu {

// One drawing primitive of an element. Two parts are equal when they hold
// the same alternative with equal payloads.
using GridPart = std::variant<GridShape, GridText, GridSymbol, GridStripes, GridLines>;

}  // namespace orvu
