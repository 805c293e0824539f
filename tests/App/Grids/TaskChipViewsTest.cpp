/*
 * Checks the task chip views and the way a click opens them: menus, time picker, details card,
 * tints, the all-day pill and the layout of focus tiles. Tests on TaskChipViewsTest store a task,
 * build a view or its contents from the chip, trigger a command and then read the store again,
 * with a count of change notifications to show whether something was written. Tests on
 * TaskChipOpeningTest replace the places a chip can open with entries in a log, so the order of
 * openings can be compared. Clicks there depend on a manual clock, which has to be advanced before
 * delayed details or editors appear.
 */
#include <gtest/gtest.h>

#include <QtCore/QLocale>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QStyleHints>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTimeEdit>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuSync/SyncStoreTest.h"
#include "OrvuSync/TaskScheduleStore.h"
#include "TaskChipViewFixture.h"
#include "orvu_Calendar/Grids/AllDayTaskPill.h"
#include "orvu_Calendar/Grids/FocusTaskMenu.h"
#include "orvu_Calendar/Grids/FocusTile.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"
#include "orvu_Calendar/Grids/TaskChipMenu.h"
#include "orvu_Calendar/Grids/TaskChipOpening.h"
#include "orvu_Calendar/Grids/TaskChipPopover.h"
#include "orvu_Calendar/Grids/TaskTimePicker.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"
#include "orvu_Calendar/ViewData/TaskListTint.h"

namespace orvu {
namespace {

const QString kAda = QStringLiteral("ada@example.com");
const QString kList = QStringLiteral("L1");

// The parse result is dereferenced unchecked, so the text must be a valid ISO 8601 time.
Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

// Separators come out as "—", so comparing the list checks the grouping of a menu along with its
// titles and their order.
QStringList titles(const QList<MenuEntry>& entries) {
    QStringList shown;
    for (const MenuEntry& entry : entries)
        shown << (entry.kind == MenuEntry::Kind::separator ? QStringLiteral("—") : entry.title);
    return shown;
}

// The pointer leads into the list that was passed in, so it is valid for as long as that list
// lives unchanged. A title that is not there gives null, and the tests call trigger() on the
// result directly, so a renamed entry shows up as a crash.
const MenuEntry* entryTitled(const QList<MenuEntry>& entries, const QString& title) {
    for (const MenuEntry& entry : entries)
        if (entry.title == title) return &entry;
    return nullptr;
}

// The views in UTC, counting "orvu.tasksDidChange".
class TaskChipViewsTest : public test::TaskChipViewFixture {
protected:
    TaskChipViewsTest() : TaskChipViewFixture("views.store") {}

    void SetUp() override {
        TaskChipViewFixture::SetUp();
        // Set up after the base class and kept through the token in m_changes. The count starts at
        // zero for each test; addTask() writes to the store directly and is not expected to raise
        // it.
        m_changes =
            m_center.addObserver(QStringLiteral("orvu.tasksDidChange"), [this](auto&) { ++m_changed; });
    }

    // A task due `due`, placed at `start` for `minutes` when given.
    TaskChip addTask(const QString& googleID, std::optional<Date> due, std::optional<Date> start = {},
                     qint64 minutes = 30, std::optional<QString> notes = {}) {
        auto task = std::make_shared<TaskItem>(googleID, kList, kAda, "Write report", notes, "needsAction",
                                               due, std::nullopt, false, false, std::nullopt, std::nullopt,
                                               std::nullopt, std::nullopt);
        context().insert(task);
        context().save();
        if (start) TaskScheduleStore::setSchedule(*task, *start, minutes, context(), m_clock->now());
        return TaskChip::make(*task, context(), m_utc);
    }

    // Hands out plain pointers into the fixture, so it is called after SetUp has made the actions,
    // and the pickers must not outlive the test.
    TaskTimePicker::Dependencies pickerDependencies() {
        return {&context(), m_clock, m_defaults, &m_center, m_actions.get(), m_utc, AppTheme::fallback()};
    }

