/*
 * Turns a theme choice into the finished AppTheme value. resolve first replaces a theme or font
 * that is not offered, then asks paletteFor for the colours: the system palette is built anew on
 * each request, while the others are copied from a table that fixedPalettes builds on first use.
 * That table is filled from brandPalette and from rows of hex text run through paletteFromHex. Its
 * rows are addressed by the numeric value of AppThemeID, so the enum, allCases and buildPalettes
 * have to be extended together.
 */
#include "OrvuUI/Theme/AppTheme.h"

#include <QtCore/QString>
#include <array>

#include "OrvuUI/Theme/ColorValues.h"

namespace orvu {
namespace {

using theme::rgb;
using theme::withOpacity;

// A palette from its eight hex colours; the rest follows from the accent.
struct HexPalette {
    // The rows in buildPalettes fill these eight by position, and all share one type, so swapping
    // two fields here would compile and exchange their colours in the themes.
    const char* canvas;
    const char* surface;
    const char* surfaceElevated;
    const char* border;
    const char* textPrimary;
    const char* textSecondary;
    const char* accent;
    const char* secondaryAccent;
};

// Takes eight colours from the text and derives the rest: the soft and selection fills are the
// accent at 18% and 26% opacity, and warning, danger and success are the same for every hex
// palette.
AppThemePalette paletteFromHex(const HexPalette& hex) {
    const auto color = [](const char* text) {
        return AppThemePalette::colorFromHex(QString::fromLatin1(text));
    };
    const QColor accent = color(hex.accent);
    // Read from the text again as doubles, without the rounding of a trip through QColor. For
    // "#7aa2f7" they give a luminance near 0.367, so the label is dark ink.
    const AppThemePalette::Components a = AppThemePalette::hexComponents(QString::fromLatin1(hex.accent));
    return {
        .canvas = color(hex.canvas),
        .surface = color(hex.surface),
        .surfaceElevated = color(hex.surfaceElevated),
        .border = color(hex.border),
        .textPrimary = color(hex.textPrimary),
        .textSecondary = color(hex.textSecondary),
        .accent = accent,
        .accentSoft = withOpacity(accent, 0.18),
        .onAccent = AppThemePalette::onAccentColor(a.red, a.green, a.blue),
        .selection = withOpacity(accent, 0.26),
        .warning = rgb(0.95, 0.62, 0.2),
        .danger = rgb(0.96, 0.3, 0.34),
        .success = rgb(0.3, 0.7, 0.42),
        .secondaryAccent = color(hex.secondaryAccent),
    };
}

AppThemePalette brandPalette(ColorScheme scheme) {
    const QColor white = QColor(Qt::white).toRgb();
    const QColor brandRed = rgb(1.0, 0.22, 0.24);
    if (scheme == ColorScheme::dark) {
        return {
            .canvas = rgb(0.039, 0.041, 0.047),
            .surface = rgb(1, 1, 1, 0.052),
            .surfaceElevated = rgb(1, 1, 1, 0.08),
            .border = rgb(1, 1, 1, 0.1),
            .textPrimary = white,
            .textSecondary = rgb(1, 1, 1, 0.64),
            .accent = brandRed,
            .accentSoft = withOpacity(brandRed, 0.1),
            .onAccent = rgb(0.08, 0.08, 0.09),
            .selection = withOpacity(brandRed, 0.16),
            .warning = rgb(0.96, 0.65, 0.27),
            .danger = rgb(1.0, 0.36, 0.38),
            .success = rgb(0.38, 0.76, 0.48),
            .secondaryAccent = rgb(0.42, 0.68, 1.0),
        };
    }
    return {
        .canvas = rgb(0.965, 0.96, 0.952),
        .surface = rgb(1, 1, 1, 0.78),
        .surfaceElevated = rgb(1, 1, 1, 0.9),
        .border = rgb(0, 0, 0, 0.09),
        .textPrimary = rgb(0.075, 0.07, 0.075),
        .textSecondary = rgb(0, 0, 0, 0.58),
        .accent = rgb(0.86, 0.2, 0.24),
        .accentSoft = withOpacity(brandRed, 0.1),
        .onAccent = white,
        .selection = withOpacity(brandRed, 0.14),
        .warning = rgb(0.86, 0.43, 0.06),
        .danger = rgb(0.8, 0.18, 0.21),
        .success = rgb(0.15, 0.58, 0.32),
        .secondaryAccent = rgb(0.24, 0.55, 1.0),
    };
}

// The fixed palettes, indexed by theme (case order) and scheme (light, dark);
// a theme with one palette has it in both places. The `system` row stays
// empty: that palette is built per request around the desktop's accent.
using PaletteTable = std::array<std::array<AppThemePalette, 2>, AppThemeIDs::allCases.size()>;

// Fills one row for each theme but system; a new theme without a row here would be handed out with
// invalid, default-constructed colours.
PaletteTable buildPalettes() {
    const auto both = [](const HexPalette& hex) {
        const AppThemePalette palette = paletteFromHex(hex);
        return std::array<AppThemePalette, 2>{palette, palette};
    };
    // Light must come first: paletteFor reads place 0 for light and place 1 for dark.
    const auto pair = [](const HexPalette& light, const HexPalette& dark) {
        return std::array<AppThemePalette, 2>{paletteFromHex(light), paletteFromHex(dark)};
    };
    PaletteTable table;
    const auto at = [&table](AppThemeID id) -> std::array<AppThemePalette, 2>& {
        // The cast relies on the enumerators counting up from 0 without gaps: rosePine is 12, the
        // last of 13 rows.
        return table[static_cast<std::size_t>(id)];
    };
    at(AppThemeID::orvuBrand) = {brandPalette(ColorScheme::light), brandPalette(ColorScheme::dark)};
    at(AppThemeID::catppuccin) =
        pair({"#eff1f5", "#e6e9ef", "#dce0e8", "#ccd0da", "#4c4f69", "#6c6f85", "#8839ef", "#1e66f5"},
             {"#1e1e2e", "#181825", "#313244", "#45475a", "#cdd6f4", "#a6adc8", "#cba6f7", "#89b4fa"});
    at(AppThemeID::tokyoNight) =
        both({"#1a1b26", "#16161e", "#24283b", "#414868", "#c0caf5", "#9aa5ce", "#7aa2f7", "#bb9af7"});
    at(AppThemeID::dracula) =
        both({"#282a36", "#21222c", "#343746", "#44475a", "#f8f8f2", "#bdc0d4", "#bd93f9", "#ff79c6"});
    at(AppThemeID::gruvbox) =
        pair({"#fbf1c7", "#f2e5bc", "#ebdbb2", "#d5c4a1", "#3c3836", "#665c54", "#b57614", "#076678"},
             {"#282828", "#1d2021", "#3c3836", "#504945", "#ebdbb2", "#bdae93", "#d79921", "#83a598"});
    at(AppThemeID::lumon) =
        both({"#111314", "#171a1a", "#222827", "#35403d", "#f4f1e8", "#cfc8b8", "#6ee7b7", "#f2d27c"});
    at(AppThemeID::everforest) =
        pair({"#fdf6e3", "#f4f0d9", "#e6ddc7", "#d8caac", "#5c6a72", "#829181", "#8da101", "#35a77c"},
             {"#2d353b", "#232a2e", "#343f44", "#4f585e", "#d3c6aa", "#a7c080", "#a7c080", "#83c092"});
    at(AppThemeID::osakaJade) =
        both({"#111c18", "#14241f", "#1e332d", "#315145", "#e6f2ec", "#a7c9bc", "#4fd1a5", "#7dd3fc"});
    at(AppThemeID::nord) =
        both({"#2e3440", "#242933", "#3b4252", "#4c566a", "#eceff4", "#d8dee9", "#88c0d0", "#81a1c1"});
    at(AppThemeID::ristretto) =
        both({"#2c2525", "#211c1c", "#3a3030", "#574848", "#f1e9df", "#cdbfb3", "#d6907a", "#b8a978"});
    at(AppThemeID::flexoki) =
        pair({"#fffcf0", "#f2f0e5", "#e6e4d9", "#cecdc3", "#100f0f", "#6f6e69", "#ce5d2a", "#24837b"},
             {"#100f0f", "#1c1b1a", "#282726", "#403e3c", "#fffcf0", "#cecdc3", "#da702c", "#3aa99f"});
    at(AppThemeID::rosePine) =
        pair({"#faf4ed", "#fffaf3", "#f2e9e1", "#dfdad9", "#575279", "#797593", "#907aa9", "#d7827e"},
             {"#191724", "#1f1d2e", "#26233a", "#403d52", "#e0def4", "#908caa", "#c4a7e7", "#ebbcba"});
    return table;
}

const PaletteTable& fixedPalettes() {
    // C++ runs this initialiser once, even when several threads arrive together, and the table is
    // const afterwards, so concurrent reads need no lock.
    static const PaletteTable table = buildPalettes();
    return table;
}

}  // namespace

AppThemePalette AppTheme::paletteFor(AppThemeID id, ColorScheme scheme, const QColor& desktopAccent) {
    // Handled before the lookup, since the table's system row holds only invalid colours.
    if (id == AppThemeID::system) return AppThemePalette::system(scheme, desktopAccent);
    return fixedPalettes()[static_cast<std::size_t>(id)][scheme == ColorScheme::dark ? 1 : 0];
}

AppTheme AppTheme::resolve(AppThemeID id, ColorScheme scheme, AppFontFamily fontFamily,
                           AppTextScale textScale, const QColor& desktopAccent) {
    // tokyoNight with the light scheme, for example, becomes system here. Both the id and the
    // palette below use the replaced value, so usesSystemColors() agrees with the colours carried.
    const AppThemeID offered = AppThemeIDs::isAvailable(id, scheme) ? id : AppThemeID::system;
    const AppFontFamily family =
        AppFontFamilies::isAvailable(fontFamily) ? fontFamily : AppFontFamily::system;
    return {offered, scheme, paletteFor(offered, scheme, desktopAccent), AppTypography{family, textScale}};
}

// Calls AppThemePalette::system directly, so reading the fallback does not build the fixed table.
const AppTheme& AppTheme::fallback() {
    static const AppTheme theme{AppThemeID::system, ColorScheme::light,
                                AppThemePalette::system(ColorScheme::light), AppTypography::standard()};
    return theme;
}

}  // namespace orvu
