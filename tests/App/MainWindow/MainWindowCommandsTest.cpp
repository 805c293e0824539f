/*
 * Drives the window's commands by posting named notifications and by calling methods directly,
 * then checks what changed in the model, which notifications went out and which hooks ran. Fixture
 * supplies a model, a notification center and a clock fixed at 09:07:30 UTC. A test adapts the
 * dependencies and builds the commands from them before posting, since that object is what reacts
 * to the posts. The undo and task list tests also open a store in a temporary folder.
 */
#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimeZone>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>
#include <cmath>
#include <limits>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Undo/UndoManager.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/MainWindow/MainWindowCommands.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

// A fixed UTC calendar keeps the quarter-hour results the same whatever time zone the machine is
// set to.
const GregorianCalendar kUTC(TimeZone::utc(), QStringLiteral("en_GB"));

Date utc(int year, int month, int day, int hour, int minute, int second = 0) {
    return Date::fromQDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC));
}

struct Begun {
    Date start;
    std::optional<Date> end;
    bool isAllDay;
};

struct Fixture {
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(utc(2027, 3, 12, 9, 7, 30));
    NotificationCenter center;
    // The model is built from the defaults and the clock above, so it has to be declared after
    // them.
    MainWindowModel model{{defaults, clock, false, {}}};
    std::vector<Begun> begun;
    std::vector<QString> posted;
    // An observer with an empty name hears notifications whatever they are called, so posted lists
    // the names in order. Declared last, the token is destroyed before the list and the center it
    // refers to.
    NotificationCenter::Token everything =
        center.addObserver({}, [this](const Notification& n) { posted.push_back(n.name); });

    // The result points at this fixture's model and center, and its hook captures this, so the
    // fixture has to outlive the commands; tests declare it first. The sync hooks, store context
    // and window are left unset for the tests that need them to add.
    MainWindowCommands::Dependencies dependencies() {
        MainWindowCommands::Dependencies d;
        d.model = &model;
        d.defaults = defaults;
        d.center = &center;
        d.calendar = kUTC;
        d.beginNewEvent = [this](Date start, std::optional<Date> end, bool isAllDay) {
            begun.push_back({start, end, isAllDay});
        };
        return d;
    }
};

std::shared_ptr<Event> makeEvent() {
    Event::Init init;
    init.id = "work__e1";
    init.calendarID = "work@example.com";
    init.title = "Review";
    init.startDate = utc(2027, 3, 15, 10, 0);
    init.endDate = utc(2027, 3, 15, 11, 0);
    return std::make_shared<Event>(init);
}