    NotificationCenter::Token m_changes;
    int m_changed = 0;
    GregorianCalendar m_utc{TimeZone::utc()};
};

TEST_F(TaskChipViewsTest, ChipMenuOffersTheTimeCommandsThatFitThePlacement) {
    const TaskChip unplaced = addTask("t1", at("2026-01-05T00:00:00Z"));
    const TaskChip placed = addTask("t2", at("2026-01-05T00:00:00Z"), at("2026-01-05T10:00:00Z"));
    // A changed copy is enough here, because the menu takes the completed state from the chip it
    // is given; the stored task stays open.
    TaskChip completed = unplaced;
    completed.isCompleted = true;
    struct Case {
        const TaskChip* chip;
        QStringList titles;
    };
    const Case cases[] = {
        {&unplaced, {"Mark completed", "—", "Set time…", "—", "Open in Google Tasks", "Delete task"}},
        {&placed,
         {"Mark completed", "—", "Change time…", "Remove time", "—", "Open in Google Tasks", "Delete task"}},
        {&completed, {"Mark as not done", "—", "Set time…", "—", "Open in Google Tasks", "Delete task"}},
    };
    for (const Case& c : cases) {
        const auto entries = TaskChipMenuContent{*c.chip, m_actions.get(), &context(), {}}.entries();
        EXPECT_EQ(titles(entries), c.titles) << c.chip->googleID.toStdString();
        // The delete command comes last in each case and is the one marked as destructive.
        EXPECT_TRUE(entries.last().isDestructive);
    }

    int setTimeAsked = 0;
    const auto entries =
        TaskChipMenuContent{placed, m_actions.get(), &context(), [&] { ++setTimeAsked; }}.entries();
    // Runs the callback and nothing more: the count of one change further down belongs to "Remove
    // time" alone.
    entryTitled(entries, "Change time…")->trigger();
    EXPECT_EQ(setTimeAsked, 1);
    entryTitled(entries, "Remove time")->trigger();
    // The chip still has its old placement, so the task is fetched again to see what was stored.
    const auto stored = TaskChipActions::fetchTaskItem(placed.id, context());
    ASSERT_TRUE(stored);
    EXPECT_FALSE(TaskScheduleStore::schedule(*stored, context())) << "the menu removed the local time";
    EXPECT_EQ(m_changed, 1);
    // Without actions the commands do nothing rather than fail.
    for (const MenuEntry& entry : TaskChipMenuContent{placed, nullptr, nullptr, {}}.entries())
        if (entry.trigger) entry.trigger();
}

TEST_F(TaskChipViewsTest, FocusBlockMenuActsOnItsTaskAndItsOneBlock) {
    // Neither the task "task-id" nor an event "work__f1" is stored. The commands below therefore
    // show what happens when their target has gone.
    const FocusTaskMerge::Item open{"work__f1", "task-id", "t1", kList, kAda, "Plan", false};
    FocusTaskMerge::Item done = open;
    done.isCompleted = true;
    // The titles do not depend on the callbacks: with none of them set, the menu still lists all
    // its commands.
    EXPECT_EQ(titles(FocusTaskMenuContent{open}.entries()),
              (QStringList{"Mark Done", "Open Task", "—", "Open Block", "Remove Block"}));
    EXPECT_EQ(titles(FocusTaskMenuContent{done}.entries()).first(), "Mark as not done");

    QList<QStringList> removed;
    QList<std::pair<QString, bool>> inspected;
    int eventsInspected = 0;
    FocusTaskMenuContent menu{open,
                              m_actions.get(),
                              &context(),
                              [&](const QString& id, bool edit) {
                                  inspected.append({id, edit});
                              },
                              [&](Event&) { ++eventsInspected; },
                              [&](const QStringList& ids) { removed.append(ids); }};
    const auto entries = menu.entries();
    entryTitled(entries, "Remove Block")->trigger();
    // One call with one ID: the command removes the block it was opened on, not the other blocks
    // its task may have.
    EXPECT_EQ(removed, (QList<QStringList>{{"work__f1"}}));
    entryTitled(entries, "Open Task")->trigger();
    // False is the edit flag, so "Open Task" shows the task without starting to edit it.
    EXPECT_EQ(inspected, (QList<std::pair<QString, bool>>{{"task-id", false}}));
    entryTitled(entries, "Open Block")->trigger();
    EXPECT_EQ(eventsInspected, 0) << "a block whose event is gone opens nothing";
    entryTitled(entries, "Mark Done")->trigger();
    EXPECT_EQ(m_changed, 0) << "a task no longer stored is not toggled";
    // Without a repository "Remove Block" does nothing.
    menu.removeBlocks = nullptr;
    // The entries are a temporary that lives to the end of the whole statement, so the pointer
    // found in it is still valid when trigger() runs.
    entryTitled(menu.entries(), "Remove Block")->trigger();
}

TEST_F(TaskChipViewsTest, PickerOpensWithTheChipsTimeAndSetStoresIt) {
    struct Case {
        const char* name;
        std::optional<const char*> start;
        qint64 minutes;
        QTime shownStart;
        qint64 shownLength;
    };
    // The second case shows that the picker has a smallest length: 1 stored minute appears as 5.
    // In the third no start is given, so its 0 minutes are not used, and the 30 comes from the
    // default length with nothing set.
    const Case cases[] = {
        {"10:00 to 10:50 keeps 50", "2026-01-05T10:00:00Z", 50, QTime(10, 0), 50},
        {"a 1-minute length shows as 5", "2026-01-05T14:15:00Z", 1, QTime(14, 15), 5},
        {"no time starts 09:00 with the default", std::nullopt, 0, QTime(9, 0), 30},
    };
    int index = 0;
    for (const Case& c : cases) {
        // The index gives each case an ID of its own, p0 to p2, so that the tasks do not collide
        // in the one store.
        const TaskChip chip = addTask(QStringLiteral("p%1").arg(index++), at("2026-01-07T00:00:00Z"),
                                      c.start ? std::optional(at(*c.start)) : std::nullopt, c.minutes);
        TaskTimePicker picker(chip, pickerDependencies());
        EXPECT_EQ(picker.timeField()->time(), c.shownStart) << c.name;
        EXPECT_EQ(picker.durationMinutes(), c.shownLength) << c.name;
    }

    // Return in the time field is Set: 11:30 for the 50 minutes shown.
    const TaskChip chip = addTask("p-set", at("2026-01-07T00:00:00Z"), at("2026-01-05T10:00:00Z"), 50);
    TaskTimePicker picker(chip, pickerDependencies());
    int closed = 0;
    picker.setCloser([&] { ++closed; });
    picker.show();
    picker.timeField()->setTime(QTime(11, 30));
    // The key press has to do what the Set button does: store the time, post one change and close
    // the picker once.
    QTest::keyClick(picker.timeField(), Qt::Key_Return);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(m_changed, 1);
    const auto stored = TaskChipActions::fetchTaskItem(chip.id, context());
    const TaskChip reread = TaskChip::make(*stored, context(), m_utc);
    ASSERT_TRUE(reread.placement);
    // The task was placed on 5 January but is due on the 7th, and the new time lands on the due
    // day. The 50 minutes shown are kept, so 11:30 ends at 12:20.
    EXPECT_EQ(reread.placement->start, at("2026-01-07T11:30:00Z")) << "on the due day, not the picker's date";
    EXPECT_EQ(reread.placement->end, at("2026-01-07T12:20:00Z"));

    // Cancel stores nothing.
    TaskTimePicker other(reread, pickerDependencies());
    // Adds to the same counter as the first picker, so the total of 2 below means one close for
    // each.
    other.setCloser([&] { ++closed; });
    other.timeField()->setTime(QTime(15, 0));
    other.cancelButton()->click();
    EXPECT_EQ(closed, 2);
    // The whole chip is compared, so a changed start, length or other field would be noticed.
    EXPECT_EQ(TaskChip::make(*stored, context(), m_utc), reread);
}

TEST_F(TaskChipViewsTest, PickerSetForATaskGoneMeanwhileOnlyCloses) {
    TaskChip chip = addTask("gone", at("2026-01-07T00:00:00Z"));
    // The ID now names a task that was never stored, which stands for one deleted while the picker
    // was open.
    chip.id = TaskItem::makeID("never", kList, kAda);
    TaskTimePicker picker(chip, pickerDependencies());
    int closed = 0;
    picker.setCloser([&] { ++closed; });
    picker.setButton()->click();
    // Set closes the picker even though there is nothing to write, and no change is announced.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(m_changed, 0);
}

TEST_F(TaskChipViewsTest, PopoverShowsTheDueDayInEveryZone) {
    const TaskChip chip = addTask("due", at("2026-12-15T00:00:00Z"));
    // The due time is a day written as midnight UTC, not an instant. Converted to Honolulu, ten
    // hours behind, it would be 14:00 on Monday the 14th; the card has to say Tuesday the 15th
    // there too, as it does in Kiritimati, fourteen hours ahead.
    for (const char* zone : {"UTC", "America/Los_Angeles", "Pacific/Honolulu", "Pacific/Pago_Pago",
                             "Asia/Tokyo", "Pacific/Kiritimati"}) {
        const GregorianCalendar calendar(*TimeZone::named(QString::fromLatin1(zone)),
                                         QStringLiteral("en_US"));
        const auto shown = TaskChipPopover::contents({chip, {}, {}, std::nullopt}, &context(), calendar,
                                                     TimeDisplayMode::twentyFourHour);
        EXPECT_EQ(shown.dueDay, QStringLiteral("Tuesday, December 15")) << zone;
    }
}

TEST_F(TaskChipViewsTest, PopoverRowsFollowThePlacementTheBlockTheListAndTheNotes) {
    context().insert(std::make_shared<TaskList>(kList, kAda, "Errands", std::nullopt, true));
    context().save();
    // 120 minutes from 23:00 end at 1:00 the next day. The notes are present but empty, which is
    // not the same as having none and must still leave out the row.
    const TaskChip placed =
        addTask("placed", at("2026-01-05T00:00:00Z"), at("2026-01-05T23:00:00Z"), 120, QString());
    // Has no due day and no placement, so both rows are missing. The tags in the notes must come
    // through as plain characters.
    const TaskChip noted =
        addTask("noted", std::nullopt, std::nullopt, 30, QStringLiteral("Bring <b>milk</b>"));
    const auto show = [&](const TaskChip& chip, std::optional<TaskChipPopover::Interval> block) {
        return TaskChipPopover::contents({chip, {}, {}, block}, &context(), m_utc,
                                         TimeDisplayMode::twentyFourHour);
    };

    const auto placedShown = show(placed, std::nullopt);
    EXPECT_EQ(placedShown.time, QStringLiteral("23:00 – 1:00")) << "hours only, past midnight";
    EXPECT_EQ(placedShown.setTimeLabel, "Change time…");
    EXPECT_EQ(placedShown.listTitle, QStringLiteral("Errands"));
    EXPECT_FALSE(placedShown.notes) << "empty notes show no row";

    const auto notedShown = show(noted, std::nullopt);
    EXPECT_FALSE(notedShown.dueDay);
    EXPECT_EQ(notedShown.notes, QStringLiteral("Bring <b>milk</b>"));
    EXPECT_EQ(notedShown.setTimeLabel, "Set time…");

    // The empty title brings up the "(No title)" text, and the interval passed in fills the focus
    // block row.
    const auto inBlock = show(focusTaskChip({"work__f1", noted.id, "noted", kList, kAda, "", true}),
                              std::pair(at("2026-01-05T09:00:00Z"), at("2026-01-05T10:30:00Z")));
    EXPECT_EQ(inBlock.title, "(No title)");
    EXPECT_EQ(inBlock.focusBlock, QStringLiteral("9:00 – 10:30"));
    EXPECT_FALSE(inBlock.time);
    EXPECT_TRUE(inBlock.setTimeLabel.isEmpty()) << "a focus block's task offers no set-time";

    // Edit and Set time close the card before asking for the next sheet.
    QStringList order;
    // The callbacks and the closer write to one list, so the list shows the order between them:
    // the card is closed before the callback runs.
    TaskChipPopover card(
        {placed, [&] { order << "set time"; }, [&] { order << "edit"; }, std::nullopt},
        {&context(), m_actions.get(), m_utc, TimeDisplayMode::twentyFourHour, AppTheme::fallback()});
    card.setCloser([&] { order << "close"; });
    card.edit();
    card.setTime();
    EXPECT_EQ(order, (QStringList{"close", "edit", "close", "set time"}));
}

TEST(TaskChipLinks, OnlyHttpsGooglePagesOpen) {
    // The addresses differ in what is wrong with them: http in place of https, a host that merely
    // starts with the Google name, the name in the query alone, and two schemes that are no web
    // pages. Each must be refused with false.
    for (const char* refused :
         {"http://tasks.google.com/task/1", "https://tasks.google.com.evil.example/x",
          "https://evil.example/?google.com", "file:///etc/passwd", "javascript:alert(1)"})
        EXPECT_FALSE(openGoogleTasksPage(QUrl(QString::fromLatin1(refused)))) << refused;
}

TEST(TaskListTint, ListOverrideThenDefaultThenFallback) {
    struct Case {
        std::optional<const char*> overrides;
        std::optional<const char*> defaultHex;
        const char* list;
        const char* expected;
    };
    // An override has the form list=colour and counts for that list alone. So L1 gets its own
    // #00AA00, L2 falls to the default #AA0000, and with neither key set the built-in #3F51B5 is
    // used.
    const Case cases[] = {
        {"L1=#00AA00", "#AA0000", "L1", "#00AA00"},
        {"L1=#00AA00", "#AA0000", "L2", "#AA0000"},
        {std::nullopt, std::nullopt, "L1", "#3F51B5"},
    };
    for (const Case& c : cases) {
        // New defaults for each case, so a key set by one cannot show up in the next. A missing
        // value leaves the key unset, which is different from setting it to an empty text.
        const auto defaults = UserDefaults::inMemory();
        if (c.overrides)
            defaults->set(QStringLiteral("taskListColorHexes"), QString::fromLatin1(*c.overrides));
        if (c.defaultHex)
            defaults->set(QStringLiteral("taskDefaultColorHex"), QString::fromLatin1(*c.defaultHex));
        // Put in upper case first, so the test does not depend on how the hex digits are written.
        EXPECT_EQ(TaskListTint::hex(c.list, *defaults).toUpper(), c.expected) << c.list;
        EXPECT_EQ(TaskListTint::brand(c.list, *defaults), QColor(QString::fromLatin1(c.expected)));
    }
    const auto broken = UserDefaults::inMemory();
    broken->set(QStringLiteral("taskDefaultColorHex"), QStringLiteral("teal-ish"));
    // A stored text that is no colour does not lead to the #3F51B5 used for a missing one: brand()
    // gives plain blue.
    EXPECT_EQ(TaskListTint::brand("L1", *broken), QColor(Qt::blue));
}

// Opening a chip with a popover host that the test shows and closes.
class TaskChipOpeningTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_view = std::make_unique<QWidget>();
        m_view->resize(120, 20);
        // Each way of opening writes its own word to m_log, with the ID where it matters. The
        // clock is the manual one, so the waits for a double click and for the delayed editor end
        // when a test says so.
        TaskChipOpening::Dependencies dependencies;
        dependencies.clock = m_clock;
        dependencies.defaults = m_defaults;
        dependencies.notificationCenter = &m_center;
        dependencies.inspectTask = [this](const QString& id, bool edit) {
            m_log << QStringLiteral("inspect %1 %2").arg(id, edit ? "edit" : "show");
        };
        // Returns the real popover, which is how the opening can tell later whether its details
        // are showing and can close them.
        dependencies.showDetails = [this](const TaskChip& chip, QWidget* view) {
            m_log << "details";
            return TaskChipPopover::present({chip, {}, {}, std::nullopt}, {}, view, PopoverEdge::bottom);
        };
        dependencies.openEditor = [this](const QString& id) { m_log << "editor " + id; };
        dependencies.onSelect = [this] { ++m_selected; };
        // The tests never delete this object, and the pointer must not be used once m_view has
        // been reset.
        m_opening = new TaskChipOpening(m_view.get(), TaskChip{"task-1", "g", kList, kAda, "T", false, {}},
                                        std::move(dependencies));
    }

