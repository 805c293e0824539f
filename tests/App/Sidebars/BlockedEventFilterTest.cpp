/*
 * Runs one table of event lists through BlockedEventFilter::filter twice, first as render events
 * and then as stored Event records, and compares the ids that come back in order. Sharing the
 * table holds both forms of the filter to one rule: a copy goes only when the list also holds an
 * event of the calendar it was blocked from, at the same times. The second test also checks that
 * the stored records themselves are returned.
 */
#include <gtest/gtest.h>

#include "App/ViewData/CalendarRenderTestSupport.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"

namespace orvu {
namespace {

struct Row {
    const char* id;
    const char* calendar;
    const char* start;
    const char* end;
    // Null marks an ordinary event. Otherwise it is the id of the calendar the copy was made from,
    // which the tests set on the event only when it is present.
    const char* blockedFrom = nullptr;
};

struct Case {
    const char* name;
    std::vector<Row> rows;
    QStringList kept;
};

// Times are compared to the second, so a copy ending at 11:00:01 stays beside a source ending at
// 11:00. In the last case copy2 names calendar B, where an event with the same times is listed,
// but that event is itself a copy and does not count as a source, so both stay.
const Case kCases[] = {
    {"an empty list", {}, {}},
    {"no copies", {{"b", "B", "10:00", "11:00"}, {"a", "A", "09:00", "10:00"}}, {"b", "a"}},
    {"a copy of a listed source", {{"src", "A", "10:00", "11:00"}, {"copy", "B", "10:00", "11:00", "A"}}, {"src"}},
    {"a copy without its source", {{"copy", "B", "10:00", "11:00", "A"}}, {"copy"}},
    {"a copy ending a second later",
     {{"src", "A", "10:00", "11:00"}, {"copy", "B", "10:00", "11:00:01", "A"}},
     {"src", "copy"}},
    {"a copy of another calendar", {{"src", "A", "10:00", "11:00"}, {"copy", "C", "10:00", "11:00", "B"}},
     {"src", "copy"}},
    {"two copies of one source",
     {{"copy1", "B", "10:00", "11:00", "A"}, {"src", "A", "10:00", "11:00"}, {"copy2", "C", "10:00", "11:00", "A"}},
     {"src"}},
    {"a copy of a copy", {{"copy", "B", "10:00", "11:00", "A"}, {"copy2", "C", "10:00", "11:00", "B"}},
     {"copy", "copy2"}},
};

// Accepts "10:00" or "10:00:01". Five characters get ":00" appended, giving 2027-03-16T10:00:00Z;
// a longer text has to bring its own seconds.
Date at(const char* time) {
    std::string text = std::string("2027-03-16T") + time;
    if (std::string(time).size() == 5) text += ":00";
    return test::at((text + "Z").c_str());
}

// The getter is a parameter because a render event has its id as a field, while a stored one is
// reached through a pointer and a method. List order is kept, so the comparisons check order too.
template <typename Events, typename Id>
QStringList idsOf(const Events& events, Id id) {
    QStringList ids;
    for (const auto& event : events) ids.append(id(event));
    return ids;
}

TEST(BlockedEventFilter, DropsOnlyCopiesWhoseSourceIsInTheListOfRenderEvents) {
    for (const auto& c : kCases) {
        std::vector<CalendarRenderEvent> events;
        for (const auto& row : c.rows) {
            auto event = test::renderEvent(row.id, row.calendar, row.id, at(row.start), at(row.end));
            if (row.blockedFrom) event.blockedFromCalendarID = QString::fromLatin1(row.blockedFrom);
            events.push_back(event);
        }
        const auto kept = BlockedEventFilter::filter(events);
        EXPECT_EQ(idsOf(kept, [](const CalendarRenderEvent& e) { return e.id; }), c.kept) << c.name;
    }
}

TEST(BlockedEventFilter, DropsOnlyCopiesWhoseSourceIsInTheListOfStoredEvents) {
    test::InMemoryStandardDefaults defaults;
    for (const auto& c : kCases) {
        std::vector<std::shared_ptr<Event>> events;
        for (const auto& row : c.rows) {
            auto event =
                std::make_shared<Event>(test::eventInit(row.id, row.calendar, row.id, at(row.start), at(row.end)));
            if (row.blockedFrom) event->setBlockedFromCalendarID(QString::fromLatin1(row.blockedFrom));
            events.push_back(event);
        }
        const auto kept = BlockedEventFilter::filter(events);
        EXPECT_EQ(idsOf(kept, [](const std::shared_ptr<Event>& e) { return e->id(); }), c.kept) << c.name;
        // The same records come back, not copies of them.
        for (const auto& event : kept)
            EXPECT_NE(std::find(events.begin(), events.end(), event), events.end()) << c.name;
    }
}

}  // namespace
}  // namespace orvu
