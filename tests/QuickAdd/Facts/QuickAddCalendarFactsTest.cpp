/*
 * Checks how quick add suggests a calendar from past events and how it finds the events that
 * overlap a planned time. Past events vote for their calendar when they share a title word or a
 * guest with the draft, and suggestionFromVotes turns the votes into a calendar or nothing. The
 * first tests hand plain lists to these functions; the later ones write events to a store on disk
 * and ask through a ModelContext. One test also holds a single HistoryCache against direct reads
 * of the store while the time and the stored events change.
 */
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/QuickAdd/Facts/QuickAddCalendarFacts.h"
#include "tests/OrvuCore/Event/EventTestSupport.h"

namespace orvu {
namespace {

namespace facts = quickAddCalendarFacts;

// Fixed reference time. Event starts and the history window are counted from it, so no result
// depends on the day the tests run.
const Date kNow(800'000'000);

// Repeats one guestless event, so `count` is the number of votes the calendar gets when the title
// matches.
QList<QuickAddHistoryEvent> pastEvents(const QString& calendarID, int count, const QString& title = "Standup") {
    return QList<QuickAddHistoryEvent>(count, QuickAddHistoryEvent{title, {}, calendarID});
}

TEST(QuickAddCalendarVotes, OnlyAClearMajorityOfThreeOrMoreSuggests) {
    struct Case {
        const char* name;
        QList<QuickAddHistoryEvent> history;
        std::optional<QString> suggested;
    };
    const QSet<QString> allowed{"a", "b"};
    // A calendar needs at least 3 votes and more than half of all that count: 3 of 5 is enough, 3
    // of 6 is exactly half and is not. Events that do not vote must stay out of the total too. If
    // the nine on "c" counted there, "a" would hold 3 of 12 and lose; with the five lunches it
    // would hold 3 of 8.
    const Case cases[] = {
        {"4 and 4: a tie", pastEvents("a", 4) + pastEvents("b", 4), std::nullopt},
        {"3 of 5", pastEvents("a", 3) + pastEvents("b", 2), QString("a")},
        {"2 of 2: fewer than 3", pastEvents("a", 2), std::nullopt},
        {"3 of 6: not more than half", pastEvents("a", 3) + pastEvents("b", 3), std::nullopt},
        {"an unknown calendar never votes", pastEvents("c", 9) + pastEvents("a", 3), QString("a")},
        {"a different title does not vote", pastEvents("a", 3) + pastEvents("b", 5, "Lunch"), QString("a")},
    };
    for (const Case& c : cases) {
        const auto votes = facts::calendarVotes(facts::titleTokens("Standup"), {}, c.history, allowed);
        EXPECT_EQ(facts::suggestionFromVotes(votes), c.suggested) << c.name;
    }
    EXPECT_EQ(facts::calendarVotes(facts::titleTokens("Standup"), {}, pastEvents("a", 5), {}).total, 0)
        << "no allowed calendar, no votes";
}

TEST(QuickAddCalendarVotes, GuestsAndFoldedTitleWordsOfThreeOrMoreLettersMatch) {
    // Case and accents are folded and punctuation is dropped. "on" and "w" are too short to count,
    // while "5th" shows that a digit counts like a letter.
    EXPECT_EQ(facts::titleTokens("Café on 5th, w/ Ödön"), (QSet<QString>{"cafe", "5th", "odon"}));
    EXPECT_TRUE(facts::titleTokens("a b cd").isEmpty());
    const QList<QuickAddHistoryEvent> history{{"Planning", {"Ada@Example.com"}, "a"},
                                              {"CAFÉ chat", {}, "a"},
                                              {"cafe", {}, "a"}};
    // "Planning" shares no word with "Cafe", so its vote can come only from the guest. The other
    // two events have no guests and vote by title, which makes 3.
    const auto votes = facts::calendarVotes(facts::titleTokens("Cafe"), {"ada@example.com"}, history, {"a"});
    EXPECT_EQ(votes.total, 3) << "a shared guest in any letter case, and the accented title";
}

// A real store in a temp dir, opened the way the application opens it.
class QuickAddStoreFactsTest : public event_test::EventRulesTest {
protected:
    void SetUp() override {
        EventRulesTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_container = OrvuModelContainerFactory::makePersistentContainer(m_dir.filePath("default.store"), kNow);
        m_context = m_container->makeContext();
    }
    // The context goes before the container that made it, and both go before the base fixture is
    // torn down.
    void TearDown() override {
        m_context.reset();
        m_container.reset();
        EventRulesTest::TearDown();
    }

