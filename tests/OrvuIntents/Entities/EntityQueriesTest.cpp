/*
 * Writes widget snapshot files into a temporary folder and asks the calendar and event queries
 * what they read back. The queries are built once per test with the folder's path, and snapshots
 * written afterwards show up in the next answer. The tests pin down which entries are returned, in
 * which order and up to what limit. The last test covers how an event's start is shown in local
 * time and how it is written to JSON. Time zone and locale are fixed for each test, since the
 * subtitles depend on both.
 */
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "OrvuCore/WidgetContract/WidgetCalendarPayload.h"
#include "OrvuCore/WidgetContract/WidgetPayload.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotWriter.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuIntents/Entities/CalendarEntity.h"
#include "OrvuIntents/Entities/EventEntity.h"

namespace orvu {
namespace {

Date at(const char* iso) {
    // The optional is dereferenced unchecked, so the text must be a valid ISO 8601 date.
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

// Calendar and account are the same for all events, so tests tell them apart by id, title, times
// and location.
WidgetEvent event(const QString& id, const QString& title, Date start, Date end,
                  std::optional<QString> location = std::nullopt) {
    WidgetEvent event;
    event.id = id;
    event.title = title;
    event.startDate = start;
    event.endDate = end;
    event.calendarID = QStringLiteral("work@group");
    event.calendarName = QStringLiteral("Work");
    event.calendarColorHex = QStringLiteral("#3366FF");
    event.accountEmail = QStringLiteral("ada@example.com");
    event.location = std::move(location);
    return event;
}

QStringList ids(const std::vector<EventEntity>& entities) {
    QStringList result;
    for (const EventEntity& entity : entities) result.append(entity.id);
    return result;
}

// The snapshot files in a folder of their own; the user is in Warsaw, en_US.
class EntityQueriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("Europe/Warsaw")));
        setCurrentLocaleForTesting(QStringLiteral("en_US"));
    }
    void TearDown() override {
        // The overrides are global and would otherwise carry over into later tests.
        TimeZone::setCurrentForTesting(std::nullopt);
        setCurrentLocaleForTesting(std::nullopt);
    }
    void writeEvents(std::vector<WidgetEvent> events) {
        ASSERT_TRUE(
            writeSnapshot(m_dir.path(), WidgetPayload{std::move(events), at("2027-04-01T08:00:00Z")}));
    }
    void writeCalendars(std::vector<WidgetCalendar> calendars) {
        ASSERT_TRUE(writeSnapshot(m_dir.path(),
                                  WidgetCalendarPayload{std::move(calendars), at("2027-04-01T08:00:00Z")}));
    }

    // Declared before the queries, which take its path when they are initialised.
    QTemporaryDir m_dir;
    EventEntityQuery m_events{m_dir.path()};
    CalendarEntityQuery m_calendars{m_dir.path()};
};

TEST_F(EntityQueriesTest, WithoutCalendarsTheSuggestionIsOnePrimaryPlaceholderThatNamesNothing) {
    const CalendarEntity primary{QStringLiteral("__primary__"), QStringLiteral("Primary"), QString(),
                                 QString()};
    EXPECT_EQ(m_calendars.suggestedEntities(), std::vector<CalendarEntity>{primary}) << "no file";
    writeCalendars({});
    EXPECT_EQ(m_calendars.suggestedEntities(), std::vector<CalendarEntity>{primary}) << "an empty list";
    // The placeholder can be suggested but not looked up, because no stored calendar has its id.
    EXPECT_TRUE(m_calendars.entities({QStringLiteral("__primary__")}).empty());

    const WidgetCalendar work{"store-1", "work@group", "Work", "#3366FF", "ada@example.com", true};
    const WidgetCalendar home{"store-2", "home@group", "Home", "#22AA44", "bo@example.com", false};
    writeCalendars({work, home, work});
    const CalendarEntity workEntity{"work@group", "Work", "#3366FF", "ada@example.com"};
    const CalendarEntity homeEntity{"home@group", "Home", "#22AA44", "bo@example.com"};
    EXPECT_EQ(m_calendars.suggestedEntities(),
              (std::vector<CalendarEntity>{workEntity, homeEntity, workEntity}));
    // store-2 finds nothing, as it is the calendar's own id and not the Google one. Asking for
    // home twice doesn't repeat it, while work appears twice because the file holds it twice.
    EXPECT_EQ(m_calendars.entities({"home@group", "work@group", "store-2", "home@group"}),
              (std::vector<CalendarEntity>{workEntity, homeEntity, workEntity}))
        << "by Google id, in file order, a duplicated calendar twice";
    EXPECT_TRUE(m_calendars.entities({}).empty());
    EXPECT_EQ(homeEntity.displaySubtitle(), QStringLiteral("bo@example.com"));
}

