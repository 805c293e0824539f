/*
 * Covers four small preference helpers that do not depend on each other. The time zone list cleans
 * its input when built and checks each edit against the same rules, so it never holds a bad zone
 * that later code must handle. The event length and the travel time switch are read from a
 * UserDefaults passed in by the caller, with a fallback when nothing usable is stored. The row
 * budget is plain arithmetic on three counts.
 */
#include "OrvuCore/Preferences/AdditionalTimeZones.h"
#include "OrvuCore/Preferences/DefaultEventDuration.h"
#include "OrvuCore/Preferences/MonthCellRowBudget.h"
#include "OrvuCore/Preferences/TravelTimePreferences.h"

#include <gtest/gtest.h>

namespace orvu {
namespace {

const QString kWarsaw = QStringLiteral("Europe/Warsaw");
const QString kTokyo = QStringLiteral("Asia/Tokyo");
const QString kLondon = QStringLiteral("Europe/London");
const QString kNewYork = QStringLiteral("America/New_York");

TEST(AdditionalTimeZones, CleaningKeepsThreeKnownDistinctZonesOtherThanTheLocalOne) {
    const auto local = TimeZone::named(kNewYork);
    // Two unknown names, the repeated Warsaw and the local New York fall away, which leaves four
    // zones. The limit of three then cuts the last, and the order of the input is kept.
    const AdditionalTimeZones zones({QStringLiteral("Mars/Olympus"), QString(65, QLatin1Char('a')), kWarsaw, kWarsaw,
                                     kNewYork, kTokyo, kLondon, QStringLiteral("Asia/Kolkata")},
                                    local);
    EXPECT_EQ(zones.ids(), (QStringList{kWarsaw, kTokyo, kLondon}));
    EXPECT_FALSE(zones.canAdd());
}

TEST(AdditionalTimeZones, ReadingLetsTheOlderSingleZoneWinTheFirstPlace) {
    // One slash is escaped and the other is not; both spellings must read as the same kind of zone
    // name.
    const QString stored = QStringLiteral(R"(["Europe\/Warsaw","Asia/Tokyo"])");
    struct Case {
        const char* name;
        QString stored, legacy;
        QStringList expected;
    };
    // The legacy value stands for the first place. A different one replaces the first stored zone,
    // and an empty one removes it, while the later zones stay. With no usable stored array the
    // legacy zone alone makes up the list.
    const Case cases[] = {
        {"same first", stored, kWarsaw, {kWarsaw, kTokyo}},
        {"legacy replaces first", stored, kLondon, {kLondon, kTokyo}},
        {"legacy cleared drops first", stored, QString(), {kTokyo}},
        {"migration from legacy", QString(), kWarsaw, {kWarsaw}},
        {"not an array", QStringLiteral("{}"), kWarsaw, {kWarsaw}},
        {"empty array takes legacy", QStringLiteral("[]"), kLondon, {kLondon}},
        {"nothing", QString(), QString(), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AdditionalTimeZones(c.stored, c.legacy, std::nullopt).ids(), c.expected) << c.name;

    // Warsaw is now the local zone and is dropped, so Tokyo moves up to first place, and legacy()
    // follows the first place.
    const AdditionalTimeZones withLocal(stored, kWarsaw, TimeZone::named(kWarsaw));
    EXPECT_EQ(withLocal.ids(), QStringList{kTokyo});
    EXPECT_EQ(withLocal.legacy(), kTokyo);
}

TEST(AdditionalTimeZones, StoredFormIsACompactEscapedArrayOrNothing) {
    EXPECT_EQ(AdditionalTimeZones().stored(), QString());
    EXPECT_EQ(AdditionalTimeZones({kWarsaw, kTokyo}, std::nullopt).stored(),
              QStringLiteral(R"(["Europe\/Warsaw","Asia\/Tokyo"])"));
}

TEST(AdditionalTimeZones, EditsRefuseBadZonesAndLeaveTheListAlone) {
    const auto local = TimeZone::named(kNewYork);
    AdditionalTimeZones zones({kWarsaw, kTokyo}, local);
    // Refused in turn: a zone already listed, the local zone and an unknown name. Kolkata is a
    // good zone, but after London the list is full.
    EXPECT_FALSE(zones.add(kWarsaw, local));
    EXPECT_FALSE(zones.add(kNewYork, local));
    EXPECT_FALSE(zones.add(QStringLiteral("Nowhere/City"), local));
    EXPECT_TRUE(zones.add(kLondon, local));
    EXPECT_FALSE(zones.add(QStringLiteral("Asia/Kolkata"), local));
    EXPECT_EQ(zones.ids(), (QStringList{kWarsaw, kTokyo, kLondon}));

    // A replacement may not repeat a zone from another place, and index 3 is past the end of three
    // zones. A full list can still be edited this way, since its length does not change.
    EXPECT_FALSE(zones.replace(1, kWarsaw, local));
    EXPECT_FALSE(zones.replace(3, QStringLiteral("Asia/Kolkata"), local));
    EXPECT_TRUE(zones.replace(1, QStringLiteral("Asia/Kolkata"), local));

    // A move past the end does nothing. A longer move swaps the two places instead of shifting
    // those between: Warsaw and London change places and Kolkata stays in the middle.
    zones.move(2, +1);
    EXPECT_EQ(zones.ids(), (QStringList{kWarsaw, QStringLiteral("Asia/Kolkata"), kLondon}));
    zones.move(0, +2);
    EXPECT_EQ(zones.ids(), (QStringList{kLondon, QStringLiteral("Asia/Kolkata"), kWarsaw}));
    // An index outside the list is ignored, so only the second call removes a zone.
    zones.remove(7);
    zones.remove(0);
    EXPECT_EQ(zones.ids(), (QStringList{QStringLiteral("Asia/Kolkata"), kWarsaw}));
}

TEST(DefaultEventDuration, CurrentReadsKnownLengthsAndOtherwiseAnHour) {
    auto defaults = UserDefaults::inMemory();
    EXPECT_EQ(DefaultEventDurations::current(*defaults), DefaultEventDuration::sixtyMinutes);
    // 20 and 0 are not among the known lengths, so they fall back to an hour and are not rounded
    // to a neighbour.
    const std::pair<qint64, DefaultEventDuration> cases[] = {
        {45, DefaultEventDuration::fortyFiveMinutes},
        {25, DefaultEventDuration::twentyFiveMinutes},
        {20, DefaultEventDuration::sixtyMinutes},
        {0, DefaultEventDuration::sixtyMinutes},
    };
    for (const auto& [stored, expected] : cases) {
        defaults->set(QString::fromLatin1(DefaultEventDurations::storageKey), stored);
        EXPECT_EQ(DefaultEventDurations::current(*defaults), expected) << stored;
    }
    EXPECT_EQ(DefaultEventDurations::timeInterval(DefaultEventDuration::ninetyMinutes), 5400);
}

TEST(MonthCellRowBudget, EventsComeFirstButTasksKeepOneRow) {
    struct Case {
        int rows, events, tasks;
        MonthCellRowBudget::Split expected;
    };
    // The third number of a split is what stays hidden. With 4 rows, 6 events and 3 tasks, one row
    // is kept for a task, so 3 events and 1 task show and 3 + 2 = 5 are hidden. With no rows or a
    // negative count one task still shows, so the split can exceed the rows.
    const Case cases[] = {
        {4, 2, 5, {2, 2, 3}}, {4, 6, 3, {3, 1, 5}}, {4, 6, 0, {4, 0, 2}},
        {0, 2, 1, {0, 1, 2}}, {-3, 2, 1, {0, 1, 2}}, {3, 1, 1, {1, 1, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MonthCellRowBudget::split(c.rows, c.events, c.tasks), c.expected)
            << c.rows << " rows, " << c.events << " events, " << c.tasks << " tasks";
}

TEST(TravelTimePreferences, CleanupRunsOnceAfterSwitchingOff) {
    auto defaults = UserDefaults::inMemory();
    EXPECT_TRUE(TravelTimePreferences::isEnabled(*defaults));
    EXPECT_FALSE(TravelTimePreferences::needsDisabledCleanup(true, *defaults));
    EXPECT_TRUE(TravelTimePreferences::needsDisabledCleanup(false, *defaults));

    int writes = 0;
    QObject::connect(defaults.get(), &UserDefaults::changed, [&writes](const QString&) { ++writes; });
    // Writing the state that already holds must not announce a change. The flag starts as not
    // done, so setting false is silent, and of the two true calls only the first counts.
    TravelTimePreferences::setDisabledCleanupDone(false, *defaults);
    EXPECT_EQ(writes, 0);
    TravelTimePreferences::setDisabledCleanupDone(true, *defaults);
    TravelTimePreferences::setDisabledCleanupDone(true, *defaults);
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(TravelTimePreferences::needsDisabledCleanup(false, *defaults));

    defaults->set(QString::fromLatin1(TravelTimePreferences::enabledDefaultsKey), false);
    EXPECT_FALSE(TravelTimePreferences::isEnabled(*defaults));
}

}  // namespace
}  // namespace orvu
