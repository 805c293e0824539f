#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <atomic>
#include <chrono>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/LocalSeriesOccurrences.h"
#include "OrvuCore/Event/SeriesDayRows.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "RepositoryTest.h"

namespace orvu::test {
namespace {

Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

GregorianCalendar warsaw() {
    return GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_GB"));
}

// A weekly series made in Orvu on Monday 19 October 2026 at 14:00 in Warsaw,
// a week before the clock goes back; the user looks at the weeks after it.
class LocalSeriesOccurrencesTest : public RepositoryTest {
protected:
    void SetUp() override {
        clock->setNow(at("2026-10-15T09:00:00Z"));
        RepositoryTest::SetUp();
        calendars.addCalendar("primary", {{"summary", "Me"}, {"primary", true}, {"accessRole", "owner"}});
        insertCalendar("primary", "a@x", "Me")->setIsPrimary(true);
        mainContext->save();
        google.server()
            .route("POST", FakeGoogleCalendar::kEventsPath)
            .guard([this](const RecordedRequest&) -> std::optional<Reply> {
                if (offline.load()) return Reply::reset();
                return std::nullopt;
            });
    }

    // A new series as the editor hands it over: a temporary Google id, not stored yet.
    std::shared_ptr<Event> newSeries(const QString& rule = QStringLiteral("RRULE:FREQ=WEEKLY;BYDAY=MO")) {
        Event::Init init;
        init.googleEventID = Event::makeTemporaryGoogleID();
        init.id = Event::compoundID(QStringLiteral("primary"), *init.googleEventID);
        init.calendarID = QStringLiteral("primary");
        init.title = QStringLiteral("Planning");
        init.startDate = at("2026-10-19T12:00:00Z");
        init.endDate = at("2026-10-19T13:00:00Z");
        init.timeZone = QStringLiteral("Europe/Warsaw");
        init.eventType = QStringLiteral("default");
        auto event = std::make_shared<Event>(init);
        event->setRecurrenceLines(QStringList{rule});
        return event;
    }

    // The local occurrences of the three weeks after the series' first one.
    std::vector<LocalSeriesOccurrences::Occurrence> nextWeeks() {
        return LocalSeriesOccurrences::within(*mainContext, {QStringLiteral("primary")},
                                              at("2026-10-20T00:00:00Z"), at("2026-11-10T00:00:00Z"),
                                              warsaw());
    }

    static QStringList starts(const std::vector<LocalSeriesOccurrences::Occurrence>& occurrences) {
        QStringList result;
        for (const auto& occurrence : occurrences) result.append(occurrence.start.iso8601());
        return result;
    }

    // The stored occurrences Google delivered for the series.
    QStringList googleOccurrences(const Event& series) {
        QStringList result;
        for (const auto& row : mainContext->fetch<Event>(
                 {.predicate = Predicate::field("recurringEventID") == series.googleEventID() &&
                               Predicate::field("startDate") >= at("2026-10-20T00:00:00Z") &&
                               Predicate::field("startDate") < at("2026-11-10T00:00:00Z"),
  .sortBy = {SortDescriptor::forward("startDate")}}))
            result.append(row->startDate().iso8601());
        return result;
    }

