#pragma once

namespace orvu {

// How a widget is drawn: in its full colours, or accented, where every
// accentable element takes the accent tint and the rest is drawn in the
// primary colour. Desktop widgets draw in full colour; the accented form
// stays a parameter of every builder.
enum class WidgetRenderingMode { fullColor, accented };

}  // namespace orvu
