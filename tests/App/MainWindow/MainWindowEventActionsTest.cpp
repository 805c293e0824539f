/*
 * Checks what the window's event actions do to the model, the local store and the fake Google
 * server. Opening an editor, starting an event and navigating show up in the model at once, while
 * a calendar move or a drag also writes to the server, so those tests call settle() before they
 * look. The last test carries edits made offline over into a second repository and sync manager on
 * the same store, and follows them until they arrive at Google.
 */
#include <atomic>
#include <limits>
#include <memory>

#include "EventActionsFixture.h"
#include "OrvuSync/SyncManager.h"
#include "Support/SyncDriver.h"
#include "orvu_Calendar/MainWindow/MainWindowEventActions.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"

namespace orvu::test {
namespace {

const Date kTen = at("2027-04-01T08:00:00Z");

using MainWindowEventActionsTest = EventActionsTest;

TEST_F(MainWindowEventActionsTest, TheEditorForTheEventItShowsStaysAndAnotherEventReplacesIt) {
    const auto first = addEvent(QStringLiteral("e1"), Shape::plain, kTen);
    const auto second = addEvent(QStringLiteral("e2"), Shape::plain, kTen);
    // The editor first holds a new event, with no stored event behind it, so openEditor() has to
    // replace it and not just keep what is open.
    actions->startNewEvent(kTen, std::nullopt, false);
    ASSERT_TRUE(model->editorItem());
    EXPECT_EQ(model->editorItem()->event(), nullptr);

    actions->openEditor(first);
    ASSERT_TRUE(model->editorItem());
    const QUuid shown = model->editorItem()->id();
    EXPECT_EQ(model->editorItem()->event(), first);
    EXPECT_EQ(model->editorItem()->defaultDate(), kTen);
    // The item's id tells whether the editor was rebuilt. Asking for the same event again must
    // keep the id, as a new one would mean a new editor in place of the one in use.
    actions->openEditor(first);
    EXPECT_EQ(model->editorItem()->id(), shown);
    actions->openEditor(second);
    EXPECT_EQ(model->editorItem()->event(), second);
    EXPECT_NE(model->editorItem()->id(), shown);
}

TEST_F(MainWindowEventActionsTest, ANewEventOpensTheEditorOrWithTheInspectorPreferenceADraftThatTakesFocus) {
    model->setShowRightSidebar(false);
    actions->startNewEvent(kTen, kTen.addingSeconds(1800), false);
    ASSERT_TRUE(model->editorItem());
    EXPECT_EQ(model->editorItem()->defaultEndDate(), kTen.addingSeconds(1800));
    EXPECT_FALSE(model->showRightSidebar());

    // Cleared so that an editor left from the first half can't be mistaken for one opened by the
    // second call.
    model->setEditorItem(std::nullopt);
    m_defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), true);
    int deselections = 0;
    const auto token = center.addObserver(AppCommandNames::deselectCalendarEvent,
                                          [&](const Notification&) { ++deselections; });
    // With the preference on, the same call closes the current selection, brings back the hidden
    // sidebar and puts a draft there; no editor item appears. The last argument is the all-day
    // flag, which the draft carries over.
    actions->startNewEvent(kTen, std::nullopt, true);
    EXPECT_EQ(deselections, 1);
    EXPECT_FALSE(model->editorItem());
    EXPECT_TRUE(model->showRightSidebar());
    const auto& item = model->rightSidebar().content.item();
    ASSERT_TRUE(item);
    const auto* draft = std::get_if<InspectedDraft>(&*item);
    ASSERT_NE(draft, nullptr);
    EXPECT_EQ(draft->start, kTen);
    EXPECT_TRUE(draft->isAllDay);
    EXPECT_TRUE(draft->focusTitleToken);
}

