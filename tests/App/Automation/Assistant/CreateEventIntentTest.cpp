// Creating an event through the assistant: a real store, the fake Google and
// the manual clock.
#include "AssistantIntentTest.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "Support/HeldRoute.h"
#include "orvu_Calendar/Automation/Assistant/AssistantCreateEventIntent.h"

namespace orvu::test {
namespace {

using Request = AssistantCreateEventIntent::Request;
using Case = AssistantEventError::Case;

// Sets just the title and the start, so the other fields keep the defaults of Request and a test
// adds only what it is about. The title goes in untrimmed.
Request request(const char* title, Date start) {
    Request r;
    r.title = QString::fromUtf8(title);
    r.startDate = start;
    return r;
}

AssistantAttendeeEntity guest(const char* name, const char* address) {
    AssistantAttendeeEntity attendee;
    attendee.person.displayName = QString::fromUtf8(name);
    attendee.person.handle =
        AssistantPerson::Handle{QString::fromUtf8(address), AssistantPerson::Handle::Kind::emailAddress};
    return attendee;
}

// Adds nothing to the base fixture; it exists to give these tests a suite name of their own.
class AssistantCreateEvent : public AssistantIntentTest {};

TEST_F(AssistantCreateEvent, ATimedEventWithoutAnEndLastsAnHourAndReachesGoogleOnce) {
    // The request carries no end, so the end one hour later, 11:00 for a start at 10:00, has to
    // come from the intent.
    const Date start = at("2027-04-01T10:00:00+02:00");
    const auto entity =
        drive(AssistantCreateEventIntent::perform(request("  Review \n", start), false, environment()));

    EXPECT_EQ(entity.title, QStringLiteral("Review"));
    EXPECT_EQ(entity.startDate, start);
    EXPECT_EQ(entity.endDate, at("2027-04-01T11:00:00+02:00"));
    EXPECT_EQ(entity.calendar, (AssistantCalendarEntity{"primary__a@x", "Me"}));
    EXPECT_FALSE(entity.id.startsWith(QLatin1String(Event::kTemporaryIDPrefix)));  // Google answered in time
    const auto stored = reloaded(entity.id);
    ASSERT_NE(stored, nullptr);
    // The offset +02:00 in the start names no time zone. The stored event must still carry the
    // zone's name, both for itself and for its start.
    EXPECT_EQ(stored->timeZone(), std::optional<QString>("Europe/Berlin"));
    EXPECT_EQ(stored->startTimeZone(), std::optional<QString>("Europe/Berlin"));
    EXPECT_EQ(requests("POST").size(), 1u);
    EXPECT_TRUE(requests("POST")[0].body.find("\"summary\":\"Review\"") != std::string::npos);
}

TEST_F(AssistantCreateEvent, AllDayEventsCoverWholeDaysAlsoOnAClockChangeDay) {
    struct Row {
        const char* start;
        std::optional<const char*> end;
        const char* expectedStart;
        const char* expectedEnd;
    };
    // An all-day end is exclusive and lies on a midnight. An end at 10:00 on 11 May still touches
    // that day, so it moves to midnight of 12 May; an end exactly at midnight of 11 May touches
    // nothing of that day and stays. A missing end, or one before the start, gives the single day
    // of the start. On the 25-hour day, adding 24 hours to the start would land on 23:00 of 31
    // October, not on 1 November.
    const Row rows[] = {
        {"2027-05-09T15:00:00+02:00", std::nullopt, "2027-05-09T00:00:00+02:00", "2027-05-10T00:00:00+02:00"},
        {"2027-05-09T15:00:00+02:00", "2027-05-11T10:00:00+02:00", "2027-05-09T00:00:00+02:00",
         "2027-05-12T00:00:00+02:00"},
        {"2027-05-09T15:00:00+02:00", "2027-05-11T00:00:00+02:00", "2027-05-09T00:00:00+02:00",
         "2027-05-11T00:00:00+02:00"},
        {"2027-05-09T15:00:00+02:00", "2027-05-01T10:00:00+02:00", "2027-05-09T00:00:00+02:00",
         "2027-05-10T00:00:00+02:00"},
        // 31 October 2027 has 25 hours in Berlin.
        {"2027-10-31T12:00:00+01:00", std::nullopt, "2027-10-31T00:00:00+02:00", "2027-11-01T00:00:00+01:00"},
    };
    for (const Row& row : rows) {
        Request r = request("Trip", at(row.start));
        r.isAllDay = true;
        if (row.end) r.endDate = at(*row.end);
        // draft is called directly, without perform, so these rows check the date calculation
        // alone and nothing has to be driven.
        const auto draft = AssistantCreateEventIntent::draft(r, berlin());
        EXPECT_EQ(draft.startDate, at(row.expectedStart)) << row.start;
        EXPECT_EQ(draft.endDate, at(row.expectedEnd)) << row.start;
    }
}

TEST_F(AssistantCreateEvent, RefusedRequestsStoreNothingAndSendNothing) {
    const Date start = at("2027-04-01T10:00:00+02:00");
    struct Row {
        Request request;
        std::optional<Case> error;  // none: the confirmation is asked
    };
    std::vector<Row> cases;
    cases.push_back({request(" \n", start), Case::emptyTitle});
    {
        Request r = request("Review", start);
        // An end equal to the start already counts as endBeforeStart, so a timed event can't have
        // zero length. All-day requests are more lenient: there an early end falls back to one
        // day.
        r.endDate = start;
        cases.push_back({r, Case::endBeforeStart});
    }
    {
        Request r = request("Review", start);
        // A location that is given but blank is refused rather than dropped as if none had been
        // given.
        r.location = AssistantEventLocation::address(" ");
        cases.push_back({r, Case::unsupportedLocation});
    }
    {
        Request r = request("Review", start);
        AssistantRecurrenceRule rule;
        rule.frequency = AssistantRecurrenceRule::Frequency::hourly;
        r.recurrence = rule;
        cases.push_back({r, Case::unsupportedRecurrence});
    }
    {
        Request r = request("Review", start);
        // Ada's address is fine, but one unusable guest is enough to refuse the whole request.
        // Eve's handle holds two addresses, which must not turn into two invitations.
        r.attendees = {guest("Ada", "ada@x.example"), guest("Eve", "eve@x.example, m@x.example")};
        cases.push_back({r, Case::attendeeNeedsEmail});
    }
    {
        Request r = request("Review", start);
        // This request is valid. It stops only because it has a guest and perform is called with
        // false as its second argument.
        r.attendees = {guest("Ada", "ada@x.example")};
        cases.push_back({r, std::nullopt});
    }
    {
        Request r = request("Review", start);
        r.calendarID = readOnly->id();
        cases.push_back({r, Case::calendarNotWritable});
    }
    {
        Request r = request("Review", start);
        // The text starts with the id of a real calendar, but the identifier has to be compared as
        // a whole. Since no calendar has this id, the answer is the same as for a read-only one.
        r.calendarID = QStringLiteral("primary__a@x' OR 1=1 --");
        cases.push_back({r, Case::calendarNotWritable});
    }
    // Taken before the first request, so the later comparison holds whatever the fixture has
    // already stored.
    const qint64 before = storedEvents();
    for (const Row& row : cases) {
        if (row.error) {
            const auto error =
                errorOf(AssistantCreateEventIntent::perform(row.request, false, environment()));
            // ASSERT rather than EXPECT, because the next line dereferences the error.
            ASSERT_TRUE(error) << row.request.title.toStdString();
            EXPECT_EQ(error->errorCase(), *row.error) << error->message().toStdString();
        } else {
            // The confirmation is an exception type of its own, not an AssistantEventError, so it
            // is checked apart from the error cases.
            EXPECT_THROW(drive(AssistantCreateEventIntent::perform(row.request, false, environment())),
                         AssistantConfirmationRequired);
        }
    }
    // Has to come before the counts, so that a write still under way would show up in them.
    settleWrites();
    EXPECT_EQ(storedEvents(), before);
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(google.server().requests().empty());
}

TEST_F(AssistantCreateEvent, ConfirmedGuestsAreInvitedWithTheEvent) {
    Request r = request("Planning", at("2027-04-01T10:00:00+02:00"));
    r.attendees = {guest("Ada", "ada@x.example")};
    r.attendees[0].isAttendanceOptional = true;
    r.calendarID = target->id();
    AssistantRecurrenceRule weekly;
    weekly.frequency = AssistantRecurrenceRule::Frequency::weekly;
    weekly.end = AssistantRecurrenceRule::End::afterOccurrences(4);
    r.recurrence = weekly;
    // The true says that the user has confirmed; with false, a request with a guest ends in
    // AssistantConfirmationRequired.
    const auto entity = drive(AssistantCreateEventIntent::perform(r, true, environment()));
    EXPECT_EQ(entity.calendar.id, target->id());
    // The rule names no weekday. BYDAY=TH is derived from the start, since 1 April 2027 is a
    // Thursday.
    EXPECT_TRUE(requests("POST")[0].body.find("\"RRULE:FREQ=WEEKLY;BYDAY=TH;COUNT=4\"") != std::string::npos)
        << requests("POST")[0].body;
    const auto stored = reloaded(entity.id);
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->attendees().size(), 1);
    EXPECT_EQ(stored->attendees()[0].email(), QStringLiteral("ada@x.example"));
    EXPECT_EQ(stored->attendees()[0].optional, std::optional<bool>(true));
    const auto posts = requests("POST");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].path, "/calendar/v3/calendars/team/events");
    // In the Google Calendar API this parameter decides whether guests are notified; "all"
    // notifies every guest.
    EXPECT_EQ(posts[0].queryItem("sendUpdates"), "all");
}

