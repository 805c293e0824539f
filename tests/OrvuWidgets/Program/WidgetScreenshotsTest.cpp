/*
 * Draws widgets to PNG files and checks the pixel size and the saving of each image, leaving its
 * look to the reader. A fixed clock and calendar feed the providers, whose sample entries are
 * given the appearance under test. WidgetViews::scene turns an entry into a scene, and the save
 * lambda renders it with a renderer made for one theme, scheme and scale. The gallery follows in a
 * loop of its own, through saveAtScales.
 */
#include <gtest/gtest.h>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuWidgets/Core/AgendaProvider.h"
#include "OrvuWidgets/Core/FocusProvider.h"
#include "OrvuWidgets/Program/WidgetGallery.h"
#include "OrvuWidgets/Program/WidgetStyles.h"
#include "OrvuWidgets/Views/WidgetRenderer.h"
#include "OrvuWidgets/Views/WidgetThemeHost.h"
#include "OrvuWidgets/Views/WidgetViews.h"
#include "tests/OrvuWidgets/Program/ProgramTestSupport.h"
#include "tests/Support/Screenshots.h"

namespace orvu {
namespace {

QString shortName(WidgetKind kind) {
    switch (kind) {
        case WidgetKind::agenda:
            return QStringLiteral("agenda");
        case WidgetKind::monthAgenda:
            return QStringLiteral("month-agenda");
        case WidgetKind::focus:
            return QStringLiteral("focus");
        case WidgetKind::focusReport:
            return QStringLiteral("focus-report");
    }
    // Reached only by a value outside the listed kinds. With no default case, compilers that check
    // enum switches can warn when a kind is added without a name here.
    return {};
}

QString schemeName(ColorScheme scheme) {
    return scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
}

// For a person to look at: every kind in every family, the unavailable view
// and the gallery, in the system and nord themes, light and dark, at 1x and
// 2x, as widget-<kind>-<family>-<theme>-<scheme>@<scale>x.png in
// $ORVU_SCREENSHOT_DIR (a temporary folder otherwise, so the drawing runs in
// every test run).
TEST(WidgetScreenshots, EveryKindFamilyThemeAndSchemeIsDrawn) {
    QTemporaryDir temporary;
    // The folder may lie inside the temporary directory, which is deleted when the object goes out
    // of scope, so the object has to live until the last image is saved.
    const QString folder = test::screenshotFolder(temporary);
    test::WarsawTime time;
    auto clock = std::make_shared<ManualClock>(time.at(2026, 6, 10, 9, 10));
    const AgendaProvider agenda(AgendaProvider::Kind::agenda, {clock, time.calendar, temporary.path()});
    const AgendaProvider month(AgendaProvider::Kind::monthAgenda, {clock, time.calendar, temporary.path()});
    const FocusProvider focus({clock, time.calendar, temporary.path()});
    const GridPlatform platform = GridPlatform::standard();

    for (const char* themeName : {"system", "nord"}) {
        for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
            WidgetAppearanceSnapshot appearance;
            appearance.appThemeIDRaw = QString::fromLatin1(themeName);
            // The theme depends on the appearance and the scheme but not on the scale, so it is
            // resolved once here, and only the style is rebuilt for 1x and 2x.
            const AppTheme theme =
                WidgetThemeHost::resolvedTheme(appearance, scheme, WidgetRenderingMode::fullColor, true);
            for (const int scale : {1, 2}) {
                const auto style = WidgetThemeHost::style(theme, platform, scale);
                WidgetRenderer renderer(style);
                WidgetViewContext context;
                context.style = style;
                context.calendar = time.calendar;
                context.urlScheme = QStringLiteral("orvu");
                context.now = clock->now();
                auto save = [&](const QString& name, const WidgetScene& scene) {
                    const QString path =
                        QStringLiteral("%1/widget-%2-%3-%4@%5x.png")
                            .arg(folder, name, QString::fromLatin1(themeName), schemeName(scheme))
                            .arg(scale);
                    const QImage image = renderer.image(scene, scale);
                    // Scene sizes are in points, so a scene 100 points wide must give 200 pixels
                    // at 2x. toSize rounds a fractional size to whole pixels before the
                    // comparison.
                    EXPECT_EQ(image.size(), (scene.scene.size * scale).toSize()) << path.toStdString();
                    EXPECT_TRUE(image.save(path)) << path.toStdString();
                };
                for (WidgetKind kind : WidgetKinds::allCases) {
                    for (WidgetFamily family : WidgetKinds::families(kind)) {
                        WidgetEntry entry;
                        if (WidgetKinds::readsFocus(kind)) {
                            FocusEntry sample = focus.snapshot(true);
                            sample.appearance = appearance;
                            entry = sample;
                        } else {
                            AgendaEntry sample =
                                (kind == WidgetKind::monthAgenda ? month : agenda).placeholder();
                            // The entry must carry the same appearance the style was resolved
                            // from, or the view and its theme would follow different settings.
                            sample.appearance = appearance;
                            entry = sample;
                        }
                        save(shortName(kind) + u'-' + WidgetFamilies::rawValue(family),
                             WidgetViews::scene(kind, family, entry, context));
                    }
                }
                // Built by hand rather than by a provider: it has a date and an appearance, but no
                // events and no data state set.
                AgendaEntry unavailable;
                unavailable.date = clock->now();
                unavailable.appearance = appearance;
                save(QStringLiteral("unavailable-medium"),
                     WidgetViews::scene(WidgetKind::agenda, WidgetFamily::medium, unavailable, context));
            }
        }
    }

    for (const bool dark : {false, true}) {
        // The gallery is handed a pointer to the styles, so they are declared first and therefore
        // destroyed after it.
        WidgetStyles styles(platform, [dark] { return dark; });
        WidgetGallery gallery({clock, time.calendar, QStringLiteral("orvu"), &styles});
        gallery.resize(980, 1700);
        EXPECT_EQ(test::saveAtScales(gallery, folder,
                                     QStringLiteral("widget-gallery-system-") +
                                         schemeName(dark ? ColorScheme::dark : ColorScheme::light)),
                  QString());
    }
}

}  // namespace
}  // namespace orvu