    // A click's details show once no double click can follow.
    void waitOutDoubleClick() {
        // Uses the platform's own interval instead of a fixed number, because the opening measures
        // by the same setting.
        m_clock->advance(
            std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval()));
    }

    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>();
    std::shared_ptr<UserDefaults> m_defaults = UserDefaults::inMemory();
    NotificationCenter m_center;
    std::unique_ptr<QWidget> m_view;
    TaskChipOpening* m_opening = nullptr;
    QStringList m_log;
    int m_selected = 0;
};

TEST_F(TaskChipOpeningTest, DoubleClickWithThePopoverOpenEditsAfterItCloses) {
    QTest::mouseClick(m_view.get(), Qt::LeftButton);
    EXPECT_FALSE(m_opening->showsDetails()) << "a double click may still follow";
    EXPECT_EQ(m_selected, 1) << "the press selects the chip at once";
    waitOutDoubleClick();
    ASSERT_TRUE(m_opening->showsDetails());
    // The popover goes at once but the editor does not come yet: the log is unchanged until the
    // delay has passed.
    QTest::mouseDClick(m_view.get(), Qt::LeftButton);
    EXPECT_FALSE(m_opening->showsDetails());
    EXPECT_EQ(m_log, QStringList{"details"});
    // Pins the delay to 300 ms: nothing after 299, the editor with the one that follows.
    m_clock->advance(std::chrono::milliseconds(299));
    EXPECT_EQ(m_log, QStringList{"details"});
    m_clock->advance(std::chrono::milliseconds(1));
    EXPECT_EQ(m_log, (QStringList{"details", "editor task-1"}));

    // No popover is showing now, so there is no closing to wait for and the entry is there without
    // the clock being moved.
    m_opening->open(true);
    EXPECT_EQ(m_log.last(), "editor task-1") << "without a popover the editor opens at once";
    EXPECT_EQ(m_log.size(), 3);
    EXPECT_EQ(m_selected, 3);
}

