#pragma once

namespace orvu {

// The appearance a view is drawn in.
enum class ColorScheme { light, dark };

}  // namespace orvu
