#include <gtest/gtest.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QStyleHints>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include "App/MainWindow/MainWindowStoreTest.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Popovers/EventPopoverController.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Popovers/PopoverRegistry.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;

// One event row in a shown window over the real store, with a controller
// whose popover content is a stub that keeps what it was built from. Every
// call of the owner's actions is written to `calls` in order.
class EventPopoverControllerTest : public test::MainWindowStoreTest {
protected:
    void SetUp() override {
        MainWindowStoreTest::SetUp();
        event = storeEvent(QStringLiteral("g1"), QStringLiteral("work"), QStringLiteral("Standup"),
                           at("2027-04-01T10:00:00+02:00"), at("2027-04-01T10:30:00+02:00"));
        actions.setInspectEvent([this](Event& e) { calls.push_back("inspect " + e.title().toStdString()); });
        window.resize(400, 300);
        row = new QWidget(&window);
        row->setGeometry(20, 20, 200, 30);
        window.show();
    }
    void TearDown() override {
        delete controller;
        MainWindowStoreTest::TearDown();
    }

    EventPopoverController::Environment environment() {
        EventPopoverController::Environment env;
        env.context = mainContext.get();
        env.defaults = m_defaults;
        env.clock = clock;
        env.center = &center;
        env.actions = &actions;
        env.popovers = &registry;
        env.recordAction = [this](const QString& action) { recorded.append(action); };
        env.content = [this](const EventPopoverContentInputs& in) {
            inputs = in;
            ++contentBuilt;
            return new QLineEdit;
        };
        return env;
    }
    EventPopoverController::Options options() {
        EventPopoverController::Options opts;
        opts.onEdit = [this](Event& e) { calls.push_back("edit " + e.title().toStdString()); };
        opts.onDelete = [this](Event& e) {
            calls.push_back(std::string("delete, popover ") +
                            (controller->isPopoverShown() ? "shown" : "closed"));
            (void)e;
        };
        opts.onSelect = [this](Event&) { calls.push_back("select"); };
        opts.onDismiss = [this] { calls.push_back("dismiss"); };
        opts.onFocusConsumed = [this] { calls.push_back("focus consumed"); };
        return opts;
    }
    void makeController(bool handlesFocusRequests = false) {
        auto opts = options();
        opts.handlesFocusRequests = handlesFocusRequests;
        controller = new EventPopoverController(row, CalendarEventSource::of(*event), environment(), opts);
    }

    // A left-button press, release or double click at `local` of `widget`,
    // stamped `timestamp` (milliseconds) as the desktop stamps it.
    static void mouse(QWidget* widget, QEvent::Type type, QPoint local, quint64 timestamp) {
        QMouseEvent e(type, QPointF(local), QPointF(widget->mapToGlobal(local)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        e.setTimestamp(timestamp);
        QApplication::sendEvent(widget, &e);
    }
    // A press and its release, without waiting.
    void pressAndRelease(quint64 at) {
        mouse(row, QEvent::MouseButtonPress, QPoint(10, 10), at);
        mouse(row, QEvent::MouseButtonRelease, QPoint(10, 10), at + 40);
    }
    // A single click: the press, its release, and the double-click interval
    // after which its card shows.
    void click(quint64 at) {
        pressAndRelease(at);
        clock->advance(std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval()));
    }
    void deleteEvent() {
        mainContext->remove(event);
        mainContext->save();
    }

    QWidget window;
    QWidget* row = nullptr;
    EventActionHandler actions;
    PopoverRegistry registry;
    EventPopoverController* controller = nullptr;
    std::shared_ptr<Event> event;
    EventPopoverContentInputs inputs;
    int contentBuilt = 0;
    QStringList recorded;
    std::vector<std::string> calls;
};

TEST_F(EventPopoverControllerTest, AClickOpensThePopoverOrWithTheInspectorEditorInspects) {
    makeController();
    click(1000);
    ASSERT_TRUE(controller->isPopoverShown());
    EXPECT_EQ(contentBuilt, 1);
    ASSERT_TRUE(inputs.event);
    EXPECT_EQ(inputs.event->id(), event->id());
    EXPECT_EQ(registry.topmost(), controller->popover());
    EXPECT_EQ(calls, (std::vector<std::string>{"select"}));
    EXPECT_EQ(recorded, QStringList{QStringLiteral("Event popover")});

    QTest::keyClick(controller->popover()->content(), Qt::Key_Escape);
    EXPECT_FALSE(controller->isPopoverShown());
    EXPECT_EQ(calls.back(), "dismiss");

    // Read at every click.
    m_defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), true);
    calls.clear();
    click(5000);
    EXPECT_FALSE(controller->isPopoverShown());
    EXPECT_EQ(contentBuilt, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"select", "inspect Standup"}));
}