TEST_F(TaskChipOpeningTest, ADoubleClickOpensTheEditorAtOnceWithNoDetailsOnTheWay) {
    m_view->show();
    QTest::mouseDClick(m_view.get(), Qt::LeftButton);
    EXPECT_EQ(m_log, QStringList{"editor task-1"});
    // The first press of the double click had started the wait for the details. Letting that time
    // run out shows that the second press cancelled it.
    waitOutDoubleClick();
    EXPECT_EQ(m_log, QStringList{"editor task-1"}) << "the first press's details came after all";
    EXPECT_FALSE(m_opening->showsDetails());
}

TEST_F(TaskChipOpeningTest, SecondPressThatThePopoverTakesStillCountsAsADoubleClick) {
    m_view->show();
    const quint64 interval = static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    struct Case {
        const char* name;
        QPoint at;  // in the chip view
        quint64 after;
        bool edits;
    };
    // The limit is inclusive. With an interval of 400 ms, a press at 5400 still counts as the
    // second one and a press at 5401 does not. The view is 20 high, so the point at y 40 lies
    // outside the chip and does not count even after 10 ms.
    const Case cases[] = {
        {"on the chip within the interval", {10, 10}, interval, true},
        {"on the chip too late", {10, 10}, interval + 1, false},
        {"beside the chip", {10, 40}, 10, false},
    };
    for (const Case& c : cases) {
        m_log.clear();
        // Built by hand because the timestamp matters: the second press is judged by its distance
        // from these 5000 ms, not by the manual clock.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), m_view->mapToGlobal(QPointF(5, 5)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        press.setTimestamp(5000);
        QApplication::sendEvent(m_view.get(), &press);
        // Brings up the details, so a popover is open to receive the second press.
        waitOutDoubleClick();
        auto* host = qobject_cast<PopoverHost*>(QApplication::activePopupWidget());
        ASSERT_TRUE(host) << c.name;
        // The open popover takes the second press: it arrives as a press outside it.
        Q_EMIT host->pressedOutside(m_view->mapToGlobal(c.at), 5000 + c.after);
        // Covers the delay between closing the popover and opening the editor. In the two cases
        // that do not edit, it shows that nothing follows.
        m_clock->advance(std::chrono::milliseconds(300));
        EXPECT_EQ(m_log, (c.edits ? QStringList{"details", "editor task-1"} : QStringList{"details"}))
            << c.name;
        // A popover still open here would otherwise be there as the active popup when the next
        // case starts.
        if (host && host->isOpen()) host->closeAs(PopoverCloseReason::program);
    }
}

