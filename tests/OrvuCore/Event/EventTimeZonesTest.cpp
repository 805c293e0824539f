/*
 * Tests the separate start and end zones of an event, which live in the preferences under a key
 * derived from the event id, while the shared zone belongs to the event itself. The tests write
 * through the event and inspect the stored entry, or plant an entry and read it through the event.
 * Because the id is the only link between the two, an id change has to move the entry. The last
 * test covers moving a date to another zone with its clock reading kept.
 */
#include "OrvuCore/Event/EventTimeZoneOverrides.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "tests/OrvuCore/Event/EventTestSupport.h"

namespace orvu {
namespace {

using event_test::baseInit;
using Overrides = EventTimeZoneOverrides::Value;

class EventTimeZonesTest : public event_test::EventRulesTest {};

TEST_F(EventTimeZonesTest, ZoneSettersStoreOnlyZonesThatDifferFromTheSharedZone) {
    auto init = baseInit();
    init.timeZone = "Europe/Paris";
    Event event(init);
    EXPECT_EQ(event.startTimeZone(), "Europe/Paris");
    EXPECT_EQ(event.endTimeZone(), "Europe/Paris");

    event.setStartTimeZone(QString("America/New_York"));
    // Only the start differs from Europe/Paris, so only the start is stored; the end stays absent
    // in the entry and reads as the shared zone.
    EXPECT_EQ(EventTimeZoneOverrides::value(event.id(), *m_defaults),
              (Overrides{QString("America/New_York"), std::nullopt}));
    EXPECT_EQ(event.startTimeZone(), "America/New_York");
    EXPECT_EQ(event.effectiveStartTimeZone(), "America/New_York");
    EXPECT_EQ(event.endTimeZone(), "Europe/Paris");

    event.setStartTimeZone(QString("Europe/Paris"));
    // Choosing the shared zone again removes the start override, and with no end override left the
    // whole key goes rather than staying behind as an empty entry.
    EXPECT_FALSE(m_defaults->contains(EventTimeZoneOverrides::key(event.id())));
}

TEST_F(EventTimeZonesTest, WithoutSharedZoneEveryZoneIsStoredAndAbsentRemovesTheEntry) {
    Event event(baseInit());
    event.setEndTimeZone(QString("Asia/Tokyo"));
    EXPECT_EQ(event.endTimeZone(), "Asia/Tokyo");
    // With no shared zone there is nothing to fall back to, so the start that was never set reads
    // as absent.
    EXPECT_FALSE(event.startTimeZone().has_value());
    event.setEndTimeZone(std::nullopt);
    EXPECT_FALSE(m_defaults->contains(EventTimeZoneOverrides::key(event.id())));
}

TEST_F(EventTimeZonesTest, DamagedEntryReadsAsSharedZoneAndIsReplacedByTheNextWrite) {
    auto init = baseInit();
    init.timeZone = "Europe/Warsaw";
    Event event(init);
    // The damage is written straight to the store, past the event's setters. The later write must
    // not fail on it or carry anything over: the new entry holds the end zone alone.
    m_defaults->set(EventTimeZoneOverrides::key(event.id()), QByteArray("not json"));
    EXPECT_EQ(event.startTimeZone(), "Europe/Warsaw");
    EXPECT_EQ(event.endTimeZone(), "Europe/Warsaw");
    event.setEndTimeZone(QString("UTC"));
    EXPECT_EQ(EventTimeZoneOverrides::value(event.id(), *m_defaults),
              (Overrides{std::nullopt, QString("UTC")}));
}

TEST_F(EventTimeZonesTest, SharedZoneChangeClearsOverridesAndMoveFollowsTheNewIdentifier) {
    auto init = baseInit("cal__orvu-temp-1");
    init.timeZone = "Europe/Paris";
    init.startTimeZone = "America/New_York";
    // Construction stores the start zone from init as an override under the temporary id, which is
    // why the move finds an entry although no setter was called.
    Event event(init);
    Event::moveTimeZoneOverrides("cal__orvu-temp-1", "cal__real");
    EXPECT_FALSE(EventTimeZoneOverrides::value("cal__orvu-temp-1", *m_defaults).has_value());
    EXPECT_EQ(EventTimeZoneOverrides::value("cal__real", *m_defaults),
              (Overrides{QString("America/New_York"), std::nullopt}));

    Event moved(baseInit("cal__real"));
    // Replaces the entry that the move left under cal__real, so the check below is about this
    // Tokyo override.
    EventTimeZoneOverrides::set(QString("Asia/Tokyo"), std::nullopt, moved.id(), *m_defaults);
    // The shared zone was already absent here, and the call still clears the overrides.
    moved.setSharedTimeZone(std::nullopt);
    EXPECT_FALSE(moved.timeZone().has_value());
    EXPECT_FALSE(m_defaults->contains(EventTimeZoneOverrides::key(moved.id())));
}

TEST_F(EventTimeZonesTest, WallClockReadingIsKeptAcrossZones) {
    const auto paris = *TimeZone::named("Europe/Paris");
    const auto newYork = *TimeZone::named("America/New_York");
    DateComponents nine;
    nine.year = 2026;
    nine.month = 3;
    nine.day = 2;
    nine.hour = 9;
    // The quarter second shows that the conversion keeps the fraction and not just the whole clock
    // fields.
    nine.nanosecond = 250'000'000;
    const Date inParis = *GregorianCalendar(paris).date(nine);
    const Date result = Event::datePreservingWallClock(inParis, "Europe/Paris", "America/New_York");
    EXPECT_EQ(result, *GregorianCalendar(newYork).date(nine));
    // On 2 March both zones are on winter time: 09:00 in Paris is 08:00 UTC and 09:00 in New York
    // is 14:00 UTC, so the instant moves six hours later.
    EXPECT_NEAR(result.secondsSince(inParis), 6 * 3600.0, 1e-6);

    struct Case {
        const char* from;
        const char* to;
    };
    // Equal zones need no shift, and an unknown name on either side leaves the instant unchanged
    // instead of failing.
    for (const Case c : {Case{"Europe/Paris", "Europe/Paris"}, Case{"Nowhere/City", "Europe/Paris"},
                         Case{"Europe/Paris", "Nowhere/City"}})
        EXPECT_EQ(Event::datePreservingWallClock(inParis, c.from, c.to), inParis) << c.from << " " << c.to;
}

}  // namespace
}  // namespace orvu
