#include "OrvuUI/Grid/TextKey.h"

#include <cmath>

namespace orvu {

TextKey TextKey::of(const GridText& text) {
    TextKey key;
    key.string = text.string;
    key.font = text.font.key;
    key.fontSize = std::isfinite(text.font.size) ? text.font.size + 0.0 : 0.0;
    const QColor rgb = text.color.qt.isValid() ? text.color.qt.toRgb() : QColor();
    float r = 0, g = 0, b = 0, a = 0;
    if (rgb.isValid()) rgb.getRgbF(&r, &g, &b, &a);
    key.color = {r + 0.0f, g + 0.0f, b + 0.0f, a + 0.0f};
    // Layout treats a width that is negative or not finite as 0, so such
    // widths share the key of 0 (and a NaN never makes a key unequal to itself).
    const double width = text.rect.width();
    key.width = std::isfinite(width) && width > 0 ? width : 0.0;
    key.lines = text.lines;
    return key;
}

std::size_t TextKeyHash::operator()(const TextKey& key) const noexcept {
    std::size_t seed = qHash(key.string);
    seed = qHashMulti(seed, key.font, key.fontSize, key.width, key.lines);
    for (const float component : key.color) seed = qHashMulti(seed, component);
    return seed;
}

}  // namespace orvu
