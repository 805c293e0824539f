// The availability popover's content in a plain window and the availability
// sheet with a result over the dimmed window, light and dark, at scales 1
// and 2. With ORVU_SCREENSHOT_DIR set the PNGs land there:
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests
//   --gtest_filter='AvailabilityScreenshots*'
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "Support/Coro.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"
#include "orvu_Calendar/MainWindow/OverlayDialogs.h"
#include "orvu_Calendar/Popovers/AvailabilityPopover.h"
#include "orvu_Calendar/Popovers/AvailabilitySheet.h"
#include "orvu_Calendar/Services/AvailabilityFinder.h"
#include "Support/Screenshots.h"

namespace orvu {
namespace {

// Dereferences the parse result unchecked, so each literal must be valid ISO 8601. The trailing Z
// makes it a UTC instant, whatever zone the fixture has set.
Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

AppTheme themeFor(ColorScheme scheme) {
    return AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
}

// Pins the zone and locale for every picture, since the widgets turn instants into local times and
// dates. In April 2027 Warsaw is two hours ahead of UTC, so an event written as 07:00Z reads as
// 09:00.
class AvailabilityScreenshots : public ::testing::Test {
protected:
    AvailabilityScreenshots() {
        TimeZone::setCurrentForTesting(TimeZone::named("Europe/Warsaw"));
        setCurrentLocaleForTesting(QStringLiteral("en_GB"));
    }
    // Both settings are static and would outlast the fixture; without this reset, later tests in
    // the same binary would run in Warsaw time.
    ~AvailabilityScreenshots() override {
        TimeZone::setCurrentForTesting(std::nullopt);
        setCurrentLocaleForTesting(std::nullopt);
    }
    // The directory deletes itself and its contents when the fixture is destroyed, so anything
    // saved here lasts only for the test.
    QTemporaryDir m_temporary;
};

TEST_F(AvailabilityScreenshots, PopoverContentInAPlainWindow) {
    const QString out = test::screenshotFolder(m_temporary);
    const QList<EventAttendee> guests{
        EventAttendee("ines@example.com", std::nullopt, QStringLiteral("Ines Albrecht"), "accepted", true,
                      false, false, false),
        EventAttendee("tom@example.com", std::nullopt, QStringLiteral("Tomasz Wieczorek"), "accepted", false,
                      true, false, false),
        EventAttendee("room-4@resource.calendar.google.com", std::nullopt,
                      QStringLiteral("Room 4 \u00b7 Harbour"), "accepted", false, false, true, false),
        EventAttendee("lee@partner.example", std::nullopt, std::nullopt, "needsAction", false, false, false,
                      false)};
    // The event under test runs 10:00Z to 11:00Z, 12:00 to 13:00 in Warsaw. Ines's busy block ends
    // exactly at its start and the user's second one begins exactly at its end, so the picture
    // shows blocks that touch the event without overlapping it. The addresses must match those of
    // the guests above.
    const std::vector<FreeBusyService::CalendarAvailability> answer{
        {"me@example.com",
         {{at("2027-04-01T07:00:00Z"), at("2027-04-01T08:00:00Z")},
          {at("2027-04-01T11:00:00Z"), at("2027-04-01T12:00:00Z")}},
         false},
        {"ines@example.com", {{at("2027-04-01T08:30:00Z"), at("2027-04-01T10:00:00Z")}}, false},
        {"tom@example.com", {{at("2027-04-01T12:00:00Z"), at("2027-04-01T14:00:00Z")}}, false},
        {"room-4@resource.calendar.google.com",
         {{at("2027-04-01T13:30:00Z"), at("2027-04-01T15:00:00Z")}},
         false},
    };
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const AppTheme theme = themeFor(scheme);
        // Built afresh for each scheme. The layout and the popover are its children, so they are
        // destroyed with it at the end of each pass.
        QWidget window;
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, theme.palette.surfaceElevated);
        window.setPalette(palette);
        auto* layout = new QVBoxLayout(&window);
        // With no margins the window shrinks to the popover's own size, and the PNG gets no extra
        // border.
        layout->setContentsMargins(0, 0, 0, 0);
        AvailabilityPopover::Inputs inputs{guests, "me@example.com", at("2027-04-01T10:00:00Z"),
                                           at("2027-04-01T11:00:00Z"), *TimeZone::named("Europe/Warsaw")};
        inputs.timeMode = TimeDisplayMode::twentyFourHour;
        // Ignores the requested addresses and range and gives the same answer each time. It holds
        // its own copy of the list and awaits nothing, so no network or clock is involved.
        inputs.loader = [answer](QString, QStringList, Date, Date, CancellationToken)
            -> QCoro::Task<std::vector<FreeBusyService::CalendarAvailability>> { co_return answer; };
        auto* popover = new AvailabilityPopover(inputs, &window);
        popover->setTheme(theme);
        layout->addWidget(popover);
        window.show();
        // The result arrives through a coroutine, so the event loop is spun until loading ends; a
        // picture taken earlier could catch the loading state.
        ASSERT_TRUE(test::spinUntil([&] { return !popover->isLoading(); }));
        ASSERT_FALSE(popover->errorMessage());
        EXPECT_TRUE(popover->showsLegend());  // lee@partner.example is not answered
        // Sizing waits until the answer is in, because the content decides the size. The pending
        // layout and paint events are then delivered before the window is rendered.
        window.adjustSize();
        QApplication::processEvents();
        const QString suffix = scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
        for (const int scale : {1, 2}) {
            const QString path =
                out + QStringLiteral("/availability-popover-%1@%2x.png").arg(suffix).arg(scale);
            ASSERT_TRUE(test::renderAtScale(window, scale).save(path)) << path.toStdString();
        }
    }
}

