#include "OrvuUI/Grid/GridPlatform.h"

#include "OrvuUI/Grid/QtTextMeasurer.h"
#include "OrvuUI/Symbols/SymbolRenderer.h"

namespace orvu {

GridPlatform GridPlatform::standard() {
    GridPlatform platform;
    platform.font = [](const AppTypography& typography, double size, GridFontWeight weight,
                       GridFontDesign design) {
        return typography.fontForBaseSize(
            size, qtWeight(weight),
            design == GridFontDesign::rounded ? FontDesign::rounded : FontDesign::standard);
    };
    platform.symbol = [](const QString& name, double pointSize, GridFontWeight,
                         double scale) -> std::optional<GridSymbolBitmap> {
        return SymbolRenderer::render(name, pointSize, scale);
    };
    platform.measurer = std::make_shared<QtTextMeasurer>();
    return platform;
}

}  // namespace orvu
