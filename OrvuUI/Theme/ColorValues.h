#pragma once

#include <QtGui/QColor>

namespace orvu::theme {

// An sRGB colour from components in 0...1.
inline QColor rgb(double red, double green, double blue, double opacity = 1.0) {
    return QColor::fromRgbF(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue),
                            static_cast<float>(opacity));
}

// `color` at another opacity.
inline QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

// `color` with its own alpha multiplied by `factor` (a translucent colour
// made fainter still).
inline QColor scaledOpacity(QColor color, double factor) {
    color.setAlphaF(static_cast<float>(color.alphaF() * factor));
    return color;
}

}  // namespace orvu::theme
