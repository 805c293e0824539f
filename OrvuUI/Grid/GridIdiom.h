#pragma once

namespace orvu {

// The device family a grid is laid out for; it picks the metrics and fonts.
enum class GridIdiom { desktop, phone };

}  // namespace orvu
