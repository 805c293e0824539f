/*
 * Exercises the event clipboard on its own, without a database: events are built in memory, copied
 * or cut, and then turned into new events at a target time. The held event is a snapshot of
 * values, and a separate cut mark runs beside it, so several tests check how the two move
 * together. Paste times come from the snapshot, a target instant and a calendar fixed to Warsaw,
 * which makes the clock-change cases repeatable on a machine set to another zone.
 */
#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuSync/EventClipboard.h"

namespace orvu {
namespace {

class EventClipboardTest : public ::testing::Test {
protected:
    // The standard defaults are shared by the whole process, so each test swaps in its own
    // in-memory set before it builds events. Nothing written there reaches the real preferences or
    // the next test.
    void SetUp() override { UserDefaults::setStandardForTesting(UserDefaults::inMemory()); }
    void TearDown() override { UserDefaults::setStandardForTesting(nullptr); }

    // A Warsaw wall-clock time as an instant.
    Date at(int year, int month, int day, int hour = 0, int minute = 0) const {
        // The components are read in m_calendar, so at(2026, 2, 3, 9, 30) is 08:30 UTC, Warsaw
        // being one hour ahead in winter. The result is dereferenced, so the components must form
        // a date the calendar can resolve.
        DateComponents components;
        components.year = year;
        components.month = month;
        components.day = day;
        components.hour = hour;
        components.minute = minute;
        return *m_calendar.date(components);
    }

    // An absent type is passed on as absent and not replaced by "default", because the clipboard
    // accepts the one and refuses the other.
    static std::shared_ptr<Event> event(const QString& id, std::optional<QString> type, Date start, Date end,
                                        bool allDay = false) {
        Event::Init init;
        init.id = id;
        init.calendarID = "work@example.com";
        init.title = "Review";
        init.startDate = start;
        init.endDate = end;
        init.isAllDay = allDay;
        init.eventType = std::move(type);
        return std::make_shared<Event>(init);
    }

