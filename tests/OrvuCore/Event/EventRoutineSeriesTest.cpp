/*
 * Checks which series id an event reports from its recurring id, Google id and rule: an occurrence
 * gives its recurring id, a recurring master its own Google id, and a single event none.
 */
#include "tests/OrvuCore/Event/EventTestSupport.h"

namespace orvu {
namespace {

class EventRoutineSeriesTest : public event_test::EventRulesTest {};

TEST_F(EventRoutineSeriesTest, OccurrencesNameTheirSeriesAndMastersNameThemselvesOnceOnGoogle) {
    struct Case {
        const char* name;
        std::optional<QString> recurringEventID;
        QString googleEventID;
        std::optional<QString> rule;
        std::optional<QString> expected;
    };
    // The recurring id wins over a rule of the event's own, so the exception with FREQ=DAILY still
    // gives series1. The id orvu-temp-abc gives nothing although a weekly rule is set, because
    // that master has no Google id yet to name the series by.
    const Case cases[] = {
        {"occurrence of a series", QString("series1"), "series1_20260105T090000Z", std::nullopt,
         QString("series1")},
        {"exception with its own rule still names the series", QString("series1"), "x", QString("FREQ=DAILY"),
         QString("series1")},
        {"series master on Google", std::nullopt, "master7", QString("FREQ=WEEKLY"), QString("master7")},
        {"empty recurring id counts as none", QString(""), "master7", QString("FREQ=WEEKLY"),
         QString("master7")},
        {"master not yet created on Google", std::nullopt, "orvu-temp-abc", QString("FREQ=WEEKLY"),
         std::nullopt},
        {"single event", std::nullopt, "single", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        Event event(event_test::baseInit());
        event.setRecurringEventID(c.recurringEventID);
        event.setGoogleEventID(c.googleEventID);
        event.setRecurrenceRule(c.rule);
        EXPECT_EQ(event.routineSeriesID(), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace orvu
