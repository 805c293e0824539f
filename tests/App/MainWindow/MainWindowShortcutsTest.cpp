/*
 * Posts the app's command notifications to a private NotificationCenter and checks what
 * MainWindowShortcuts makes of them. Commands change the model's view mode, selected date, focus
 * mode or right sidebar, while navigation and refresh go out through callbacks that the fixture
 * records. The week length lives in the defaults, which the model and the shortcuts share. The
 * checks follow each post directly, so a command must have taken effect by the time post()
 * returns.
 */
#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"
#include "orvu_Calendar/MainWindow/MainWindowShortcuts.h"

namespace orvu {
namespace {

Date warsaw(int year, int month, int day, int hour, int minute) {
    return Date::fromQDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute),
                                         QTimeZone(QByteArrayLiteral("Europe/Warsaw"))));
}

// Every call makes a new object with the same contents, one hour long; it is never stored, as the
// inspector needs no more than the event itself.
std::shared_ptr<Event> makeEvent() {
    Event::Init init;
    init.id = "work__e1";
    init.calendarID = "work@example.com";
    init.title = "Review";
    init.startDate = Date(800'000'000);
    init.endDate = Date(800'003'600);
    return std::make_shared<Event>(init);
}

// Order of the members matters here. The defaults and the clock come before the model built from
// them, and the center, the counters and `steps` before the observer and the shortcuts that use
// them. Destruction runs the other way round, so the shortcuts go first.
struct Fixture {
    explicit Fixture(bool demo = false) : model({defaults, clock, demo, {}}) {}

    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(warsaw(2026, 3, 28, 12, 0));
    NotificationCenter center;
    MainWindowModel model;
    std::vector<int> steps;
    int syncs = 0;
    int deselections = 0;
    NotificationCenter::Token deselected = center.addObserver(
        AppCommandNames::deselectCalendarEvent, [this](const Notification&) { ++deselections; });
    MainWindowShortcuts shortcuts{
        {&model, defaults, &center,
         GregorianCalendar(*TimeZone::named("Europe/Warsaw"), QStringLiteral("pl_PL")),
         [this](int step) { steps.push_back(step); }, [this] { ++syncs; }}};

    void inspect() {
        // Opens the inspector in the state only. Whether the sidebar is shown is a separate flag,
        // which the search test relies on.
        model.updateRightSidebar([](RightSidebarState& s) { s.inspectEvent(makeEvent(), false); });
    }
};

TEST(MainWindowShortcuts, WeekLengthTakesOnlyThreeFiveOrSevenAndSwitchesToTheWeek) {
    struct Case {
        QVariant days;
        int expectedDays;
        CalendarViewMode expectedMode;
    };
    // The type counts as well as the value: the string "5" and the double 5.0 are refused, while
    // int and qint64 pass. A refused value leaves both the length of 7 and the month view as they
    // were.
    const Case cases[] = {
        {QVariant(4), 7, CalendarViewMode::month},
        {QVariant(0), 7, CalendarViewMode::month},
        {QVariant(8), 7, CalendarViewMode::month},
        {QVariant(QStringLiteral("5")), 7, CalendarViewMode::month},
        {QVariant(5.0), 7, CalendarViewMode::month},
        {QVariant(), 7, CalendarViewMode::month},
        {QVariant(3), 3, CalendarViewMode::week},
        {QVariant(qint64(5)), 5, CalendarViewMode::week},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.model.setViewMode(CalendarViewMode::month);
        QVariantMap info;
        // An invalid QVariant stands for a notification without the key at all, not for a key with
        // an empty value.
        if (c.days.isValid()) info.insert(AppCommandNames::daysKey, c.days);
        f.center.post(AppCommandNames::setWeekViewDays, info);
        EXPECT_EQ(f.shortcuts.weekViewDays(), c.expectedDays) << c.days.toString().toStdString();
        EXPECT_EQ(f.model.viewMode(), c.expectedMode) << c.days.toString().toStdString();
    }
}

TEST(MainWindowShortcuts, WorkingWeekTogglesFiveAndSevenAndTurnsThreeIntoFive) {
    Fixture f;
    f.defaults->set(QStringLiteral("weekViewDays"), 3);
    f.model.setViewMode(CalendarViewMode::day);
    // Starting from 3, the toggles give 5, then 7, then 5 again. Each result has to be written
    // back to the defaults, as the next toggle starts from it.
    for (const int expected : {5, 7, 5}) {
        f.center.post(AppCommandNames::toggleWorkingWeek);
        EXPECT_EQ(f.shortcuts.weekViewDays(), expected);
        EXPECT_EQ(f.defaults->integer(QStringLiteral("weekViewDays")), expected);
    }
    EXPECT_EQ(f.model.viewMode(), CalendarViewMode::week);
}

