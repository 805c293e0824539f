// A task's focus blocks in the inspectors: the task inspector's focus
// section (its toggle, the tile of the next block, open and remove) and the
// event inspector's "Task" row of a block, over the real store and the
// repository to the fake Google.
#include <QtGui/QKeySequence>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuSync/FocusLinkStore.h"
#include "TasksFixture.h"
#include "orvu_Calendar/Grids/FocusTile.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"
#include "orvu_Calendar/Sidebars/Tasks/FocusBlockInspectorRows.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"

namespace orvu::test {
namespace {

class TaskFocusSectionTest : public TasksTest {
protected:
    void SetUp() override {
        TasksTest::SetUp();
        m_defaults->set(QStringLiteral("timeFormat"), QStringLiteral("24h"));
        task = addTask(QStringLiteral("t1"), QStringLiteral("Write the report"), dueDay("2026-03-02"));
        mainContext->save();
    }
    void TearDown() override {
        section.reset();
        model.reset();
        TasksTest::TearDown();
    }

    TaskFocusSectionModel& makeModel(bool withRepository = true) {
        TaskFocusSectionModel::Dependencies dependencies;
        dependencies.context = mainContext.get();
        dependencies.clock = clock;
        dependencies.center = &center;
        dependencies.defaults = m_defaults;
        dependencies.connectedAccounts = [] { return QSet<QString>{QStringLiteral("a@x")}; };
        std::shared_ptr<CalendarRepository> repository = withRepository ? shared : nullptr;
        dependencies.repository = [repository] { return repository; };
        model = std::make_unique<TaskFocusSectionModel>(std::move(dependencies));
        return *model;
    }
    void inspect(std::optional<TaskScheduleStore::Placement> placement, bool canEdit = true) {
        model->setTask({task->googleID(), task->taskListGoogleID(), task->accountEmail(), task->title()},
                       placement, canEdit);
    }
    TaskFocusSection& shownSection() {
        section = std::make_unique<TaskFocusSection>(model.get(), AppTheme::fallback());
        section->resize(320, 120);
        section->show();
        return *section;
    }
    std::vector<std::shared_ptr<Event>> blocksOfTask() {
        std::vector<std::shared_ptr<Event>> found;
        for (const auto& block :
             FocusLinkStore::focusBlockEvents(QStringLiteral("t1"), QStringLiteral("L1"),
                                              {QStringLiteral("a@x")}, Date::distantPast(), *mainContext))
            found.push_back(block);
        return found;
    }
    static TaskScheduleStore::Placement placed(const char* start, const char* end) {
        return {warsaw(start), warsaw(end)};
    }

    std::shared_ptr<TaskItem> task;
    std::unique_ptr<TaskFocusSectionModel> model;
    std::unique_ptr<TaskFocusSection> section;
};

TEST_F(TaskFocusSectionTest, FocusOnBooksThePlacementAtLeastTenMinutesLongAndTheToggleFollowsTheStore) {
    makeModel();
    inspect(placed("2026-03-02T14:00:00", "2026-03-02T14:05:00"));
    TaskFocusSection& shown = shownSection();
    ASSERT_TRUE(shown.isVisible()) << "a placed task shows its section";
    ASSERT_NE(shown.toggle(), nullptr);
    EXPECT_FALSE(shown.toggle()->isChecked());
    EXPECT_EQ(shown.toggle()->toolTip(), QStringLiteral("Focus on This Task"));
    EXPECT_EQ(shown.tile(), nullptr) << "no block yet";

    QTest::mouseClick(shown.toggle(), Qt::LeftButton);
    const auto blocks = blocksOfTask();
    ASSERT_EQ(blocks.size(), 1u) << "one block for the task, linked to it";
    EXPECT_EQ(blocks.front()->startDate(), warsaw("2026-03-02T14:00:00"));
    EXPECT_EQ(blocks.front()->endDate(), warsaw("2026-03-02T14:10:00")) << "a 5-minute placement books 10";
    EXPECT_EQ(blocks.front()->visibility(), QStringLiteral("private"));
    ASSERT_NE(shown.toggle(), nullptr);
    EXPECT_TRUE(shown.toggle()->isChecked());
    EXPECT_EQ(shown.toggle()->toolTip(), QStringLiteral("Stop Focus Block"));
    ASSERT_NE(shown.tile(), nullptr) << "the new block is the next one";
    EXPECT_EQ(model->blockMeta(*model->nextBlock()),
              QStringLiteral("Today \u00B7 14:00\u201314:10 \u00B7 Private"));
}

// Switched off, by a click or by the keyboard, the toggle removes every
// block of the placement's day, one already over too, and reads off.
TEST_F(TaskFocusSectionTest, FocusOffRemovesEveryBlockOfTheDayAndTheToggleReadsOff) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "by the space key" : "by a click");
        // 10:05 now: one block this morning is over, one this afternoon is
        // ahead, and tomorrow's is of another day.
        const QString tag = byKey ? QStringLiteral("k") : QStringLiteral("m");
        const auto over = addFocusBlock(tag + QStringLiteral("1"), "t1", warsaw("2026-03-02T08:00:00"),
                                        warsaw("2026-03-02T09:00:00"));
        const auto ahead = addFocusBlock(tag + QStringLiteral("2"), "t1", warsaw("2026-03-02T15:00:00"),
                                         warsaw("2026-03-02T16:00:00"));
        const auto tomorrow = addFocusBlock(tag + QStringLiteral("3"), "t1", warsaw("2026-03-03T09:00:00"),
                                            warsaw("2026-03-03T10:00:00"));
        mainContext->save();
        makeModel();
        inspect(placed("2026-03-02T15:00:00", "2026-03-02T16:00:00"));
        EXPECT_EQ(model->sameDayBlocks().size(), 2u);
        TaskFocusSection& shown = shownSection();
        ASSERT_NE(shown.toggle(), nullptr);
        ASSERT_TRUE(shown.toggle()->isChecked());
        EXPECT_EQ(shown.toggle()->toolTip(), QStringLiteral("Stop Focus Block"));