TEST_F(TaskChipOpeningTest, TheDelayedEditorOpensNothingOnceTheViewIsGone) {
    // open() skips the wait of a mouse click, so the details are up at once. The second call then
    // closes them and leaves the editor waiting for its delay.
    m_opening->open(false);
    m_opening->open(true);
    // Destroys the view while the editor is still due. The second that follows is well beyond the
    // 300 ms, so a callback that had survived would have run.
    m_view.reset();
    m_clock->advance(std::chrono::seconds(1));
    EXPECT_EQ(m_log, QStringList{"details"});
}

TEST_F(TaskChipOpeningTest, InspectorPreferenceIsReadAtEachClickAndTheEditCommandNeedsThePopover) {
    m_center.post(QStringLiteral("orvu.editSelectedEvent"));
    EXPECT_TRUE(m_log.isEmpty()) << "no popover showing: the command is someone else's";
    // With the inspector preferred, both the click and the edit request go to inspectTask at once:
    // the clock is not moved before the log is read.
    m_defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), true);
    QTest::mouseClick(m_view.get(), Qt::LeftButton);
    m_opening->open(true);
    EXPECT_EQ(m_log, (QStringList{"inspect task-1 show", "inspect task-1 edit"}));
    // Changed on an opening that already exists, so the click below proves that the setting is not
    // remembered from its construction.
    m_defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), false);
    QTest::mouseClick(m_view.get(), Qt::LeftButton);
    waitOutDoubleClick();
    // The same command that was ignored at the start now works, because a popover is showing; the
    // editor follows after the usual 300 ms.
    m_center.post(QStringLiteral("orvu.editSelectedEvent"));
    m_clock->advance(std::chrono::milliseconds(300));
    // The first two entries belong to the inspector part above and are skipped.
    EXPECT_EQ(m_log.mid(2), (QStringList{"details", "editor task-1"}));
}

