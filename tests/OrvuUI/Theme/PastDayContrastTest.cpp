// The text of a past day's timed tile against the tile, as the week grid
// fades the whole column: readable (contrast at least 3:1) in the dark
// scheme of every theme, for every event colour a calendar can carry and
// the theme's own accents.
#include <gtest/gtest.h>

#include <QtGui/QColor>
#include <algorithm>
#include <string>

#include "OrvuCore/EventHelpers/EventTileColors.h"
#include "OrvuUI/Blocks/TimedEventTileRules.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "OrvuUI/Theme/AppThemeID.h"
#include "OrvuUI/Theme/AppThemePalette.h"
#include "OrvuUI/Tiles/EventTemporalAppearance.h"

namespace orvu {
namespace {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

// `top` at its own alpha times `alpha` over the opaque `bottom`, blended in
// encoded sRGB as the painter blends.
Rgb over(const QColor& top, double alpha, const Rgb& bottom) {
    const double a = top.alphaF() * alpha;
    return {top.redF() * a + bottom.r * (1 - a), top.greenF() * a + bottom.g * (1 - a),
            top.blueF() * a + bottom.b * (1 - a)};
}

// The contrast ratio of two colours' relative luminances.
double contrast(const Rgb& a, const Rgb& b) {
    const double la = AppThemePalette::relativeLuminance(a.r, a.g, a.b) + 0.05;
    const double lb = AppThemePalette::relativeLuminance(b.r, b.g, b.b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

// The event and calendar colours of Google Calendar.
const char* const kEventColors[] = {"#d50000", "#e67c73", "#f4511e", "#f6bf26", "#33b679", "#0b8043",
                                    "#039be5", "#3f51b5", "#7986cb", "#8e24aa", "#616161"};

TEST(PastDayContrast, PastTilesInTheDarkSchemeKeepTheirTextAtThreeToOne) {
    const double fade = EventTemporalAppearance::pastDayOpacity(ColorScheme::dark);
    EXPECT_EQ(EventTemporalAppearance::pastDayOpacity(ColorScheme::light), 0.55);
    for (const AppThemeID id : AppThemeIDs::available(ColorScheme::dark)) {
        const AppThemePalette theme = AppTheme::paletteFor(id, ColorScheme::dark);
        const Rgb canvas{theme.canvas.redF(), theme.canvas.greenF(), theme.canvas.blueF()};
        QList<QColor> brands = {theme.accent, theme.secondaryAccent};
        for (const char* hex : kEventColors) brands.append(QColor(QLatin1String(hex)));
        for (const QColor& brand : brands) {
            for (const TileState state :
                 {TileState::accepted, TileState::tentative, TileState::pending, TileState::free}) {
                for (const TimedTileVariant variant : {TimedTileVariant::plain, TimedTileVariant::travel}) {
                    const EventTilePalette p = TimedEventTileRules::adjustedPalette(
                        EventTileColors::resolve(brand, ColorScheme::dark, state), variant, state);
                    // The tile is one layer (its fill, the text over it) laid
                    // over the canvas at the fade and the tile's own dimming.
                    const double alpha = fade * p.dimOpacity;
                    const Rgb fill = over(p.bg, alpha, canvas);
                    const std::string where =
                        AppThemeIDs::rawValue(id).toStdString() + " " + brand.name().toStdString() +
                        " state " + std::to_string(int(state)) + " variant " + std::to_string(int(variant));
                    EXPECT_GE(contrast(over(p.fg, alpha, canvas), fill), 3.0) << where << ", title";
                    EXPECT_GE(contrast(over(p.fgSecondary, alpha, canvas), fill), 3.0)
                        << where << ", meta line";
                }
            }
        }
    }
}

}  // namespace
}  // namespace orvu
