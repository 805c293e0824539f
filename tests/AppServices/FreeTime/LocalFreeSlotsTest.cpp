/*
 * Checks how free time is worked out from stored events: LocalFreeSlots::compute cuts busy
 * intervals out of weekday working hours, and LocalFreeSlots::read supplies the events from a
 * store. Most cases build events by hand and call compute directly; the last one goes from a saved
 * store through read into compute. Times are written as ISO text and compared as instants, so
 * input with an offset can be checked against results in UTC.
 */
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/AppServices/FreeTime/LocalFreeSlots.h"

namespace orvu {
namespace {

using Stored = LocalFreeSlots::StoredEvent;
using Ranges = std::vector<std::pair<Date, Date>>;

// The calendar that busy and the fixture's free use by default, so a case names a calendar only
// when it wants a different one.
const QString kTeam = QStringLiteral("team@group");

// The text has to be valid ISO 8601, because the parsed result is dereferenced directly.
Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

// Sets only calendar, start and end. The remaining fields keep their defaults, and such an event
// blocks time.
Stored busy(const char* start, const char* end, QString calendar = kTeam) {
    return {std::move(calendar), at(start), at(end)};
}

// The expected side of a comparison; the overload below turns computed slots into the same pairs,
// so the two compare with plain equality.
Ranges ranges(std::initializer_list<std::pair<const char*, const char*>> isoPairs) {
    Ranges result;
    for (const auto& [start, end] : isoPairs) result.emplace_back(at(start), at(end));
    return result;
}

Ranges ranges(const std::vector<FreeBusyTimeSlot>& slots) {
    Ranges result;
    for (const auto& slot : slots) result.emplace_back(slot.start, slot.end);
    return result;
}

GregorianCalendar zoned(const char* zone) {
    return GregorianCalendar(*TimeZone::named(QString::fromLatin1(zone)), QStringLiteral("en_US"));
}

// Wednesday 3 March 2027 in UTC unless a case names a zone.
class LocalFreeSlotsTest : public ::testing::Test {
protected:
    // Covers the common call: nine to five in UTC on the team calendar, with no minimum length
    // given.
    Ranges free(const std::vector<Stored>& events, const char* from, const char* to, int workStart = 9,
                int workEnd = 17, QSet<QString> calendars = {kTeam}) const {
        return ranges(
            LocalFreeSlots::compute(events, calendars, at(from), at(to), workStart, workEnd, m_utc));
    }