    // Mondays at 14:00 in Warsaw: 13:00 UTC once the clock went back.
    const QStringList kFollowingMondays = {"2026-10-26T13:00:00Z", "2026-11-02T13:00:00Z",
                                           "2026-11-09T13:00:00Z"};
    std::atomic<bool> offline{false};
};

TEST_F(LocalSeriesOccurrencesTest, OfflineANewSeriesShowsItsNextWeeksFromItsOwnRule) {
    offline = true;
    auto series = newSeries();
    repository->createEvent(series);
    settleWrites();
    ASSERT_EQ(mainContext->fetch<PendingSyncMutation>().size(), 1u);

    const auto occurrences = nextWeeks();
    EXPECT_EQ(starts(occurrences), kFollowingMondays);
    for (const auto& occurrence : occurrences) {
        EXPECT_EQ(occurrence.master->id(), series->id());
        EXPECT_EQ(occurrence.end, occurrence.start.addingSeconds(3600));
        // The id leads back to the series and names no stored event.
        EXPECT_EQ(LocalSeriesOccurrences::masterID(occurrence.id), series->id());
        EXPECT_TRUE(
            mainContext->fetch<Event>({.predicate = Predicate::field("id") == occurrence.id}).empty());
    }
    EXPECT_EQ(LocalSeriesOccurrences::masterID(series->id()), std::nullopt);
}

TEST_F(LocalSeriesOccurrencesTest, InDemoModeANewSeriesShowsItsNextWeeks) {
    repository->localCommitDate = [this] { return clock->now(); };
    auto series = newSeries();
    repository->createEvent(series);
    settleWrites();
    ASSERT_EQ(series->syncState(), SyncState::synced);
    EXPECT_TRUE(google.server().requests().empty());
    EXPECT_EQ(starts(nextWeeks()), kFollowingMondays);
}

// Offline the weeks show the rule's occurrences; once the queue is sent and
// the calendar synced, Google's instances stand at the same times and nothing
// local is drawn beside them.
TEST_F(LocalSeriesOccurrencesTest, TheFirstSyncReplacesTheLocalOccurrencesWithGooglesWithoutDuplicates) {
    offline = true;
    auto series = newSeries();
    repository->createEvent(series);
    settleWrites();
    ASSERT_EQ(starts(nextWeeks()), kFollowingMondays);

    offline = false;
    // Past the failed send's back-off, the queue goes out as it does when the network returns.
    clock->advance(std::chrono::hours(1));
    drive(repository->replayPendingMutations());
    ASSERT_FALSE(Event::isTemporaryGoogleID(series->googleEventID()));
    drive(repository->syncCalendar(QStringLiteral("primary"), QStringLiteral("a@x")));

    EXPECT_EQ(googleOccurrences(*series), kFollowingMondays);
    EXPECT_TRUE(nextWeeks().empty());
}

TEST_F(LocalSeriesOccurrencesTest, CreatedOnlineTheSeriesShowsGooglesOccurrencesOnly) {
    auto series = newSeries();
    repository->createEvent(series);
    settleWrites();
    EXPECT_EQ(googleOccurrences(*series), kFollowingMondays);
    EXPECT_TRUE(nextWeeks().empty());
}

// The series' own lines decide: an end by count or date and excluded dates
// hold for the local occurrences as they will on Google.
TEST_F(LocalSeriesOccurrencesTest, CountUntilAndExcludedDatesHoldForLocalOccurrences) {
    offline = true;
    struct Case {
        const char* rule;
        const char* extra;  // nullptr: none
        QStringList expected;
    };
    const Case cases[] = {
        {"RRULE:FREQ=WEEKLY;COUNT=3", nullptr, {"2026-10-26T13:00:00Z", "2026-11-02T13:00:00Z"}},
        {"RRULE:FREQ=WEEKLY;UNTIL=20261102T130000Z",
         nullptr,
         {"2026-10-26T13:00:00Z", "2026-11-02T13:00:00Z"}},
        {"RRULE:FREQ=WEEKLY;UNTIL=20261101T000000Z", nullptr, {"2026-10-26T13:00:00Z"}},
        {"RRULE:FREQ=WEEKLY",
         "EXDATE;TZID=Europe/Warsaw:20261102T140000",
         {"2026-10-26T13:00:00Z", "2026-11-09T13:00:00Z"}},
    };
    for (const Case& c : cases) {
        for (const auto& row : mainContext->fetch<Event>()) mainContext->remove(row);
        mainContext->save();
        auto series = newSeries(QString::fromLatin1(c.rule));
        if (c.extra)
            series->setRecurrenceLines(
                QStringList{QString::fromLatin1(c.rule), QString::fromLatin1(c.extra)});
        mainContext->insert(series);
        mainContext->save();
        EXPECT_EQ(starts(nextWeeks()), c.expected) << c.rule;
    }
}

// A series whose occurrences Google already delivered draws nothing of its
// own, and a stored copy at an occurrence's start (same calendar and title)
// stands for that occurrence.
TEST_F(LocalSeriesOccurrencesTest, StoredOccurrencesAndCopiesStandForTheirOwnStarts) {
    auto series = newSeries();
    series->setGoogleEventID(QStringLiteral("series1"));
    series->setId(Event::compoundID(QStringLiteral("primary"), QStringLiteral("series1")));
    series->setSyncState(SyncState::synced);
    mainContext->insert(series);
    Event::Init copy;
    copy.id = QStringLiteral("primary__copy");
    copy.googleEventID = QStringLiteral("copy");
    copy.calendarID = QStringLiteral("primary");
    copy.title = QStringLiteral("Planning");
    copy.startDate = at("2026-11-02T13:00:00Z");
    copy.endDate = at("2026-11-02T14:00:00Z");
    mainContext->insert(std::make_shared<Event>(copy));
    mainContext->save();
    EXPECT_EQ(starts(nextWeeks()), (QStringList{"2026-10-26T13:00:00Z", "2026-11-09T13:00:00Z"}));

    Event::Init instance = copy;
    instance.id = QStringLiteral("primary__series1_20261026T130000Z");
    instance.googleEventID = QStringLiteral("series1_20261026T130000Z");
    instance.recurringEventID = QStringLiteral("series1");
    instance.startDate = at("2026-10-26T13:00:00Z");
    instance.endDate = at("2026-10-26T14:00:00Z");
    mainContext->insert(std::make_shared<Event>(instance));
    mainContext->save();
    EXPECT_TRUE(nextWeeks().empty());
}

// A series kept a row per day (the demo's weekly rows: each Monday its own
// row carrying the rule, named by the series and the day): the rows are its
// occurrences, so a Monday whose row is gone draws nothing from the others'
// rule, however many earlier rows there are; a series of its own beside them
// still draws its next weeks.
TEST_F(LocalSeriesOccurrencesTest, RowsOfASeriesKeptARowPerDayDrawNothingWhereOneIsGone) {
    // 14:00 in Warsaw on each Monday but 26 October.
    const std::pair<const char*, const char*> rows[] = {{"20261005", "2026-10-05T12:00:00Z"},
                                                        {"20261012", "2026-10-12T12:00:00Z"},
                                                        {"20261019", "2026-10-19T12:00:00Z"},
                                                        {"20261102", "2026-11-02T13:00:00Z"}};
    for (const auto& [day, start] : rows) {
        auto row = newSeries();
        row->setGoogleEventID(
            SeriesDayRows::rowGoogleID(QStringLiteral("primary-planning"), QLatin1String(day)));
        row->setId(row->googleEventID());
        row->setStartDate(at(start));
        row->setEndDate(at(start).addingSeconds(3600));
        row->setSyncState(SyncState::synced);
        mainContext->insert(row);
    }
    mainContext->save();
    EXPECT_EQ(starts(nextWeeks()), QStringList{});

    auto series = newSeries();
    series->setTitle(QStringLiteral("Standup"));
    mainContext->insert(series);
    mainContext->save();
    EXPECT_EQ(starts(nextWeeks()), kFollowingMondays);
}

}  // namespace
}  // namespace orvu::test
