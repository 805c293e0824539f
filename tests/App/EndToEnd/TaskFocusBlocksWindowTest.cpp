// A task's focus blocks as the user reaches them in the connected main
// window (the app's store, the fake Google on 127.0.0.1): the task inspector
// shows the task's focus section; marking the task done there asks about its
// upcoming blocks (Return keeps them); deleting it asks again, and "Delete"
// removes the blocks here and on Google without telling guests.
//
// The screenshots of the focus section and of the two questions, light and
// dark at scales 1 and 2, land in $ORVU_SCREENSHOT_DIR/focus-planning:
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests
//   --gtest_filter='TaskFocusBlocks*Screenshots*'
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include "App/MainWindow/MainWindowStoreTest.h"
#include "App/MainWindow/QuietWindowEnvironment.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuSync/EventClipboard.h"
#include "OrvuSync/FocusLinkStore.h"
#include "OrvuSync/TaskScheduleStore.h"
#include "Support/Coro.h"
#include "Support/FakeGoogle/FakeGoogle.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/App/AppDelegate.h"
#include "orvu_Calendar/Grids/TaskBlockPrompts.h"
#include "orvu_Calendar/Inspector/Form/InspectorDeleteFooter.h"
#include "orvu_Calendar/MainWindow/FocusBlockPrompts.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"
#include "orvu_Calendar/Sidebars/Tasks/FocusBlockInspectorRows.h"
#include "orvu_Calendar/TaskInspector/TaskInspectorView.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

// The account and list shared by the task and its focus links; the window is also told that this
// account is connected.
const QString kAccount = QStringLiteral("a@x");
const QString kList = QStringLiteral("l1");

