#pragma once

namespace orvu {

// The design of a grid font role: the plain system face or its rounded form.
enum class GridFontDesign { system, rounded };

}  // namespace orvu
