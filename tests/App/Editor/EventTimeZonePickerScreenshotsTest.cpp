// The time-zone picker in its popover, light and dark, at scales 1 and 2.
// With ORVU_SCREENSHOT_DIR set the PNGs land there:
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests
//   --gtest_filter='EventTimeZonePickerScreenshots*'
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListView>

#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Popovers/EventTimeZonePicker.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "Support/Screenshots.h"

namespace orvu {
namespace {

// One host and picker are built per color scheme and rendered at both scales, so a full run writes
// four PNGs. The test asserts only that each save succeeds; how the picture looks is left to the
// eye.
TEST(EventTimeZonePickerScreenshots, PickerInItsPopover) {
    // Pinned so that the picture does not depend on the zone of the machine running the test; the
    // last line of the test lifts the pin.
    TimeZone::setCurrentForTesting(TimeZone::named("Europe/Warsaw"));
    QTemporaryDir temporary;
    const QString out = test::screenshotFolder(temporary);
    // Zone offsets depend on the date: on this July day New York is at UTC-4 and Warsaw at UTC+2.
    const Date summer = *Date::fromIso8601(QStringLiteral("2026-07-01T12:00:00Z"));
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const AppTheme theme =
            AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
        PopoverHost host;
        // The host lives on the stack, so it must not delete itself when closed below.
        host.setDeleteOnClose(false);
        host.setTheme(theme);
        auto* picker = new EventTimeZonePicker(QStringLiteral("America/New_York"), summer, [] {});
        picker->setTheme(theme);
        host.setContent(picker);
        host.showFor(QRect(40, 300, 120, 24), PopoverEdge::trailing);
        // Lets the pending show and layout events run before the list is touched and drawn.
        QApplication::processEvents();
        picker->listView()->setCurrentIndex(picker->listModel()->index(3));
        QApplication::processEvents();
        const QString suffix = scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
        for (const int scale : {1, 2}) {
            const QString path =
                out + QStringLiteral("/editor-zone-picker-%1@%2x.png").arg(suffix).arg(scale);
            ASSERT_TRUE(test::renderAtScale(host, scale).save(path)) << path.toStdString();
        }
        host.closeAs(PopoverCloseReason::program);
    }
    TimeZone::setCurrentForTesting(std::nullopt);
}

}  // namespace
}  // namespace orvu
