/*
 * Translates the grid's own font weights into Qt's, usable in constant expressions.
 */
#pragma once

#include <QtGui/QFont>

namespace orvu {

// The five weights of grid fonts and symbols.
enum class GridFontWeight { light, regular, medium, semibold, bold };

constexpr QFont::Weight qtWeight(GridFontWeight weight) {
    switch (weight) {
        case GridFontWeight::light:
            return QFont::Light;
        case GridFontWeight::regular:
            return QFont::Normal;
        case GridFontWeight::medium:
            return QFont::Medium;
        case GridFontWeight::semibold:
            return QFont::DemiBold;
        case GridFontWeight::bold:
            return QFont::Bold;
    }
    // The switch handles all five enumerators; this line gives a value cast from outside them a
    // defined result, the normal weight.
    return QFont::Normal;
}

}  // namespace orvu
