#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>
#include <optional>

namespace orvu {

// The colour of a widget or snippet hex text: white space and line breaks
// trimmed at both ends, one leading "#" dropped, then exactly six
// hexadecimal digits (either case, RRGGBB) give that sRGB colour at full
// opacity. Any other text gives nullopt. Stricter than colorFromHex, which
// the app's own stored colours keep.
std::optional<QColor> widgetColor(const QString& hex);

}  // namespace orvu
