/*
 * Runs the callbacks that EventActionWiring installs in the model's EventActionHandler and checks
 * that each reaches the right part of the window: the move and delete questions, the paste, the
 * editor, the sidebar or the block sheet. The fixture builds a paste and a wiring on top of
 * EventActionsTest's objects. Tests call a handler callback as a view would, then read the outcome
 * from the model, the event or the store.
 */
#include "EventActionsFixture.h"
#include "OrvuSync/EventClipboard.h"
#include "Support/SyncDriver.h"
#include "orvu_Calendar/MainWindow/EventActionWiring.h"
#include "orvu_Calendar/MainWindow/MainWindowPaste.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"

namespace orvu::test {
namespace {

// 08:00 UTC is 10:00 in Warsaw, where summer time (UTC+2) has applied since 28 March.
const Date kTen = at("2027-04-01T08:00:00Z");

class EventActionWiringTest : public EventActionsTest {
protected:
    // The base goes first because it creates the model, actions, moves and deletes that the paste
    // and the wiring are built from.
    void SetUp() override {
        EventActionsTest::SetUp();
        paste = std::make_unique<MainWindowPaste>(*model, clipboard);
        wiring = std::make_unique<EventActionWiring>(*actions, *moves, *deletes, paste.get());
        wiring->installEventActions(shared);
    }
    // Undoes SetUp backwards. The wiring was given a raw pointer to the paste and references to
    // the base's objects, so it goes first, then the paste, and only then what the base owns.
    void TearDown() override {
        wiring.reset();
        paste.reset();
        EventActionsTest::TearDown();
    }
    EventActionHandler& handler() { return model->actions(); }

    EventClipboard clipboard;
    std::unique_ptr<MainWindowPaste> paste;
    std::unique_ptr<EventActionWiring> wiring;
};

TEST_F(EventActionWiringTest, TheGridsGesturesReachTheWindowsActions) {
    EXPECT_EQ(handler().repository(), shared);
    const auto event = addEvent(QStringLiteral("g1"), Shape::guests, kTen);

    // A drag hands over the new times; the event shows them while asking.
    handler().moveEventInTime()(*event, kTen.addingSeconds(900), kTen.addingSeconds(4500));
    EXPECT_EQ(pendingKind(), Kind::moveInTimeAskNotify);
    // The new start is already on the event while the question is open, so cancelling has to put
    // the old one back: 10:15 in Warsaw returns to 10:00.
    EXPECT_EQ(event->startDate(), kTen.addingSeconds(900));
    moves->onMoveInTimeCancel();
    EXPECT_EQ(event->startDate(), kTen);

    // A resize passes only the new end, 12:00 instead of 11:00 in Warsaw. It raises the same kind
    // of question as the drag, so the end is what shows that the resize took effect.
    handler().resizeEvent()(*event, kTen.addingSeconds(7200));
    EXPECT_EQ(pendingKind(), Kind::moveInTimeAskNotify);
    EXPECT_EQ(event->endDate(), kTen.addingSeconds(7200));
    moves->onMoveInTimeCancel();
    EXPECT_EQ(event->endDate(), kTen.addingSeconds(3600));

    handler().deleteEvent()(*event);
    EXPECT_EQ(pendingKind(), Kind::deleteAskNotify);
    deletes->onDeleteCancel();

    handler().moveEvent()(*event, at("2027-04-02T10:00:00Z"));
    EXPECT_EQ(pendingKind(), Kind::moveAskNotify);
    moves->onMoveCancel();

    model->setViewMode(CalendarViewMode::day);
    model->setSelectedDate(kTen);
    // In day view one step is one day, and the time of day is kept: 1 April 08:00 UTC less two
    // days is 30 March 08:00 UTC.
    handler().navigate()(-2);
    EXPECT_EQ(model->selectedDate(), at("2027-03-30T08:00:00Z"));
}

TEST_F(EventActionWiringTest, CopyPasteAndDuplicateGoToTheWindowsPaste) {
    const auto event = addEvent(QStringLiteral("e1"), Shape::plain, kTen);
    auto count = [&] { return mainContext->fetch<Event>().size(); };
    const auto before = count();
    // Nothing has been copied yet, so this paste must leave the store as it was.
    handler().pasteEvent()(kTen, false);
    EXPECT_EQ(count(), before);

    handler().duplicateEvent()(*event);
    ASSERT_EQ(count(), before + 1);
    ASSERT_TRUE(clipboard.copy(*event));
    handler().pasteEvent()(at("2027-04-02T12:00:00Z"), false);
    ASSERT_EQ(count(), before + 2);
    // The copied event starts on 1 April, so a match on 2 April 12:00 UTC shows that the paste
    // took its start from the argument and not from the clipboard.
    const auto pasted = mainContext->fetch<Event>(
        FetchDescriptor{Predicate::field("startDate") == at("2027-04-02T12:00:00Z")});
    EXPECT_EQ(pasted.size(), 1u);
}

TEST_F(EventActionWiringTest, AWorkingLocationAlwaysOpensTheEditorForThatWholeDay) {
    // The editor must open even with this setting on.
    m_defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), true);
    handler().createWorkingLocation()(kTen);
    ASSERT_TRUE(model->editorItem());
    EXPECT_EQ(model->editorItem()->initialEventType, EventEditorEventType::workingLocation);
    // The default start is midnight in Warsaw on the clicked day, 1 April 00:00 at UTC+2, which is
    // 31 March 22:00 UTC. The selected date below keeps the clicked time.
    EXPECT_EQ(model->editorItem()->defaultDate(), at("2027-03-31T22:00:00Z"));
    EXPECT_TRUE(model->editorItem()->defaultIsAllDay);
    EXPECT_EQ(model->selectedDate(), kTen);
}