TEST_F(MainWindowEventActionsTest, ADropOnAnotherCalendarMovesTheEventAndOnItsOwnOrAnUnknownIdNothing) {
    // The target calendar has to exist on the fake server as well as in the local store, since the
    // move is checked on both sides.
    calendars.addCalendar("team", {{"summary", "Team"}, {"accessRole", "owner"}});
    const auto event = addEvent(QStringLiteral("e1"), Shape::plain, kTen);
    const auto team = insertCalendar("team", "a@x", "Team");
    mainContext->save();
    actions->moveEventToCalendar(event->id(), primary);
    actions->moveEventToCalendar(QStringLiteral("nothing"), team);
    // Settling comes before the check for no requests; without it a write still on its way would
    // go unnoticed.
    settle();
    EXPECT_TRUE(google.server().requests().empty());
    EXPECT_EQ(event->calendarID(), QStringLiteral("primary"));

    actions->moveEventToCalendar(event->id(), team);
    settle();
    EXPECT_TRUE(calendars.event("team", "e1").has_value());
    EXPECT_EQ(event->calendarID(), QStringLiteral("team"));
    EXPECT_TRUE(failures.empty());
}

TEST_F(MainWindowEventActionsTest, NavigationStepsByTheViewModeAndAMonthStepAlsoTargetsTheNewMonth) {
    struct Case {
        CalendarViewMode mode;
        std::optional<Date> scrolled;
        int steps;
        Date selected;
        std::optional<Date> target;
    };
    // 31 March is picked for two edges. One month on has no 31st, so the day view's date lands on
    // 30 April, and one week back crosses the spring clock change.
    const Date start = at("2027-03-31T10:00:00Z");
    // The expected times fit a zone at UTC+1 before 28 March and UTC+2 after. A week back keeps
    // 12:00 local, so 10:00Z becomes 11:00Z. A month step without a scroll date moves the
    // selection and targets 1 April 00:00 local, 22:00Z the day before. With a scroll date the
    // selection stays, and the target is that date one month on with its time kept: 01:00 local,
    // or 23:00Z.
    const Case cases[] = {
        {CalendarViewMode::day, std::nullopt, 1, at("2027-04-01T10:00:00Z"), std::nullopt},
        {CalendarViewMode::week, std::nullopt, -1, at("2027-03-24T11:00:00Z"), std::nullopt},
        {CalendarViewMode::month, std::nullopt, 1, at("2027-04-30T10:00:00Z"), at("2027-03-31T22:00:00Z")},
        {CalendarViewMode::month, at("2027-03-01T00:00:00Z"), 1, start, at("2027-03-31T23:00:00Z")},
    };
    for (const auto& c : cases) {
        model->setViewMode(c.mode);
        model->setSelectedDate(start);
        model->setMonthScrollDate(c.scrolled);
        // The cases share one model, so the target of an earlier month step must be cleared before
        // a day or week step could be judged.
        model->setMonthScrollTarget(std::nullopt);
        actions->navigate(c.steps);
        EXPECT_EQ(model->selectedDate(), c.selected) << model->selectedDate().iso8601().toStdString();
        EXPECT_EQ(model->monthScrollTarget(), c.target);
    }
}

TEST_F(MainWindowEventActionsTest, ANonFiniteNewEventTimeStartsNothing) {
    // NaN is tried once as the start and once as the end, as either of them alone must stop the
    // editor from opening.
    const Date nan(std::numeric_limits<double>::quiet_NaN());
    actions->startNewEvent(nan, std::nullopt, false);
    actions->startNewEvent(kTen, nan, false);
    EXPECT_FALSE(model->editorItem());
}