TEST(MainWindowShortcuts, ViewSwitchesCloseAnOpenInspectorOnceAndOnlyMonthEndsFocusSelection) {
    Fixture f;
    f.model.setIsFocusSelectionMode(true);
    f.center.post(AppCommandNames::switchToDay);
    // With no inspector open there is nothing to deselect, so the switch posts no notification.
    EXPECT_EQ(f.deselections, 0);
    EXPECT_EQ(f.model.viewMode(), CalendarViewMode::day);

    f.inspect();
    f.center.post(AppCommandNames::switchToWeek);
    EXPECT_EQ(f.deselections, 1);
    EXPECT_FALSE(f.model.rightSidebar().isInspecting());
    EXPECT_EQ(f.model.rightSidebar().content, RightSidebarContent::widgets());
    EXPECT_EQ(f.model.viewMode(), CalendarViewMode::week);
    EXPECT_TRUE(f.model.isFocusSelectionMode());

    f.inspect();
    // A click on the picker closes the inspector but picks no view. The switch to the month that
    // follows finds it closed and must not deselect a second time.
    f.center.post(AppCommandNames::viewModePickerClicked);
    EXPECT_EQ(f.deselections, 2);
    f.center.post(AppCommandNames::switchToMonth);
    EXPECT_EQ(f.deselections, 2);
    EXPECT_EQ(f.model.viewMode(), CalendarViewMode::month);
    EXPECT_FALSE(f.model.isFocusSelectionMode());
}

TEST(MainWindowShortcuts, FocusSelectionInTheMonthSwitchesToTheWeekWithFocusOn) {
    Fixture f;
    f.model.setViewMode(CalendarViewMode::month);
    f.inspect();
    f.center.post(AppCommandNames::toggleFocusSelection);
    // The month view has no focus selection, so turning it on moves to the week. Turning it off
    // again stays there and doesn't return to the month.
    EXPECT_EQ(f.model.viewMode(), CalendarViewMode::week);
    EXPECT_TRUE(f.model.isFocusSelectionMode());
    EXPECT_EQ(f.deselections, 1);
    f.center.post(AppCommandNames::toggleFocusSelection);
    EXPECT_EQ(f.model.viewMode(), CalendarViewMode::week);
    EXPECT_FALSE(f.model.isFocusSelectionMode());
}

TEST(MainWindowShortcuts, SearchOpensAndShowsTheSidebarUnlessTheInspectorIsOpen) {
    Fixture f;
    f.model.setShowRightSidebar(false);
    f.inspect();
    // A copy of the whole state, so the comparison below catches a change in any part of it that
    // equality covers.
    const RightSidebarState inspecting = f.model.rightSidebar();
    f.center.post(AppCommandNames::searchEvents);
    EXPECT_EQ(f.model.rightSidebar(), inspecting);
    EXPECT_FALSE(f.model.showRightSidebar());

    f.model.updateRightSidebar([](RightSidebarState& s) { s.closeInspector(); });
    f.center.post(AppCommandNames::searchEvents);
    EXPECT_TRUE(f.model.rightSidebar().isSearching());
    // Search becomes the resting content too, not just what is on show at the moment.
    EXPECT_EQ(f.model.rightSidebar().resting, RightSidebarContent::search());
    EXPECT_TRUE(f.model.showRightSidebar());
}

TEST(MainWindowShortcuts, NavigationSyncAndDaySteps) {
    Fixture f;
    f.center.post(AppCommandNames::navigatePrevious);
    f.center.post(AppCommandNames::navigateNext);
    f.center.post(AppCommandNames::refreshCalendar);
    EXPECT_EQ(f.steps, (std::vector<int>{-1, 1}));
    EXPECT_EQ(f.syncs, 1);

    // Warsaw loses an hour on 29 March 2026, so noon to noon is 23 hours. Adding a fixed 24 would
    // land on 13:00; the step has to go by calendar days.
    f.model.setSelectedDate(warsaw(2026, 3, 28, 12, 0));  // the day before the spring change
    f.center.post(AppCommandNames::navigateNextDay);
    EXPECT_EQ(f.model.selectedDate(), warsaw(2026, 3, 29, 12, 0));
    f.center.post(AppCommandNames::navigatePreviousDay);
    f.center.post(AppCommandNames::navigatePreviousDay);
    EXPECT_EQ(f.model.selectedDate(), warsaw(2026, 3, 27, 12, 0));

    // Moves now to 29 March 19:00 in Warsaw, away from both the start time and the 27 March
    // selected above.
    f.clock->advance(std::chrono::hours(30));
    f.center.post(AppNotificationNames::navigateToday);
    EXPECT_EQ(f.model.selectedDate(), f.clock->now());
}

TEST(MainWindowShortcuts, TodayInDemoModeIsAlwaysTheReferenceDate) {
    Fixture f(true);
    f.model.setSelectedDate(warsaw(2026, 1, 1, 8, 0));
    const QUuid token = f.model.todayFlashToken();
    f.center.post(AppNotificationNames::navigateToday);
    EXPECT_EQ(f.model.selectedDate(), warsaw(2027, 4, 1, 9, 41));
    // Unlike a click on the date header's Today button, the notification picks the date here
    // without renewing the flash token.
    EXPECT_EQ(f.model.todayFlashToken(), token);
}

}  // namespace
}  // namespace orvu