        if (byKey) {
            shown.toggle()->setFocus();
            QTest::keyClick(shown.toggle(), Qt::Key_Space);
        } else {
            QTest::mouseClick(shown.toggle(), Qt::LeftButton);
        }
        for (const auto& block : blocksOfTask())
            EXPECT_NE(block->id(), over->id()) << "the morning's block, already over, went too";
        for (const auto& block : blocksOfTask()) EXPECT_NE(block->id(), ahead->id());
        EXPECT_TRUE(model->sameDayBlocks().empty());
        ASSERT_NE(shown.toggle(), nullptr);
        EXPECT_FALSE(shown.toggle()->isChecked()) << "the toggle reads off";
        EXPECT_EQ(shown.toggle()->toolTip(), QStringLiteral("Focus on This Task"));
        ASSERT_TRUE(model->nextBlock());
        EXPECT_EQ(model->nextBlock()->eventID, tomorrow->id()) << "another day's block stays";
        // The next round starts from the task's own blocks only.
        mainContext->remove(tomorrow);
        mainContext->save();
    }
}

TEST_F(TaskFocusSectionTest, TheTileShowsTheBlockUnderWayOpensItAndRemovesIt) {
    addFocusBlock("f1", "t1", warsaw("2026-03-02T08:00:00"), warsaw("2026-03-02T09:00:00"));
    const auto running =
        addFocusBlock("f2", "t1", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:30:00"));
    const auto later =
        addFocusBlock("f3", "t1", warsaw("2026-03-04T09:00:00"), warsaw("2026-03-04T10:00:00"));
    mainContext->save();
    makeModel();
    inspect(std::nullopt);
    TaskFocusSection& shown = shownSection();
    ASSERT_TRUE(shown.isVisible()) << "an upcoming block shows the section without a placement";
    EXPECT_EQ(shown.toggle(), nullptr) << "no toggle without a placement";
    ASSERT_NE(shown.tile(), nullptr);
    EXPECT_EQ(model->nextBlock()->eventID, running->id()) << "the block under way is the tile's";
    EXPECT_EQ(shown.tile()->toolTip(), QStringLiteral("Open Block"));

    std::vector<QVariantMap> opened;
    const auto token = center.addObserver(AppNotificationNames::openEventInApp,
                                          [&](const Notification& n) { opened.push_back(n.userInfo); });
    QTest::mouseClick(shown.tile(), Qt::LeftButton);
    QTest::mouseClick(shown.openButton(), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 2u) << "the tile and the arrow both open the block";
    EXPECT_EQ(opened[0].value(AppNotificationNames::eventIDKey).toString(), running->id());
    EXPECT_EQ(opened[0].value(AppNotificationNames::dateKey).value<Date>(), running->startDate());
    EXPECT_TRUE(opened[0].value(AppNotificationNames::keepsViewModeKey).toBool());

    QTest::mouseClick(shown.removeButton(), Qt::LeftButton);
    EXPECT_EQ(model->nextBlock()->eventID, later->id()) << "removed: the next one takes the tile";
    EXPECT_EQ(model->blockMeta(*model->nextBlock()), QStringLiteral("Wed \u00B7 9:00\u201310:00"));

    // Only blocks that are over: no tile and, unplaced, no section.
    QTest::mouseClick(shown.removeButton(), Qt::LeftButton);
    EXPECT_FALSE(model->nextBlock());
    EXPECT_FALSE(shown.isVisible());
}

TEST_F(TaskFocusSectionTest, AReadOfTheBlocksThatFailsKeepsTheTileUntilOneSucceeds) {
    const auto later =
        addFocusBlock("f1", "t1", warsaw("2026-03-04T09:00:00"), warsaw("2026-03-04T10:00:00"));
    mainContext->save();
    makeModel();
    inspect(std::nullopt);
    TaskFocusSection& shown = shownSection();
    ASSERT_NE(shown.tile(), nullptr);

    executeOutside(QStringLiteral("ALTER TABLE FocusLink RENAME TO FocusLinkAway;"));
    inspect(std::nullopt);
    ASSERT_TRUE(model->nextBlock()) << "a failed read was taken for a task without blocks";
    EXPECT_EQ(model->nextBlock()->eventID, later->id());
    EXPECT_TRUE(shown.isVisible());

    executeOutside(QStringLiteral("ALTER TABLE FocusLinkAway RENAME TO FocusLink;"));
    executeOutside(QStringLiteral("DELETE FROM FocusLink;"));
    inspect(std::nullopt);
    EXPECT_FALSE(model->nextBlock()) << "the next read that succeeds is shown";
}

TEST_F(TaskFocusSectionTest, MetaTextsFollowTheClockPreference) {
    const auto block =
        addFocusBlock("f1", "t1", warsaw("2026-03-03T09:00:00"), warsaw("2026-03-03T10:30:00"));
    mainContext->save();
    makeModel();
    inspect(std::nullopt);
    m_defaults->set(QStringLiteral("timeFormat"), QStringLiteral("24h"));
    EXPECT_EQ(model->blockMeta(*model->nextBlock()), QStringLiteral("Tomorrow \u00B7 9:00\u201310:30"));
    // Twelve-hour clocks take the locale's pattern; any other value is the system's choice.
    m_defaults->set(QStringLiteral("timeFormat"), QStringLiteral("12h"));
    const QString twelve = TimeFormat::clockTime(9, 0, TimeDisplayMode::twelveHour) +
                           QStringLiteral("\u2013") +
                           TimeFormat::clockTime(10, 30, TimeDisplayMode::twelveHour);
    EXPECT_EQ(model->blockMeta(*model->nextBlock()), QStringLiteral("Tomorrow \u00B7 ") + twelve);
    EXPECT_TRUE(twelve.contains(QStringLiteral("10:30"))) << twelve.toStdString();
    EXPECT_NE(twelve, QStringLiteral("9:00\u201310:30"));
    m_defaults->set(QStringLiteral("timeFormat"), QStringLiteral("sometimes"));
    const QString system =
        TimeFormat::clockTime(9, 0, TimeDisplayModes::explicitMode(TimeDisplayMode::system));
    EXPECT_TRUE(model->blockMeta(*model->nextBlock()).contains(system));
    (void)block;
}

TEST_F(TaskFocusSectionTest, WithoutEditingOrARepositoryNothingIsWrittenAndOpeningStillWorks) {
    addFocusBlock("f1", "t1", warsaw("2026-03-02T15:00:00"), warsaw("2026-03-02T16:00:00"));
    mainContext->save();
    makeModel();
    inspect(placed("2026-03-02T15:00:00", "2026-03-02T16:00:00"), false);
    TaskFocusSection& shown = shownSection();
    ASSERT_NE(shown.toggle(), nullptr);
    EXPECT_FALSE(shown.toggle()->isEnabled());
    EXPECT_FALSE(shown.removeButton()->isEnabled());
    EXPECT_TRUE(shown.openButton()->isEnabled());
    EXPECT_TRUE(shown.tile()->isEnabled());

    // No repository: the toggle writes nothing and shows the stored state again.
    makeModel(false);
    inspect(placed("2026-03-02T15:00:00", "2026-03-02T16:00:00"));
    TaskFocusSection& again = shownSection();
    QTest::mouseClick(again.toggle(), Qt::LeftButton);
    EXPECT_EQ(blocksOfTask().size(), 1u);
    ASSERT_NE(again.toggle(), nullptr);
    EXPECT_TRUE(again.toggle()->isChecked());
}

TEST_F(TaskFocusSectionTest, ATaskOfAnAccountWithoutAWritableCalendarGetsNoBlock) {
    primary->setAccessRole(QStringLiteral("reader"));
    mainContext->save();
    makeModel();
    inspect(placed("2026-03-02T14:00:00", "2026-03-02T15:00:00"));
    TaskFocusSection& shown = shownSection();
    QTest::mouseClick(shown.toggle(), Qt::LeftButton);
    EXPECT_TRUE(blocksOfTask().empty());
    ASSERT_NE(shown.toggle(), nullptr);
    EXPECT_FALSE(shown.toggle()->isChecked()) << "the toggle shows off again";
}

// The placement's day is counted on the wall clock: on the spring change day
// a block at 23:30 is still that day's, and one at 00:30 the next day's.
TEST_F(TaskFocusSectionTest, SameDayBlocksFollowTheWallClockOnTheSpringChangeDay) {
    clock->setNow(warsaw("2026-03-29T01:00:00"));
    const auto late = addFocusBlock("f1", "t1", warsaw("2026-03-29T23:30:00"), warsaw("2026-03-29T23:50:00"));
    addFocusBlock("f2", "t1", warsaw("2026-03-30T00:30:00"), warsaw("2026-03-30T01:00:00"));
    mainContext->save();
    makeModel();
    inspect(placed("2026-03-29T03:30:00", "2026-03-29T04:00:00"));
    const auto sameDay = model->sameDayBlocks();
    ASSERT_EQ(sameDay.size(), 1u);
    EXPECT_EQ(sameDay.front().eventID, late->id());
}

// The event inspector's "Task" row follows the linked task.
TEST_F(TaskFocusSectionTest, TheBlocksTaskRowFollowsTheTaskAndOpensIt) {
    const auto block =
        addFocusBlock("f1", "t1", warsaw("2026-03-02T15:00:00"), warsaw("2026-03-02T16:00:00"));
    const auto orphan =
        addFocusBlock("f2", "t1", warsaw("2026-03-02T17:00:00"), warsaw("2026-03-02T18:00:00"));
    FocusLinkStore::link(orphan->id(), *mainContext)->setTaskListGoogleID(std::nullopt);
    mainContext->save();
    EventActionHandler actions;
    QStringList inspected;
    actions.setInspectTask([&](const QString& id, bool focusTitle) {
        inspected << id + (focusTitle ? QStringLiteral(" edit") : QStringLiteral(" show"));
    });

    FocusBlockTaskRow row(block->id(), mainContext.get(), &actions, &center, AppTheme::fallback());
    row.show();
    ASSERT_TRUE(row.task());
    EXPECT_TRUE(row.isVisible());
    EXPECT_EQ(row.button()->text(), QStringLiteral("Write the report"));
    EXPECT_EQ(row.button()->toolTip(), QStringLiteral("Open Task"));
    QTest::mouseClick(row.button(), Qt::LeftButton);
    EXPECT_EQ(inspected, QStringList{task->id() + " show"});

    task->setTitle(QString());
    mainContext->save();
    center.post(QString::fromLatin1(TaskChipActions::kTasksDidChangeNotification));
    EXPECT_EQ(row.button()->text(), QStringLiteral("(No title)"));

    // The title reads as the user wrote it: an '&' in it is no mnemonic.
    task->setTitle(QStringLiteral("Q&A notes"));
    mainContext->save();
    center.post(QString::fromLatin1(TaskChipActions::kTasksDidChangeNotification));
    EXPECT_EQ(row.button()->text(), QStringLiteral("Q&&A notes"));
    EXPECT_TRUE(QKeySequence::mnemonic(row.button()->text()).isEmpty());
    EXPECT_EQ(row.button()->accessibleName(), QStringLiteral("Q&A notes"));

    // Deleted elsewhere: the row goes on the next "orvu.tasksDidChange".
    {
        ModelContext other(m_container);
        for (const auto& stored : other.fetch<TaskItem>()) other.remove(stored);
        other.save();
    }
    center.post(QString::fromLatin1(TaskChipActions::kTasksDidChangeNotification));
    EXPECT_FALSE(row.task());
    EXPECT_FALSE(row.isVisible());

    FocusBlockTaskRow noList(orphan->id(), mainContext.get(), &actions, &center, AppTheme::fallback());
    EXPECT_FALSE(noList.task()) << "a link without the list names no task";
}

}  // namespace
}  // namespace orvu::test
