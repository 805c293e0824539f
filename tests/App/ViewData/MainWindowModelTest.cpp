/*
 * Covers the state behind the main window: what a new model reads from its preferences and clock,
 * which setters stay silent on equal values, and how an error message times out. Preferences are
 * read at creation, so tests write them before calling `Fixture::make`. Time comes from a manual
 * clock that moves only when a test advances it, which makes the dismissal timer exact and lets
 * leftover timers be counted. The closing tests check the raw values of the view modes and the
 * identity of sheet items.
 */
#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>
#include <QtTest/QSignalSpy>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;

// Owns the preferences and the clock, and shares both with the models it makes. Because the
// fixture keeps its own references, a test can fill the preferences before the model exists and
// inspect the clock's timers after the model is gone.
struct Fixture {
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();

    std::unique_ptr<MainWindowModel> make(bool demo = false) {
        return std::make_unique<MainWindowModel>(MainWindowModel::Dependencies{defaults, clock, demo, {}});
    }
};

std::shared_ptr<Event> makeEvent(const char* id) {
    Event::Init init;
    init.id = id;
    init.calendarID = "work@example.com";
    init.title = "Review";
    init.startDate = Date(800'000'000);
    init.endDate = Date(800'003'600);
    return std::make_shared<Event>(init);
}

// With empty preferences the starting values are the defaults, and both dates equal the clock's
// own start instead of the system time.
TEST(MainWindowModel, FreshModelWithoutPreferencesStartsOnTodayInWeekWithCalendarsAndBothSidebars) {
    Fixture f;
    auto model = f.make();

    EXPECT_EQ(model->selectedDate(), ManualClock::kDefaultStart);
    EXPECT_EQ(model->goToDateValue(), ManualClock::kDefaultStart);
    EXPECT_EQ(model->viewMode(), CalendarViewMode::week);
    EXPECT_EQ(model->sidebarMode(), LeftSidebarMode::calendars);
    EXPECT_TRUE(model->showsLeftSidebar());
    EXPECT_TRUE(model->showRightSidebar());
    EXPECT_FALSE(model->todayFlashToken().isNull());
    EXPECT_FALSE(model->monthScrollDate().has_value());
    EXPECT_TRUE(isNone(model->pendingOp()));
    EXPECT_EQ(model->rightSidebar().content, RightSidebarContent::widgets());
    EXPECT_EQ(model->repository(), nullptr);
    EXPECT_EQ(model->actions().repository(), nullptr);
    EXPECT_FALSE(model->newCalendarAccount().has_value());
    EXPECT_EQ(model->icsImportResultTitle(), "Import .ics");
    EXPECT_FALSE(model->actionErrorMessage().has_value());
}

// A stored value counts only with the right type and exact spelling; otherwise the default stands.
// The text "false" and the integer 0 are not booleans, so those sidebars stay visible. Case
// matters too, and differs by key: "Month" is a valid view mode, whereas the sidebar mode is
// "invitations" in lower case and "Invitations" falls back to calendars.
TEST(MainWindowModel, CreationReadsStoredPreferencesStrictly) {
    struct Case {
        const char* key;
        QVariant stored;
        std::function<bool(const MainWindowModel&)> holds;
    };
    // The returned check captures `mode` by value because it runs in the loop below, long after
    // this call has returned.
    const auto viewIs = [](CalendarViewMode mode) {
        return [mode](const MainWindowModel& m) { return m.viewMode() == mode; };
    };
    const auto sidebarIs = [](LeftSidebarMode mode) {
        return [mode](const MainWindowModel& m) { return m.sidebarMode() == mode; };
    };
    const std::vector<Case> cases = {
        {"calendarViewMode", QStringLiteral("week"), viewIs(CalendarViewMode::week)},
        {"calendarViewMode", QStringLiteral("Agenda"), viewIs(CalendarViewMode::week)},
        {"calendarViewMode", QStringLiteral("Month"), viewIs(CalendarViewMode::month)},
        {"calendarViewMode", QStringLiteral("Day"), viewIs(CalendarViewMode::day)},
        {"calendarViewMode", QVariant(true), viewIs(CalendarViewMode::week)},
        {"mainWindowSidebarMode", QStringLiteral("Invitations"), sidebarIs(LeftSidebarMode::calendars)},
        {"mainWindowSidebarMode", QStringLiteral("invitations"), sidebarIs(LeftSidebarMode::invitations)},
        {"mainWindowShowsLeftSidebar", QStringLiteral("false"),
         [](const MainWindowModel& m) { return m.showsLeftSidebar(); }},
        {"mainWindowShowsLeftSidebar", QVariant(false),
         [](const MainWindowModel& m) { return !m.showsLeftSidebar() && m.showRightSidebar(); }},
        {"mainWindowShowsRightSidebar", QVariant(false),
         [](const MainWindowModel& m) { return m.showsLeftSidebar() && !m.showRightSidebar(); }},
        {"mainWindowShowsRightSidebar", QVariant(qint64(0)),
         [](const MainWindowModel& m) { return m.showRightSidebar(); }},
    };
    for (const Case& c : cases) {
        Fixture f;
        // The write has to come before `make()`, as the model takes its preferences while it is
        // being created. The assertion stops the test if the value was not accepted, since the
        // check would then be testing a default.
        ASSERT_TRUE(f.defaults->set(QString::fromLatin1(c.key), c.stored));
        auto model = f.make();
        EXPECT_TRUE(c.holds(*model)) << c.key << " = " << c.stored.toString().toStdString();
    }
}

