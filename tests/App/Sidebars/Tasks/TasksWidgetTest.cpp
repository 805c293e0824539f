// The tasks widget offscreen over a real store and the fake Google Tasks:
// its layouts by height, sections, the add row and the row commands.
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include "OrvuCore/Preferences/TimeFormat.h"
#include "Support/EnglishTable.h"
#include "TasksFixture.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"
#include "orvu_Calendar/Grids/TaskTimePicker.h"
#include "orvu_Calendar/Inspector/Form/InspectorPopup.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarActionButton.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarDisclosure.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"

namespace orvu::test {
namespace {

// Drives the tasks widget as a user would, through its fields, chips, buttons and menus, and
// checks what reaches the store, the fake server and the counters for sync and schedule requests.
// Most tests follow one path: add tasks, save the context, build the widget, act, then let pending
// work finish before looking again. The clock stands on Monday 2 March 2026 unless a test moves
// it, so groups, captions and proposed times can be compared with fixed values. A few table tests
// call the layout, summary and caption functions directly, without building a widget.
AppTypography typography(AppTextScale scale) {
    AppTypography result;
    result.textScale = scale;
    return result;
}

// Pending events run first so that labels reflect the latest layout. isVisibleTo leaves out labels
// hidden inside the widget, which may still hold text from a section or layout that isn't showing.
QStringList moreTexts(const QWidget& widget) {
    QApplication::processEvents();
    QStringList texts;
    for (const auto* label : widget.findChildren<QLabel*>(QStringLiteral("taskMoreCount")))
        if (label->isVisibleTo(&widget)) texts.append(label->text());
    return texts;
}

TEST(TasksTiers, TheLayoutFollowsTheHeightAndTheTextScale) {
    struct Case {
        double height;
        AppTextScale scale;
        TasksWidget::Layout expected;
    };
    using L = TasksWidget::Layout;
    // Each pair holds a border and the height just below it. Full starts at 260 for both text
    // scales tried, while the border between compact and summary moves with the text: 155 for
    // compact text, 170 for standard, 189 for comfortable and 246 for huge.
    const Case cases[] = {
        {260, AppTextScale::standard, L::full},       {259, AppTextScale::standard, L::compact},
        {259, AppTextScale::huge, L::compact},        {260, AppTextScale::huge, L::full},
        {170, AppTextScale::standard, L::compact},    {169, AppTextScale::standard, L::summary},
        {155, AppTextScale::compact, L::compact},     {154, AppTextScale::compact, L::summary},
        {246, AppTextScale::huge, L::compact},        {245, AppTextScale::huge, L::summary},
        {189, AppTextScale::comfortable, L::compact}, {188, AppTextScale::comfortable, L::summary},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TasksWidget::layoutFor(c.height, typography(c.scale)), c.expected) << c.height;
}

using TasksWidgetTiers = TasksTest;

TEST_F(TasksWidgetTiers, TheSummaryCountsOnlyWhatIsDueTodayOrOverdue) {
    struct Row {
        const char* title;
        const char* due;  // nullptr: no date
        bool completed = false;
    };
    struct Case {
        const char* name;
        std::vector<Row> rows;
        const char* expected;
    };
    // Only open tasks due on or before 2 March count. In the third case two February tasks and one
    // due on 2 March give "1 due today · 2 to catch up"; a part whose count is zero is left out,
    // and with both zero the text is "Nothing due".
    const Case cases[] = {
        {"no tasks at all", {}, "Nothing due"},
        {"only completed tasks",
         {{"Done", "2026-03-03", true}, {"Done undated", nullptr, true}},
         "Nothing due"},
        {"today and catch up",
         {{"Late 1", "2026-02-25"}, {"Late 2", "2026-02-26"}, {"Today 1", "2026-03-02"}},
         "1 due today · 2 to catch up"},
        {"today only", {{"Today 1", "2026-03-02"}, {"Today 2", "2026-03-02"}}, "2 due today"},
        {"catch up only", {{"Late 1", "2026-02-25"}}, "1 to catch up"},
        {"tomorrow and later only", {{"Pay rent", "2026-03-03"}, {"Later", "2026-03-20"}}, "Nothing due"},
        {"the day the clocks go forward", {{"Change clocks", "2026-03-29"}}, "Nothing due"},
        {"undated only", {{"A", nullptr}, {"B", nullptr}}, "Nothing due"},
        {"today beside later and undated",
         {{"Undated", nullptr}, {"Today 1", "2026-03-02"}, {"Soon", "2026-03-04"}},
         "1 due today"},
    };
    const EnglishTable english;
    // The expected sentences come from the English table, so without it every case would fail for
    // the same reason. The test stops here with one clear message instead.
    ASSERT_TRUE(english.loaded) << "the build makes orvu_en.qm beside the programs";
    for (const Case& c : cases) {
        std::vector<TasksWidgetModel::TaskRow> rows;
        int n = 0;
        for (const Row& row : c.rows) {
            TasksWidgetModel::TaskRow made;
            made.id = QStringLiteral("r%1").arg(n++);
            made.title = QString::fromUtf8(row.title);
            // A null due string leaves the row's date empty, which makes the task undated.
            if (row.due) made.due = dueDay(row.due);
            made.isCompleted = row.completed;
            rows.push_back(made);
        }
        // Dated rows go first, earliest day first, and undated rows last; the stable sort keeps
        // rows with equal dates in table order. In the last case the undated row is listed first
        // and ends up behind 2 March and 4 March.
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            return a.due.has_value() && (!b.due || *a.due < *b.due);
        });
        const auto sections = taskSections(rows, clock->now(), calendar());
        EXPECT_EQ(TasksWidget::summaryText(sections), QString::fromUtf8(c.expected)) << c.name;
    }
}

