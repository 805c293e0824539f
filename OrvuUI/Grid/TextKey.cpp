#include "OrvuUI/Grid/TextKey.h"

namespace orvu {

TextKey TextKey::of(const GridText& text) {
    TextKey key;
    key.string = text.string;
    key.font = text.font.key;
    key.fontSize = text.font.size + 0.0;
    const QColor rgb = text.color.qt.isValid() ? text.color.qt.toRgb() : QColor();
    float r = 0, g = 0, b = 0, a = 0;
    if (rgb.isValid()) rgb.getRgbF(&r, &g, &b, &a);
    key.color = {r + 0.0f, g + 0.0f, b + 0.0f, a + 0.0f};
    key.width = text.rect.width() + 0.0;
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
