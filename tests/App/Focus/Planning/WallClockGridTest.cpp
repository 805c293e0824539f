#include <gtest/gtest.h>

#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Focus/Planning/FocusTimeSlot.h"
#include "orvu_Calendar/Focus/Planning/WallClockGrid.h"

namespace orvu {
namespace {

// Every 7 min 13.25 s over two days around each clock change of 2026, and
// a little outside the grid's span: the grid answers as the calendar does.
TEST(WallClockGrid, AgreesWithTheCalendarAcrossClockChangesInZonesOfOddOffsets) {
    struct Zone {
        const char* name;
        std::vector<const char*> changes;  // UTC instants near the zone's changes
    };
    const Zone zones[] = {
        {"Europe/Warsaw", {"2026-03-29T01:00:00Z", "2026-10-25T01:00:00Z"}},
        {"America/Santiago", {"2026-04-05T03:00:00Z", "2026-09-06T04:00:00Z"}},     // changes at midnight
        {"Australia/Lord_Howe", {"2026-04-04T15:00:00Z", "2026-10-03T15:30:00Z"}},  // half-hour change
        {"Asia/Kathmandu", {"2026-06-01T00:00:00Z"}},                               // +05:45
    };
    for (const Zone& zone : zones) {
        const GregorianCalendar calendar(*TimeZone::named(QString::fromLatin1(zone.name)),
                                         QStringLiteral("en_GB"));
        for (const char* change : zone.changes) {
            const Date middle = *Date::fromIso8601(QString::fromLatin1(change));
            const WallClockGrid grid(calendar, middle.addingSeconds(-86400), middle.addingSeconds(86400));
            for (double offset = -90000; offset <= 90000; offset += 433.25) {
                for (const double fraction : {0.0, 0.5}) {
                    const Date date = middle.addingSeconds(std::floor(offset) + fraction);
                    const std::string where =
                        std::string(zone.name) + " " + std::to_string(date.unixSeconds());
                    ASSERT_EQ(grid.quarterHourUp(date), roundUpToQuarterHour(date, calendar)) << where;
                    ASSERT_EQ(grid.quarterHourDown(date), roundDownToQuarterHour(date, calendar)) << where;
                    ASSERT_EQ(grid.startOfDay(date), calendar.startOfDay(date)) << where;
                }
            }
        }
    }
}

}  // namespace
}  // namespace orvu