TEST(MainWindowCommands, NewEventStartsAtTheNextQuarterHourOfTheSelectedDayAndNeverAfter2345) {
    struct Case {
        int hour, minute, second;
        int startHour, startMinute;
    };
    // The time of day comes from now and is rounded up to the quarter: 10:30:00 stays, while one
    // second more gives 10:45. Rounding 23:50 would reach midnight and leave the selected day, so
    // the result stops at 23:45.
    const Case cases[] = {
        {9, 7, 30, 9, 15},    {9, 15, 0, 9, 15},   {10, 30, 0, 10, 30},  {10, 30, 1, 10, 45},
        {23, 40, 10, 23, 45}, {23, 50, 0, 23, 45}, {23, 59, 59, 23, 45}, {0, 0, 0, 0, 0},
    };
    // The selected 17:20 and the 1 June of now are both ignored: the day is taken from one and the
    // time from the other.
    const Date selected = utc(2027, 3, 12, 17, 20);
    for (const Case& c : cases) {
        const auto start =
            MainWindowCommands::newEventStart(selected, utc(2027, 6, 1, c.hour, c.minute, c.second), kUTC);
        EXPECT_EQ(start, utc(2027, 3, 12, c.startHour, c.startMinute))
            << c.hour << ":" << c.minute << ":" << c.second;
    }
    const Date notFinite(std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(MainWindowCommands::newEventStart(notFinite, selected, kUTC).has_value());
    EXPECT_FALSE(MainWindowCommands::newEventStart(selected, Date(INFINITY), kUTC).has_value());
}

TEST(MainWindowCommands, NewEventNotificationKeepsFocusSelectionWhileTheToolbarLeavesIt) {
    Fixture f;
    MainWindowCommands commands(f.dependencies());
    // Selecting 08:00 on the 20th shows that the hour is not used: the clock's 09:07:30 gives
    // 09:15 on that day.
    f.model.setSelectedDate(utc(2027, 3, 20, 8, 0));
    f.model.setIsFocusSelectionMode(true);

    f.center.post(AppCommandNames::newEvent);
    ASSERT_EQ(f.begun.size(), 1u);
    EXPECT_EQ(f.begun[0].start, utc(2027, 3, 20, 9, 15));
    EXPECT_FALSE(f.begun[0].end.has_value());
    EXPECT_FALSE(f.begun[0].isAllDay);
    EXPECT_TRUE(f.model.isFocusSelectionMode());

    // Both routes reach the hook, but the toolbar's also ends focus selection, which the
    // notification left on.
    commands.newEventFromToolbar();
    EXPECT_EQ(f.begun.size(), 2u);
    EXPECT_FALSE(f.model.isFocusSelectionMode());
}

TEST(MainWindowCommands, WithoutANewEventHookTheEditorSheetOpensOnTheDefaultStart) {
    Fixture f;
    auto dependencies = f.dependencies();
    // With no hook, newEvent() falls back to the model's editor item, whose null event marks a new
    // one. No day was selected, so the start falls on the clock's own day.
    dependencies.beginNewEvent = nullptr;
    MainWindowCommands commands(std::move(dependencies));
    commands.newEvent();
    ASSERT_TRUE(f.model.editorItem().has_value());
    EXPECT_EQ(f.model.editorItem()->event(), nullptr);
    EXPECT_EQ(f.model.editorItem()->defaultDate(), utc(2027, 3, 12, 9, 15));
}

TEST(MainWindowCommands, SidebarModeTogglesTheSidebarForTheCurrentModeAndSwitchesForTheOther) {
    Fixture f;
    MainWindowCommands commands(f.dependencies());
    struct Step {
        LeftSidebarMode asked;
        bool shownAfter;
        LeftSidebarMode modeAfter;
    };
    // The rows run on one model, so each starts from the state the row before left, and a
    // reordering would change the expected values. The first relies on a fresh model showing
    // calendars.
    const Step steps[] = {
        {LeftSidebarMode::calendars, false, LeftSidebarMode::calendars},     // current mode, shown: hides
        {LeftSidebarMode::calendars, true, LeftSidebarMode::calendars},      // again: shows, mode kept
        {LeftSidebarMode::invitations, true, LeftSidebarMode::invitations},  // other mode, shown: switches
        {LeftSidebarMode::invitations, false, LeftSidebarMode::invitations},
        {LeftSidebarMode::calendars, true,
         LeftSidebarMode::calendars},  // other mode, hidden: switches, shows
    };
    int index = 0;
    for (const Step& step : steps) {
        commands.selectSidebarMode(step.asked);
        EXPECT_EQ(f.model.showsLeftSidebar(), step.shownAfter) << "step " << index;
        EXPECT_EQ(f.model.sidebarMode(), step.modeAfter) << "step " << index;
        ++index;
    }
}

TEST(MainWindowCommands, UndoAndRedoAreTheRepositorysStepsWhetherOrNotAnInspectorShows) {
    Fixture f;
    QTemporaryDir dir;
    auto container = ModelContainer::open(StoreConfiguration::file(dir.filePath("undo.store")),
                                          OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
    auto context = std::make_shared<ModelContext>(container);
    auto repository = std::make_shared<CalendarRepository>(context, container, nullptr, nullptr);
    int undone = 0;
    int redone = 0;
    UndoManager& manager = repository->undoManager();
    // Registering the opposite step while an undo runs puts it on the redo side, so each counter
    // tells which direction was taken.
    manager.registerUndo(QStringLiteral("Move"), [&] {
        ++undone;
        manager.registerUndo(QStringLiteral("Move"), [&redone] { ++redone; });
    });
    MainWindowCommands commands(f.dependencies());

    f.center.post(AppCommandNames::undo);  // no repository yet: nothing happens
    f.model.setRepository(repository);
    f.model.updateRightSidebar([](RightSidebarState& s) { s.inspectTask(QStringLiteral("task-1"), false); });
    // The earlier undo post is cleared away, so the list must end up holding the one request
    // posted next.
    f.posted.clear();
    f.center.post(AppCommandNames::undo);
    EXPECT_EQ(undone, 1) << "an inspector's edits are the repository's steps";
    EXPECT_EQ(f.posted, (std::vector<QString>{AppCommandNames::undo})) << "no request of the inspector's own";

    f.model.updateRightSidebar([](RightSidebarState& s) { s.closeInspector(); });
    f.center.post(AppCommandNames::redo);
    EXPECT_EQ(redone, 1);
}

TEST(MainWindowCommands, SidebarTogglesGoToDateAndSentenceNotificationsChangeTheModel) {
    Fixture f;
    // The object is not named again, yet it must stay in scope: it is what handles the posts
    // below.
    MainWindowCommands commands(f.dependencies());
    f.center.post(AppCommandNames::toggleLeftSidebar);
    f.center.post(AppCommandNames::toggleRightSidebar);
    EXPECT_FALSE(f.model.showsLeftSidebar());
    EXPECT_FALSE(f.model.showRightSidebar());

    f.model.setSelectedDate(utc(2027, 5, 4, 12, 0));
    f.center.post(AppCommandNames::goToDate);
    EXPECT_TRUE(f.model.showGoToDate());
    EXPECT_EQ(f.model.goToDateValue(), utc(2027, 5, 4, 12, 0));

    // A sentence that is a number and a missing sentence are both ignored, so no editor opens
    // until real text arrives.
    f.center.post(QStringLiteral("orvu.openEventEditorWithSentence"), {{QStringLiteral("sentence"), 42}});
    f.center.post(QStringLiteral("orvu.openEventEditorWithSentence"));
    EXPECT_FALSE(f.model.editorItem().has_value());
    f.center.post(QStringLiteral("orvu.openEventEditorWithSentence"),
                  {{QStringLiteral("sentence"), QStringLiteral("Lunch with Ines at 1pm")}});
    ASSERT_TRUE(f.model.editorItem().has_value());
    EXPECT_EQ(f.model.editorItem()->initialTitle, "Lunch with Ines at 1pm");
    // The sentence editor takes the selected date with its 12:00 as it is, unlike newEvent(),
    // which would set the time from the clock.
    EXPECT_EQ(f.model.editorItem()->defaultDate(), utc(2027, 5, 4, 12, 0));
    EXPECT_EQ(f.model.editorItem()->event(), nullptr);
}

TEST(MainWindowCommands, EditSelectedFocusesOnlyAnInspectedTaskTitle) {
    Fixture f;
    MainWindowCommands commands(f.dependencies());
    auto event = makeEvent();
    f.model.updateRightSidebar([&](RightSidebarState& s) { s.inspectEvent(event, false); });
    const RightSidebarState withEvent = f.model.rightSidebar();
    f.center.post(AppCommandNames::editSelectedEvent);
    EXPECT_EQ(f.model.rightSidebar(), withEvent);

    f.model.updateRightSidebar([](RightSidebarState& s) { s.inspectTask(QStringLiteral("task-1"), false); });
    f.center.post(AppCommandNames::editSelectedEvent);
    const auto& task = std::get<InspectedTask>(*f.model.rightSidebar().content.item());
    EXPECT_EQ(task.taskID, "task-1");
    EXPECT_TRUE(task.focusTitleToken.has_value());
}

TEST(MainWindowCommands, SearchToggleLeavesTheInspectorWithADeselectionAndShowsTheSidebar) {
    Fixture f;
    MainWindowCommands commands(f.dependencies());
    // Starting hidden and with an event inspected makes the toggle do three things: enter search,
    // show the sidebar and post the deselection.
    f.model.setShowRightSidebar(false);
    f.model.updateRightSidebar([&](RightSidebarState& s) { s.inspectEvent(makeEvent(), false); });
    f.posted.clear();

    commands.toggleSearch();
    EXPECT_TRUE(f.model.rightSidebar().isSearching());
    EXPECT_TRUE(f.model.showRightSidebar());
    EXPECT_EQ(f.posted, std::vector<QString>{AppCommandNames::deselectCalendarEvent});

    commands.toggleSearch();
    // Leaving search ends at the widgets and not at the event shown before, and posts no second
    // deselection.
    EXPECT_EQ(f.model.rightSidebar().content, RightSidebarContent::widgets());
    EXPECT_EQ(f.posted.size(), 1u);
}

TEST(MainWindowCommands, SidebarEventChoiceOpensTheEventAndInspectsItOnlyWithTheInspectorEditor) {
    Fixture f;
    MainWindowCommands commands(f.dependencies());
    QVariantMap info;
    auto token = f.center.addObserver(AppNotificationNames::openEventInApp,
                                      [&info](const Notification& n) { info = n.userInfo; });
    auto event = makeEvent();

    commands.chooseSidebarEvent(event);
    EXPECT_EQ(info.value(AppNotificationNames::eventIDKey).toString(), "work__e1");
    EXPECT_EQ(info.value(AppNotificationNames::dateKey).value<Date>(), event->startDate());
    EXPECT_EQ(info.value(AppNotificationNames::keepsViewModeKey), QVariant(true));
    EXPECT_FALSE(f.model.rightSidebar().isInspecting());

    // The same commands object now takes the other path, so the setting has to be read at the time
    // of the choice and not at construction.
    f.defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), true);
    f.model.setShowRightSidebar(false);
    commands.chooseSidebarEvent(event);
    EXPECT_TRUE(f.model.showRightSidebar());
    const auto& inspected = std::get<InspectedEvent>(*f.model.rightSidebar().content.item());
    EXPECT_EQ(inspected.event, event);
    EXPECT_FALSE(inspected.focusTitleToken.has_value());
}

