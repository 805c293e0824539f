/*
 * Checks how the widget theme is resolved from the saved appearance, the system's colour scheme,
 * the rendering mode and whether the widget draws its own background, and that the drawn
 * background uses the result. The first test covers the decision as a table; the second takes a
 * resolved theme through a whole widget scene and reads its canvas colour back.
 */
#include <gtest/gtest.h>

#include "OrvuWidgets/Views/WidgetThemeHost.h"
#include "OrvuWidgets/Views/WidgetViews.h"
#include "tests/OrvuUI/Grid/FakeTextMeasurer.h"

namespace orvu {
namespace {

// Takes the raw strings as the appearance holds them, so that unknown names can be passed in as
// well.
WidgetAppearanceSnapshot appearance(const char* theme, const char* scale, bool apply) {
    WidgetAppearanceSnapshot made;
    made.appThemeIDRaw = QString::fromLatin1(theme);
    made.appTextScaleRaw = QString::fromLatin1(scale);
    made.applyAppThemeToWidgets = apply;
    made.appearanceModeRaw = QStringLiteral("Light");  // never decides the scheme
    return made;
}

TEST(WidgetThemeHost, TheAppThemeAppliesOnlyInFullColourOnItsOwnBackgroundWhenAllowedAndOffered) {
    struct Row {
        const char* situation;
        WidgetAppearanceSnapshot appearance;
        ColorScheme scheme;
        WidgetRenderingMode mode;
        bool background;
        AppThemeID id;
        AppTextScale scale;
    };
    const auto full = WidgetRenderingMode::fullColor;
    const auto accented = WidgetRenderingMode::accented;
    // The theme and the text scale are decided apart: wherever the theme falls back to the system
    // one, a known scale is still kept, as "huge" is in the accented row. Names match by case, so
    // "Nord" counts as unknown, and an unknown scale becomes the standard one.
    const Row rows[] = {
        {"allowed and offered in dark", appearance("nord", "large", true), ColorScheme::dark, full, true,
         AppThemeID::nord, AppTextScale::large},
        {"a dark-only theme in light", appearance("nord", "large", true), ColorScheme::light, full, true,
         AppThemeID::system, AppTextScale::large},
        {"offered in both schemes", appearance("gruvbox", "compact", true), ColorScheme::light, full, true,
         AppThemeID::gruvbox, AppTextScale::compact},
        {"not allowed in widgets", appearance("nord", "large", false), ColorScheme::dark, full, true,
         AppThemeID::system, AppTextScale::large},
        {"accented", appearance("nord", "huge", true), ColorScheme::dark, accented, true, AppThemeID::system,
         AppTextScale::huge},
        {"without its own background", appearance("nord", "large", true), ColorScheme::dark, full, false,
         AppThemeID::system, AppTextScale::large},
        {"an unknown theme and scale", appearance("Nord", "enormous", true), ColorScheme::dark, full, true,
         AppThemeID::system, AppTextScale::standard},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.situation);
        const AppTheme theme =
            WidgetThemeHost::resolvedTheme(row.appearance, row.scheme, row.mode, row.background);
        EXPECT_EQ(theme.id, row.id);
        // A fallback changes the theme but not the scheme: nord asked for in light gives the
        // system theme in light, not nord in dark.
        EXPECT_EQ(theme.scheme, row.scheme);
        EXPECT_EQ(theme.palette, AppTheme::paletteFor(row.id, row.scheme));
        EXPECT_EQ(theme.typography.family, AppFontFamily::system);
        EXPECT_EQ(theme.typography.textScale, row.scale);
    }
}

// Nord is offered in dark alone, so one loop covers both outcomes: the system canvas in light and
// nord's in dark.
TEST(WidgetThemeHost, TheBackgroundIsTheResolvedCanvasInEitherScheme) {
    const WidgetAppearanceSnapshot nord = appearance("nord", "standard", true);
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const AppTheme theme =
            WidgetThemeHost::resolvedTheme(nord, scheme, WidgetRenderingMode::fullColor, true);
        WidgetViewContext context{
            WidgetThemeHost::style(theme, test::FakeTextMeasurer::platform()),
            WidgetRenderingMode::fullColor,
            GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_US")),
            QStringLiteral("orvu"),
            {},
            Date()};
        const WidgetScene scene =
            WidgetViews::scene(WidgetKind::agenda, WidgetFamily::small, AgendaEntry{}, context);
        const auto background = scene.scene.element(QStringLiteral("widget.background"));
        // Checked first, as the lines below read through the optional. The get that follows throws
        // if the background's first part is not a shape.
        ASSERT_TRUE(background.has_value());
        const auto& shape = std::get<GridShape>(background->parts.front());
        // Expects the palette of the theme that was resolved, not of the one asked for; in light
        // those differ.
        EXPECT_EQ(shape.fill->qt, AppTheme::paletteFor(theme.id, scheme).canvas);
    }
    // Guards the loop above: if the two canvases were equal, it would pass even with a background
    // that ignored the theme.
    EXPECT_NE(AppTheme::paletteFor(AppThemeID::nord, ColorScheme::dark).canvas,
              AppTheme::paletteFor(AppThemeID::system, ColorScheme::light).canvas);
}

}  // namespace
}  // namespace orvu
