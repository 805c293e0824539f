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

    // Finds the font of a family the user picked by name (none when it is
    // not installed or not bundled).
    using FontNameResolver = std::function<std::optional<QString>(AppFontFamily)>;

    // The standard font provider. The system family, its rounded, serif and
    // monospaced designs and the bundled Google Sans come from the
    // typography as it makes them for a base size (unchanged at the standard
    // text scale). Any other family is the font `resolve` finds for it, at
    // the size times the text scale's multiplier rounded to whole points
    // (halves away from zero: 13 gives 14 at `large`, 11 at `compact`), in
    // the weight asked for; the design is not used. A family `resolve` does
    // not find falls back to the typography's font for the size, as the
    // system family does.
    static QFont standardFont(const AppTypography& typography, double size, GridFontWeight weight,
                              GridFontDesign design, const FontNameResolver& resolve);
};

}  // namespace orvu