// One widget is taken down through both borders. No events are processed between a resize and the
// layout check, so the switch must happen within the resize itself.
TEST_F(TasksWidgetTiers, TheShownWidgetSwitchesLayoutsAsItIsResized) {
    for (int i = 0; i < 4; ++i)
        addTask(QStringLiteral("o%1").arg(i), QStringLiteral("Overdue %1").arg(i), dueDay("2026-02-25"));
    addTask(QStringLiteral("t1"), QStringLiteral("Today 1"), dueDay("2026-03-02"));
    addTask(QStringLiteral("t2"), QStringLiteral("Today 2"), dueDay("2026-03-02"));
    addTask(QStringLiteral("d1"), QStringLiteral("Done today"), dueDay("2026-03-02"), QStringLiteral("L1"),
            true, clock->now());
    mainContext->save();
    TasksWidget& shown = widget(260);
    EXPECT_EQ(shown.layout(), TasksWidget::Layout::full);
    // Four overdue, two open today and one completed today make seven.
    EXPECT_EQ(shown.shownRows().size(), 7) << "the full list shows completed rows too";
    EXPECT_TRUE(shown.addRow()->isVisible());

    shown.resize(300, 259);
    EXPECT_EQ(shown.layout(), TasksWidget::Layout::compact);
    // Compact has room for three rows and fills them from the overdue tasks first. Six tasks are
    // open, so "3 more" stands for the fourth overdue one and the two due today; the completed
    // task isn't counted.
    ASSERT_EQ(shown.shownRows().size(), 3);
    for (TaskRowView* row : shown.shownRows()) EXPECT_EQ(row->group(), TaskGroup::catchUp);
    EXPECT_EQ(moreTexts(shown), QStringList{QStringLiteral("3 more")});
    EXPECT_TRUE(shown.addRow()->isVisible());

    shown.resize(300, 169);
    EXPECT_EQ(shown.layout(), TasksWidget::Layout::summary);
    EXPECT_TRUE(shown.shownRows().isEmpty());
    EXPECT_FALSE(shown.addRow()->isVisible());
    EXPECT_TRUE(shown.summaryLabel()->isVisible());
    // The completed task is due today as well, yet the count stays at 2 because the summary leaves
    // finished tasks out.
    EXPECT_EQ(shown.summaryLabel()->text(), QStringLiteral("2 due today · 4 to catch up"));
}

TEST_F(TasksWidgetTiers, TheShownSummarySaysNothingDueWhenOnlyLaterTasksAreOpen) {
    addTask(QStringLiteral("m1"), QStringLiteral("Pay rent"), dueDay("2026-03-03"));
    addTask(QStringLiteral("u1"), QStringLiteral("Someday"), std::nullopt);
    mainContext->save();
    // 160 is below the 170 where compact starts at standard text size, so the widget opens
    // straight in the summary layout.
    TasksWidget& shown = widget(160);
    ASSERT_EQ(shown.layout(), TasksWidget::Layout::summary);
    EXPECT_EQ(shown.summaryLabel()->text(), QStringLiteral("Nothing due"));
}

TEST_F(TasksWidgetTiers, ASectionShowsTwentyRowsAndCountsTheRest) {
    // Titles are padded to two digits, "Task 00" to "Task 24", so that their alphabetical order
    // matches their numeric order.
    for (int i = 0; i < 25; ++i)
        addTask(QStringLiteral("t%1").arg(i), QStringLiteral("Task %1").arg(i, 2, 10, QLatin1Char('0')),
                dueDay("2026-03-02"));
    mainContext->save();
    TasksWidget& shown = widget(600);
    EXPECT_EQ(shown.shownRows().size(), 20);
    // 25 tasks less the 20 rows shown leaves 5, though the widget is tall enough for the full
    // layout.
    EXPECT_EQ(moreTexts(shown), QStringList{QStringLiteral("5 more")});
}

TEST_F(TasksWidgetTiers, AnEmptyListSaysNothingDueInEveryLayout) {
    TasksWidget& shown = widget(300);
    QApplication::processEvents();
    bool found = false;
    // The empty state is found by its text. The visibility check matters, since a hidden label
    // with the same words would otherwise let the test pass.
    for (const auto* label : shown.findChildren<QLabel*>())
        found = found || (label->isVisibleTo(&shown) && label->text() == QStringLiteral("Nothing due"));
    EXPECT_TRUE(found) << "the empty state";
    shown.resize(300, 120);
    EXPECT_EQ(shown.summaryLabel()->text(), QStringLiteral("Nothing due"));
}

