// The month widget with Monday chosen as the first weekday in a locale whose
// weeks start on Sunday, and the view a widget shows before the app has
// exported anything, light and dark, at scales 1 and 2. scripts/screenshots
// writes them to docs/screenshots/one-name-one-clock/ as
// after-widget-<month|unavailable>-<light|dark>@<scale>x.png.
#include <gtest/gtest.h>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuWidgets/Core/AgendaProvider.h"
#include "OrvuWidgets/Views/WidgetRenderer.h"
#include "OrvuWidgets/Views/WidgetThemeHost.h"
#include "OrvuWidgets/Views/WidgetViews.h"
#include "tests/OrvuWidgets/Program/ProgramTestSupport.h"
#include "tests/Support/Screenshots.h"

namespace orvu {
namespace {

TEST(WidgetWeekStartScreenshots, TheMonthWidgetWithMondayChosenAndTheUnavailableView) {
    QTemporaryDir temporary;
    // The second argument names the set these images belong to, which keeps them apart from those
    // of other screenshot tests.
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("one-name-one-clock"));
    test::WarsawTime time;
    auto clock = std::make_shared<ManualClock>(time.at(2026, 6, 10, 9, 10));
    // Only the month sample needs a provider; the entry for the unavailable view is put together
    // by hand further down.
    const AgendaProvider month(AgendaProvider::Kind::monthAgenda, {clock, time.calendar, temporary.path()});
    const GridPlatform platform = GridPlatform::standard();
    for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        WidgetAppearanceSnapshot appearance;
        // The choice is made in the appearance alone. The calendar given to the context stays as
        // it is, so a Monday start in the image shows that the view follows the appearance.
        appearance.weekStartDay = 2;  // Monday, chosen in the app
        const AppTheme theme =
            WidgetThemeHost::resolvedTheme(appearance, scheme, WidgetRenderingMode::fullColor, true);
        const QString schemeName =
            scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
        for (const int scale : {1, 2}) {
            const auto style = WidgetThemeHost::style(theme, platform, scale);
            // The style is made for one scale, so each scale gets its own renderer, and the lambda
            // below passes that same scale when it draws.
            WidgetRenderer renderer(style);
            WidgetViewContext context;
            context.style = style;
            context.calendar = time.calendar;
            context.urlScheme = QStringLiteral("orvu");
            context.now = clock->now();
            const auto save = [&](const char* name, const WidgetScene& scene) {
                const QString path = QStringLiteral("%1/after-widget-%2-%3@%4x.png")
                                         .arg(folder, QLatin1String(name), schemeName)
                                         .arg(scale);
                // Only the saving is checked; whether the week starts on Monday is for a person to
                // see in the image.
                EXPECT_TRUE(renderer.image(scene, scale).save(path)) << path.toStdString();
            };
            AgendaEntry sample = month.placeholder();
            // Without this line the sample would keep its own appearance and the Monday chosen
            // above would never reach the month view.
            sample.appearance = appearance;
            save("month", WidgetViews::scene(WidgetKind::monthAgenda, WidgetFamily::large, sample, context));
            // Given no events and no data state, only the date and the appearance.
            AgendaEntry unavailable;
            unavailable.date = clock->now();
            unavailable.appearance = appearance;
            save("unavailable",
                 WidgetViews::scene(WidgetKind::agenda, WidgetFamily::medium, unavailable, context));
        }
    }
}

}  // namespace
}  // namespace orvu
