#pragma once

#include <QtCore/QString>
#include <QtGui/QFont>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuUI/Grid/GridFontDesign.h"
#include "OrvuUI/Grid/GridFontWeight.h"
#include "OrvuUI/Grid/GridSymbolBitmap.h"
#include "OrvuUI/Typography/AppTypography.h"

namespace orvu {

class TextMeasurer;

// The host's providers for a grid style: fonts from a typography and a base
// size (applying the family and text scale is the provider's part), symbol
// bitmaps at a display scale (none for an unknown name), and the text
// measurer that builders and painter share. The providers may be called on
// whatever thread builds a style or asks it for a symbol.
struct GridPlatform {
    std::function<QFont(const AppTypography&, double size, GridFontWeight, GridFontDesign)> font;
    std::function<std::optional<GridSymbolBitmap>(const QString& name, double pointSize, GridFontWeight,
                                                  double scale)>
        symbol;
    std::shared_ptr<const TextMeasurer> measurer;

    // The bundled fonts through the typography, the bundled symbol icons,
    // and the Qt text measurer.
    static GridPlatform standard();
};

}  // namespace orvu