TEST_F(TaskChipOpeningTest, PillsCheckTogglesWithoutOpeningAndAFocusRowHasNoDoubleClick) {
    int toggled = 0;
    AllDayTaskPill pill({TaskChip{"task-2", "g", kList, kAda, "T", false, {}},
                         TimeDisplayMode::twentyFourHour, [&] { ++toggled; }},
                        m_defaults, AppTheme::fallback());
    pill.resize(160, 18);
    TaskChipOpening::Dependencies dependencies;
    dependencies.openEditor = [this](const QString& id) { m_log << "editor " + id; };
    // Returns no popover, so the opening has to cope with details that give it nothing to track.
    dependencies.showDetails = [this](const TaskChip& chip, QWidget*) -> PopoverHost* {
        m_log << "details " + chip.id;
        return nullptr;
    };
    // Presses on the check mark are claimed for the pill, so they toggle the task and open
    // nothing. The pill is captured by reference and therefore has to outlive the opening's use of
    // this callback.
    dependencies.handlesPressAt = [&pill](QPointF at) { return pill.checkRect().contains(at); };
    dependencies.opensEditorOnDoubleClick = false;
    new TaskChipOpening(&pill, pill.chip(), std::move(dependencies));

    QTest::mouseClick(&pill, Qt::LeftButton, {}, pill.checkRect().center().toPoint());
    EXPECT_EQ(toggled, 1);
    EXPECT_TRUE(m_log.isEmpty()) << "the check press is the pill's own";
    // The point (100, 9) is inside the 160 by 18 pill but off the check mark. A click and a double
    // click there leave a single details entry and no editor entry, although openEditor is set.
    QTest::mouseClick(&pill, Qt::LeftButton, {}, QPoint(100, 9));
    QTest::mouseDClick(&pill, Qt::LeftButton, {}, QPoint(100, 9));
    EXPECT_EQ(m_log, QStringList{"details task-2"});
}

