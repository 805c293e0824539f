#pragma once

#include <QtGui/QFont>

#include "OrvuUI/Typography/AppFontFamily.h"
#include "OrvuUI/Typography/AppTextScale.h"

namespace orvu {

// The user's font family and text size, carried by every theme. Sizes are
// in logical pixels (one pixel at scale 1), the unit the tile metrics use.
//
// A plain value: any thread. Fonts of the system family are the bundled
// family in the wanted design; a family whose font cannot be found also gets
// the system family, so a font is always returned.
struct AppTypography {
    AppFontFamily family = AppFontFamily::system;
    AppTextScale textScale = AppTextScale::standard;

    bool operator==(const AppTypography&) const = default;

    // (`system`, `standard`).
    static constexpr AppTypography standard() { return {}; }

    // The size times the scale's multiplier, rounded to a whole size with
    // halves away from zero: 15 gives 12, 14, 15, 17, 18 and 20.
    double scaled(double size) const;
    // The same for a size meant at the default scale (divided by its 0.9
    // first), so a base size is unchanged at `standard`: 15 gives 14, 15, 17,
    // 18, 20 and 22.
    double scaledBaseSize(double baseSize) const;

    // A font at `scaled(size)`, built afresh on each call. The family's own
    // design, when it has one, wins over `design`.
    QFont font(double size, QFont::Weight weight, FontDesign design = FontDesign::standard) const;
    QFont fontForBaseSize(double baseSize, QFont::Weight weight,
                          FontDesign design = FontDesign::standard) const;

    // The font painting code draws with, from the process-wide font cache.
    QFont paintFont(double size, QFont::Weight weight) const;

    // A size as a whole pixel size: a size that is not finite or below one
    // gives one, sizes above 4096 give 4096.
    static int pixelSizeOf(double size);
};

}  // namespace orvu