TEST_F(TasksWidgetTiers, NoDateStartsCollapsedAndStaysExpandedAcrossReloads) {
    addTask(QStringLiteral("u1"), QStringLiteral("Someday"), std::nullopt);
    mainContext->save();
    TasksWidget& shown = widget();
    auto* section = shown.findChild<SidebarDisclosure*>(QStringLiteral("taskNoDateSection"));
    ASSERT_NE(section, nullptr);
    // Tasks without a date stay folded away until the user opens the section by its header.
    EXPECT_FALSE(section->isExpanded());
    section->header()->click();
    EXPECT_TRUE(section->isExpanded());

    addTask(QStringLiteral("u2"), QStringLiteral("Another day"), std::nullopt);
    mainContext->save();
    // Saving alone isn't relied on here: the notification tells the widget to reload, and the
    // events must run before the new row is looked up.
    center.post(QString::fromLatin1(TasksWidget::kTasksDidChange));
    QApplication::processEvents();
    // Rows are found by an ID built from the task, its list and its account. This row didn't exist
    // when the section was opened, so seeing it proves that the reload ran and kept the section
    // open.
    TaskRowView* row =
        shown.shownRow(TaskItem::makeID(QStringLiteral("u2"), QStringLiteral("L1"), QStringLiteral("a@x")));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isVisibleTo(&shown)) << "the section is still expanded";
    EXPECT_TRUE(shown.showsNoDate());
}

using TasksAddRow = TasksTest;

TEST_F(TasksAddRow, TimeProposesTheNextHalfHourAndThePreferredLength) {
    struct Case {
        const char* now;
        std::optional<qint64> stored;
        const char* proposed;
        qint64 minutes;
    };
    // The proposal is always later than now: 10:05 gives 10:30, but exactly 10:30 gives 11:00. A
    // stored length of 0 is treated like a missing one and falls back to 30 minutes, while 45 is
    // used as it stands.
    const Case cases[] = {
        {"2026-03-02T10:05:00", std::nullopt, "2026-03-02T10:30:00", 30},
        {"2026-03-02T10:30:00", 0, "2026-03-02T11:00:00", 30},
        {"2026-03-02T10:45:00", 45, "2026-03-02T11:00:00", 45},
    };
    for (const Case& c : cases) {
        // Clock and preference are set before the widget is asked for and the chip pressed,
        // because the proposal depends on both.
        clock->setNow(warsaw(c.now));
        if (c.stored)
            m_defaults->set(QStringLiteral("tasksDefaultBlockMinutes"), *c.stored);
        else
            m_defaults->remove(QStringLiteral("tasksDefaultBlockMinutes"));
        TaskAddRow& row = *widget().addRow();
        row.field()->setFocus();
        row.field()->setText(QStringLiteral("Call"));
        // Today is the due day a new entry starts with, and the time row stays hidden until a slot
        // is asked for.
        EXPECT_TRUE(row.todayChip()->isChecked()) << c.now;
        EXPECT_FALSE(row.timeRow()->isVisibleTo(&row));
        row.timeChip()->click();
        ASSERT_TRUE(row.time()) << c.now;
        EXPECT_EQ(*row.time(), warsaw(c.proposed)) << c.now;
        EXPECT_EQ(row.minutes(), c.minutes) << c.now;
        EXPECT_TRUE(row.timeRow()->isVisibleTo(&row));
        EXPECT_EQ(row.lengthMenu()->minutes(), c.minutes);
        row.timeChip()->click();
        EXPECT_FALSE(row.time()) << "a second press removes the slot";
        row.timeChip()->click();
        // A slot needs a due day. Choosing no date drops the slot and hides its chip; choosing
        // tomorrow brings the chip back unchecked, so the dropped slot isn't restored.
        row.noDateChip()->click();
        EXPECT_FALSE(row.time()) << "no due day, no slot";
        EXPECT_FALSE(row.timeChip()->isVisibleTo(&row));
        row.tomorrowChip()->click();
        EXPECT_TRUE(row.timeChip()->isVisibleTo(&row));
        EXPECT_FALSE(row.timeChip()->isChecked());
    }
}