// Task "t1" ("Write the quarterly report") due today, placed 14:00 to 15:00,
// with its blocks today 14:00 to 15:00 and tomorrow 9:00 to 10:00 on "work".
class TaskFocusBlocksWindowTest : public test::MainWindowStoreTest {
protected:
    void SetUp() override {
        MainWindowStoreTest::SetUp();
        // Fixes the clock format, since the tests compare whole texts such as "14:00–15:00" that a
        // 12-hour setting would change.
        m_defaults->set(QStringLiteral("timeFormat"), QStringLiteral("24h"));
        task = std::make_shared<TaskItem>(
            QStringLiteral("t1"), kList, kAccount, QStringLiteral("Write the quarterly report"), std::nullopt,
            QStringLiteral("needsAction"), at("2027-04-01T00:00:00Z"), std::nullopt, false, false,
            std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        mainContext->insert(task);
        mainContext->save();
        // The due date is only a day, midnight UTC; the time of day comes from this placement, 60
        // minutes from 14:00 at +02:00, which is 12:00 UTC.
        TaskScheduleStore::setSchedule(*task, at("2027-04-01T14:00:00+02:00"), 60, *mainContext,
                                       clock->now());
        today = block("f1", at("2027-04-01T14:00:00+02:00"), at("2027-04-01T15:00:00+02:00"));
        tomorrow = block("f2", at("2027-04-02T09:00:00+02:00"), at("2027-04-02T10:00:00+02:00"));
    }
    void TearDown() override {
        window.reset();
        QApplication::setActiveWindow(nullptr);
        MainWindowStoreTest::TearDown();
    }

    // Puts one block on both sides under the same Google ID: in the fake Google's calendar and in
    // the local store. The server's copy is what lets a test see a deletion arrive there, and the
    // local one is what the window shows.
    std::shared_ptr<Event> block(const char* googleID, Date start, Date end) {
        calendars.putEvent("work", {{"id", googleID},
                                    {"summary", "Focus"},
                                    {"eventType", "default"},
                                    {"visibility", "private"},
                                    {"start", {{"dateTime", test::FakeGoogle::rfc3339(start)}}},
                                    {"end", {{"dateTime", test::FakeGoogle::rfc3339(end)}}}});
        auto event = storeEvent(QString::fromLatin1(googleID), QStringLiteral("work"),
                                QStringLiteral("Focus"), start, end);
        event->setCalendar(work);
        event->setVisibility(QStringLiteral("private"));
        // This link is what makes the event a block of the task: it joins the event's ID to task
        // "t1" in its list. Without it the store would hold just an event titled "Focus".
        mainContext->insert(std::make_shared<FocusLink>(event->id(), kAccount, QStringLiteral("work"),
                                                        QStringLiteral("focus"), QStringLiteral("t1"), kList,
                                                        clock->now()));
        mainContext->save();
        return event;
    }
    MainWindow& makeWindow() {
        MainWindow::Environment environment =
            test::quietWindowEnvironment(clock, m_defaults, center, delegate, clipboard, {kAccount});
        window = std::make_unique<MainWindow>(std::move(environment));
        test::openOnStore(*window, {m_container, mainContext, [this] { return sharedRepository(); }});
        // The blocks are changed through the repository, so no test goes on before the model has
        // it. EXPECT, because the function returns a reference.
        EXPECT_TRUE(test::spinUntil([this] { return window->model().repository() != nullptr; }));
        return *window;
    }
    QMessageBox* question() const {
        // Found by object name, so other message boxes, such as the one confirming a task's
        // deletion, are passed over. A closed question may still be a child of the window, hence
        // the visibility test.
        for (QMessageBox* box : window->findChildren<QMessageBox*>(QStringLiteral("focusBlockPrompt")))
            if (box->isVisible()) return box;
        return nullptr;
    }
    std::vector<std::string> deletesSent(const std::string& googleID) {
        // Lets queued writes reach the server first; otherwise a deletion still under way would be
        // missing from the list.
        settleWrites();
        std::vector<std::string> modes;
        for (const auto& request : google.server().requests())
            if (request.method == "DELETE" && request.path.find("/events/" + googleID) != std::string::npos)
                modes.push_back(request.queryItem("sendUpdates"));
        return modes;
    }

    AppDelegate delegate{clock, center};
    EventClipboard clipboard;
    std::unique_ptr<MainWindow> window;
    std::shared_ptr<TaskItem> task;
    std::shared_ptr<Event> today, tomorrow;
};

TEST_F(TaskFocusBlocksWindowTest,
       TheInspectorShowsTheFocusSectionAndCompletingOrDeletingTheTaskAsksAboutItsBlocks) {
    MainWindow& main = makeWindow();
    // The block's inspector names its task; its row opens the task's inspector.
    main.model().updateRightSidebar([this](RightSidebarState& state) { state.inspectEvent(today, false); });
    FocusBlockTaskRow* taskRow = nullptr;
    // Polled because the inspector is filled after the sidebar's state changes; the row must exist
    // and be visible before it can be clicked.
    ASSERT_TRUE(test::spinUntil([&] {
        taskRow = main.findChild<FocusBlockTaskRow*>();
        return taskRow && taskRow->isVisible();
    }));
    EXPECT_EQ(taskRow->button()->text(), QStringLiteral("Write the quarterly report"));
    QTest::mouseClick(taskRow->button(), Qt::LeftButton);
    TaskInspectorView* inspector = nullptr;
    ASSERT_TRUE(test::spinUntil([&] {
        inspector = main.findChild<TaskInspectorView*>();
        return inspector && inspector->isVisible();
    }));
    auto* section = inspector->findChild<TaskFocusSection*>();
    ASSERT_NE(section, nullptr) << "the focus section fills the inspector's slot";
    EXPECT_TRUE(section->isVisible());
    ASSERT_NE(section->toggle(), nullptr);
    EXPECT_TRUE(section->toggle()->isChecked()) << "a block lies on the placement's day";
    ASSERT_NE(section->tile(), nullptr);
    // The next block is today's, not tomorrow's. "Private" comes from the visibility that block()
    // gave the event, and the hours are the block's 12:00 to 13:00 UTC read at +02:00.
    EXPECT_EQ(section->model()->blockMeta(*section->model()->nextBlock()),
              QStringLiteral("Today \u00B7 14:00\u201315:00 \u00B7 Private"));

    // Marked done: the question names both upcoming blocks; Return keeps them.
    QTest::mouseClick(inspector->completionButton(), Qt::LeftButton);
    ASSERT_TRUE(test::spinUntil([&] { return question() != nullptr; }));
    EXPECT_EQ(question()->text(), QStringLiteral("Remove 2 upcoming blocks?"));
    EXPECT_TRUE(question()->informativeText().startsWith(
        QStringLiteral("\u201CWrite the quarterly report\u201D is done.")));
    // Return presses the question's default button, so this also proves that the default is the
    // harmless choice.
    QTest::keyClick(question(), Qt::Key_Return);
    ASSERT_TRUE(test::spinUntil([&] { return question() == nullptr; }));
    // Both blocks have to survive here, since the deletion below must find two of them to ask
    // about.
    EXPECT_NE(stored(today->id()), nullptr);
    EXPECT_NE(stored(tomorrow->id()), nullptr);

    // Deleted with "Delete Task…": asked again, and "Delete" removes them everywhere.
    inspector->deleteFooter()->button()->click();
    QMessageBox* confirm = nullptr;
    ASSERT_TRUE(test::spinUntil([&] {
        // Searched under the inspector, which owns this first confirmation; the question about the
        // blocks comes after it and is looked up from the window.
        for (QMessageBox* box : inspector->findChildren<QMessageBox*>())
            if (box->isVisible()) confirm = box;
        return confirm != nullptr;
    }));
    // Picked by its text, as the order of buttons in a message box differs between platforms.
    for (QAbstractButton* button : confirm->buttons())
        if (button->text() == QStringLiteral("Delete task")) button->click();
    ASSERT_TRUE(test::spinUntil([&] { return question() != nullptr; }));
    EXPECT_EQ(question()->text(), QStringLiteral("Delete 2 upcoming blocks too?"));
    // Looked up by object name so that the label can be checked on its own: this question says
    // "Delete", not "Remove".
    auto* remove = question()->findChild<QPushButton*>(QStringLiteral("focusBlockPromptRemove"));
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->text(), QStringLiteral("Delete"));
    remove->click();
    ASSERT_TRUE(test::spinUntil([&] { return question() == nullptr; }));
    EXPECT_EQ(stored(today->id()), nullptr);
    EXPECT_EQ(stored(tomorrow->id()), nullptr);
    EXPECT_EQ(deletesSent("f1"), std::vector<std::string>{"none"});
    EXPECT_EQ(deletesSent("f2"), std::vector<std::string>{"none"});
    // Google keeps a deleted event with the status "cancelled" rather than dropping it, so the
    // event is still there to be read.
    EXPECT_EQ(calendars.event("work", "f1")->value("status", std::string()), "cancelled");
    EXPECT_EQ(calendars.event("work", "f2")->value("status", std::string()), "cancelled");