TEST(AllDayTaskPill, TintsByTheListAndShowsTheStartTime) {
    const auto defaults = UserDefaults::inMemory();
    defaults->set(QStringLiteral("taskListColorHexes"), QStringLiteral("L1=#00AA00"));
    const Date start = at("2026-01-05T09:05:00Z");
    // The ten-minute placement starts at 9:05, and the time text shows that start alone, without a
    // leading zero.
    const TaskChip placed{
        "t", "g", "L1", kAda, "T", false, TaskScheduleStore::Placement{start, start.addingSeconds(600)}};
    // The copy differs in the two things under test. L2 has no override, so it gets the built-in
    // tint, and without a placement its time text is empty.
    TaskChip other = placed;
    other.listGoogleID = QStringLiteral("L2");
    other.placement.reset();
    const GregorianCalendar utc(TimeZone::utc());
    const AppTheme theme = AppTheme::fallback();
    const AllDayTaskPill green({placed, TimeDisplayMode::twentyFourHour, {}}, defaults, theme, utc);
    const AllDayTaskPill indigo({other, TimeDisplayMode::twentyFourHour, {}}, defaults, theme, utc);
    EXPECT_EQ(green.palette().accent, QColor(QStringLiteral("#00AA00")));
    EXPECT_EQ(indigo.palette().accent, QColor(QStringLiteral("#3F51B5")));
    EXPECT_EQ(green.timeText(), "9:05");
    EXPECT_TRUE(indigo.timeText().isEmpty());
}