    // Inserts without saving: the caller saves once all events are in place. The returned pointer
    // is the inserted event, so a test can still change it before that save.
    std::shared_ptr<Event> add(const QString& id, Date start, double minutes, const QString& calendarID = "cal",
                               const QString& title = "Planning") {
        auto init = event_test::baseInit(id);
        init.startDate = start;
        init.endDate = start.addingSeconds(minutes * 60);
        init.calendarID = calendarID;
        init.title = title;
        auto event = std::make_shared<Event>(init);
        m_context->insert(event);
        return event;
    }

    QTemporaryDir m_dir;
    std::shared_ptr<ModelContainer> m_container;
    std::unique_ptr<ModelContext> m_context;
};

TEST_F(QuickAddStoreFactsTest, TheNewestThreeThousandOfTheNinetyDaysVote) {
    // 2,000 older events on "old", then 2,000 newer ones on "new", stored
    // oldest first: without the newest-first read the older ones would win.
    for (int i = 0; i < 4000; ++i) {
        // Starts lie 20 minutes apart, from 80 days to about 24.5 days before kNow, so all 4,000
        // fall within the ninety days and only the limit can cut them. The newest 3,000 hold 2,000
        // votes for "new" and 1,000 for "old"; the oldest 3,000 would hold the reverse.
        const Date start = kNow.addingSeconds(-80.0 * 86400 + i * 1200.0);
        add(QString("e%1").arg(i), start, 30, i < 2000 ? "old" : "new", "Review");
    }
    add("too-old", kNow.addingSeconds(-91.0 * 86400), 30, "old", "Review");
    add("future", kNow.addingSeconds(3600), 30, "old", "Review");
    m_context->save();

    const auto history = facts::historyEvents(*m_context, kNow);
    ASSERT_EQ(history.size(), facts::kHistoryLimit);
    EXPECT_EQ(facts::suggestCalendar("Review", {}, {"old", "new"}, *m_context, kNow), QString("new"));
    EXPECT_EQ(facts::suggestCalendar("ab", {}, {"old", "new"}, *m_context, kNow), std::nullopt)
        << "short words and no guests suggest nothing";
}

TEST_F(QuickAddStoreFactsTest, AKeptHistoryAnswersAsTheStoreAndSeesEveryChange) {
    // 3,100 events up to just past `now`, guests on some: as the clock moves
    // on, the kept history must give what a read of the store gives.
    for (int i = 0; i < 3100; ++i) {
        // Starts are a minute apart and the last one lies 30 s before kNow. At 3,100 events the
        // history is longer than the limit, so the oldest must drop out of the kept history just
        // as they do from a read.
        auto event = add(QString("e%1").arg(i), kNow.addingSeconds(-3100.0 * 60 + i * 60.0 + 30), 30,
                         i % 3 == 0 ? "team" : "home", i % 2 ? "Review" : "Lunch");
        // Every seventh event has a guest: ada1 for odd i, ada0 for even i. A question about ada1
        // therefore meets events with that guest, with another guest and with none.
        if (i % 7 == 0)
            event->setAttendees({Event::Attendee(QString("ada%1@x.org").arg(i % 2), std::nullopt, std::nullopt,
                                                 std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                                 std::nullopt)});
    }
    m_context->save();
    facts::HistoryCache cache;
    const QSet<QString> guests{"ada1@x.org"};
    // The last step goes back from 5000 s to 2 s, so the cache must also answer for a time earlier
    // than the one it last served. Questions with and without guests alternate on the same cache,
    // so an answer to one must not be given for the other.
    for (const double later : {0.0, 1.0, 60.0, 600.0, 899.0, 900.0, 5000.0, 2.0})
        for (const auto& asked : {std::optional<QSet<QString>>(), std::optional<QSet<QString>>(guests)}) {
            const Date now = kNow.addingSeconds(later);
            EXPECT_EQ(cache.historyEvents(*m_context, now, asked), facts::historyEvents(*m_context, now, asked))
                << later << "s later, guests asked: " << asked.has_value();
        }

    const QSet<QString> calendars{"team", "home", "gym"};
    // "Review" sits on the odd i, and a third of those are multiples of 3 and on "team". The
    // remaining two thirds give "home" its majority.
    ASSERT_EQ(facts::suggestCalendar("Review", {}, calendars, *m_context, kNow, &cache), QString("home"));
    // Another context's commit, then this context's own save and unsaved work.
    auto other = m_container->makeContext();
    for (auto& event : other->fetch<Event>())
        if (event->title() == "Review") event->setCalendarID("gym");
    other->save();
    // Neither m_context nor the cache is told of the other context's commit. An answer from the
    // old history would still be "home".
    EXPECT_EQ(facts::suggestCalendar("Review", {}, calendars, *m_context, kNow, &cache), QString("gym"));
    for (auto& event : m_context->fetch<Event>())
        if (event->title() == "Review") event->setCalendarID("team");
    EXPECT_EQ(facts::suggestCalendar("Review", {}, calendars, *m_context, kNow, &cache), QString("team"))
        << "unsaved changes count";
    m_context->save();
    EXPECT_EQ(facts::suggestCalendar("Review", {}, calendars, *m_context, kNow, &cache), QString("team"));
    m_context->removeAll<Event>();
    m_context->save();
    EXPECT_EQ(facts::suggestCalendar("Review", {}, calendars, *m_context, kNow, &cache), std::nullopt);
}

TEST_F(QuickAddStoreFactsTest, OnlyBusyTimedOverlapsOfShownCalendarsConflictByStart) {
    const Date start = kNow.addingSeconds(86400);
    const Date end = start.addingSeconds(3600);
    auto shown = std::make_shared<Calendar>("shown__me", "shown", "Shown", "#039BE5", true, true, "owner", 0, "me@x");
    auto hidden = std::make_shared<Calendar>("hidden__me", "hidden", "Hidden", "#039BE5", false, false, "owner", 1, "me@x");
    m_context->insert(shown);
    m_context->insert(hidden);

    // Inserted out of order on purpose: "third" starts 30 minutes after `start`, "first" 30
    // minutes before it. The expected order has to come from the start times, not from the order
    // of insertion.
    add("third", start.addingSeconds(1800), 60, "shown", "Third")->setCalendar(shown);
    add("first", start.addingSeconds(-1800), 60, "shown", "  First  ")->setCalendar(shown);
    add("second", start, 30)->setTitle("Second");  // no calendar: it counts
    // Touching is not overlapping: this event ends exactly at `start`, and the next one begins
    // exactly at `end`.
    add("adjacent", start.addingSeconds(-3600), 60)->setTitle("Ends at the start");
    add("later", end, 30)->setTitle("Starts at the end");
    // From here to the all-day event, each one covers the whole asked hour, so its time alone
    // would make it a conflict. Each is left out for a trait of its own: free, declined, named as
    // the event being edited, on a hidden calendar, or all-day.
    add("free", start, 60)->setTransparency(QString("transparent"));
    add("declined", start, 60)->setAttendees({event_test::guest("me@x", QString("declined"), std::nullopt, true)});
    add("editing", start, 60);
    add("hidden", start, 60, "hidden")->setCalendar(hidden);
    auto allDay = add("all-day", start, 60);
    allDay->setIsAllDay(true);
    m_context->save();

    const auto found = facts::conflicts(start, end, QString("editing"), *m_context);
    QStringList ids;
    for (const auto& event : found) ids << event.id;
    EXPECT_EQ(ids, (QStringList{"first", "second", "third"}));
    // The text names the earliest conflict with its title trimmed and counts the others: three
    // found gives "First +2". A single conflict gets no count.
    EXPECT_EQ(facts::conflictText(found), QString("Overlaps First +2"));
    EXPECT_EQ(facts::conflictText(found.mid(1, 1)), QString("Overlaps Second"));
    QList<QuickAddScheduleEvent> untitled = found.mid(0, 1);
    untitled.first().title = "  ";
    EXPECT_EQ(facts::conflictText(untitled), QString("Overlaps Untitled"));
    EXPECT_EQ(facts::conflictText({}), std::nullopt);
    // A range that ends before or at its own start conflicts with nothing, although several stored
    // events cover that very moment.
    EXPECT_TRUE(facts::conflicts(end, start, std::nullopt, *m_context).isEmpty());
    EXPECT_TRUE(facts::conflicts(start, start, std::nullopt, *m_context).isEmpty());
}

}  // namespace
}  // namespace orvu