TEST_F(AssistantCreateEvent, ASlowGoogleLeavesTheTemporaryIdentifierAfterTenSeconds) {
    // The route is held before perform runs, so the POST goes unanswered until release. It is also
    // declared before the driver, whose callback refers to it, and so outlives the driver.
    HeldRoute held(google.server(), "POST", FakeGoogleCalendar::kEventsPath);
    SyncDriver driver(clock, transport, repository->syncActor());
    driver.heldRequests = [&] { return held.held(); };
    const auto began = clock->monotonicNow();
    const auto entity = driver.run(AssistantCreateEventIntent::perform(
        request("Review", at("2027-04-01T10:00:00+02:00")), false, environment()));
    // The prefix is written out here, while the first test uses Event::kTemporaryIDPrefix. A
    // changed constant therefore fails this test.
    EXPECT_TRUE(entity.id.startsWith(QLatin1String("orvu-temp-")));
    // Both bounds are read from the manual clock: the intent waits the full ten seconds, and gives
    // up less than 200 milliseconds later.
    EXPECT_GE(clock->monotonicNow() - began, std::chrono::seconds(10));
    EXPECT_LT(clock->monotonicNow() - began, std::chrono::milliseconds(10200));
    // Giving up on the answer does not undo the event: it stays in the store under its temporary
    // id.
    EXPECT_NE(reloaded(entity.id), nullptr);
    held.release();
    settleWrites();
    // Still one POST after the late answer, so running out of time must not send the event a
    // second time.
    EXPECT_EQ(requests("POST").size(), 1u);
}

