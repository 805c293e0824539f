/*
 * Drives a month view through the notification centre and checks which event ids reach the inspect
 * action. The fixture stores two events, builds the view with a chip loader that answers at once
 * and marks one of them as a focus block, and collects every inspected id. The test then changes
 * the shared defaults, posts the command with different payloads and compares the collected ids
 * after each post.
 */
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include "App/MainWindow/MainWindowStoreTest.h"
#include "App/ViewData/CalendarRenderTestSupport.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Grids/MonthGridController.h"
#include "orvu_Calendar/MainWindow/MonthView.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"

namespace orvu::test {
namespace {

// A month view over the real store whose chip load brought one focus block
// (the stored "Focus" event, carrying a task) of the months around April.
class MonthFocusRequest : public MainWindowStoreTest {
protected:
    // The base SetUp runs first because the rest builds on its store. The time zone override is
    // process-wide, so TearDown has to clear it again.
    void SetUp() override {
        MainWindowStoreTest::SetUp();
        TimeZone::setCurrentForTesting(warsawCalendar().timeZone());
        block = storeEvent(QStringLiteral("f1"), QStringLiteral("work"), QStringLiteral("Focus"),
                           at("2027-04-06T08:00:00Z"), at("2027-04-06T09:00:00Z"));
        plain = storeEvent(QStringLiteral("p1"), QStringLiteral("work"), QStringLiteral("Lunch"),
                           at("2027-04-07T10:00:00Z"), at("2027-04-07T11:00:00Z"));
        actions.setInspectEvent([this](Event& event) { inspected.push_back(event.id()); });
        MonthView::Environment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        environment.notifications = &center;
        environment.actions = &actions;
        environment.modelContext = mainContext;
        environment.calendar = warsawCalendar();
        // The completion runs before the loader returns, so the merge needs no waiting. Only block
        // gets an entry; plain is stored as well but stays out of the merge, which is the sole
        // difference the "no block" case relies on.
        environment.loadTaskChips = [this](TaskChipLoader::Request, std::function<void(TaskChipLoad)> done) {
            TaskChipLoad load;
            FocusTaskMerge::Item item;
            item.eventID = block->id();
            item.taskID = QStringLiteral("task-1");
            item.title = QStringLiteral("Write the brief");
            load.merge.itemsByEventID[block->id()] = item;
            done(std::move(load));
        };
        view = std::make_unique<MonthView>(std::move(environment), at("2027-04-01T10:00:00Z"));
        view->resize(700, 640);
        view->show();
        QApplication::processEvents();
    }
    // The view goes first, while the centre and the actions it points to still exist, and the base
    // fixture goes last.
    void TearDown() override {
        view.reset();
        TimeZone::setCurrentForTesting(std::nullopt);
        MainWindowStoreTest::TearDown();
    }

    std::shared_ptr<Event> block, plain;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    NotificationCenter center;
    EventActionHandler actions;
    std::vector<QString> inspected;
    std::unique_ptr<MonthView> view;
};

// "orvu.focusEventInCalendar" for a loaded focus block shows it in the
// inspector while the inspector edits; anything else inspects nothing.
TEST_F(MonthFocusRequest, ALoadedFocusBlockIsInspectedOnlyWhileTheInspectorEdits) {
    // Without this entry the quiet cases below would pass for the wrong reason.
    ASSERT_TRUE(view->sources().focusMerge.itemsByEventID.count(block->id()));
    struct Case {
        const char* name;
        bool inspector;
        QVariantMap info;
        bool inspects;
    };
    const QString key = QString::fromLatin1(InspectorEditorSetting::kKey);
    for (const Case& c : {
             Case{"inspector off", false, {{QStringLiteral("eventID"), block->id()}}, false},
             Case{"the block", true, {{QStringLiteral("eventID"), block->id()}}, true},
             Case{"an event that is no block", true, {{QStringLiteral("eventID"), plain->id()}}, false},
             Case{"no eventID", true, {}, false},
             Case{"not a string", true, {{QStringLiteral("eventID"), 7}}, false},
         }) {
        // Clearing comes before the setting changes, so an inspection caused by the change itself
        // would be counted too.
        inspected.clear();
        defaults->set(key, c.inspector);
        center.post(AppCommandNames::focusEventInCalendar, c.info);
        EXPECT_EQ(inspected, c.inspects ? std::vector<QString>{block->id()} : std::vector<QString>{})
            << c.name;
    }

    // A block gone from the store inspects nothing; a hidden view answers nothing.
    inspected.clear();
    // The last case left the inspector setting on, so the silence here comes from hiding the view
    // and not from the setting.
    view->hide();
    center.post(AppCommandNames::focusEventInCalendar, {{QStringLiteral("eventID"), block->id()}});
    EXPECT_TRUE(inspected.empty());
    view->show();
    // The fixture's own pointer keeps block readable after the removal, so its id can still be
    // posted.
    mainContext->remove(block);
    mainContext->save();
    center.post(AppCommandNames::focusEventInCalendar, {{QStringLiteral("eventID"), block->id()}});
    EXPECT_TRUE(inspected.empty());
}

}  // namespace
}  // namespace orvu::test