    GregorianCalendar m_utc{TimeZone::utc(), QStringLiteral("en_US")};
};

// Of six events just two block: the opaque one from 12:00 to 13:00 and the last, from 15:30 to
// 16:00. The all-day event and the working location each span the whole working day, so counting
// either would leave nothing free.
TEST_F(LocalFreeSlotsTest, OnlyTimedBusyEventsOfTheChosenCalendarsBlock) {
    Stored allDay = busy("2027-03-03T00:00:00Z", "2027-03-04T00:00:00Z");
    allDay.isAllDay = true;
    Stored office = busy("2027-03-03T09:00:00Z", "2027-03-03T17:00:00Z");
    office.eventType = QStringLiteral("workingLocation");
    Stored free = busy("2027-03-03T10:00:00Z", "2027-03-03T11:00:00Z");
    free.transparency = QStringLiteral("transparent");
    Stored opaque = busy("2027-03-03T12:00:00Z", "2027-03-03T13:00:00Z");
    opaque.transparency = QStringLiteral("opaque");
    opaque.eventType = QStringLiteral("default");
    // The chosen calendar's events before and after another calendar's count alike.
    const std::vector<Stored> events{allDay, office, free, opaque,
                                     busy("2027-03-03T14:00:00Z", "2027-03-03T15:00:00Z", "other@group"),
                                     busy("2027-03-03T15:30:00Z", "2027-03-03T16:00:00Z")};
    // The local variable named free hides the method, hence the explicit this.
    EXPECT_EQ(this->free(events, "2027-03-03T00:00:00Z", "2027-03-04T00:00:00Z"),
              ranges({{"2027-03-03T09:00:00Z", "2027-03-03T12:00:00Z"},
                      {"2027-03-03T13:00:00Z", "2027-03-03T15:30:00Z"},
                      {"2027-03-03T16:00:00Z", "2027-03-03T17:00:00Z"}}));
    // No calendar chosen: every working hour is free.
    EXPECT_EQ(this->free(events, "2027-03-03T00:00:00Z", "2027-03-04T00:00:00Z", 9, 17, {}),
              ranges({{"2027-03-03T09:00:00Z", "2027-03-03T17:00:00Z"}}));
}

TEST_F(LocalFreeSlotsTest, WeekdayWorkingHoursAroundMergedBusyTime) {
    // On Monday, 11:00 to 12:00 and 12:00 to 13:00 join into one block. The interval from 12:30 to
    // 12:45 lies inside it and must not shorten it: taking the end of the interval that starts
    // last would wrongly free 12:45 to 13:00.
    const std::vector<Stored> events{
        // Across Friday's midnight into Saturday, and Sunday into Monday.
        busy("2027-03-05T16:00:00Z", "2027-03-06T10:00:00Z"),
        busy("2027-03-07T20:00:00Z", "2027-03-08T10:00:00Z"),
        // Touching and overlapping intervals merge, out of order.
        busy("2027-03-08T12:00:00Z", "2027-03-08T13:00:00Z"),
        busy("2027-03-08T11:00:00Z", "2027-03-08T12:00:00Z"),
        busy("2027-03-08T12:30:00Z", "2027-03-08T12:45:00Z"),
        // Across Tuesday's midnight.
        busy("2027-03-09T15:00:00Z", "2027-03-10T11:00:00Z"),
    };
    // The span ends at midnight as Thursday the 11th begins, so that day adds nothing. Saturday
    // and Sunday give no slots either, which leaves Friday, Monday, Tuesday and Wednesday.
    EXPECT_EQ(free(events, "2027-03-05T00:00:00Z", "2027-03-11T00:00:00Z"),
              ranges({{"2027-03-05T09:00:00Z", "2027-03-05T16:00:00Z"},
                      {"2027-03-08T10:00:00Z", "2027-03-08T11:00:00Z"},
                      {"2027-03-08T13:00:00Z", "2027-03-08T17:00:00Z"},
                      {"2027-03-09T09:00:00Z", "2027-03-09T15:00:00Z"},
                      {"2027-03-10T11:00:00Z", "2027-03-10T17:00:00Z"}}));
    // A weekend alone gives nothing, busy or not.
    EXPECT_TRUE(free({}, "2027-03-06T00:00:00Z", "2027-03-08T00:00:00Z").empty());
}

// The 14:00 to 15:00 meeting leaves pieces of 30 minutes, two hours and, on the next day, one
// hour. With a minimum of 3600 seconds the first is dropped and the last, exactly 3600, stays.
TEST_F(LocalFreeSlotsTest, TheSpanAndTheHoursBoundWhatIsFree) {
    const std::vector<Stored> events{busy("2027-03-03T14:00:00Z", "2027-03-03T15:00:00Z")};
    // Starting mid-day, ending mid-day.
    EXPECT_EQ(free(events, "2027-03-03T13:30:00Z", "2027-03-04T10:00:00Z"),
              ranges({{"2027-03-03T13:30:00Z", "2027-03-03T14:00:00Z"},
                      {"2027-03-03T15:00:00Z", "2027-03-03T17:00:00Z"},
                      {"2027-03-04T09:00:00Z", "2027-03-04T10:00:00Z"}}));
    // A minimum keeps an exact fit and drops anything shorter.
    EXPECT_EQ(ranges(LocalFreeSlots::compute(events, {kTeam}, at("2027-03-03T13:30:00Z"),
                                             at("2027-03-04T10:00:00Z"), 9, 17, m_utc, 3600)),
              ranges({{"2027-03-03T15:00:00Z", "2027-03-03T17:00:00Z"},
                      {"2027-03-04T09:00:00Z", "2027-03-04T10:00:00Z"}}));
    // Odd input gives an empty list: hours from 17 to 9 are not taken as a night shift, and a span
    // that is empty or runs backwards holds no time.
    EXPECT_TRUE(free(events, "2027-03-03T00:00:00Z", "2027-03-06T00:00:00Z", 17, 9).empty());
    EXPECT_TRUE(free(events, "2027-03-03T00:00:00Z", "2027-03-03T00:00:00Z").empty());
    EXPECT_TRUE(free(events, "2027-03-04T00:00:00Z", "2027-03-03T00:00:00Z").empty());
}

TEST_F(LocalFreeSlotsTest, WorkingHoursKeepTheirWallClockAcrossAClockChange) {
    // Warsaw moves from +01 to +02 on Sunday 28 March 2027.
    const GregorianCalendar warsaw = zoned("Europe/Warsaw");
    // Nine o'clock is 08:00 UTC on Friday at +01 and 07:00 UTC on Monday at +02. With no events
    // and no calendars, the slots are the bare working hours.
    EXPECT_EQ(ranges(LocalFreeSlots::compute({}, {}, at("2027-03-26T00:00:00+01:00"),
                                             at("2027-03-30T00:00:00+02:00"), 9, 17, warsaw)),
              ranges({{"2027-03-26T08:00:00Z", "2027-03-26T16:00:00Z"},
                      {"2027-03-29T07:00:00Z", "2027-03-29T15:00:00Z"}}));
    // Jerusalem skips 02:00 to 03:00 on Friday 26 March 2027: a day whose
    // hours start at 2 starts at 03:00 (+03), and a busy night before the
    // change cuts it.
    const GregorianCalendar jerusalem = zoned("Asia/Jerusalem");
    // Thursday gives ten hours, 02:00 to 12:00. Friday gives nine, since 02:00 does not exist and
    // 12:00 at +03 is 09:00 UTC. Adding twelve hours to Friday's midnight would end the day at
    // 10:00 UTC, so the end must be found by wall clock.
    EXPECT_EQ(ranges(LocalFreeSlots::compute({}, {}, at("2027-03-25T00:00:00+02:00"),
                                             at("2027-03-27T00:00:00+03:00"), 2, 12, jerusalem)),
              ranges({{"2027-03-25T00:00:00Z", "2027-03-25T10:00:00Z"},
                      {"2027-03-26T00:00:00Z", "2027-03-26T09:00:00Z"}}));
    // In local time this runs from 22:00 on Thursday at +02 to 04:00 on Friday at +03, so Friday's
    // free time begins an hour after its working hours do.
    const std::vector<Stored> events{busy("2027-03-25T20:00:00Z", "2027-03-26T01:00:00Z")};
    EXPECT_EQ(ranges(LocalFreeSlots::compute(events, {kTeam}, at("2027-03-26T00:00:00+02:00"),
                                             at("2027-03-27T00:00:00+03:00"), 2, 12, jerusalem)),
              ranges({{"2027-03-26T01:00:00Z", "2027-03-26T09:00:00Z"}}));
}

// read keeps events that do not block and leaves that decision to blocksTime, so the list holds
// more than the busy ones. The rows go in out of order to show that it comes back sorted by start.
TEST(LocalFreeSlotsStoreTest, TheStoreGivesEachEventWithWhatDecidesWhetherItBlocks) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto container = OrvuModelContainerFactory::makePersistentContainer(folder.filePath("store.sqlite"),
                                                                        at("2027-03-01T00:00:00Z"));
    {
        auto context = container->makeContext();
        // Applies adjust before the event is built and returns the inserted event, so a caller can
        // still change it before the save, as "lunch" does with its transparency.
        auto add = [&](const char* id, const char* start, const char* end, auto&& adjust) {
            Event::Init init;
            init.id = QString::fromLatin1(id);
            init.calendarID = kTeam;
            init.title = init.id;
            init.startDate = at(start);
            init.endDate = at(end);
            adjust(init);
            auto event = std::make_shared<Event>(init);
            context->insert(event);
            return event;
        };
        add("meeting", "2027-03-03T13:00:00Z", "2027-03-03T14:00:00Z", [](Event::Init&) {});
        add("office", "2027-03-03T09:00:00Z", "2027-03-03T17:00:00Z",
            [](Event::Init& e) { e.eventType = QStringLiteral("workingLocation"); });
        add("holiday", "2027-03-03T00:00:00Z", "2027-03-04T00:00:00Z",
            [](Event::Init& e) { e.isAllDay = true; });
        add("lunch", "2027-03-03T11:00:00Z", "2027-03-03T12:00:00Z", [](Event::Init&) {
        })->setTransparency(QStringLiteral("transparent"));
        add("early", "2027-03-03T08:00:00Z", "2027-03-03T10:00:00Z", [](Event::Init&) {});
        // Ends at the exact instant the span read below begins; ends are exclusive, so it does not
        // overlap.
        add("touching", "2027-03-02T08:00:00Z", "2027-03-03T00:00:00Z", [](Event::Init&) {});
        context->save();
    }
    // A new context after the first has gone out of scope, so the events are fetched again from
    // the container.
    auto context = container->makeContext();
    const auto events =
        LocalFreeSlots::read(*context, at("2027-03-03T00:00:00Z"), at("2027-03-04T00:00:00Z"));
    QStringList order;
    // By start the rows are "holiday", "early", "office", "lunch" and "meeting"; only "early" and
    // "meeting" block.
    for (const Stored& event : events) order << (event.blocksTime() ? "busy" : "free");
    EXPECT_EQ(order, QStringList({"free", "busy", "free", "free", "busy"}));  // by start; "touching" left out
    GregorianCalendar utc(TimeZone::utc(), QStringLiteral("en_US"));
    // "early" takes the first working hour and "meeting" 13:00 to 14:00, while "lunch" at 11:00
    // does not split the morning.
    EXPECT_EQ(ranges(LocalFreeSlots::compute(events, {kTeam}, at("2027-03-03T00:00:00Z"),
                                             at("2027-03-04T00:00:00Z"), 9, 17, utc)),
              ranges({{"2027-03-03T10:00:00Z", "2027-03-03T13:00:00Z"},
                      {"2027-03-03T14:00:00Z", "2027-03-03T17:00:00Z"}}));
}

}  // namespace
}  // namespace orvu