TEST(MainWindowCommands, TaskListsReloadSortedByTitleAndTheTaskTimeNoteOpensOnce) {
    Fixture f;
    // Declared before the container, so the folder is removed after the store that lives in it has
    // been released.
    QTemporaryDir dir;
    auto container = ModelContainer::open(StoreConfiguration::file(dir.filePath("tasks.store")),
                                          OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
    auto context = std::make_shared<ModelContext>(container);
    // The lists go in unsorted. Digits in a title are compared as numbers, which puts 9 before 10;
    // plain character order would do the reverse.
    for (const char* title : {"beta", "alpha 10", "Alpha", "alpha 9"})
        context->insert(std::make_shared<TaskList>(QString::fromLatin1(title), "me@example.com",
                                                   QString::fromLatin1(title), std::nullopt, true));
    context->save();
    QWidget window;
    auto dependencies = f.dependencies();
    dependencies.context = context.get();
    dependencies.window = &window;
    MainWindowCommands commands(std::move(dependencies));

    f.center.post(QStringLiteral("orvu.tasksDidChange"));
    QStringList titles;
    for (const auto& list : f.model.allTaskLists()) titles << list->title();
    EXPECT_EQ(titles, (QStringList{"Alpha", "alpha 9", "alpha 10", "beta"}));

    f.center.post(QStringLiteral("orvu.showTaskTimeExplainer"));
    // The second post finds the note already open and must not add a box beside it.
    f.center.post(QStringLiteral("orvu.showTaskTimeExplainer"));
    EXPECT_TRUE(f.model.showTaskTimeExplainer());
    EXPECT_EQ(window.findChildren<QMessageBox*>().size(), 1);
    QMessageBox* alert = commands.taskTimeAlert();
    ASSERT_NE(alert, nullptr);
    // The compared text is 26 characters long, so the wording after it may change freely.
    EXPECT_EQ(alert->text().left(26), "Google Tasks stores only a");
    ASSERT_EQ(alert->buttons().size(), 1);
    EXPECT_EQ(alert->buttons().first()->text(), "Got it");
    alert->buttons().first()->click();
    EXPECT_FALSE(f.model.showTaskTimeExplainer());
}

}  // namespace
}  // namespace orvu

namespace orvu {
namespace {

TEST(MainWindowCommands, SyncCommandsReachTheirHooksAndSelectingTheShownViewModeChangesNothing) {
    Fixture f;
    int restarts = 0;
    int syncs = 0;
    auto dependencies = f.dependencies();
    dependencies.restartSyncLoop = [&restarts] { ++restarts; };
    dependencies.syncNow = [&syncs] { ++syncs; };
    MainWindowCommands commands(std::move(dependencies));

    f.center.post(AppCommandNames::syncIntervalChanged);
    commands.sync();
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(syncs, 1);

    QSignalSpy modes(&f.model, &MainWindowModel::viewModeChanged);
    // Week is the mode of a fresh model, so this call emits no signal and the one counted comes
    // from the change to day.
    commands.selectViewMode(CalendarViewMode::week);
    commands.selectViewMode(CalendarViewMode::day);
    EXPECT_EQ(f.model.viewMode(), CalendarViewMode::day);
    EXPECT_EQ(modes.count(), 1);
}

}  // namespace
}  // namespace orvu