    // A block Google took only as a busy event is reported in the window.
    center.post(FocusLinkStore::focusBlockFellBackToBusy, {{FocusLinkStore::eventIDKey, today->id()}});
    EXPECT_EQ(main.model().actionErrorMessage(),
              std::optional<QString>(QString::fromUtf8(FocusBlockPromptsController::kBusyFallbackMessage)));
}

TEST_F(TaskFocusBlocksWindowTest, WithoutATimeTheInspectorsTimeRowShowsTheDueDaysFocusBlock) {
    MainWindow& main = makeWindow();
    main.model().updateRightSidebar(
        [this](RightSidebarState& state) { state.inspectTask(task->id(), false); });
    TaskInspectorView* inspector = nullptr;
    ASSERT_TRUE(test::spinUntil([&] {
        inspector = main.findChild<TaskInspectorView*>();
        return inspector && inspector->isVisible();
    }));
    ASSERT_NE(inspector->findChild<TaskFocusSection*>(), nullptr);
    // The button exists because SetUp placed the task at 14:00.
    auto* removeTime = inspector->findChild<QAbstractButton*>(QStringLiteral("taskRemoveTime"));
    ASSERT_NE(removeTime, nullptr) << "the placed task's time rows";
    // Takes away the placement but leaves the due day, 1 April. Of the two blocks only "f1" lies
    // on that day, so the row must read 14:00 to 15:00 and ignore "f2" on 2 April.
    removeTime->click();
    auto* text = inspector->findChild<QLabel*>(QStringLiteral("taskFocusBlockText"));
    ASSERT_NE(text, nullptr);
    // findChild returns hidden labels too, so finding it proves nothing yet. isVisibleTo asks only
    // about the widgets between the label and the inspector, whatever the state of the window
    // around them.
    ASSERT_TRUE(test::spinUntil([&] { return text->isVisibleTo(inspector); }))
        << "the section's blocks reach the time rows";
    EXPECT_EQ(text->text(), QStringLiteral("14:00 \u2013 15:00 \u00B7 Focus block"));
}

