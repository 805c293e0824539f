#pragma once

#include <QtCore/QHashFunctions>
#include <QtCore/QString>
#include <array>
#include <cstddef>

#include "OrvuUI/Grid/GridSymbol.h"

namespace orvu {

// What decides a tinted symbol image: name, point size, weight and the
// colour's sRGB components (whatever the colour's spec).
struct TintKey {
    QString name;
    double pointSize = 0;
    GridFontWeight weight = GridFontWeight::regular;
    std::array<float, 4> color{};

    static TintKey of(const GridSymbol& symbol);

    bool operator==(const TintKey&) const = default;
};

struct TintKeyHash {
    std::size_t operator()(const TintKey& key) const noexcept;
};

}  // namespace orvu