TEST_F(EntityQueriesTest, SearchIsCaseInsensitiveContainmentAndKeepsTheThirtyEarliest) {
    std::vector<WidgetEvent> events;
    // 45 "Sprint" events, written latest first; #20 and #21 share a start.
    for (int i = 44; i >= 0; --i) {
        // Event 21 gets the start of event 20. The file is written from 44 down to 0, so 21 stands
        // before 20, and a sort that keeps ties in file order must return s21 first.
        const Date start = at("2027-04-01T08:00:00Z").addingSeconds(i == 21 ? 20 * 1800.0 : i * 1800.0);
        events.push_back(event(QStringLiteral("s%1").arg(i), QStringLiteral("Sprint review %1").arg(i), start,
                               start.addingSeconds(1200)));
    }
    // These three start before all the Sprint events, so a wrong match would show up at the front
    // of the Sprint result.
    events.push_back(event("cafe", "Caf\u00E9 with Bo", at("2027-03-01T08:00:00Z"),
                           at("2027-03-01T09:00:00Z"), QStringLiteral("Old Town")));
    events.push_back(event("lunch", "Lunch", at("2027-03-02T08:00:00Z"), at("2027-03-02T09:00:00Z"),
                           QStringLiteral("The QUARTER Room")));
    events.push_back(event("dots", "a.b", at("2027-03-03T08:00:00Z"), at("2027-03-03T09:00:00Z")));
    writeEvents(events);

    const auto sprint = m_events.entities(QStringLiteral("SPRINT"));
    ASSERT_EQ(sprint.size(), 30u);
    QStringList expected;
    for (int i = 0; i < 30; ++i) expected.append(QStringLiteral("s%1").arg(i));
    std::swap(expected[20], expected[21]);  // equal starts keep their file order
    EXPECT_EQ(ids(sprint), expected);

    struct Case {
        const char* text;
        QStringList ids;
    };
    // The decomposed E plus U+0301 must equal the single character U+00E9 in the title, which
    // takes normalisation besides case folding. Empty text finds nothing instead of everything.
    const Case cases[] = {
        {"quarter", {"lunch"}},    // a location in mixed case
        {"CAFE\u0301", {"cafe"}},  // a decomposed accent meets the composed one
        {"cafe", {}},              // accents are kept
        {"town", {"cafe"}},
        {".*", {}},  // never a pattern
        {"a.b", {"dots"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ids(m_events.entities(QString::fromUtf8(c.text))), c.ids) << c.text;
    // A lone space is not trimmed: every title or location with a space.
    EXPECT_EQ(m_events.entities(QStringLiteral(" ")).size(), 30u);
    // Lookup by id follows the file and not the start time: lunch is in March and s3 in April, yet
    // s3 was written first. Unknown ids are left out.
    EXPECT_EQ(ids(m_events.entities(QStringList{"lunch", "s3", "nope"})), (QStringList{"s3", "lunch"}));
}

TEST_F(EntityQueriesTest, SuggestionsAreTheTwentyEarliestThatEndAfterNow) {
    const Date now = at("2027-04-01T10:00:00Z");
    // An event has to end strictly after now: one ending exactly now is out, while one that has
    // begun but still runs is in.
    std::vector<WidgetEvent> events{
        event("ended", "Ended a minute ago", now.addingSeconds(-3600), now.addingSeconds(-60)),
        event("exact", "Ends now", now.addingSeconds(-3600), now),
        event("running", "Started an hour ago", now.addingSeconds(-3600), now.addingSeconds(600)),
    };
    // Written latest first: f0 starts 25 hours from now and f24 one hour from now. With the
    // running event 26 qualify, so the limit of 20 leaves running and f24 down to f6.
    for (int i = 0; i < 25; ++i)
        events.push_back(event(QStringLiteral("f%1").arg(i), QStringLiteral("Later %1").arg(i),
                               now.addingSeconds((25 - i) * 3600.0),
                               now.addingSeconds((25 - i) * 3600.0 + 60)));
    writeEvents(events);
    const QStringList suggested = ids(m_events.suggestedEntities(now));
    ASSERT_EQ(suggested.size(), 20);
    EXPECT_EQ(suggested.front(), QStringLiteral("running"));
    EXPECT_EQ(suggested[1], QStringLiteral("f24"));
    EXPECT_FALSE(suggested.contains(QStringLiteral("ended")));
    EXPECT_FALSE(suggested.contains(QStringLiteral("exact")));
}

// 28 March 2027: Warsaw's clocks go from 02:00 to 03:00.
TEST_F(EntityQueriesTest, SubtitlesShowTheLocalStartAlsoOnTheDayTheClocksChange) {
    // Warsaw's clocks change at 01:00 UTC that day, so 01:30 UTC is already two hours behind local
    // time and shows as 3:30.
    const EventEntity timed = EventEntity::from(
        event("t", "Standup", at("2027-03-28T01:30:00Z"), at("2027-03-28T02:00:00Z"), QString()));
    EventEntity allDay = timed;
    allDay.isAllDay = true;
    // Local midnight of 28 March comes before the change, when the offset is still one hour, hence
    // 23:00 UTC the day before. Using the later offset or the UTC date would go wrong here.
    allDay.startDate = at("2027-03-27T23:00:00Z");
    // U+202F is the narrow no-break space that the en_US time format puts before AM; an ordinary
    // space wouldn't compare equal.
    EXPECT_EQ(timed.displaySubtitle(), QStringLiteral("Mar 28, 2027, 3:30\u202FAM \u00B7 Work"));
    EXPECT_EQ(allDay.displaySubtitle(), QStringLiteral("Mar 28, 2027 \u00B7 Work"));
    EXPECT_EQ(EventEntity::formatSubtitle(false, timed.startDate, "Work", "de_DE"),
              QStringLiteral("28.03.2027, 03:30 \u00B7 Work"));

    const nlohmann::json json = timed.toJson();
    EXPECT_EQ(json["startDate"], "2027-03-28T01:30:00Z");
    EXPECT_EQ(json["location"], "") << "an empty location is still a location";
    // With no location the key is left out of the JSON, so readers can tell absent from empty.
    allDay.location.reset();
    EXPECT_FALSE(allDay.toJson().contains("location"));
}

}  // namespace
}  // namespace orvu
