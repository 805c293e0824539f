/*
 * Checks the callback table and draft ghost that `EventActionHandler` holds, without any store or
 * window. Callbacks are read through a getter and then called, so a slot has to hold something
 * callable at all times, even when nothing was installed. Signal spies count notifications per
 * property: a callback write notifies for its own slot, while the ghost notifies on a change of
 * value. The last test covers a static helper that turns an optional user-info dictionary into the
 * text of a failure message.
 */
#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"

namespace orvu {
namespace {

// Built from a handful of fields on a heap-allocated `Event`, since the callbacks take a reference
// and the tests read the event again after the calls. The end lies 3600 after the start.
std::shared_ptr<Event> makeEvent() {
    Event::Init init;
    init.id = "cal__e1";
    init.calendarID = "cal";
    init.title = "Review";
    init.startDate = Date(800'000'000);
    init.endDate = Date(800'003'600);
    return std::make_shared<Event>(init);
}

// Returns the same value on each call, fixed identifier included. Tests rely on that: `ghost()`
// can be stored, written again and compared as equal, and `ghost().id` names the ghost stored
// earlier.
DraftEventGhost ghost() {
    return {QUuid::fromString(QStringLiteral("{6f9619ff-8b86-d011-b42d-00c04fc964ff}")), Date(800'000'000),
            Date(800'001'800), false, QStringLiteral("work@example.com")};
}

// Calls the callbacks straight from a new handler. An empty `std::function` would throw
// `std::bad_function_call` here, so the test passes only if the defaults can be called and do
// nothing.
TEST(EventActionHandler, FreshHandlerDoesNothingAndHoldsNoGhostOrRepository) {
    EventActionHandler handler;
    auto event = makeEvent();
    Calendar calendar("c", "cal", "Work", "112233", true, false, "owner", 0, "me@example.com");
    const Date at(800'000'000);

    handler.editEvent()(*event);
    handler.inspectEvent()(*event);
    handler.inspectTask()("task-1", true);
    handler.clickEmptySlot()();
    handler.deleteEvent()(*event);
    handler.moveEvent()(*event, at);
    handler.createEvent()(at);
    handler.createEventInRange()(at, at.addingSeconds(3600));
    handler.createAllDayEvent()(at);
    handler.createWorkingLocation()(at);
    handler.duplicateEvent()(*event);
    handler.colorChange()(*event, QStringLiteral("5"));
    handler.colorChangeRecurrent()(*event, std::nullopt, RecurrentScope::allEvents);
    handler.blockOnCalendar()(*event, calendar);
    handler.moveToCalendar()(*event, calendar, RecurrentScope::thisEvent);
    handler.deleteRecurrent()(*event, RecurrentScope::thisAndFuture);
    handler.unblock()(*event);
    handler.unblockRecurrent()(*event, RecurrentScope::allEvents);
    handler.pasteEvent()(at, true);
    handler.resizeEvent()(*event, at);
    handler.resizeEventStart()(*event, at);
    handler.moveEventInTime()(*event, at, at);
    handler.navigate()(-1);

    // The move and resize calls above were given a mutable event; its title and start must come
    // out as they went in.
    EXPECT_EQ(event->title(), "Review");
    EXPECT_EQ(event->startDate(), Date(800'000'000));
    EXPECT_FALSE(handler.draftGhost().has_value());
    EXPECT_EQ(handler.repository(), nullptr);
}

// Each variant differs from `ghost()` in a single field, so a comparison that forgot that field
// would miss the change and fail the case named after it.
TEST(EventActionHandler, DraftGhostNotifiesOnlyWhenItsValueChanges) {
    auto withCalendar = ghost();
    withCalendar.calendarID = "home@example.com";
    auto allDay = ghost();
    allDay.isAllDay = true;
    auto otherId = ghost();
    otherId.id = QUuid::fromString(QStringLiteral("{00000000-0000-0000-0000-000000000001}"));
    auto movedEnd = ghost();
    movedEnd.end = Date(800'003'600);

    struct Case {
        const char* name;
        std::optional<DraftEventGhost> stored, written;
        bool notifies;
    };
    const Case cases[] = {
        {"empty to empty", std::nullopt, std::nullopt, false},
        {"equal in all five fields", ghost(), ghost(), false},
        {"only the calendar changes", ghost(), withCalendar, true},
        {"only the all-day flag changes", ghost(), allDay, true},
        {"only the identifier changes", ghost(), otherId, true},
        {"only the end changes", ghost(), movedEnd, true},
        {"empty to a ghost", std::nullopt, ghost(), true},
        {"a ghost to empty", ghost(), std::nullopt, true},
    };
    for (const auto& c : cases) {
        EventActionHandler handler;
        handler.setDraftGhost(c.stored);
        // The spy is attached after the first write, so that storing the initial ghost is not
        // counted.
        QSignalSpy spy(&handler, &EventActionHandler::draftGhostChanged);
        handler.setDraftGhost(c.written);
        // A notifying case needs exactly one emission: two would make the left side false as well.
        EXPECT_EQ(spy.count() == 1, c.notifies) << c.name;
        EXPECT_EQ(handler.draftGhost(), c.written) << c.name;
    }
}

// Setting a callback notifies on each write. The handler starts with a ghost so that a stray ghost
// notification would have something to report.
TEST(EventActionHandler, ReplacingACallbackNotifiesOnlyThatCallbackAndTheNewOneRuns) {
    EventActionHandler handler;
    handler.setDraftGhost(ghost());
    QSignalSpy deleteSpy(&handler, &EventActionHandler::deleteEventChanged);
    QSignalSpy editSpy(&handler, &EventActionHandler::editEventChanged);
    QSignalSpy ghostSpy(&handler, &EventActionHandler::draftGhostChanged);
    QSignalSpy repositorySpy(&handler, &EventActionHandler::repositoryChanged);

    QStringList deleted;
    handler.setDeleteEvent([&](Event& event) { deleted << event.id(); });
    auto replaced = [&](Event& event) { deleted << "again:" + event.id(); };
    handler.setDeleteEvent(replaced);

    auto event = makeEvent();
    handler.deleteEvent()(*event);
    // A single entry with the prefix shows that the second callback took the place of the first
    // and was not chained after it.
    EXPECT_EQ(deleted, QStringList{"again:cal__e1"});
    EXPECT_EQ(deleteSpy.count(), 2);
    EXPECT_EQ(editSpy.count(), 0);
    EXPECT_EQ(ghostSpy.count(), 0);
    EXPECT_EQ(repositorySpy.count(), 0);

    // Writing null counts as a third change, yet the getter must still return something callable:
    // the call below leaves the list at one entry.
    handler.setDeleteEvent(nullptr);
    handler.deleteEvent()(*event);
    EXPECT_EQ(deleted.size(), 1);
    EXPECT_EQ(deleteSpy.count(), 3);
}

// A draft that closes late must not wipe the ghost of a newer one, so clearing takes an identifier
// and acts only on a match.
TEST(EventActionHandler, DepartingDraftEmptiesOnlyItsOwnGhost) {
    EventActionHandler handler;
    handler.setDraftGhost(ghost());

    handler.clearDraftGhost(QUuid::fromString(QStringLiteral("{00000000-0000-0000-0000-000000000002}")));
    EXPECT_EQ(handler.draftGhost(), ghost());

    QSignalSpy spy(&handler, &EventActionHandler::draftGhostChanged);
    handler.clearDraftGhost(ghost().id);
    EXPECT_FALSE(handler.draftGhost().has_value());
    EXPECT_EQ(spy.count(), 1);
}

// Text is trimmed at both ends only. Anything that leaves no text, such as a missing dictionary, a
// missing key, the number 42 or pure whitespace, gives the fallback.
TEST(EventActionHandler, FailureMessageIsTheTrimmedTextOrTheFallback) {
    struct Case {
        const char* name;
        std::optional<QVariantMap> userInfo;
        QString expected;
    };
    const Case cases[] = {
        {"no dictionary", std::nullopt, "Action failed."},
        {"empty dictionary", QVariantMap{}, "Action failed."},
        {"no message key", QVariantMap{{"title", "Standup"}}, "Action failed."},
        {"a number under message", QVariantMap{{"message", 42}}, "Action failed."},
        {"blanks and line breaks only", QVariantMap{{"message", " \n\t \r\n"}}, "Action failed."},
        {"words with blanks around", QVariantMap{{"message", "  \nCalendar is read-only.\n "}},
         "Calendar is read-only."},
        {"inner line break kept", QVariantMap{{"message", "First\nSecond "}}, "First\nSecond"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EventActionHandler::failureMessage(c.userInfo), c.expected) << c.name;
}

}  // namespace
}  // namespace orvu