TEST_F(TasksAddRow, TheLengthPopupOffersTheTaskLengthsAndShowsAnotherLengthUnchecked) {
    // 90 minutes is a valid preference but isn't among the offered lengths. No option may then be
    // checked, and the popup's face must still tell the length in use.
    m_defaults->set(QStringLiteral("tasksDefaultBlockMinutes"), 90);
    TaskAddRow& row = *widget().addRow();
    row.field()->setFocus();
    row.field()->setText(QStringLiteral("Call"));
    row.timeChip()->click();
    auto* length = row.findChild<InspectorLengthPopup*>(QStringLiteral("taskSlotLength"));
    ASSERT_NE(length, nullptr) << "the time row's length is the inspectors' length popup";
    EXPECT_TRUE(length->isVisibleTo(&row));
    QStringList labels;
    for (QAction* option : length->options()) {
        labels << option->text();
        EXPECT_FALSE(option->isChecked()) << option->text().toStdString();
    }
    // Comparing the whole list also guards the loop above, which would check nothing if the popup
    // had no options.
    EXPECT_EQ(labels, (QStringList{"15 min", "30 min", "45 min", "1 hour", "2 hours"}));
    EXPECT_EQ(length->face(), QStringLiteral("90 min"));
    // Choosing an offered length changes the row's own value as well as the face, so the next
    // submit uses 120 minutes.
    ASSERT_TRUE(length->choose(120));
    EXPECT_EQ(row.minutes(), 120);
    EXPECT_EQ(length->face(), QStringLiteral("2 hours"));
}

TEST_F(TasksAddRow, ADueTaskWithASlotIsStoredWithItsScheduleAndExplainedOnce) {
    int explainers = 0;
    const auto token =
        center.addObserver(QString::fromLatin1(TaskChipActions::kShowTaskTimeExplainerNotification),
                           [&](const Notification&) { ++explainers; });
    TasksWidget& shown = widget();
    TaskAddRow& row = *shown.addRow();
    // Two submits are needed: the first should raise the explainer and the second should not.
    for (const char* title : {"Write report", "Read paper"}) {
        row.field()->setText(QString::fromLatin1(title));
        row.timeChip()->click();
        row.submit();
        // The row clears at once and reports that it's adding, so the user can type the next title
        // while the request is still running.
        EXPECT_TRUE(row.field()->text().isEmpty()) << "the field clears before Google answers";
        EXPECT_TRUE(row.isAdding());
        settleCreations(shown);
    }
    EXPECT_EQ(googleTasks.tasks("L1").size(), 2u);
    const auto stored = mainContext->fetch<TaskItem>();
    // A task with a slot is written to the store as soon as its creation settles, because its
    // schedule needs a stored task to belong to. One without a slot is not stored this way.
    ASSERT_EQ(stored.size(), 2u) << "both are stored before any sync";
    const auto schedules = mainContext->fetch<TaskSchedule>();
    ASSERT_EQ(schedules.size(), 2u);
    EXPECT_EQ(schedules.front()->durationMinutes(), 30);
    EXPECT_EQ(explainers, 1) << "the explainer shows the first time only";
    // Each creation asks for a sync, unlike the explainer, which comes once.
    EXPECT_EQ(syncRequests, 2);
    ASSERT_EQ(shown.shownRows().size(), 2) << "the rows show after the store changed";
    for (TaskRowView* shownRow : shown.shownRows()) {
        ASSERT_TRUE(shownRow->row().chip.placement);
        // The clock doesn't move between the submits, so both tasks are offered 10:30 and both
        // keep it: an equal slot on another task doesn't shift the proposal.
        EXPECT_EQ(shownRow->row().chip.placement->start, warsaw("2026-03-02T10:30:00"));
    }
}

TEST_F(TasksAddRow, WithoutASlotOnlyGoogleGetsTheTaskAndTwoQuickSubmitsMakeTwo) {
    TasksWidget& shown = widget();
    TaskAddRow& row = *shown.addRow();
    row.field()->setText(QStringLiteral("  Buy milk  "));
    row.submit();
    // The second title is entered before the first request has settled. Neither may replace or
    // cancel the other, so exactly two tasks must reach the server.
    row.field()->setText(QStringLiteral("Buy bread"));
    row.noDateChip()->click();
    row.submit();
    settleCreations(shown);
    const auto created = googleTasks.tasks("L1");
    ASSERT_EQ(created.size(), 2u);
    QStringList titles;
    for (const auto& task : created) titles.append(QString::fromStdString(task.value("title", "")));
    // Sorted because the test doesn't depend on which request arrived first. The spaces around
    // "Buy milk" are gone by then, since the title is trimmed on submit.
    titles.sort();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Buy bread"), QStringLiteral("Buy milk")}));
    EXPECT_TRUE(mainContext->fetch<TaskItem>().empty()) << "they arrive through the sync";
    EXPECT_EQ(syncRequests, 2);

    // A title of spaces only is refused before anything starts: the text stays, and the row
    // doesn't go into its adding state.
    row.field()->setText(QStringLiteral("   "));
    row.submit();
    EXPECT_EQ(row.field()->text(), QStringLiteral("   ")) << "blanks change nothing";
    EXPECT_FALSE(row.isAdding());
}

