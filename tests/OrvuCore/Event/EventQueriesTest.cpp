/*
 * Walks events in an on-disk store page by page in start order and checks which rows come back, in
 * what order and after how many pages. fetchEventsByStartDate asks its predicate for a condition
 * once per page, passing a cursor, which is the start instant to resume from; the fixture's
 * recording predicate turns those cursors into a trace of the walk. Because the conditions use >=,
 * neighbouring pages overlap at the cursor, and the walk has to drop rows it has already returned.
 * The tests add and save events through the same context that the walk then reads.
 */
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "OrvuCore/Event/EventQueries.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/PersistenceError.h"
#include "tests/OrvuCore/Event/EventTestSupport.h"

namespace orvu {
namespace {

using P = Predicate;

const Date kT(800'000'000);
const Date kLater(800'003'600);

// A real store in a temp dir, opened the way the application opens it.
class EventQueriesTest : public event_test::EventRulesTest {
protected:
    void SetUp() override {
        EventRulesTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_container = OrvuModelContainerFactory::makePersistentContainer(m_dir.filePath("default.store"), kT);
        m_context = m_container->makeContext();
    }
    // The context goes before the container that made it, and both go before m_dir, whose
    // destructor deletes the directory the store lives in.
    void TearDown() override {
        m_context.reset();
        m_container.reset();
        EventRulesTest::TearDown();
    }

    // Inserts without saving, so a test can add several events and store them with one save.
    void add(const QString& id, Date start, const QString& calendarID = "cal",
             const QString& title = "Planning") {
        auto init = event_test::baseInit(id);
        init.startDate = start;
        init.endDate = start.addingSeconds(1800);
        init.calendarID = calendarID;
        init.title = title;
        m_context->insert(std::make_shared<Event>(init));
    }

    // Every event starting at or after the cursor; records each cursor it is asked for.
    EventStartDatePagePredicate everyEvent() {
        return [this](Date cursor) {
            m_cursors.push_back(cursor);
            return P::field("startDate") >= cursor;
        };
    }

    // Keeps ids in the order returned and does not deduplicate, so a row that came back twice
    // would show up in the list.
    QStringList walk(qint64 pageSize, const EventStartDatePagePredicate& predicate) {
        QStringList ids;
        for (const auto& event : fetchEventsByStartDate(*m_context, pageSize, predicate)) ids << event->id();
        return ids;
    }

