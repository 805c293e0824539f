#pragma once

#include <QtCore/QHashFunctions>
#include <QtCore/QString>
#include <array>
#include <cstddef>

#include "OrvuUI/Grid/GridText.h"

namespace orvu {

// What decides the lines of a grid text: its string, font (key and size),
// colour components, wrap width and line limit. Position, height, alignment
// and strikethrough do not change the lines and are left out. Numbers
// compare numerically (0 and -0 are one key; a width that is negative or
// not finite counts as 0); colours by their sRGB components whatever their
// spec.
struct TextKey {
    QString string;
    QString font;
    double fontSize = 0;
    std::array<float, 4> color{};
    double width = 0;
    int lines = 0;

    static TextKey of(const GridText& text);

    bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
    std::size_t operator()(const TextKey& key) const noexcept;
};

}  // namespace orvu