TEST_F(AvailabilityScreenshots, SheetWithAResultOverTheDimmedWindow) {
    const QString out = test::screenshotFolder(m_temporary);
    // 07:41Z is 09:41 on Thursday 1 April in Warsaw. The sheet opens on the clock's day and runs
    // to five days later, so its default range, 1 to 6 April, takes in all the events below.
    auto clock = std::make_shared<ManualClock>(at("2027-04-01T07:41:00Z"));
    // No accounts and no free/busy service: with the last field true the finder works from
    // localEvents instead.
    AvailabilityFinder::Environment env{{}, nullptr, clock, true};
    // Returns the same events whatever range is asked. In Warsaw time they leave gaps on three
    // working days: Thursday is busy 10:00 to 11:30 and 14:00 to 15:00, Friday 09:00 to 13:00, and
    // Monday 11:00 to 12:30.
    env.localEvents = [](Date, Date) -> QCoro::Task<std::vector<AvailabilityFinder::LocalEvent>> {
        co_return std::vector<AvailabilityFinder::LocalEvent>{
            {"work", at("2027-04-01T08:00:00Z"), at("2027-04-01T09:30:00Z")},
            {"work", at("2027-04-01T12:00:00Z"), at("2027-04-01T13:00:00Z")},
            {"work", at("2027-04-02T07:00:00Z"), at("2027-04-02T11:00:00Z")},
            {"work", at("2027-04-05T09:00:00Z"), at("2027-04-05T10:30:00Z")},
        };
    };
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const AppTheme theme = themeFor(scheme);
        // The model, the notification center and the host are declared before the dialogs that
        // hold pointers to them, so they are destroyed after them.
        MainWindowModel model({UserDefaults::inMemory(), clock, true, {}});
        NotificationCenter center;
        QWidget host;
        host.setAutoFillBackground(true);
        QPalette palette = host.palette();
        palette.setColor(QPalette::Window, theme.palette.canvas);
        host.setPalette(palette);
        host.resize(720, 760);
        host.show();
        OverlayDialogs::Dependencies deps{&model, &center, GregorianCalendar::current()};
        deps.availability.clock = clock;
        // The calendar ID "work" has to equal the one in the stored events, which ties those busy
        // times to this calendar.
        deps.availability.search = [env](Date from, Date to, int ws, int we, int minimum) {
            return AvailabilityFinder::findFreeSlots({{"work", "Work", ""}}, env, from, to, ws, we, minimum);
        };
        OverlayDialogs dialogs(&host, deps);
        dialogs.setTheme(theme);
        // The sheet is opened as the app opens it, by setting the model's flag; the dialogs react
        // at once, so the pointer can be read on the next line.
        model.setShowAvailabilitySheet(true);
        AvailabilitySheet* sheet = dialogs.availabilitySheet();
        ASSERT_TRUE(sheet);
        sheet->generate();
        ASSERT_TRUE(test::spinUntil([&] { return !sheet->isLoading(); }));
        ASSERT_FALSE(sheet->errorMessage());
        // An empty result is not an error, so it needs its own check; otherwise the picture could
        // show the "no free slots" text instead of a list.
        ASSERT_FALSE(sheet->freeSlots().empty());
        QApplication::processEvents();
        const QString suffix = scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
        for (const int scale : {1, 2}) {
            const QString path =
                out + QStringLiteral("/mainwindow-overlay-availability-%1@%2x.png").arg(suffix).arg(scale);
            // Renders the host rather than the sheet, so that the dimmed window around the sheet
            // is in the picture.
            ASSERT_TRUE(test::renderAtScale(host, scale).save(path)) << path.toStdString();
        }
    }
}

}  // namespace
}  // namespace orvu