// In demo mode the dates ignore the clock. 1 April falls in summer time, so 09:41 in Warsaw is
// 07:41 UTC.
TEST(MainWindowModel, DemoModeStartsBothDatesAtTheReferenceMomentInWarsaw) {
    Fixture f;
    auto model = f.make(true);
    const QDateTime warsaw(QDate(2027, 4, 1), QTime(9, 41), QTimeZone("Europe/Warsaw"));
    const Date expected = Date::fromQDateTime(warsaw);

    EXPECT_EQ(model->selectedDate(), expected);
    EXPECT_EQ(model->goToDateValue(), expected);
    EXPECT_EQ(model->startDate(), expected);
    // A full day passes on the clock, and the start date must still be the reference moment, not
    // one day later.
    f.clock->advance(24h);
    EXPECT_EQ(model->startDate(), expected);
}

// Two kinds of setter are told apart. Plain values compare first and stay silent when equal; the
// pending operation, repository, editor item and imported events announce each write, even one
// that repeats the current value.
TEST(MainWindowModel, EqualWritesEmitNothingWhileRepositoryItemsAndQuestionsEmitEveryWrite) {
    Fixture f;
    auto model = f.make();
    QSignalSpy viewMode(model.get(), &MainWindowModel::viewModeChanged);
    QSignalSpy selected(model.get(), &MainWindowModel::selectedDateChanged);
    QSignalSpy account(model.get(), &MainWindowModel::newCalendarAccountChanged);
    QSignalSpy calendars(model.get(), &MainWindowModel::allCalendarsChanged);
    QSignalSpy sidebar(model.get(), &MainWindowModel::rightSidebarChanged);
    QSignalSpy pending(model.get(), &MainWindowModel::pendingOpChanged);
    QSignalSpy repository(model.get(), &MainWindowModel::repositoryChanged);
    QSignalSpy editor(model.get(), &MainWindowModel::editorItemChanged);
    QSignalSpy ics(model.get(), &MainWindowModel::pendingICSEventsChanged);

    // These writes repeat what a fresh model already holds: week view, its own date, no account,
    // no calendars. Closing an inspector that is not open leaves the sidebar state equal as well,
    // so the sum of all counts stays at zero.
    model->setViewMode(CalendarViewMode::week);
    model->setSelectedDate(model->selectedDate());
    model->setNewCalendarAccount(std::nullopt);
    model->setAllCalendars({});
    model->updateRightSidebar([](RightSidebarState& state) { state.closeInspector(); });
    EXPECT_EQ(viewMode.count() + selected.count() + account.count() + calendars.count() + sidebar.count(), 0);

    model->setViewMode(CalendarViewMode::month);
    model->setNewCalendarAccount(QStringLiteral("me@example.com"));
    auto calendar = std::make_shared<Calendar>("c", "work@example.com", "Work", "#112233", true, true,
                                               "owner", 0, "me@example.com");
    model->setAllCalendars({calendar});
    // The second write passes an equal list, so the count below is 1, not 2.
    model->setAllCalendars({calendar});
    model->updateRightSidebar([](RightSidebarState& state) { state.openSearch(); });
    EXPECT_EQ(viewMode.count(), 1);
    EXPECT_EQ(account.count(), 1);
    EXPECT_EQ(calendars.count(), 1);
    EXPECT_EQ(sidebar.count(), 1);
    EXPECT_TRUE(model->rightSidebar().isSearching());

    auto event = makeEvent("work__e1");
    model->setPendingOp(PendingOp::DeleteAskScope{event});
    // Asking the same question again must be announced again. Two equal questions and two empty
    // writes give the four signals expected below.
    model->setPendingOp(PendingOp::DeleteAskScope{event});
    model->setPendingOp(PendingOperation{});
    model->setPendingOp(PendingOperation{});
    // The repository is null already, and this write still gives one signal, as do the two empty
    // writes after it.
    model->setRepository(nullptr);
    model->setEditorItem(std::nullopt);
    model->setPendingICSEvents({});
    EXPECT_EQ(pending.count(), 4);
    EXPECT_EQ(repository.count(), 1);
    EXPECT_EQ(editor.count(), 1);
    EXPECT_EQ(ics.count(), 1);
}