// In demo mode a new task, with a slot or without, is the store's alone:
// Google hears nothing of it and no sync is asked for.
TEST_F(TasksAddRow, InDemoModeEveryNewTaskIsStoredAndNothingReachesGoogle) {
    TasksWidget::Dependencies dependencies = widgetDependencies();
    // Demo mode is part of the dependencies handed over at construction, so this test builds its
    // own widget instead of using the fixture's helper.
    dependencies.demoMode = true;
    widgetHolder = std::make_unique<TasksWidget>(std::move(dependencies));
    widgetHolder->resize(300, 420);
    widgetHolder->show();
    TasksWidget& shown = *widgetHolder;
    TaskAddRow& row = *shown.addRow();
    row.field()->setText(QStringLiteral("Water the plants"));
    row.timeChip()->click();
    row.submit();
    settleCreations(shown);
    row.field()->setText(QStringLiteral("Buy bread"));
    row.noDateChip()->click();
    row.submit();
    settleCreations(shown);

    const auto stored = mainContext->fetch<TaskItem>();
    ASSERT_EQ(stored.size(), 2u);
    // The ID prefix shows that the ID was made locally and not given by the server.
    for (const auto& task : stored)
        EXPECT_TRUE(task->googleID().startsWith(QLatin1String("demo-task-")))
            << task->googleID().toStdString();
    // Only the first task had a slot; the second was submitted without a date, so it has no
    // schedule.
    EXPECT_EQ(mainContext->fetch<TaskSchedule>().size(), 1u) << "the slot is kept with its task";
    EXPECT_TRUE(googleTasks.tasks("L1").empty());
    EXPECT_EQ(syncRequests, 0);
    EXPECT_TRUE(row.failureMessage().isEmpty());
    EXPECT_EQ(shown.shownRows().size(), 2);
}

TEST_F(TasksAddRow, AFailedCreatePutsTheTitleBackUntilTheNextEdit) {
    const auto failure = FakeGoogle::googleError(500, "backendError", "Backend Error");
    // The same error is queued twelve times so that a repeated request would fail too and the
    // creation as a whole can't succeed. decay_t removes the const from failure's type, which a
    // vector's element type can't have.
    std::vector<std::decay_t<decltype(failure)>> failures(12, failure);
    google.server().route("POST", FakeGoogleTasks::kTasksPattern).enqueue(failures);
    TasksWidget& shown = widget();
    TaskAddRow& row = *shown.addRow();
    row.field()->setText(QStringLiteral("Renew passport"));
    row.timeChip()->click();
    row.submit();
    EXPECT_TRUE(row.field()->text().isEmpty());
    // The row was cleared on submit. Once the failure is known, title and slot return together, so
    // the user can submit again without entering anything twice.
    settleCreations(shown);
    EXPECT_EQ(row.field()->text(), QStringLiteral("Renew passport"));
    ASSERT_TRUE(row.time()) << "the slot comes back with the title";
    EXPECT_EQ(row.failureMessage(), QStringLiteral("Couldn't add the task."));
    EXPECT_TRUE(mainContext->fetch<TaskItem>().empty());
    // A sync is asked for even though the creation failed, while the store stays empty.
    EXPECT_EQ(syncRequests, 1);
    // A real key press is used because Qt counts it as a user's edit; setText doesn't emit
    // textEdited.
    QTest::keyClick(row.field(), Qt::Key_S);
    EXPECT_TRUE(row.failureMessage().isEmpty());
}

TEST_F(TasksAddRow, AFailureAfterTheUserTypedAgainKeepsTheNewText) {
    const auto failure = FakeGoogle::googleError(500, "backendError", "Backend Error");
    std::vector<std::decay_t<decltype(failure)>> failures(12, failure);
    google.server().route("POST", FakeGoogleTasks::kTasksPattern).enqueue(failures);
    TasksWidget& shown = widget();
    TaskAddRow& row = *shown.addRow();
    row.field()->setText(QStringLiteral("First"));
    row.submit();
    // Typed while the first request is still open. When that request fails, the title may go back
    // only into an empty field, so "First" isn't restored here, but the failure message still
    // appears.
    row.field()->setText(QStringLiteral("Second, typed meanwhile"));
    settleCreations(shown);
    EXPECT_EQ(row.field()->text(), QStringLiteral("Second, typed meanwhile"));
    EXPECT_EQ(row.failureMessage(), QStringLiteral("Couldn't add the task."));
}

TEST_F(TasksAddRow, EscapeResetsTheRow) {
    TasksWidget& shown = widget();
    TaskAddRow& row = *shown.addRow();
    row.field()->setFocus();
    row.field()->setText(QStringLiteral("Draft"));
    // The row is moved away from its defaults in text, due day and slot, so the checks after
    // Escape can't pass by chance.
    row.noDateChip()->click();
    row.tomorrowChip()->click();
    row.timeChip()->click();
    QTest::keyClick(row.field(), Qt::Key_Escape);
    EXPECT_TRUE(row.field()->text().isEmpty());
    EXPECT_FALSE(row.time());
    ASSERT_TRUE(row.due());
    // The due value goes back to the clock's present moment, which stands for today, and not to
    // tomorrow as chosen above.
    EXPECT_EQ(*row.due(), clock->now());
    EXPECT_FALSE(row.optionsVisible());
}

using TasksRows = TasksTest;