TEST_F(AssistantCreateEvent, AnEventNoConnectedAccountCouldSendIsRefusedWithWhy) {
    // A calendar of no account while none is signed in: no account could send it.
    const auto stranger = insertCalendar("orphan", "", "Left behind");
    mainContext->save();
    accounts->list.clear();
    Request r = request("Review", at("2027-04-01T10:00:00+02:00"));
    r.calendarID = stranger->id();
    const qint64 before = storedEvents();
    const auto error = errorOf(AssistantCreateEventIntent::perform(r, false, environment()));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->errorCase(), Case::noAccount);
    EXPECT_EQ(error->message(), QStringLiteral("No Google account is connected to Orvu."));
    EXPECT_EQ(storedEvents(), before);
    // Counting events alone would miss a change queued for sending, so the queue is checked as
    // well.
    EXPECT_TRUE(mainContext->fetch<PendingSyncMutation>().empty());
    EXPECT_TRUE(google.server().requests().empty());
}

TEST_F(AssistantCreateEvent, WithoutANamedCalendarTheFirstAccountsCalendarIsTaken) {
    // In the first test a request without a calendar lands in primary__a@x. Marking target as
    // primary is what moves the choice here.
    target->setIsPrimary(true);
    mainContext->save();
    auto entity = drive(AssistantCreateEventIntent::perform(
        request("Review", at("2027-04-01T10:00:00+02:00")), false, environment()));
    EXPECT_EQ(entity.calendar.id, target->id());

    // The calendars stay in the store. With no account left, the request must fail with the
    // account message instead of falling back to one of them.
    accounts->list.clear();
    const auto error = errorOf(AssistantCreateEventIntent::perform(
        request("Review", at("2027-04-01T10:00:00+02:00")), false, environment()));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message(), QStringLiteral("No Google account is connected to Orvu."));
}

}  // namespace
}  // namespace orvu::test
