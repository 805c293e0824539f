/*
 * Supplies the standard providers a grid style draws on: a font maker, a symbol renderer and one
 * shared text measurer. The font maker branches on the family: those the typography makes go
 * straight to it, while the others are looked up by name and sized here. The lookup comes in as an
 * argument, and the standard platform passes the app's own.
 */
#include "OrvuUI/Grid/GridPlatform.h"

#include <QtGui/QFontInfo>
#include <cmath>

#include "OrvuUI/Grid/QtTextMeasurer.h"
#include "OrvuUI/Symbols/SymbolRenderer.h"

namespace orvu {

namespace {

// The families whose fonts the typography itself makes.
bool isTypographyFamily(AppFontFamily family) {
    switch (family) {
        case AppFontFamily::system:
        case AppFontFamily::googleSans:
        case AppFontFamily::rounded:
        case AppFontFamily::serif:
        case AppFontFamily::monospaced:
            return true;
        default:
            return false;
    }
}

}  // namespace

QFont GridPlatform::standardFont(const AppTypography& typography, double size, GridFontWeight weight,
                                 GridFontDesign design, const FontNameResolver& resolve) {
    const std::optional<QString> name =
        isTypographyFamily(typography.family) || !resolve ? std::nullopt : resolve(typography.family);
    // An absent name covers three cases: a family the typography makes, an empty resolver, and a
    // resolver that finds nothing. Designs other than rounded are asked for as standard.
    if (!name)
        return typography.fontForBaseSize(
            size, qtWeight(weight),
            design == GridFontDesign::rounded ? FontDesign::rounded : FontDesign::standard);
    const int pixelSize =
        AppTypography::pixelSizeOf(std::round(size * AppTextScales::multiplier(typography.textScale)));
    // The resolved name may be a face's name; the font is made from its family.
    QFont named(*name);
    // QFontInfo reports the family of the font Qt actually matches, so the request carries its
    // final size before the family is read back.
    named.setPixelSize(pixelSize);
    QFont font(QFontInfo(named).family());
    font.setPixelSize(pixelSize);
    font.setWeight(qtWeight(weight));
    return font;
}

GridPlatform GridPlatform::standard() {
    GridPlatform platform;
    platform.font = [](const AppTypography& typography, double size, GridFontWeight weight,
                       GridFontDesign design) {
        return standardFont(typography, size, weight, design, &AppFontFamilies::resolvedFontName);
    };
    platform.symbol = [](const QString& name, double pointSize, GridFontWeight,
                         double scale) -> std::optional<GridSymbolBitmap> {
        return SymbolRenderer::render(name, pointSize, scale);
    };
    platform.measurer = std::make_shared<QtTextMeasurer>();
    return platform;
}

}  // namespace orvu