TEST_F(TasksRows, CompletedRowsHaveNoHoverActionsAndOpenRowsSchedule) {
    addTask(QStringLiteral("t1"), QStringLiteral("Open"), dueDay("2026-03-02"));
    addTask(QStringLiteral("t2"), QStringLiteral("Done"), dueDay("2026-03-02"), QStringLiteral("L1"), true,
            clock->now());
    mainContext->save();
    TasksWidget& shown = widget();
    // Both tasks are due on the same day, and the open one is listed before the completed one; the
    // indexes below depend on that.
    ASSERT_EQ(shown.shownRows().size(), 2);
    TaskRowView* open = shown.shownRows()[0];
    TaskRowView* done = shown.shownRows()[1];
    ASSERT_FALSE(open->row().isCompleted);
    ASSERT_TRUE(done->row().isCompleted);
    // Both rows are hovered, so any difference in their actions comes from completion alone.
    for (TaskRowView* row : {open, done}) row->setHovering(true);
    EXPECT_TRUE(open->hoverActions()->isVisibleTo(open));
    ASSERT_NE(open->focusActionButton(), nullptr);
    EXPECT_EQ(open->focusActionButton()->text(), QStringLiteral("Schedule…"));
    EXPECT_EQ(open->startNowButton(), nullptr) << "without a timer Start Now is not offered";
    EXPECT_FALSE(done->hoverActions()->isVisibleTo(done));
    QStringList doneMenu;
    for (const MenuEntry& entry : done->menuEntries()) doneMenu.append(entry.title);
    EXPECT_TRUE(doneMenu.contains(QStringLiteral("Mark as not done")));
    EXPECT_FALSE(doneMenu.contains(QStringLiteral("Schedule…")));
    // A completed row also shows no caption.
    EXPECT_FALSE(done->shownCaption());
}

TEST_F(TasksRows, MoveCarriesTheNextBlockAndAPlacedTaskOffersTheFocusToggle) {
    addTask(QStringLiteral("t1"), QStringLiteral("With block"), dueDay("2026-03-03"));
    // The two tasks differ in how they hold time: t1 gets a focus block, a calendar event of its
    // own, while t2 is placed by a schedule entry kept for the task.
    auto placed = addTask(QStringLiteral("t2"), QStringLiteral("Placed"), dueDay("2026-03-03"));
    addFocusBlock(QStringLiteral("b1"), QStringLiteral("t1"), warsaw("2026-03-03T09:00:00"),
                  warsaw("2026-03-03T09:45:00"));
    mainContext->save();
    TaskScheduleStore::setSchedule(*placed, warsaw("2026-03-03T14:00:00"), 30, *mainContext, clock->now());
    // Set before the widget is built, so that its chip uses the same 24-hour form as the expected
    // name below.
    m_defaults->set(QStringLiteral("timeFormat"), QStringLiteral("24h"));
    TasksWidget& shown = widget();
    TaskRowView* withBlock =
        shown.shownRow(TaskItem::makeID(QStringLiteral("t1"), QStringLiteral("L1"), QStringLiteral("a@x")));
    ASSERT_NE(withBlock, nullptr);
    withBlock->setHovering(true);
    ASSERT_NE(withBlock->focusActionButton(), nullptr);
    EXPECT_EQ(withBlock->focusActionButton()->text(), QStringLiteral("Move…"));
    withBlock->focusActionButton()->click();
    ASSERT_EQ(scheduleRequests.size(), 1u);
    // The request names the block to be moved, with its old start and end, along with the task and
    // its account. The window stays unset, as the user hasn't chosen a new time yet.
    const FocusScheduleRequest& request = scheduleRequests.front();
    EXPECT_FALSE(request.id.isNull());
    ASSERT_TRUE(request.moving);
    EXPECT_EQ(request.moving->eventID, Event::compoundID(QStringLiteral("primary"), QStringLiteral("b1")));
    EXPECT_EQ(request.moving->start, warsaw("2026-03-03T09:00:00"));
    EXPECT_EQ(request.moving->end, warsaw("2026-03-03T09:45:00"));
    ASSERT_TRUE(request.task);
    EXPECT_EQ(request.task->googleID, QStringLiteral("t1"));
    EXPECT_EQ(request.accountEmail, QStringLiteral("a@x"));
    EXPECT_FALSE(request.window);
    ASSERT_NE(withBlock->nextBlockChip(), nullptr);
    // 3 March 2026 is a Tuesday. The times go through the app's own formatter so the test doesn't
    // repeat its rules, and 0x2013 is the en dash between them.
    EXPECT_EQ(withBlock->nextBlockChip()->accessibleName(),
              QStringLiteral("Focus block Tue ") +
                  TimeFormat::clockTime(9, 0, TimeDisplayMode::twentyFourHour) + QChar(0x2013) +
                  TimeFormat::clockTime(9, 45, TimeDisplayMode::twentyFourHour));

    TaskRowView* placedRow =
        shown.shownRow(TaskItem::makeID(QStringLiteral("t2"), QStringLiteral("L1"), QStringLiteral("a@x")));
    ASSERT_NE(placedRow, nullptr);
    placedRow->setHovering(true);
    ASSERT_NE(placedRow->focusActionButton(), nullptr);
    // A task that already has a place gets "Focus" in the same button, instead of "Move…" or
    // "Schedule…".
    EXPECT_EQ(placedRow->focusActionButton()->text(), QStringLiteral("Focus"));
    EXPECT_TRUE(placedRow->focusActionButton()->isEnabled());
}