// The focus section in the task inspector and the two questions, for a person to look at.
TEST_F(TaskFocusBlocksWindowTest, Screenshots) {
    // Fixes the language and date forms, so the pictures don't vary with the machine's locale.
    setCurrentLocaleForTesting(QStringLiteral("en_GB"));
    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("focus-planning"));
    for (const auto& [name, scheme] :
         {std::pair{"light", ColorScheme::light}, std::pair{"dark", ColorScheme::dark}}) {
        const AppTheme theme =
            AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
        TaskInspectorView::Dependencies dependencies;
        dependencies.context = mainContext.get();
        dependencies.clock = clock;
        dependencies.notificationCenter = &center;
        dependencies.defaults = m_defaults;
        dependencies.theme = theme;
        TaskInspectorView inspector(InspectedTask{task->id()}, dependencies);
        // This inspector stands alone, with no main window to fill its slot, so the focus section
        // is installed by hand.
        installTaskFocusSection(inspector,
                                {.context = mainContext.get(),
                                 .clock = clock,
                                 .center = &center,
                                 .defaults = m_defaults,
                                 .connectedAccounts = [] { return QSet<QString>{kAccount}; },
                                 .repository = [this] { return sharedRepository(); }},
                                theme);
        inspector.resize(320, 420);
        inspector.show();
        // Lets the layout and the first paint happen before the picture is taken.
        QApplication::processEvents();
        const QString failed = test::saveAtScales(
            inspector, folder, QStringLiteral("focus-section-%1").arg(QString::fromLatin1(name)));
        EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();

        QWidget parent;
        parent.setPalette(themedPalette(parent.palette(), theme, theme.palette.canvas));
        parent.resize(480, 320);
        parent.show();
        // Declared after the parent and so destroyed before it: the controller keeps a pointer to
        // that widget.
        FocusBlockPromptsController prompts({.window = &parent,
                                             .center = &center,
                                             .context = mainContext.get(),
                                             .repository = [this] { return sharedRepository(); },
                                             .clock = clock,
                                             .defaults = m_defaults,
                                             .accounts = [] { return QSet<QString>{kAccount}; }});
        // Covers both questions, and with them the wording for a single block and for several.
        const std::pair<const char*, QList<std::shared_ptr<Event>>> asked[] = {
            {"completed", {today}}, {"deleted", {today, tomorrow}}};
        for (const auto& [kind, blocks] : asked) {
            QStringList ids;
            QVariantList starts;
            for (const auto& event : blocks) {
                ids << event->id();
                // The two lists run in parallel: the start at a position belongs to the event ID
                // at the same position, so both are filled in one loop.
                starts << QVariant::fromValue(event->startDate());
            }
            // Posts the notice directly instead of completing or deleting the task, which leaves
            // the stored task and blocks as they are for the next picture.
            center.post(QString::fromLatin1(TaskBlockPrompts::kNotification),
                        {{"kind", QString::fromLatin1(kind)},
                         {"taskTitle", task->title()},
                         {"eventIDs", ids},
                         {"starts", starts}});
            // Read straight after the post with no events run between, so the controller must open
            // its box while the notice is being delivered.
            QMessageBox* box = prompts.openDialog();
            ASSERT_NE(box, nullptr);
            box->setPalette(parent.palette());
            QApplication::processEvents();
            // The name holds both the kind and the scheme, as in "task-block-prompt-deleted-dark",
            // so no picture overwrites another.
            const QString shot =
                test::saveAtScales(*box, folder, QStringLiteral("task-block-prompt-%1-%2").arg(kind, name));
            EXPECT_TRUE(shot.isEmpty()) << shot.toStdString();
        }
    }
    // Takes the fixed locale off again, so that later tests in the same process don't run in
    // British English.
    setCurrentLocaleForTesting(std::nullopt);
}

}  // namespace
}  // namespace orvu