TEST_F(MainWindowEventActionsTest,
       ChangesGoogleCannotBeReachedForAreKeptWithoutAFailureAndTheNextLaunchSendsThem) {
    // Every write to an event breaks off as an unreachable host does. The
    // server's thread reads the switch, and may still do so after a failed
    // wait below has ended this body, so the guard shares it.
    const auto reachable = std::make_shared<std::atomic<bool>>(false);
    for (const char* method : {"PATCH", "PUT", "DELETE"})
        google.server()
            .route(method, FakeGoogleCalendar::kEventPath)
            .guard([reachable](const RecordedRequest&) {
                // An empty optional lets the request through to the normal handler; a reply given
                // here takes its place.
                return *reachable ? std::nullopt : std::optional<Reply>(Reply::reset());
            });
    enum class Gesture { dragToDay, dragInTime, resizeEnd, resizeStart };
    struct Case {
        const char* id;
        Gesture gesture;
        Date start;
        Date end;
    };
    // Each event starts out as 08:00Z to 09:00Z. The day drag is dropped at noon on 5 April yet
    // keeps 08:00Z, so only the date of the drop counts. The time drag shifts both ends by 30
    // minutes, and each resize moves one end and leaves the other alone.
    const Case cases[] = {
        {"day", Gesture::dragToDay, at("2027-04-05T08:00:00Z"), at("2027-04-05T09:00:00Z")},
        {"time", Gesture::dragInTime, kTen.addingSeconds(1800), kTen.addingSeconds(5400)},
        {"end", Gesture::resizeEnd, kTen, kTen.addingSeconds(7200)},
        {"start", Gesture::resizeStart, kTen.addingSeconds(-1800), kTen.addingSeconds(3600)},
    };
    for (const Case& c : cases) {
        const auto event = addEvent(QString::fromLatin1(c.id), Shape::plain, kTen);
        switch (c.gesture) {
            case Gesture::dragToDay:
                moves->requestMoveToDay(event, at("2027-04-05T12:00:00Z"));
                break;
            case Gesture::dragInTime:
                moves->requestTimeChange(event, c.start, c.end);
                break;
            case Gesture::resizeEnd:
                moves->requestEndChange(event, c.end);
                break;
            case Gesture::resizeStart:
                moves->requestStartChange(event, c.start);
                break;
        }
        settle();
    }
    for (const auto& failure : failures)
        ADD_FAILURE() << "told: " << failure.value(QStringLiteral("message")).toString().toStdString();

    // A context of its own reads what was saved to the store, not the objects the main context
    // still holds in memory.
    ModelContext reader(m_container);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const QString id = Event::compoundID(QStringLiteral("primary"), QString::fromLatin1(c.id));
        const auto stored = reader.fetch<Event>(FetchDescriptor{Predicate::field("id") == id});
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored.front()->startDate(), c.start);
        EXPECT_EQ(stored.front()->endDate(), c.end);
        const auto queued =
            reader.fetch<PendingSyncMutation>(FetchDescriptor{Predicate::field("eventID") == id});
        // One gesture leaves exactly one queued change, still waiting to be sent after the broken
        // connection.
        ASSERT_EQ(queued.size(), 1u);
        EXPECT_EQ(queued.front()->state(), PendingChangeQueue::kQueued);
    }

    // The next launch: a new repository and sync manager over the same store,
    // Google within reach again, and nobody asking for a refresh.
    *reachable = true;
    makeRepository();
    // The sync manager takes a shared pointer, so ownership moves out of the fixture, whose own
    // `repository` is empty from here on.
    const std::shared_ptr<CalendarRepository> launched(std::move(repository));
    SyncManager manager(SyncManager::Environment{
        .clock = clock, .defaults = m_defaults, .connectivity = [] { return true; }});
    manager.attach(launched);
    manager.startSyncLoop(false);
    SyncDriver driver(clock, transport, launched->syncActor());
    // Both conditions are needed: a sync date shows that a pass has completed, and the second
    // check that no other is still running when the server is read.
    driver.settle([&] { return manager.lastSyncDate().has_value() && !manager.isSyncing(); });
    manager.stopSyncLoop();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto onGoogle = calendars.event("primary", c.id);
        ASSERT_TRUE(onGoogle);
        // Parsed into dates before comparing, since the same instant can be written with different
        // offsets.
        EXPECT_EQ(Date::fromIso8601(QString::fromStdString(onGoogle->at("start").value("dateTime", ""))),
                  c.start);
        EXPECT_EQ(Date::fromIso8601(QString::fromStdString(onGoogle->at("end").value("dateTime", ""))),
                  c.end);
    }
    // Fetched without a predicate, so a leftover change for any event would fail this.
    EXPECT_TRUE(ModelContext(m_container).fetch<PendingSyncMutation>().empty());
}

}  // namespace
}  // namespace orvu::test