TEST_F(TasksRows, DeleteAsksFirst) {
    addTask(QStringLiteral("t1"), QStringLiteral("Old chore"), dueDay("2026-03-02"));
    mainContext->save();
    TasksWidget& shown = widget();
    ASSERT_EQ(shown.shownRows().size(), 1);
    TaskRowView* row = shown.shownRows().front();
    // Menu entries are fetched anew on each call, and the first match runs. A missing entry fails
    // the test, but FAIL leaves only this lambda, so the null checks after each call are still
    // needed.
    const auto trigger = [&](const QString& title) {
        for (const MenuEntry& entry : row->menuEntries())
            if (entry.title == title && entry.trigger) return entry.trigger();
        FAIL() << title.toStdString();
    };
    trigger(QStringLiteral("Delete task"));
    // The confirmation exists as soon as the trigger returns, so asking doesn't block the caller.
    ASSERT_NE(row->deleteConfirmation(), nullptr);
    EXPECT_EQ(row->deleteConfirmation()->text(), QStringLiteral("Delete this task?"));
    EXPECT_EQ(mainContext->fetch<TaskItem>().size(), 1u) << "nothing is deleted before the answer";
    row->deleteConfirmation()->findChild<QPushButton*>(QStringLiteral("cancelDeleteTask"))->click();
    QApplication::processEvents();
    EXPECT_EQ(mainContext->fetch<TaskItem>().size(), 1u);

    // After a cancel the same row can ask again. From the confirmed deletion on, row must not be
    // used any more, as its task has left the list.
    trigger(QStringLiteral("Delete task"));
    ASSERT_NE(row->deleteConfirmation(), nullptr);
    row->deleteConfirmation()->findChild<QPushButton*>(QStringLiteral("confirmDeleteTask"))->click();
    QApplication::processEvents();
    EXPECT_TRUE(mainContext->fetch<TaskItem>().empty());
    EXPECT_TRUE(shown.shownRows().isEmpty());
}

TEST_F(TasksRows, OpenInGoogleTasksOpensOnlyAnHttpsLink) {
    struct Case {
        const char* link;
        bool opens;
    };
    const Case cases[] = {
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"https:///no-host", false},
        {"https://tasks.google.com/task/abc", true},
    };
    TasksWidget& shown = widget();
    for (const Case& c : cases) {
        openedUrls.clear();
        // Every case adds a task with the same ID, so the one before is removed first to keep
        // exactly one row.
        mainContext->removeAll(TaskItem::entitySchema());
        addTask(QStringLiteral("t1"), QStringLiteral("Linked"), dueDay("2026-03-02"))
            ->setWebViewLink(QString::fromLatin1(c.link));
        mainContext->save();
        // No change notification is posted here, so the widget is told to read the store again.
        shown.reload();
        ASSERT_EQ(shown.shownRows().size(), 1);
        for (const MenuEntry& entry : shown.shownRows().front()->menuEntries())
            if (entry.title == QStringLiteral("Open in Google Tasks")) entry.trigger();
        EXPECT_EQ(openedUrls.size(), c.opens ? 1u : 0u) << c.link;
    }
}

TEST_F(TasksRows, SetTimeOpensTheTimePickerAtTheRowAndItsSetPlacesTheTask) {
    addTask(QStringLiteral("t1"), QStringLiteral("Unplaced"), dueDay("2026-03-02"));
    mainContext->save();
    TasksWidget& shown = widget();
    ASSERT_EQ(shown.shownRows().size(), 1);
    for (const MenuEntry& entry : shown.shownRows().front()->menuEntries())
        if (entry.title == QStringLiteral("Set time…")) entry.trigger();
    QApplication::processEvents();
    TaskTimePicker* picker = nullptr;
    // The picker opens in a window of its own, so it's searched for among the application's
    // top-level widgets and not below the tasks widget. Hidden windows are passed over.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = top->findChild<TaskTimePicker*>(); found && top->isVisible()) picker = found;
    ASSERT_NE(picker, nullptr);
    // The picker's proposed time is accepted unchanged; what matters is that the task gets a
    // placement at all.
    picker->set();
    QApplication::processEvents();
    ASSERT_EQ(shown.shownRows().size(), 1);
    EXPECT_TRUE(shown.shownRows().front()->row().chip.placement) << "the row reloaded with its new time";
    QStringList menu;
    // The menu is read from the row as it's listed now, since placing the task reloaded the list.
    // The entry's title has changed from "Set time…" to "Change time…".
    for (const MenuEntry& entry : shown.shownRows().front()->menuEntries()) menu.append(entry.title);
    EXPECT_TRUE(menu.contains(QStringLiteral("Change time…")));
}