// A message hides six seconds after it was shown, and a newer message restarts the wait. Here the
// first comes at 0 s and the second at 4 s, so the text must survive 7 s and be gone at 10 s.
TEST(MainWindowModel, ActionErrorShowsTheLatestMessageAndHidesSixSecondsAfterIt) {
    Fixture f;
    auto model = f.make();
    QSignalSpy changes(model.get(), &MainWindowModel::actionErrorMessageChanged);

    model->showActionError(QStringLiteral("Could not move the event."));
    f.clock->advance(4s);
    model->showActionError(QStringLiteral("Could not delete the event."));
    EXPECT_EQ(model->actionErrorMessage(), QStringLiteral("Could not delete the event."));

    f.clock->advance(3s);  // 7 s after the first: the first dismissal was cancelled
    EXPECT_EQ(model->actionErrorMessage(), QStringLiteral("Could not delete the event."));
    EXPECT_TRUE(model->isActionErrorDismissalPending());

    f.clock->advance(3s);  // 6 s after the second
    EXPECT_FALSE(model->actionErrorMessage().has_value());
    EXPECT_FALSE(model->isActionErrorDismissalPending());
    // Three changes: the first message, the second one, and the clearing.
    EXPECT_EQ(changes.count(), 3);
    // The cancelled first timer must have left the clock too, not merely have been ignored when it
    // fired.
    EXPECT_EQ(f.clock->pendingTimerCount(), 0u);
}

// A timer that outlived its model would call into a destroyed object. Destroying the model must
// therefore take its timer off the clock.
TEST(MainWindowModel, ReleasingTheModelCancelsAPendingDismissal) {
    Fixture f;
    auto model = f.make();
    model->showActionError(QStringLiteral("Could not save."));
    model.reset();
    EXPECT_EQ(f.clock->pendingTimerCount(), 0u);
    // Goes past the six-second mark, where a leftover callback would run.
    f.clock->advance(10s);
}

// Parsing neither trims nor folds case: " Week" and "week" name no mode, and neither does a null
// string.
TEST(CalendarViewMode, OnlyAnExactRawValueNamesAMode) {
    const std::vector<std::pair<QString, std::optional<CalendarViewMode>>> cases = {
        {QStringLiteral("Week"), CalendarViewMode::week},
        {QStringLiteral("Day"), CalendarViewMode::day},
        {QStringLiteral("Month"), CalendarViewMode::month},
        {QStringLiteral("week"), std::nullopt},
        {QStringLiteral(" Week"), std::nullopt},
        {QString(), std::nullopt},
    };
    for (const auto& [raw, expected] : cases) {
        EXPECT_EQ(CalendarViewModes::fromRawValue(raw), expected) << raw.toStdString();
    }
    // Each mode must survive the trip to its raw value and back. Its hash must equal that of the
    // raw string under the same seed, here 7.
    for (const CalendarViewMode mode : CalendarViewModes::allCases) {
        EXPECT_EQ(CalendarViewModes::fromRawValue(CalendarViewModes::rawValue(mode)), mode);
        EXPECT_EQ(qHash(mode, 7), qHash(CalendarViewModes::rawValue(mode), 7));
    }
}

// Two items built from identical arguments must still differ in identifier, so that opening the
// same sheet twice counts as two presentations.
TEST(MainWindowItems, EveryItemIsANewPresentationAndNamesItsSourceCalendar) {
    auto event = makeEvent("work__e1");
    const EventEditorItem first(event, event->startDate(), std::nullopt, false, EventEditorEventType::event,
                                {});
    const EventEditorItem second(event, event->startDate(), std::nullopt, false, EventEditorEventType::event,
                                 {});
    EXPECT_NE(first.id(), second.id());

    auto work = std::make_shared<Calendar>("c1", "work@example.com", "Work", "#112233", true, true, "owner",
                                           0, "me@example.com");
    auto home = std::make_shared<Calendar>("c2", "home@example.com", "Home", "#445566", true, false, "owner",
                                           1, "me@example.com");
    // The match is on the event's calendar, not on position: `home` comes first in the list and is
    // passed over. Without a match the name falls back to "Calendar".
    EXPECT_EQ(BlockSheetItem::sourceCalendarNameFor(*event, {home, work}), "Work");
    EXPECT_EQ(BlockSheetItem::sourceCalendarNameFor(*event, {home}), "Calendar");
    const BlockSheetItem a(event, home, QStringLiteral("Work"));
    const BlockSheetItem b(event, home, QStringLiteral("Work"));
    EXPECT_NE(a.id(), b.id());
}

}  // namespace
}  // namespace orvu