    QTemporaryDir m_dir;
    std::shared_ptr<ModelContainer> m_container;
    std::unique_ptr<ModelContext> m_context;
    std::vector<Date> m_cursors;
};

TEST_F(EventQueriesTest, RowsSharingAStartInstantBeyondAPageDoubleTheLimitAndComeBackOnce) {
    add("A", kT);
    add("B", kT);
    add("C", kT);
    add("D", kLater);
    m_context->save();

    // Three rows share kT, so a fixed limit of 2 at that cursor would return A and B again and
    // again and never reach C. Growing the limit is what gets the walk past them.
    EXPECT_EQ(walk(2, everyEvent()), (QStringList{"A", "B", "C", "D"}));
    // page one from the distant past, page two at t adds nothing, page three (limit 4)
    // adds C and D, page four at D's start returns only D again.
    EXPECT_EQ(m_cursors, (std::vector<Date>{Date::distantPast(), kT, kT, kLater}));
}

TEST_F(EventQueriesTest, EveryPageSizeReturnsEachMatchingEventOnceInStartOrder) {
    struct Case {
        const char* name;
        std::vector<std::pair<QString, double>> events;  // id, seconds after kT
        qint64 pageSize;
        QStringList expected;
        size_t pages;
    };
    // The page counts show that a grown limit stays grown. For size 0, limit 1 gives a, then a
    // again at its own start; limit 2 then gives a and b, next b and c, and finally c alone, five
    // pages in all. A full page is always followed by another, so two rows at size 2 need a second
    // page, which ends the walk by being short. Ids at one instant compare digits as numbers,
    // hence e9 before e10.
    const Case cases[] = {
        {"no event", {}, 500, {}, 1},
        {"page size 0 acts as 1", {{"b", 10}, {"a", 0}, {"c", 20}}, 0, {"a", "b", "c"}, 5},
        {"negative page size acts as 1", {{"b", 10}, {"a", 0}}, -5, {"a", "b"}, 4},
        {"exactly one page", {{"first", 0}, {"second", 60}}, 2, {"first", "second"}, 2},
        {"a millisecond apart is another instant", {{"x", 0.001}, {"y", 0}}, 1, {"y", "x"}, 4},
        {"ids at one instant in standard order",
         {{"e10", 0}, {"e9", 0}, {"E2", 0}},
         500,
         {"E2", "e9", "e10"},
         1},
    };
    for (const auto& c : cases) {
        // Cases share one store, so the rows and recorded cursors of the previous case have to go
        // or they would count towards this one.
        m_context->removeAll<Event>();
        m_context->save();
        m_cursors.clear();
        for (const auto& [id, offset] : c.events) add(id, kT.addingSeconds(offset));
        m_context->save();
        EXPECT_EQ(walk(c.pageSize, everyEvent()), c.expected) << c.name;
        EXPECT_EQ(m_cursors.size(), c.pages) << c.name;
    }
}

TEST_F(EventQueriesTest, CallersConditionsAreBoundValuesNeverSql) {
    add("work1", kT, "work");
    add("home1", kT, "home");
    add("quote", kLater, "work", "Bob's \"review\"; DROP TABLE Event; --");
    m_context->save();

    const QString injected = "work' OR '1'='1";
    auto byCalendar = [](QString calendarID) {
        return [calendarID](Date cursor) {
            return P::field("startDate") >= cursor && P::field("calendarID") == calendarID;
        };
    };
    // Spliced into query text, the quote would close the literal and the OR would match every row.
    // As a bound value it is just a calendar id that no event has.
    EXPECT_TRUE(walk(10, byCalendar(injected)).isEmpty());
    EXPECT_EQ(walk(10, byCalendar("work")), (QStringList{"work1", "quote"}));
    EXPECT_EQ(walk(10,
                   [](Date cursor) {
                       return P::field("startDate") >= cursor &&
                              P::field("title") == QString("Bob's \"review\"; DROP TABLE Event; --");
                   }),
              QStringList{"quote"});
    EXPECT_EQ(m_context->fetchCount<Event>(), 3);
}

TEST_F(EventQueriesTest, CancellationBeforeOrDuringTheWalkFailsWithoutRows) {
    for (int i = 0; i < 5; ++i) add(QString("e%1").arg(i), kT.addingSeconds(i * 60));
    m_context->save();

    const auto cancelledFirst = CancellationToken::create();
    cancelledFirst.cancel();
    EXPECT_THROW(fetchEventsByStartDate(*m_context, 2, everyEvent(), cancelledFirst), CancelledError);
    EXPECT_TRUE(m_cursors.empty());  // no page was fetched

    const auto token = CancellationToken::create();
    int pages = 0;
    auto cancelOnSecondPage = [&](Date cursor) {
        // The token is cancelled while the second page's condition is being built, after the first
        // page has already produced rows. The walk must throw rather than return those rows, and
        // must not ask for a third page.
        if (++pages == 2) token.cancel();
        return P::field("startDate") >= cursor;
    };
    EXPECT_THROW(fetchEventsByStartDate(*m_context, 2, cancelOnSecondPage, token), CancelledError);
    EXPECT_EQ(pages, 2);
}

TEST_F(EventQueriesTest, StoreFetchErrorEndsTheWalk) {
    add("e", kT);
    m_context->save();
    // An unknown field name fails the fetch itself, and the error reaches the caller instead of
    // looking like an empty result.
    EXPECT_THROW(fetchEventsByStartDate(*m_context, 10,
                                        [](Date cursor) {
                                            return P::field("startDate") >= cursor &&
                                                   P::field("noSuchField") == QString("x");
                                        }),
                 PersistenceError);
}

}  // namespace
}  // namespace orvu
