// Changing an event through the assistant: a real store, the fake Google and
// the manual clock.
#include <nlohmann/json.hpp>

#include "AssistantIntentTest.h"
#include "OrvuCore/Store/Calendar.h"
#include "orvu_Calendar/Automation/Assistant/AssistantUpdateEventIntent.h"

namespace orvu::test {
namespace {

using Request = AssistantUpdateEventIntent::Request;
using Case = AssistantEventError::Case;

AssistantAttendeeEntity guest(const char* address) {
    AssistantAttendeeEntity attendee;
    attendee.person.handle =
        AssistantPerson::Handle{QString::fromUtf8(address), AssistantPerson::Handle::Kind::emailAddress};
    return attendee;
}

EventAttendee stored(const char* address) {
    return EventAttendee(QString::fromUtf8(address), std::nullopt, std::nullopt, QStringLiteral("accepted"),
                         std::nullopt, std::nullopt, std::nullopt, std::nullopt);
}

class AssistantUpdateEvent : public AssistantIntentTest {
protected:
    Request change() {
        Request r;
        r.eventID = event->id();
        return r;
    }
    AssistantEventEntity update(const Request& r, bool confirmed = false) {
        const auto entity = drive(AssistantUpdateEventIntent::perform(r, confirmed, environment()));
        settleWrites();
        return entity;
    }
    nlohmann::json onlyPatch() {
        const auto patches = requests("PATCH");
        EXPECT_EQ(patches.size(), 1u);
        return patches.empty() ? nlohmann::json() : nlohmann::json::parse(patches[0].body);
    }
};

TEST_F(AssistantUpdateEvent, ANewStartKeepsTheLengthAndOnePatchCarriesOnlyTheTimes) {
    Request r = change();
    r.startDate = start.addingSeconds(7200);
    const auto entity = update(r);
    EXPECT_EQ(entity.id, event->id());
    EXPECT_EQ(entity.startDate, start.addingSeconds(7200));
    EXPECT_EQ(entity.endDate, start.addingSeconds(10800));
    const auto body = onlyPatch();
    EXPECT_TRUE(body.contains("start") && body.contains("end"));
    EXPECT_FALSE(body.contains("summary"));
    EXPECT_FALSE(body.contains("attendees"));
    EXPECT_EQ(requests("PATCH")[0].queryItem("sendUpdates"), "none");
    EXPECT_EQ(reloaded(event->id())->syncState(), SyncState::synced);
}

TEST_F(AssistantUpdateEvent, ANewTitleAloneIsTheOnlyFieldSent) {
    Request r = change();
    r.title = QStringLiteral(" Team lunch ");
    r.note = QString();
    update(r);
    const auto body = onlyPatch();
    EXPECT_EQ(body.value("summary", ""), "Team lunch");
    EXPECT_FALSE(body.contains("start"));
    EXPECT_EQ(reloaded(event->id())->title(), QStringLiteral("Team lunch"));
}

TEST_F(AssistantUpdateEvent, TheSameGuestsInAnotherOrderNotifyNobodyAndOtherGuestsNotifyAll) {
    event->setAttendees({stored("ada@x.example"), stored("bob@x.example")});
    mainContext->save();

    Request same = change();
    same.attendees = QList<AssistantAttendeeEntity>{guest(" BOB@x.example"), guest("ada@x.example")};
    EXPECT_THROW(drive(AssistantUpdateEventIntent::perform(same, false, environment())),
                 AssistantConfirmationRequired);
    EXPECT_TRUE(google.server().requests().empty());
    update(same, true);
    EXPECT_EQ(requests("PATCH").back().queryItem("sendUpdates"), "none");

    google.server().clearRequests();
    Request other = change();
    other.attendees = QList<AssistantAttendeeEntity>{guest("ada@x.example")};
    update(other, true);
    EXPECT_EQ(onlyPatch()["attendees"].size(), 1u);
    EXPECT_EQ(requests("PATCH")[0].queryItem("sendUpdates"), "all");

    google.server().clearRequests();
    Request removeAll = change();
    removeAll.attendees = QList<AssistantAttendeeEntity>{};
    update(removeAll, true);
    EXPECT_EQ(requests("PATCH")[0].queryItem("sendUpdates"), "all");
    EXPECT_TRUE(reloaded(event->id())->attendees().isEmpty());
}

TEST_F(AssistantUpdateEvent, RefusedChangesLeaveTheEventAndGoogleUntouched) {
    auto occurrence = addEvent("s1_20270401", "Standup", QStringLiteral("s1"));
    auto gmail = addEvent("g1", "Flight");
    gmail->setEventType(QStringLiteral("fromGmail"));
    auto foreign = addEvent("f1", "Their meeting");
    foreign->setOrganizerEmail(QStringLiteral("boss@elsewhere.example"));
    foreign->setCalendar(readOnly);
    foreign->setCalendarID(QStringLiteral("holidays"));
    auto focus = addEvent("ft1", "Deep work");
    focus->setEventType(QStringLiteral("focusTime"));
    mainContext->save();
    google.server().clearRequests();

    AssistantRecurrenceRule weekly;
    weekly.frequency = AssistantRecurrenceRule::Frequency::weekly;
    struct Row {
        Request request;
        Case error;
    };
    std::vector<Row> cases;
    const auto on = [](const std::shared_ptr<Event>& e) {
        Request r;
        r.eventID = e->id();
        return r;
    };
    {
        Request r = on(occurrence);
        r.recurrence = weekly;
        cases.push_back({r, Case::repeatOnOccurrence});
        r.span = OrvuEventSpan::thisEvent;
        cases.push_back({r, Case::repeatOnOccurrence});
    }
    {
        Request r = on(occurrence);
        r.span = OrvuEventSpan::future;
        cases.push_back({r, Case::unsupportedSpan});
    }
    {
        Request r = on(occurrence);
        r.calendarID = target->id();
        cases.push_back({r, Case::calendarOnSeries});
    }
    {
        Request r = on(gmail);
        r.title = QStringLiteral("Mine now");
        cases.push_back({r, Case::eventReadOnly});
    }
    {
        Request r = on(foreign);
        r.title = QStringLiteral("Mine now");
        cases.push_back({r, Case::eventReadOnly});
    }
    {
        Request r = on(focus);
        r.title = QStringLiteral("Shallow work");
        cases.push_back({r, Case::unsupportedEventType});
    }
    {
        Request r = change();
        r.endDate = start;
        cases.push_back({r, Case::endBeforeStart});
    }
    {
        Request r = change();
        r.calendarID = readOnly->id();
        cases.push_back({r, Case::calendarNotWritable});
    }
    {
        Request r = change();
        r.eventID = QStringLiteral("primary__e1' OR '1'='1");
        r.title = QStringLiteral("Anything");
        cases.push_back({r, Case::eventNotFound});
    }
    for (const Row& row : cases) {
        const auto error = errorOf(AssistantUpdateEventIntent::perform(row.request, true, environment()));
        ASSERT_TRUE(error) << row.request.eventID.toStdString();
        EXPECT_EQ(error->errorCase(), row.error) << row.request.eventID.toStdString();
    }
    settleWrites();
    EXPECT_TRUE(google.server().requests().empty());
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(mainContext->hasChanges());
    EXPECT_EQ(reloaded(event->id())->endDate(), start.addingSeconds(3600));
    EXPECT_EQ(
        AssistantEventError(Case::repeatOnOccurrence).message(),
        QStringLiteral(
            "The repeat rule belongs to the whole series. Choose all events in the series to change it."));
    EXPECT_EQ(AssistantEventError(Case::eventReadOnly).message(),
              QStringLiteral("You can’t change this event. Only its organizer can edit it."));
}

TEST_F(AssistantUpdateEvent, ASingleEventMovesToAnotherWritableCalendar) {
    Request same = change();
    same.calendarID = source->id();  // where it is: no move, one plain update
    update(same);
    EXPECT_EQ(reloaded(event->id())->calendarID(), QStringLiteral("primary"));

    Request r = change();
    r.calendarID = target->id();
    const auto entity = update(r);
    EXPECT_EQ(entity.calendar, (AssistantCalendarEntity{target->id(), "Team"}));
    EXPECT_EQ(event->calendarID(), QStringLiteral("team"));
    EXPECT_TRUE(calendars.event("team", "e1").has_value());
}

TEST_F(AssistantUpdateEvent, ARepeatRuleTurnsASingleEventIntoASeries) {
    Request r = change();
    AssistantRecurrenceRule rule;
    rule.frequency = AssistantRecurrenceRule::Frequency::weekly;
    rule.interval = 2;
    rule.end = AssistantRecurrenceRule::End::afterOccurrences(10);
    rule.weekdays = {{EventEditorWeekday::wednesday, std::nullopt},
                     {EventEditorWeekday::monday, std::nullopt}};
    r.recurrence = rule;
    r.span = OrvuEventSpan::future;  // ignored on a single event
    update(r);
    EXPECT_EQ(reloaded(event->id())->recurrenceRule(),
              std::optional<QString>("RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;COUNT=10"));
    EXPECT_EQ(onlyPatch()["recurrence"][0], "RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;COUNT=10");
}

TEST_F(AssistantUpdateEvent, TimesOnTheDayTheClocksGoBack) {
    // 31 October 2027: 10:00 to 11:00 in Berlin becomes all-day, then moves.
    event->setStartDate(at("2027-10-31T10:00:00+01:00"));
    event->setEndDate(at("2027-10-31T11:00:00+01:00"));
    mainContext->save();
    Request allDay = change();
    allDay.isAllDay = true;
    auto entity = update(allDay);
    EXPECT_TRUE(entity.isAllDay);
    EXPECT_EQ(entity.startDate, at("2027-10-31T00:00:00+02:00"));
    EXPECT_EQ(entity.endDate, at("2027-11-01T00:00:00+01:00"));
    EXPECT_FALSE(reloaded(event->id())->timeZone().has_value());

    Request timed = change();
    timed.isAllDay = false;
    timed.startDate = at("2027-10-31T01:30:00+02:00");
    timed.endDate = at("2027-10-31T02:30:00+01:00");  // two hours, across the change
    entity = update(timed);
    EXPECT_FALSE(entity.isAllDay);
    EXPECT_EQ(entity.endDate.secondsSince(entity.startDate), 7200);
    EXPECT_EQ(reloaded(event->id())->timeZone(), std::optional<QString>("Europe/Berlin"));
}

TEST_F(AssistantUpdateEvent, TheWholeSeriesChangesThroughItsFirstEventAndTheAnswerIsTheOccurrence) {
    auto master = addEvent("s1", "Standup");
    master->setRecurrenceLines(QStringList{QStringLiteral("RRULE:FREQ=DAILY")});
    auto occurrence = storedEvent("s1_20270402", "Standup", QStringLiteral("s1"));
    occurrence->setStartDate(start.addingSeconds(86400));
    occurrence->setEndDate(start.addingSeconds(86400 + 3600));
    mainContext->save();
    google.server().clearRequests();

    Request allDay;
    allDay.eventID = occurrence->id();
    allDay.span = OrvuEventSpan::all;
    allDay.isAllDay = true;
    const auto refused = errorOf(AssistantUpdateEventIntent::perform(allDay, false, environment()));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->errorCase(), Case::allDayOnSeries);
    EXPECT_TRUE(google.server().requests().empty());

    Request r;
    r.eventID = occurrence->id();
    r.span = OrvuEventSpan::all;
    r.title = QStringLiteral("Daily sync");
    const auto entity = update(r);
    EXPECT_EQ(entity.id, occurrence->id());
    EXPECT_EQ(entity.title, QStringLiteral("Daily sync"));
    const auto patches = requests("PATCH");
    ASSERT_EQ(patches.size(), 1u);
    EXPECT_EQ(patches[0].path, "/calendar/v3/calendars/primary/events/s1");
    ASSERT_NE(reloaded(master->id()), nullptr);
    EXPECT_EQ(reloaded(master->id())->title(), QStringLiteral("Daily sync"));
}

}  // namespace
}  // namespace orvu::test