    // A named zone rather than a fixed offset: the paste cases rely on its clock changes of 29
    // March and 25 October 2026.
    GregorianCalendar m_calendar{*TimeZone::named("Europe/Warsaw"), "en_US"};
    EventClipboard m_clipboard;
};

TEST_F(EventClipboardTest, SnapshotCopiesTheEventsValuesAndItsId) {
    auto source =
        event("work@example.com__abc", QString("default"), at(2026, 2, 3, 9, 30), at(2026, 2, 3, 10, 15));
    source->setLocation(QString("Room 4"));
    source->setEventDescription(QString("Agenda"));
    source->setAttendeesJSON(QString(R"([{"email":"a@example.com"}])"));
    source->setNeedsActionAttendeeEmailsJSON(QString(R"(["a@example.com"])"));
    source->setConferenceLink(QString("https://meet.google.com/abc-defg-hij"));
    source->setConferenceName(QString("Google Meet"));
    source->setReminderMinutesJSON(QString("[10,30]"));
    source->setColorID(QString("5"));

    const EventClipboard::EventSnapshot snapshot(*source);

    EXPECT_EQ(snapshot.title, "Review");
    EXPECT_EQ(snapshot.calendarID, "work@example.com");
    EXPECT_EQ(snapshot.startDate, at(2026, 2, 3, 9, 30));
    // The snapshot keeps a length instead of an end, in seconds: 9:30 to 10:15 is 45 * 60 = 2700.
    // A paste can then add it to a new start.
    EXPECT_EQ(snapshot.duration, 45 * 60);
    EXPECT_FALSE(snapshot.isAllDay);
    EXPECT_EQ(snapshot.location, QString("Room 4"));
    EXPECT_EQ(snapshot.eventDescription, QString("Agenda"));
    EXPECT_EQ(snapshot.attendeesJSON, QString(R"([{"email":"a@example.com"}])"));
    EXPECT_EQ(snapshot.needsActionAttendeeEmailsJSON, QString(R"(["a@example.com"])"));
    EXPECT_EQ(snapshot.conferenceLink, QString("https://meet.google.com/abc-defg-hij"));
    EXPECT_EQ(snapshot.conferenceName, QString("Google Meet"));
    EXPECT_EQ(snapshot.reminderMinutesJSON, QString("[10,30]"));
    EXPECT_EQ(snapshot.colorID, QString("5"));
    EXPECT_EQ(snapshot.sourceEventID, QString("work@example.com__abc"));
}

// Tries each type both as a copy and as a cut against a clipboard that already holds something, so
// a refusal must show in the return value and also leave the held event alone.
TEST_F(EventClipboardTest, OnlyDefaultEventsCutAndOnlyDefaultOrGmailEventsCopy) {
    struct Case {
        std::optional<QString> type;
        bool copies, cuts;
    };
    const Case cases[] = {
        {QString("default"), true, true},
        {QString("fromGmail"), true, false},
        {QString("focusTime"), false, false},
        {QString("outOfOffice"), false, false},
        {QString("workingLocation"), false, false},
        {QString("birthday"), false, false},
        {std::nullopt, false, false},
    };
    const auto held = event("held", QString("default"), at(2026, 2, 2, 8), at(2026, 2, 2, 9));
    for (const auto& c : cases) {
        const auto name = c.type.value_or("none").toStdString();
        const auto candidate = event("candidate", c.type, at(2026, 2, 3, 9), at(2026, 2, 3, 10));
        for (const bool cutting : {false, true}) {
            // Puts the known event back before each attempt. As a plain copy it also clears the
            // cut mark an accepted cut left behind, so isCut() below speaks only for this attempt.
            ASSERT_TRUE(m_clipboard.copy(*held));
            const bool accepted = cutting ? m_clipboard.cut(*candidate) : m_clipboard.copy(*candidate);
            EXPECT_EQ(accepted, cutting ? c.cuts : c.copies) << name << (cutting ? " cut" : " copy");
            EXPECT_EQ(m_clipboard.copiedEvent()->sourceEventID, QString(accepted ? "candidate" : "held"))
                << name;
            EXPECT_EQ(m_clipboard.isCut(), accepted && cutting) << name;
        }
    }
}

// Walks one clipboard through its states in order; each step starts from what the previous one
// left, so the steps can't be reordered freely.
TEST_F(EventClipboardTest, MoveLifecycleFromEmptyThroughCutToEmptiedAndBack) {
    const auto source = event("src", QString("default"), at(2026, 2, 3, 9), at(2026, 2, 3, 10));
    EXPECT_FALSE(m_clipboard.hasCopiedEvent());
    EXPECT_FALSE(m_clipboard.isCut());
    EXPECT_EQ(m_clipboard.cutSourceEventID(), std::nullopt);

    ASSERT_TRUE(m_clipboard.cut(*source));
    EXPECT_EQ(m_clipboard.cutSourceEventID(), QString("src"));

    // Copying after a cut clears the mark: a paste then deletes nothing.
    ASSERT_TRUE(m_clipboard.copy(*source));
    EXPECT_FALSE(m_clipboard.isCut());
    EXPECT_EQ(m_clipboard.cutSourceEventID(), std::nullopt);

    ASSERT_TRUE(m_clipboard.cut(*source));
    m_clipboard.finishMove();
    // Finishing a move drops the held event but leaves the cut mark set. The source id needs both,
    // so it is already gone here and the same source can't be named for deletion a second time.
    EXPECT_FALSE(m_clipboard.hasCopiedEvent());
    EXPECT_TRUE(m_clipboard.isCut());
    EXPECT_EQ(m_clipboard.cutSourceEventID(), std::nullopt);

    ASSERT_TRUE(m_clipboard.copy(*source));
    EXPECT_TRUE(m_clipboard.hasCopiedEvent());
    // The mark left over from the finished move must not stick to the next copy, or pasting that
    // copy would count as a move.
    EXPECT_FALSE(m_clipboard.isCut());
}

// The two signals follow different rules: storing an event announces it even when it equals the
// one held, while the cut mark speaks up only when its value flips.
TEST_F(EventClipboardTest, HeldEventAlwaysAnnouncesAndCutMarkOnlyWhenItChanges) {
    QSignalSpy copiedChanges(&m_clipboard, &EventClipboard::copiedEventChanged);
    QSignalSpy cutChanges(&m_clipboard, &EventClipboard::isCutChanged);
    const auto source = event("src", QString("default"), at(2026, 2, 3, 9), at(2026, 2, 3, 10));

    m_clipboard.copy(*source);
    m_clipboard.copy(*source);
    EXPECT_EQ(copiedChanges.count(), 2);
    EXPECT_EQ(cutChanges.count(), 0);

    m_clipboard.cut(*source);
    m_clipboard.setIsCut(true);
    // The cut flips the mark from false to true, one signal; setting true again adds none.
    EXPECT_EQ(cutChanges.count(), 1);

    m_clipboard.setCopiedEvent(m_clipboard.copiedEvent());
    // Four announcements so far: two copies, one cut, and the held event set to itself.
    EXPECT_EQ(copiedChanges.count(), 4);

    const auto focus = event("focus", QString("focusTime"), at(2026, 2, 3, 9), at(2026, 2, 3, 10));
    EXPECT_FALSE(m_clipboard.copy(*focus));
    // A refused copy is silent on both signals, so listeners don't refresh for an event that was
    // never taken.
    EXPECT_EQ(copiedChanges.count(), 4);
    EXPECT_EQ(cutChanges.count(), 1);
}

TEST_F(EventClipboardTest, PasteTimesFollowTheHeldEventsKind) {
    const auto timed = EventClipboard::EventSnapshot(
        *event("t", QString("default"), at(2026, 2, 3, 9, 30), at(2026, 2, 3, 10, 15)));
    const auto twoDays =
        EventClipboard::EventSnapshot(*event("a", QString("default"), at(2026, 2, 3), at(2026, 2, 5), true));
    // Half an hour that starts at 2:30, a wall-clock time that is skipped on the spring change day
    // and comes twice on the autumn one.
    const auto lateNight = EventClipboard::EventSnapshot(
        *event("n", QString("default"), at(2026, 2, 3, 2, 30), at(2026, 2, 3, 3, 0)));
    using Mode = EventClipboard::PasteTimeOfDay;
    struct Case {
        const char* rule;
        EventClipboard::EventSnapshot snapshot;
        Date target;
        Mode mode;
        EventClipboard::PasteTimes expected;
    };
    // Timed events keep their elapsed length: 45 minutes from 14:00 ends at 14:45. All-day events
    // run from the target day's midnight to the next midnight, so on 29 March, a 23-hour day,
    // adding 24 hours would wrongly end at 1:00 on the 30th. The same day has no 2:30, so the
    // start becomes 3:00 and the end 3:30. On 25 October the first 2:30 is 00:30 UTC; the
    // expectation is written in UTC because the wall-clock time names two instants.
    const Case cases[] = {
        {"time of day kept on another day",
         timed,
         at(2026, 2, 10, 14),
         Mode::keepHeld,
         {at(2026, 2, 10, 9, 30), at(2026, 2, 10, 10, 15)}},
        {"at the target instant",
         timed,
         at(2026, 2, 10, 14),
         Mode::fromTarget,
         {at(2026, 2, 10, 14), at(2026, 2, 10, 14, 45)}},
        {"two-day all-day event becomes one day",
         twoDays,
         at(2026, 2, 10, 14),
         Mode::keepHeld,
         {at(2026, 2, 10), at(2026, 2, 11)}},
        {"all-day ignores the mode",
         twoDays,
         at(2026, 2, 10, 14),
         Mode::fromTarget,
         {at(2026, 2, 10), at(2026, 2, 11)}},
        {"all-day day across the spring change is 23 h",
         twoDays,
         at(2026, 3, 29, 12),
         Mode::fromTarget,
         {at(2026, 3, 29), at(2026, 3, 30)}},
        {"a skipped time moves to the next existing one",
         lateNight,
         at(2026, 3, 29, 12),
         Mode::keepHeld,
         {at(2026, 3, 29, 3, 0), at(2026, 3, 29, 3, 30)}},
        {"a repeated time takes its first occurrence",
         lateNight,
         at(2026, 10, 25, 12),
         Mode::keepHeld,
         {*Date::fromIso8601("2026-10-25T00:30:00Z"), *Date::fromIso8601("2026-10-25T01:00:00Z")}},
    };
    for (const auto& c : cases) {
        const auto times = EventClipboard::pasteTimes(c.snapshot, c.target, c.mode, m_calendar);
        EXPECT_EQ(times.start, c.expected.start) << c.rule;
        EXPECT_EQ(times.end, c.expected.end) << c.rule;
    }
}

// Copies one occurrence of a series and pastes it twice. The result must carry the user's values
// but none of the ties to the series, or the paste would act as part of the old event.
TEST_F(EventClipboardTest, PastedOccurrenceIsANewSingleEventWithTheHeldValues) {
    auto occurrence = event("work@example.com__series_20260203T083000Z", QString("default"),
                            at(2026, 2, 3, 9, 30), at(2026, 2, 3, 10, 15));
    occurrence->setRecurringEventID(QString("series"));
    occurrence->setRecurrenceRule(QString("RRULE:FREQ=WEEKLY"));
    occurrence->setTimeZone(QString("Europe/Warsaw"));
    occurrence->setLocation(QString("Room 4"));
    occurrence->setColorID(QString("5"));
    occurrence->setAttendeesJSON(QString(R"([{"email":"a@example.com"}])"));
    occurrence->setConferenceLink(QString("https://meet.google.com/abc-defg-hij"));
    occurrence->setReminderMinutesJSON(QString("[10]"));
    ASSERT_TRUE(m_clipboard.copy(*occurrence));
    // The current time is handed in, which lets lastModified be compared exactly; it differs from
    // the paste target so the two can't be mixed up unnoticed.
    const Date now = at(2026, 2, 4, 12);

    const auto first =
        EventClipboard::makePastedEvent(*m_clipboard.copiedEvent(), at(2026, 2, 10, 14),
                                        EventClipboard::PasteTimeOfDay::fromTarget, m_calendar, now);
    const auto second =
        EventClipboard::makePastedEvent(*m_clipboard.copiedEvent(), at(2026, 2, 11, 14),
                                        EventClipboard::PasteTimeOfDay::fromTarget, m_calendar, now);

    EXPECT_NE(first->id(), occurrence->id());
    // Both pastes come from the same held snapshot, so ids must be made anew for each; otherwise
    // the second event would collide with the first.
    EXPECT_NE(first->id(), second->id());
    EXPECT_EQ(first->id().size(), 36);
    EXPECT_EQ(first->recurringEventID(), std::nullopt);
    EXPECT_EQ(first->recurrenceRule(), std::nullopt);
    EXPECT_EQ(first->timeZone(), std::nullopt);
    // The source had the type "default", yet the pasted event starts with none.
    EXPECT_EQ(first->eventType(), std::nullopt);
    EXPECT_EQ(first->calendarID(), "work@example.com");
    EXPECT_EQ(first->title(), "Review");
    EXPECT_EQ(first->startDate(), at(2026, 2, 10, 14));
    EXPECT_EQ(first->endDate(), at(2026, 2, 10, 14, 45));
    EXPECT_EQ(first->lastModified(), now);
    EXPECT_EQ(first->location(), QString("Room 4"));
    EXPECT_EQ(first->colorID(), QString("5"));
    EXPECT_EQ(first->attendeesJSON(), QString(R"([{"email":"a@example.com"}])"));
    EXPECT_EQ(first->conferenceLink(), QString("https://meet.google.com/abc-defg-hij"));
    EXPECT_EQ(first->reminderMinutesJSON(), QString("[10]"));
    // A copy stays held for further pastes.
    EXPECT_TRUE(m_clipboard.hasCopiedEvent());
}

}  // namespace
}  // namespace orvu
