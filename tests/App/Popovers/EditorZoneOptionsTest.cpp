#include <gtest/gtest.h>

#include <QtCore/QSet>

#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Popovers/EditorZoneOptions.h"

namespace orvu {
namespace {

const Date kJanuary = Date::fromUnixSeconds(1768471200);  // 2026-01-15 10:00 UTC
const Date kJuly = Date::fromUnixSeconds(1784109600);     // 2026-07-15 10:00 UTC

QStringList ids(const std::vector<qsizetype>& indexes) {
    QStringList result;
    for (qsizetype i : indexes) result << EventTimeZoneOption::all()[i].id;
    return result;
}

TEST(EventTimeZoneOption, NamesAnyIdentifierAndGivesAnUnknownOneOnlyGMT) {
    struct Case {
        QString id, displayName, regionName;
        std::optional<QString> listedID;
    };
    const Case cases[] = {
        {"America/Indiana/Tell_City", "Tell City, Indiana", "America / Indiana", "America/Indiana/Tell_City"},
        {"UTC", "UTC", "", "UTC"},
        {"Europe/Warsaw", "Warsaw", "Europe", "Europe/Warsaw"},
        {"Mars/Base", "Base", "Mars", std::nullopt},
        {"", "", "", std::nullopt},
        // An alias stands for its listed location, so an event's zone is found in the list.
        {"US/Eastern", "New York", "America", "America/New_York"},
    };
    for (const Case& c : cases) {
        const EventTimeZoneOption option = EventTimeZoneOption::option(c.id);
        EXPECT_EQ(option.displayName, c.displayName) << c.id.toStdString();
        EXPECT_EQ(option.regionName, c.regionName) << c.id.toStdString();
        EXPECT_EQ(EventTimeZoneOption::listedID(c.id), c.listedID) << c.id.toStdString();
    }
    EXPECT_FALSE(EventTimeZoneOption::indexByID().contains("US/Eastern"));
    const auto kolkata = EventTimeZoneOption::listedID("Asia/Kolkata");
    ASSERT_TRUE(kolkata.has_value())
        << "Google's name of the zone finds ICU's list entry, whichever name it has";
    EXPECT_EQ(EventTimeZoneOption::option("Asia/Kolkata").offsetText(kJuly), "GMT+05:30");
    EXPECT_EQ(EventTimeZoneOption::option("Mars/Base").offsetText(kJuly), "GMT");
    EXPECT_EQ(EventTimeZoneOption::option("America/New_York").searchIndex,
              "America/New_York America/New York New York America");
}

TEST(EventTimeZoneOption, OffsetsAreTakenAtTheEventsDate) {
    struct Case {
        QString id;
        Date date;
        QString offset;
    };
    const Case cases[] = {
        {"America/New_York", kJanuary, "GMT-05:00"},
        {"America/New_York", kJuly, "GMT-04:00"},
        {"Europe/Warsaw", kJuly, "GMT+02:00"},
        {"Asia/Colombo", kJuly, "GMT+05:30"},
        {"America/St_Johns", kJanuary, "GMT-03:30"},
        {"Pacific/Kiritimati", kJuly, "GMT+14:00"},
        {"UTC", kJuly, "GMT+00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EventTimeZoneOption::option(c.id).offsetText(c.date), c.offset) << c.id.toStdString();
}

TEST(EventTimeZoneOption, TheSharedListHoldsEachCanonicalLocationOnceAndUTC) {
    const auto& all = EventTimeZoneOption::all();
    EXPECT_GT(all.size(), 300u);
    QSet<QString> seen;
    for (const auto& option : all) {
        EXPECT_FALSE(seen.contains(option.id)) << option.id.toStdString();
        seen.insert(option.id);
        EXPECT_FALSE(option.id.startsWith("Etc/")) << option.id.toStdString();
    }
    EXPECT_TRUE(seen.contains("UTC"));
    EXPECT_TRUE(seen.contains("Asia/Tokyo"));
    EXPECT_FALSE(seen.contains("US/Eastern"));
    EXPECT_EQ(&EventTimeZoneOption::all(), &all) << "built once";
    // Sorted by the shown name, ignoring letter case: "Dubai" before "DumontDUrville" before "Dushanbe".
    const auto at = [&](const char* id) { return EventTimeZoneOption::indexByID().value(id); };
    EXPECT_LT(at("Asia/Dubai"), at("Antarctica/DumontDUrville"));
    EXPECT_LT(at("Antarctica/DumontDUrville"), at("Asia/Dushanbe"));
}

TEST(EventTimeZoneSearch, FindsEveryTokenInAnyOrderAtTheEventsDate) {
    struct Case {
        QString query;
        Date date;
        QString mustFind;
        QString mustNotFind;
    };
    const Case cases[] = {
        {"york america", kJuly, "America/New_York", "Europe/London"},
        {"america york", kJuly, "America/New_York", "America/Chicago"},
        {"New_York", kJuly, "America/New_York", ""},
        {"TOKYO", kJuly, "Asia/Tokyo", "Asia/Seoul"},
        {"GMT-04:00 york", kJuly, "America/New_York", ""},  // the summer offset
        {"-05:00 york", kJuly, "", "America/New_York"},
        {"-05:00 york", kJanuary, "America/New_York", ""},
        {"+05:30", kJuly, "Asia/Colombo", "Europe/Warsaw"},
        {"EDT", kJuly, "America/New_York", "Europe/Warsaw"},
        {"tell city", kJuly, "America/Indiana/Tell_City", ""},
        {"indiana / tell", kJuly, "America/Indiana/Tell_City", ""},
    };
    EventTimeZoneSearch search;
    for (const Case& c : cases) {
        const QStringList found = ids(search.visibleOptions(c.query, c.date));
        if (!c.mustFind.isEmpty()) {
            EXPECT_TRUE(found.contains(c.mustFind))
                << c.query.toStdString() << " " << found.join(",").toStdString();
        }
        if (!c.mustNotFind.isEmpty()) {
            EXPECT_FALSE(found.contains(c.mustNotFind)) << c.query.toStdString();
        }
        for (const QString& id : found)  // the search agrees with the option's own test
            EXPECT_TRUE(EventTimeZoneOption::option(id).matches(c.query, c.date)) << id.toStdString();
    }
    EXPECT_EQ(search.visibleOptions(" \t ", kJuly).size(), EventTimeZoneOption::all().size())
        << "blanks only list every zone";
    const QStringList york = ids(search.visibleOptions("york", kJuly));
    EXPECT_EQ(york, QStringList({"America/New_York"})) << "results keep the list's order, unranked";
}

TEST(EventTimeZoneSearch, SuggestsTheSelectionTheSystemZoneAndFixedCitiesOnce) {
    TimeZone::setCurrentForTesting(TimeZone::named("Europe/Warsaw"));
    auto suggested = [](const QString& selected) {
        QStringList result;
        for (const auto& option : suggestedTimeZoneOptions(selected)) result << option.id;
        return result;
    };
    const QStringList fixed{
        "UTC",        "Europe/London",   "America/New_York", "America/Chicago", "America/Los_Angeles",
        "Asia/Tokyo", "Australia/Sydney"};
    EXPECT_EQ(suggested("Asia/Tokyo"),
              QStringList({"Asia/Tokyo", "Europe/Warsaw", "UTC", "Europe/London", "America/New_York",
                           "America/Chicago", "America/Los_Angeles", "Australia/Sydney"}));
    EXPECT_EQ(suggested(""), QStringList({"Europe/Warsaw"}) + fixed);
    EXPECT_EQ(suggested("Mars/Base"), QStringList({"Europe/Warsaw"}) + fixed);
    EXPECT_EQ(suggested("Europe/Warsaw"), QStringList({"Europe/Warsaw"}) + fixed);
    EXPECT_EQ(suggested("US/Eastern"),
              QStringList({"America/New_York", "Europe/Warsaw", "UTC", "Europe/London", "America/Chicago",
                           "America/Los_Angeles", "Asia/Tokyo", "Australia/Sydney"}))
        << "an alias selection is suggested as its list entry, once";
    TimeZone::setCurrentForTesting(std::nullopt);
}

}  // namespace
}  // namespace orvu
