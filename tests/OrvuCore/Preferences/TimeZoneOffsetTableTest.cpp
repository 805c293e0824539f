/*
 * Checks the labels for a second time zone beside the hour rows of a day, and the text of clock
 * times in 12-hour and 24-hour form. A TimeZoneOffsetTable is built from an instant, a primary
 * zone and an optional second identifier, and is then only read. The fixture's helpers supply the
 * zones and instants. Current zone and locale are process-wide settings that tests replace and the
 * fixture puts back.
 */
#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuCore/Preferences/TimeZoneOffsetTable.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

#include <gtest/gtest.h>

namespace orvu {
namespace {

// The reset sits in the destructor, so it also runs after a failed ASSERT has left the test body
// early. Without it a zone or locale set here would carry over into later tests of the same
// process.
class TimeDisplayTest : public ::testing::Test {
protected:
    ~TimeDisplayTest() override {
        TimeZone::setCurrentForTesting(std::nullopt);
        setCurrentLocaleForTesting(std::nullopt);
    }
    // The result is dereferenced unchecked, so the identifier must be one that the zone data
    // knows.
    static TimeZone zone(const char* id) { return *TimeZone::named(QString::fromLatin1(id)); }
    // Builds the instant of local noon in the given zone. Noon lies far from midnight and from the
    // night hours in which clocks change, so the instant clearly belongs to the intended day.
    static Date noon(const TimeZone& in, int year, int month, int day) {
        DateComponents parts;
        parts.year = year;
        parts.month = month;
        parts.day = day;
        parts.hour = 12;
        return *GregorianCalendar(in, QStringLiteral("en_US")).date(parts);
    }
};

// New York is at UTC-5 in January and Tokyo at UTC+9, which makes 14 hours. The index of a label
// is the local hour: row 9 gives 9 + 14 = 23:00, and row 10 reaches 24, so it shows 00:00 with the
// mark for the next day.
TEST_F(TimeDisplayTest, TokyoAgainstNewYorkInWinter) {
    const TimeZone newYork = zone("America/New_York");
    TimeZone::setCurrentForTesting(newYork);
    const TimeZoneOffsetTable table(noon(newYork, 2026, 1, 15), newYork, QStringLiteral("Asia/Tokyo"));
    ASSERT_TRUE(table.isActive());
    EXPECT_EQ(table.secondaryLabels()[0], QStringLiteral("14:00"));
    EXPECT_EQ(table.secondaryLabels()[9], QStringLiteral("23:00"));
    EXPECT_EQ(table.secondaryLabels()[10], QStringLiteral("00:00⁺¹"));
    EXPECT_EQ(table.offsetDescription(), QStringLiteral("+14h"));
    EXPECT_EQ(table.secondaryIdentifier(), QStringLiteral("Asia/Tokyo"));
    EXPECT_EQ(table.headerLabel(), table.secondaryAbbreviation() + QStringLiteral(" +14h"));
    EXPECT_FALSE(table.secondaryAbbreviation().isEmpty());
}

// Each label stands beside a wall-clock hour row of the local day, also on
// the days whose clock changes (the skipped 02:00 row shows 03:00's time).
TEST_F(TimeDisplayTest, LabelsFollowTheLocalWallClockOnItsClockChangeDays) {
    const TimeZone warsaw = zone("Europe/Warsaw");
    TimeZone::setCurrentForTesting(warsaw);
    struct Case {
        int month;
        int day;
        int row;
        const char* label;
    };
    // On 29 March Warsaw jumps from 02:00 to 03:00, so rows 2 and 3 both show 01:00 UTC, and row
    // 10 is 08:00 because the offset is now two hours. On 25 October 02:00 happens twice: row 2
    // takes the first pass, 00:00 UTC, and row 3 is already 02:00 UTC. The 01:00 UTC in between
    // has no row. Adding one fixed offset to the row number would miss these cases.
    const Case cases[] = {
        {3, 29, 1, "00:00"},  {3, 29, 2, "01:00"},  {3, 29, 3, "01:00"},   {3, 29, 10, "08:00"},
        {10, 25, 2, "00:00"}, {10, 25, 3, "02:00"}, {10, 25, 10, "09:00"}, {10, 25, 23, "22:00"},
    };
    for (const Case& c : cases) {
        const TimeZoneOffsetTable table(noon(warsaw, 2026, c.month, c.day), warsaw, QStringLiteral("UTC"));
        EXPECT_EQ(table.secondaryLabels()[static_cast<size_t>(c.row)], QString::fromLatin1(c.label))
            << c.month << "-" << c.day << " row " << c.row;
    }
}

TEST_F(TimeDisplayTest, KathmanduAgainstKolkataDiffersByAQuarterHourEitherWay) {
    const TimeZone kolkata = zone("Asia/Kolkata");
    const TimeZone kathmandu = zone("Asia/Kathmandu");
    TimeZone::setCurrentForTesting(kolkata);
    const Date day = noon(kolkata, 2026, 5, 4);
    EXPECT_EQ(TimeZoneOffsetTable(day, kolkata, QStringLiteral("Asia/Kathmandu")).offsetDescription(),
              QStringLiteral("+0h15m"));
    // The current zone is still Kolkata here, so the sign must follow the primary zone passed in.
    // Kathmandu is at +5:45 and Kolkata at +5:30, a difference of -900 seconds; the minus has to
    // be kept although the hour part is zero.
    EXPECT_EQ(TimeZoneOffsetTable(day, kathmandu, QStringLiteral("Asia/Kolkata")).offsetDescription(),
              QStringLiteral("-0h15m"));
    // Minutes appear only when they are not zero: 20700 = 5 * 3600 + 45 * 60 gives "+5h45m", while
    // -18000 gives "-5h". Zero takes a plus sign.
    const std::pair<int, const char*> texts[] = {{20700, "+5h45m"}, {-12600, "-3h30m"}, {-18000, "-5h"}, {0, "+0h"}};
    for (const auto& [seconds, text] : texts)
        EXPECT_EQ(TimeZoneOffsetTable::offsetText(seconds), QString::fromUtf8(text)) << seconds;
}

// New York is five hours behind, so rows 0 to 4 of 1 March fall on 28 February from 19:00 to
// 23:00. The day numbers alone, 28 against 1, would suggest a later date, so the mark has to come
// from comparing real dates.
TEST_F(TimeDisplayTest, EarlierDatesInTheSecondZoneAreMarkedAlsoOnTheFirstOfAMonth) {
    const TimeZone gmt = TimeZone::utc();
    TimeZone::setCurrentForTesting(gmt);
    const TimeZoneOffsetTable table(noon(gmt, 2026, 3, 1), gmt, QStringLiteral("America/New_York"));
    for (int hour = 0; hour < 5; ++hour)
        EXPECT_TRUE(table.secondaryLabels()[static_cast<size_t>(hour)]->endsWith(QStringLiteral("⁻¹"))) << hour;
    EXPECT_EQ(table.secondaryLabels()[5], QStringLiteral("00:00"));
    EXPECT_EQ(table.offsetDescription(), QStringLiteral("-5h"));
}

// The four inputs are no identifier, an empty one, an unknown one and the primary zone itself.
// None gives a useful second column, so the labels stay unset, but the primary abbreviation
// remains available for the header.
TEST_F(TimeDisplayTest, MissingUnknownOrPrimarySecondZoneGivesAnInactiveTable) {
    const TimeZone warsaw = zone("Europe/Warsaw");
    TimeZone::setCurrentForTesting(warsaw);
    for (const std::optional<QString>& second :
         {std::optional<QString>(), std::optional<QString>(QString()), std::optional<QString>(QStringLiteral("Nowhere/x")),
          std::optional<QString>(QStringLiteral("Europe/Warsaw"))}) {
        const TimeZoneOffsetTable table(noon(warsaw, 2026, 7, 1), warsaw, second);
        EXPECT_FALSE(table.isActive());
        EXPECT_TRUE(std::all_of(table.secondaryLabels().begin(), table.secondaryLabels().end(),
                                [](const auto& label) { return !label; }));
        EXPECT_TRUE(table.offsetDescription().isEmpty());
        EXPECT_FALSE(table.primaryAbbreviation().isEmpty());
    }
}

TEST_F(TimeDisplayTest, CommonZonesComeGroupedByRegionInTableOrder) {
    const auto& regions = TimeZoneOffsetTable::commonTimeZones();
    // The size must hold before the fixed indices below are used, hence ASSERT.
    ASSERT_EQ(regions.size(), 3u);
    EXPECT_EQ(regions[0].name, QStringLiteral("Americas"));
    EXPECT_EQ(regions[2].name, QStringLiteral("Asia & Pacific"));
    EXPECT_EQ(regions[2].zones.back().identifier, QStringLiteral("Pacific/Auckland"));
    // Each offered identifier has to resolve, since picking an unknown one would only give an
    // inactive table.
    for (const auto& region : regions)
        for (const auto& zone : region.zones)
            EXPECT_TRUE(TimeZone::named(zone.identifier)) << zone.identifier.toStdString();
}

TEST_F(TimeDisplayTest, ClockTimesFollowTheResolvedMode) {
    // A clock time keeps its hour unpadded in 24-hour form, whereas a full hour is padded to two
    // digits.
    EXPECT_EQ(TimeFormat::clockTime(9, 5, TimeDisplayMode::twentyFourHour), QStringLiteral("9:05"));
    EXPECT_EQ(TimeFormat::clockHour(9, TimeDisplayMode::twentyFourHour), QStringLiteral("09:00"));
    EXPECT_EQ(TimeFormat::clockHour(0, TimeDisplayMode::twentyFourHour), QStringLiteral("00:00"));

    // The system mode takes its form from the locale: 12 hours for en_US and, further down, 24
    // hours for de_DE.
    setCurrentLocaleForTesting(QStringLiteral("en_US"));
    EXPECT_EQ(TimeDisplayModes::resolved(TimeDisplayMode::system), TimeDisplayModes::ResolvedMode::twelveHour);
    EXPECT_EQ(TimeDisplayModes::explicitMode(TimeDisplayMode::system), TimeDisplayMode::twelveHour);
    const QString morning = TimeFormat::clockTime(9, 5, TimeDisplayMode::system);
    // Only start and end are compared, which leaves open what kind of space the locale data puts
    // before "AM".
    EXPECT_TRUE(morning.startsWith(QStringLiteral("9:05")) && morning.endsWith(QStringLiteral("AM")))
        << morning.toStdString();
    EXPECT_TRUE(TimeFormat::clockHour(15, TimeDisplayMode::twelveHour).startsWith(QStringLiteral("3")));

    // A clock time's text, made once, follows a change of locale.
    setCurrentLocaleForTesting(QStringLiteral("ko_KR"));
    const QString korean = TimeFormat::clockTime(9, 5, TimeDisplayMode::twelveHour);
    EXPECT_NE(korean, morning);
    EXPECT_TRUE(korean.contains(QStringLiteral("9:05"))) << korean.toStdString();
    setCurrentLocaleForTesting(QStringLiteral("en_US"));
    // Going back to en_US must give the first text again, so a remembered text may be reused only
    // for the locale it was made in.
    EXPECT_EQ(TimeFormat::clockTime(9, 5, TimeDisplayMode::twelveHour), morning);

    setCurrentLocaleForTesting(QStringLiteral("de_DE"));
    EXPECT_EQ(TimeDisplayModes::resolved(TimeDisplayMode::system), TimeDisplayModes::ResolvedMode::twentyFourHour);
    // An explicit choice is not overruled by the locale, even where that prefers 24 hours.
    EXPECT_EQ(TimeDisplayModes::resolved(TimeDisplayMode::twelveHour), TimeDisplayModes::ResolvedMode::twelveHour);

    auto defaults = UserDefaults::inMemory();
    // An unknown text such as "13h" is read as the system mode, the same as when nothing is
    // stored.
    const std::pair<const char*, TimeDisplayMode> stored[] = {
        {"12h", TimeDisplayMode::twelveHour}, {"24h", TimeDisplayMode::twentyFourHour},
        {"system", TimeDisplayMode::system}, {"13h", TimeDisplayMode::system}};
    EXPECT_EQ(TimeDisplayModes::current(*defaults), TimeDisplayMode::system);
    for (const auto& [text, mode] : stored) {
        defaults->set(QString::fromLatin1(TimeDisplayModes::storageKey), QString::fromLatin1(text));
        EXPECT_EQ(TimeDisplayModes::current(*defaults), mode) << text;
    }
}

}  // namespace
}  // namespace orvu
