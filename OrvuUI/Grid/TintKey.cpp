#include "OrvuUI/Grid/TintKey.h"

#include <cmath>

namespace orvu {

TintKey TintKey::of(const GridSymbol& symbol) {
    TintKey key;
    key.name = symbol.name;
    key.pointSize = std::isfinite(symbol.pointSize) ? symbol.pointSize + 0.0 : -1.0;
    key.weight = symbol.weight;
    const QColor rgb = symbol.color.qt.isValid() ? symbol.color.qt.toRgb() : QColor();
    float r = 0, g = 0, b = 0, a = 0;
    if (rgb.isValid()) rgb.getRgbF(&r, &g, &b, &a);
    key.color = {r + 0.0f, g + 0.0f, b + 0.0f, a + 0.0f};
    return key;
}

std::size_t TintKeyHash::operator()(const TintKey& key) const noexcept {
    std::size_t seed = qHashMulti(0, key.name, key.pointSize, static_cast<int>(key.weight));
    for (const float component : key.color) seed = qHashMulti(seed, component);
    return seed;
}

}  // namespace orvu