TEST_F(EventPopoverControllerTest, ADisabledControllerLeavesTheRowAlone) {
    auto opts = options();
    opts.enabled = false;
    controller = new EventPopoverController(row, CalendarEventSource::of(*event), environment(), opts);
    EXPECT_FALSE(row->graphicsEffect());
    click(1000);
    center.post(AppCommandNames::focusEventInCalendar, {{QStringLiteral("eventID"), event->id()}});
    EXPECT_FALSE(controller->isPopoverShown());
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventPopoverControllerTest,
       ADoubleClickEditsAtOnceWithNoPopoverOnTheWayAndAfterTheDelayFromAnOpenOne) {
    makeController();
    const std::chrono::milliseconds interval(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    // A press selects at once; its popover waits until no double click can
    // follow, and a double click on the row edits with none drawn.
    pressAndRelease(1000);
    EXPECT_FALSE(controller->isPopoverShown());
    EXPECT_EQ(calls, (std::vector<std::string>{"select"}));
    mouse(row, QEvent::MouseButtonPress, QPoint(10, 10), 1150);
    mouse(row, QEvent::MouseButtonDblClick, QPoint(10, 10), 1150);
    EXPECT_EQ(calls, (std::vector<std::string>{"select", "select", "edit Standup"}));
    clock->advance(interval);
    EXPECT_FALSE(controller->isPopoverShown()) << "the first press's popover came after all";
    EXPECT_EQ(contentBuilt, 0);

    // A popover already open takes the mouse: a second press on the row's
    // place within the interval closes it and edits after the delay.
    calls.clear();
    click(3000);
    ASSERT_TRUE(controller->isPopoverShown());
    PopoverHost* host = controller->popover();
    mouse(host, QEvent::MouseButtonPress, host->mapFromGlobal(row->mapToGlobal(QPoint(10, 10))), 3150);
    EXPECT_FALSE(controller->isPopoverShown());
    EXPECT_EQ(calls, (std::vector<std::string>{"select", "select", "dismiss"}));
    clock->advance(299ms);
    EXPECT_EQ(calls.size(), 3u);
    clock->advance(1ms);
    EXPECT_EQ(calls.back(), "edit Standup");
    EXPECT_FALSE(controller->isEditPending());

    // With the inspector editor the first click inspects at once, and the editor follows at once.
    m_defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), true);
    calls.clear();
    pressAndRelease(9000);
    mouse(row, QEvent::MouseButtonPress, QPoint(10, 10), 9150);
    mouse(row, QEvent::MouseButtonDblClick, QPoint(10, 10), 9150);
    EXPECT_EQ(calls, (std::vector<std::string>{"select", "inspect Standup", "select", "edit Standup"}));
}

TEST_F(EventPopoverControllerTest, EditSelectedEventActsOnlyWhileThePopoverIsOpen) {
    makeController();
    center.post(AppCommandNames::editSelectedEvent);
    EXPECT_TRUE(calls.empty());

    click(1000);
    center.post(AppCommandNames::editSelectedEvent);
    EXPECT_FALSE(controller->isPopoverShown());
    clock->advance(EventPopoverController::kEditDelay);
    EXPECT_EQ(calls, (std::vector<std::string>{"select", "dismiss", "edit Standup"}));
}

TEST_F(EventPopoverControllerTest, DeletingFromThePopoverClosesItDeletesAtOnceAndThenTellsTheDismissal) {
    makeController();
    click(1000);
    calls.clear();
    inputs.onDelete();
    EXPECT_EQ(calls, (std::vector<std::string>{"delete, popover closed", "dismiss"}));
}

TEST_F(EventPopoverControllerTest, TheContentClosesThroughItsCloserAndAnAnswerWithoutRepositoryOnlyCloses) {
    makeController();
    click(1000);
    int systemDismissed = 0;
    ClosesPresentation{[&systemDismissed] { ++systemDismissed; }, inputs.closer}();
    EXPECT_FALSE(controller->isPopoverShown());
    EXPECT_EQ(systemDismissed, 0);
    EXPECT_EQ(calls.back(), "dismiss");

    click(5000);
    inputs.onRSVP(QStringLiteral("accepted"), RecurrentScope::thisEvent);
    EXPECT_FALSE(controller->isPopoverShown());
    EXPECT_EQ(mainContext->fetchCount<PendingSyncMutation>(), 0);
}

TEST_F(EventPopoverControllerTest, ADeletedEventIgnoresClicksEditsAndFocusRequests) {
    makeController();
    click(1000);
    const auto edit = inputs.onEdit;
    deleteEvent();
    edit();  // the popover closes, but the event is gone when the editor would open
    clock->advance(EventPopoverController::kEditDelay);
    calls.clear();

    click(5000);
    mouse(row, QEvent::MouseButtonPress, QPoint(10, 10), 5100);
    mouse(row, QEvent::MouseButtonDblClick, QPoint(10, 10), 5100);
    center.post(AppCommandNames::focusEventInCalendar, {{QStringLiteral("eventID"), event->id()}});
    controller->setFocusRequest(event->id(), QUuid::createUuid());
    EXPECT_FALSE(controller->isPopoverShown());
    // A token request still reports that it was consumed.
    EXPECT_EQ(calls, (std::vector<std::string>{"focus consumed"}));
}

TEST_F(EventPopoverControllerTest, FocusRequestsComeByNotificationOrByTokenNeverBoth) {
    makeController(/*handlesFocusRequests=*/true);
    controller->setFocusRequest(event->id(), QUuid::createUuid());
    EXPECT_TRUE(calls.empty());
    center.post(AppCommandNames::focusEventInCalendar, {{QStringLiteral("eventID"), 7}});
    center.post(AppCommandNames::focusEventInCalendar,
                {{QStringLiteral("eventID"), QStringLiteral("other")}});
    EXPECT_TRUE(calls.empty());
    center.post(AppCommandNames::focusEventInCalendar, {{QStringLiteral("eventID"), event->id()}});
    EXPECT_TRUE(controller->isPopoverShown());
    EXPECT_EQ(calls, (std::vector<std::string>{"select"}));

    delete controller;
    calls.clear();
    makeController(/*handlesFocusRequests=*/false);
    center.post(AppCommandNames::focusEventInCalendar, {{QStringLiteral("eventID"), event->id()}});
    EXPECT_TRUE(calls.empty());
    const QUuid token = QUuid::createUuid();
    controller->setFocusRequest(event->id(), token);
    EXPECT_TRUE(controller->isPopoverShown());
    EXPECT_EQ(calls, (std::vector<std::string>{"select", "focus consumed"}));
    controller->setFocusRequest(event->id(), token);  // the same token: nothing more
    EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
}  // namespace orvu