TEST_F(EventActionWiringTest, AnEmptySlotClosesTheInspectorAndATaskOpensTheHiddenSidebar) {
    const auto event = addEvent(QStringLiteral("e1"), Shape::plain, kTen);
    // With nothing inspected, the click must leave the widgets in place.
    handler().clickEmptySlot()();
    EXPECT_EQ(model->rightSidebar().content, RightSidebarContent::widgets());

    handler().inspectEvent()(*event);
    EXPECT_TRUE(model->rightSidebar().isInspecting());
    handler().clickEmptySlot()();
    EXPECT_EQ(model->rightSidebar().content, RightSidebarContent::widgets());

    // Hidden first, so that the later check proves that inspecting a task opens the sidebar by
    // itself.
    model->setShowRightSidebar(false);
    QVariantMap deselected;
    const auto token = center.addObserver(AppCommandNames::deselectCalendarEvent,
                                          [&](const Notification& n) { deselected = n.userInfo; });
    handler().inspectTask()(QStringLiteral("T7"), true);
    EXPECT_EQ(deselected.value(AppCommandNames::objectKey).toString(), QStringLiteral("task:T7"));
    EXPECT_TRUE(model->showRightSidebar());
    ASSERT_TRUE(model->rightSidebar().content.item());
    EXPECT_EQ(std::get<InspectedTask>(*model->rightSidebar().content.item()).taskID, QStringLiteral("T7"));
}

TEST_F(EventActionWiringTest, BlockingFromACalendarTheWindowDoesNotListNamesItCalendar) {
    const auto event = addEvent(QStringLiteral("e1"), Shape::plain, kTen);
    const auto team = insertCalendar("team", "a@x", "Team");
    // The event belongs to "primary", but the model has no calendar list yet, so the source name
    // falls back to "Calendar". Once the list is set, the same call finds "Me".
    handler().blockOnCalendar()(*event, *team);
    ASSERT_TRUE(model->blockSheetItem());
    EXPECT_EQ(model->blockSheetItem()->sourceCalendarName(), QStringLiteral("Calendar"));

    model->setAllCalendars({primary, team});
    handler().blockOnCalendar()(*event, *team);
    EXPECT_EQ(model->blockSheetItem()->sourceCalendarName(), QStringLiteral("Me"));
    EXPECT_EQ(model->blockSheetItem()->targetCalendar(), team);
}

TEST_F(EventActionWiringTest, EditingOpensTheEditorOnceTheRepositoryAllowsIt) {
    const auto event = addEvent(QStringLiteral("e1"), Shape::plain, kTen);
    handler().editEvent()(*event);
    SyncDriver driver(clock, transport, shared->syncActor());
    // The editor does not open within the call, so the driver runs the clock, the transport and
    // the sync actor until the item appears.
    driver.settle([&] { return model->editorItem().has_value(); });
    ASSERT_TRUE(model->editorItem());
    EXPECT_EQ(model->editorItem()->event(), event);
}

TEST_F(EventActionWiringTest, ActionsInstalledByAWiringThatIsGoneDoNothing) {
    const auto event = addEvent(QStringLiteral("e1"), Shape::plain, kTen);
    // The handler outlives the wiring and still holds its callbacks, so calling them now must be
    // harmless: no new times, no editor. TearDown's second reset of the empty pointer does
    // nothing.
    wiring.reset();
    handler().moveEventInTime()(*event, kTen.addingSeconds(900), kTen.addingSeconds(4500));
    handler().createEvent()(kTen);
    EXPECT_EQ(event->startDate(), kTen);
    EXPECT_FALSE(model->editorItem());
}

}  // namespace
}  // namespace orvu::test