TEST_F(TasksRows, TheCheckCompletesTheTaskAndTheRowStaysInPlace) {
    addTask(QStringLiteral("t1"), QStringLiteral("Water plants"), dueDay("2026-03-02"));
    mainContext->save();
    TasksWidget& shown = widget();
    ASSERT_EQ(shown.shownRows().size(), 1);
    TaskRowView* row = shown.shownRows().front();
    row->checkButton()->click();
    EXPECT_TRUE(mainContext->fetch<TaskItem>().front()->isCompleted());
    ASSERT_EQ(shown.shownRows().size(), 1) << "completed within the week: still listed";
    // The same row object must survive the reload with new data. A replaced row would lose state
    // such as hover, and a moved one would slip away under the pointer.
    EXPECT_EQ(shown.shownRows().front(), row);
    EXPECT_TRUE(row->row().isCompleted);
}

TEST_F(TasksRows, CaptionsTellSinceWhenAndWhichDayLater) {
    struct Case {
        const char* due;
        const char* caption;  // empty: none
    };
    // Counted from 2 March: one day late reads "since yesterday", three days late names the
    // weekday and ten days late gives the date. Today and tomorrow need no caption. Ahead, four
    // days gives "Fri" and twelve days "14 Mar".
    const Case cases[] = {
        {"2026-03-01", "since yesterday"},
        {"2026-02-27", "since Fri"},
        {"2026-02-20", "since 20 Feb"},
        {"2026-03-02", ""},
        {"2026-03-03", ""},
        {"2026-03-06", "Fri"},
        {"2026-03-14", "14 Mar"},
    };
    const GregorianCalendar warsaw = calendar();
    for (const Case& c : cases) {
        TasksWidgetModel::TaskRow row;
        row.due = dueDay(c.due);
        const TaskGroup group =
            taskGroup(std::optional<qint64>(taskDayOffset(*row.due, clock->now(), warsaw)));
        const auto caption = TaskRowView::caption(row, group, clock->now(), warsaw, QStringLiteral("en_GB"));
        // A missing caption becomes a null QString, which Qt treats as equal to the empty string
        // in the table.
        EXPECT_EQ(caption ? caption->text : QString(), QString::fromLatin1(c.caption)) << c.due;
    }
}

}  // namespace
}  // namespace orvu::test

namespace orvu::test {
namespace {

using TasksEnvironment = TasksTest;

TEST_F(TasksEnvironment, TheSidebarsEnvironmentBringsTheStoreTheActionsAndTheTasksClient) {
    addTask(QStringLiteral("t1"), QStringLiteral("Stored"), dueDay("2026-03-02"));
    mainContext->save();
    TasksWidget::Dependencies dependencies = widgetDependencies();
    // Store and tasks client are both taken out, so whatever works later must have come through
    // setEnvironment.
    dependencies.modelContext.reset();
    dependencies.tasksService = {};
    TasksWidget shown(std::move(dependencies));
    shown.resize(300, 420);
    shown.show();
    EXPECT_TRUE(shown.shownRows().isEmpty()) << "no store yet";

    EventActionHandler actions;
    actions.setRepository(shared);
    std::vector<std::pair<QString, bool>> inspected;
    actions.setInspectTask([&](const QString& id, bool edit) { inspected.emplace_back(id, edit); });
    RightSidebarEnvironment environment;
    environment.actions = &actions;
    environment.modelContext = mainContext;
    // Setting the environment loads the rows at once, without a notification or a reload call.
    shown.setEnvironment(environment);
    ASSERT_EQ(shown.shownRows().size(), 1);

    for (const MenuEntry& entry : shown.shownRows().front()->menuEntries())
        if (entry.title == QStringLiteral("Edit")) entry.trigger();
    ASSERT_EQ(inspected.size(), 1u);
    EXPECT_EQ(inspected.front().first,
              TaskItem::makeID(QStringLiteral("t1"), QStringLiteral("L1"), QStringLiteral("a@x")));
    EXPECT_TRUE(inspected.front().second);

    inspected.clear();
    // With this setting on, a single click and a double click must still be told apart by the edit
    // flag: false for the first call, true for the last.
    m_defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), true);
    TaskRowView* row = shown.shownRows().front();
    // The point lies 4 pixels from the right edge at half height, to hit the row itself and not
    // the check button.
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 4, row->height() / 2));
    QTest::mouseDClick(row, Qt::LeftButton, {}, QPoint(row->width() - 4, row->height() / 2));
    // At least two calls are expected, not exactly two, as a double click may also report a plain
    // click; only the first and the last call are checked.
    ASSERT_GE(inspected.size(), 2u) << "a click inspects the task, a double click opens it for editing";
    EXPECT_FALSE(inspected.front().second);
    EXPECT_TRUE(inspected.back().second);

    // The widget was built without a tasks client, so this creation can reach the fake server only
    // by way of the repository behind the actions.
    shown.addRow()->field()->setText(QStringLiteral("Through the repository"));
    shown.addRow()->submit();
    settleCreations(shown);
    ASSERT_EQ(googleTasks.tasks("L1").size(), 1u);
    EXPECT_EQ(googleTasks.tasks("L1").front().value("title", ""), "Through the repository");
}

}  // namespace
}  // namespace orvu::test