TEST(TaskChip, ALengthThatIsNoNumberCarriesTheShortestAndAHugeOneIsBounded) {
    const Date start = at("2026-01-05T10:00:00Z");
    struct Case {
        // Held as a number of seconds so that values which are no real time can be put into a
        // Date.
        double end;
        qint64 minutes;
    };
    // NaN and infinity give no usable length and get the shortest one. 1e30 seconds is finite, but
    // its minutes are far more than the largest 64-bit integer, about 9.2e18, so it is cut to 366
    // days, which is 527040 minutes.
    const Case cases[] = {
        {std::nan(""), TaskChip::kShortestCarriedLengthMinutes},
        {std::numeric_limits<double>::infinity(), TaskChip::kShortestCarriedLengthMinutes},
        // More minutes than an integer holds: a year's worth, not an
        // undefined conversion.
        {1e30, 366 * 24 * 60},
    };
    for (const Case& c : cases) {
        TaskChip chip;
        chip.placement = TaskScheduleStore::Placement{start, Date(c.end)};
        EXPECT_EQ(chip.currentLengthMinutes(*UserDefaults::inMemory()), c.minutes) << c.end;
    }
}

TEST(FocusTile, SizeDecidesTheMetaLineAndThePadding) {
    struct Case {
        std::optional<double> height;
        bool hasMeta;
        FocusTile::Layout expected;
    };
    // The meta line needs more than 30 points: 30 hides it and 31 shows it. No height at all
    // counts as room enough, and a tile without a meta line shows none at any size. At 15 the
    // padding drops from 3 to 0, and NaN is treated like that smallest size.
    const Case cases[] = {
        {std::nullopt, true, {true, 3, false}}, {std::nullopt, false, {false, 3, false}},
        {15, true, {false, 0, true}},           {30, true, {false, 3, false}},
        {31, true, {true, 3, false}},           {60, true, {true, 3, false}},
        {std::nan(""), true, {false, 0, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FocusTile::layout(c.height, c.hasMeta), c.expected) << c.height.value_or(-1);
}

}  // namespace
}  // namespace orvu
