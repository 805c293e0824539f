#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "App/ViewData/CalendarRenderTestSupport.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuPersistence/StoreStatementObserver.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Popovers/EventDetailCalendarContext.h"

namespace orvu {
namespace {

// Records the store statements of contexts made while it lives (PRAGMAs and
// transaction control left out) and may run `onQuery` at each, on the
// statement's thread.
class QueryRecorder {
public:
    explicit QueryRecorder(std::function<void(int)> onQuery = {}) : m_onQuery(std::move(onQuery)) {
        setStoreStatementObserver([this](const QString& sql) {
            if (!sql.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive)) return;
            int count = 0;
            {
                const std::lock_guard lock(m_mutex);
                m_queries.push_back(sql);
                count = int(m_queries.size());
            }
            if (m_onQuery) m_onQuery(count);
        });
    }
    ~QueryRecorder() { setStoreStatementObserver({}); }
    QStringList queries() const {
        const std::lock_guard lock(m_mutex);
        return m_queries;
    }

private:
    std::function<void(int)> m_onQuery;
    mutable std::mutex m_mutex;
    QStringList m_queries;
};

const Date kStart = test::at("2027-04-01T09:00:00Z");
const Date kEnd = test::at("2027-04-01T10:00:00Z");

class EventDetailCalendarContextTest : public ::testing::Test {
protected:
    std::shared_ptr<Calendar> addCalendar(const QString& googleID, const QString& name,
                                          const QString& account,
                                          const QString& role = QStringLiteral("owner")) {
        auto calendar = std::make_shared<Calendar>(Calendar::compoundID(googleID, account), googleID, name,
                                                   QStringLiteral("#3366CC"), true, false, role, 0, account);
        context->insert(calendar);
        return calendar;
    }

    std::shared_ptr<Event> addEvent(const QString& id, const QString& calendarID, Date start = kStart,
                                    Date end = kEnd) {
        auto event = std::make_shared<Event>(test::eventInit(id, calendarID, id, start, end));
        context->insert(event);
        return event;
    }

    void addBlockCopy(const QString& id, const QString& onCalendar, const QString& fromCalendar, Date start,
                      Date end) {
        addEvent(id, onCalendar, start, end)->setBlockedFromCalendarID(fromCalendar);
    }

    void addSharedCopy(const QString& id, const QString& onCalendar, const QString& googleEventID) {
        addEvent(id, onCalendar)->setGoogleEventID(googleEventID);
    }

    std::optional<EventDetailCalendarContext> read(const QString& eventID, const QString& calendarID,
                                                   const CancellationToken& cancellation = {}) {
        auto readerContext = store.container->makeContext();
        return readCalendarContext(eventID, calendarID, *readerContext, cancellation);
    }

    test::RenderStore store;
    std::unique_ptr<ModelContext> context = store.container->makeContext();
};

TEST_F(EventDetailCalendarContextTest, MissingEventGivesNothing) {
    addCalendar(QStringLiteral("A"), QStringLiteral("Work"), QStringLiteral("me@example.com"));
    context->save();
    EXPECT_EQ(read(QStringLiteral("gone"), QStringLiteral("A")), std::nullopt);
}

// Which calendar the event's facts come from: its own relationship when it
// names the calendar id, otherwise the only calendar with that Google id.
TEST_F(EventDetailCalendarContextTest, ResolvesTheEventsCalendar) {
    struct Case {
        const char* name;
        QStringList accounts;  // calendars of Google id "A", one per account, in this order
        int relationship;      // index into those calendars, -1 none, -2 a calendar "B"
        std::optional<QString> expectedName;
        std::optional<QString> expectedAccount;
        QString expectedRole;
    };
    const QString me = QStringLiteral("me@example.com");
    const QString other = QStringLiteral("other@example.com");
    const std::vector<Case> cases = {
        {"one calendar, no relationship",
         {me},
         -1,
         QStringLiteral("A at me@example.com"),
         me,
         QStringLiteral("owner")},
        {"two accounts, no relationship", {me, other}, -1, std::nullopt, std::nullopt, QString()},
        {"relationship to the second of two",
         {me, other},
         1,
         QStringLiteral("A at other@example.com"),
         other,
         QStringLiteral("reader")},
        {"relationship to another id, one match",
         {me},
         -2,
         QStringLiteral("A at me@example.com"),
         me,
         QStringLiteral("owner")},
        {"relationship to another id, two matches", {me, other}, -2, std::nullopt, std::nullopt, QString()},
        {"no calendar of the id", {}, -1, std::nullopt, std::nullopt, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        context->removeAll<Event>();
        context->removeAll<Calendar>();
        context->save();
        std::vector<std::shared_ptr<Calendar>> calendars;
        for (const QString& account : c.accounts)
            calendars.push_back(
                addCalendar(QStringLiteral("A"), QStringLiteral("A at ") + account, account,
                            account == me ? QStringLiteral("owner") : QStringLiteral("reader")));
        const auto b = addCalendar(QStringLiteral("B"), QStringLiteral("B"), me);
        auto event = addEvent(QStringLiteral("e"), QStringLiteral("A"));
        if (c.relationship >= 0) event->setCalendar(calendars[size_t(c.relationship)]);
        if (c.relationship == -2) event->setCalendar(b);
        context->save();

        const auto result = read(QStringLiteral("e"), QStringLiteral("A"));
        ASSERT_TRUE(result);
        EXPECT_EQ(result->name, c.expectedName);
        EXPECT_EQ(result->accountEmail, c.expectedAccount);
        EXPECT_EQ(result->accessRole, c.expectedRole);
    }
}

TEST_F(EventDetailCalendarContextTest, ListsBlockAndSharedCopiesByCalendarName) {
    addCalendar(QStringLiteral("A"), QStringLiteral("Work"), QStringLiteral("me@example.com"));
    addCalendar(QStringLiteral("B"), QStringLiteral("Home"), QStringLiteral("me@example.com"));
    addCalendar(QStringLiteral("S"), QStringLiteral("Shared first"), QStringLiteral("me@example.com"));
    addCalendar(QStringLiteral("S"), QStringLiteral("Shared second"), QStringLiteral("other@example.com"));
    addCalendar(QStringLiteral("T"), QStringLiteral("Team"), QStringLiteral("me@example.com"));
    addEvent(QStringLiteral("e"), QStringLiteral("A"))->setGoogleEventID(QStringLiteral("g"));

    const QString a = QStringLiteral("A");
    addBlockCopy(QStringLiteral("block-home-1"), QStringLiteral("B"), a, kStart, kEnd);
    addBlockCopy(QStringLiteral("block-early"), QStringLiteral("T"), a, kStart.addingSeconds(-1), kEnd);
    addBlockCopy(QStringLiteral("block-late-end"), QStringLiteral("T"), a, kStart, kEnd.addingSeconds(1));
    addBlockCopy(QStringLiteral("block-of-other"), QStringLiteral("T"), QStringLiteral("B"), kStart, kEnd);
    addBlockCopy(QStringLiteral("block-removed-calendar"), QStringLiteral("gone"), a, kStart, kEnd);
    addBlockCopy(QStringLiteral("block-shared"), QStringLiteral("S"), a, kStart, kEnd);
    addBlockCopy(QStringLiteral("block-home-2"), QStringLiteral("B"), a, kStart, kEnd);

    addSharedCopy(QStringLiteral("shared-team"), QStringLiteral("T"), QStringLiteral("g"));
    addSharedCopy(QStringLiteral("shared-own"), QStringLiteral("A"), QStringLiteral("g"));
    addSharedCopy(QStringLiteral("shared-removed"), QStringLiteral("gone"), QStringLiteral("g"));
    addSharedCopy(QStringLiteral("shared-s"), QStringLiteral("S"), QStringLiteral("g"));
    addSharedCopy(QStringLiteral("other-event"), QStringLiteral("B"), QStringLiteral("h"));
    context->save();

    const auto result = read(QStringLiteral("e"), a);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->blockedOnCalendars,
              (QStringList{QStringLiteral("Home"), QStringLiteral("Shared first"), QStringLiteral("Home")}));
    EXPECT_EQ(result->sharedOnCalendars,
              (QStringList{QStringLiteral("Team"), QStringLiteral("Shared first")}));
    EXPECT_EQ(result->name, QStringLiteral("Work"));
}

// The event, every calendar, the block copies and, only for an event with a
// Google id, the shared copies: one statement each.
TEST_F(EventDetailCalendarContextTest, ReadsWithOneStatementPerPart) {
    const auto work =
        addCalendar(QStringLiteral("A"), QStringLiteral("Work"), QStringLiteral("me@example.com"));
    addCalendar(QStringLiteral("B"), QStringLiteral("Home"), QStringLiteral("me@example.com"));
    // Following the relationship reads no more.
    addEvent(QStringLiteral("sent"), QStringLiteral("A"))->setCalendar(work);
    addEvent(QStringLiteral("local"), QStringLiteral("A"))->setGoogleEventID(QString());
    addBlockCopy(QStringLiteral("b1"), QStringLiteral("B"), QStringLiteral("A"), kStart, kEnd);
    addBlockCopy(QStringLiteral("b2"), QStringLiteral("B"), QStringLiteral("A"), kStart, kEnd);
    addSharedCopy(QStringLiteral("s1"), QStringLiteral("B"), QStringLiteral("sent"));
    addSharedCopy(QStringLiteral("s2"), QStringLiteral("B"), QStringLiteral(""));
    context->save();

    struct Case {
        const char* eventID;
        qsizetype statements;
        QStringList shared;
    };
    for (const Case& c : {Case{"sent", 4, {QStringLiteral("Home")}}, Case{"local", 3, {}}}) {
        SCOPED_TRACE(c.eventID);
        const QueryRecorder recorder;
        const auto result = read(QString::fromLatin1(c.eventID), QStringLiteral("A"));
        ASSERT_TRUE(result);
        EXPECT_EQ(result->name, QStringLiteral("Work"));
        EXPECT_EQ(result->blockedOnCalendars, (QStringList{QStringLiteral("Home"), QStringLiteral("Home")}));
        EXPECT_EQ(result->sharedOnCalendars, c.shared);
        EXPECT_EQ(recorder.queries().size(), c.statements)
            << recorder.queries().join(QLatin1Char('\n')).toStdString();
    }
}

// Cancelled before the first read, before the block copies and before the
// shared copies: the read stops there with CancelledError.
TEST_F(EventDetailCalendarContextTest, CancellationStopsAtEachCheck) {
    addCalendar(QStringLiteral("A"), QStringLiteral("Work"), QStringLiteral("me@example.com"));
    addEvent(QStringLiteral("e"), QStringLiteral("A"));
    context->save();
    for (const int cancelAfter : {0, 2, 3}) {
        SCOPED_TRACE(cancelAfter);
        const CancellationToken token = CancellationToken::create();
        if (cancelAfter == 0) token.cancel();
        const QueryRecorder recorder([&](int count) {
            if (count == cancelAfter) token.cancel();
        });
        EXPECT_THROW(read(QStringLiteral("e"), QStringLiteral("A"), token), CancelledError);
        EXPECT_EQ(recorder.queries().size(), cancelAfter);
    }
}

TEST_F(EventDetailCalendarContextTest, FetchesOnAWorkerWithAContextOfItsOwn) {
    addCalendar(QStringLiteral("A"), QStringLiteral("Work"), QStringLiteral("me@example.com"));
    addCalendar(QStringLiteral("B"), QStringLiteral("Home"), QStringLiteral("me@example.com"));
    addEvent(QStringLiteral("e"), QStringLiteral("A"));
    addBlockCopy(QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("A"), kStart, kEnd);
    addSharedCopy(QStringLiteral("s"), QStringLiteral("B"), QStringLiteral("e"));
    context->save();

    const auto expected = read(QStringLiteral("e"), QStringLiteral("A"));
    ASSERT_TRUE(expected);
    EXPECT_EQ(test::run(fetchCalendarContext(store.container, QStringLiteral("e"), QStringLiteral("A"))),
              expected);
    EXPECT_EQ(test::run(fetchCalendarContext(store.container, QStringLiteral("gone"), QStringLiteral("A"))),
              std::nullopt);

    const CancellationToken cancelled = CancellationToken::create();
    cancelled.cancel();
    EXPECT_THROW(
        test::run(fetchCalendarContext(store.container, QStringLiteral("e"), QStringLiteral("A"), cancelled)),
        CancelledError);

    // Cancelled while the worker reads: it stops at its next check. The wait
    // ends at the cancel, so a whole fetch after it on the same serial worker
    // shows where the cancelled read stopped.
    qsizetype wholeFetch = 0;
    {
        const QueryRecorder whole;
        ASSERT_TRUE(
            test::run(fetchCalendarContext(store.container, QStringLiteral("e"), QStringLiteral("A"))));
        wholeFetch = whole.queries().size();
    }
    const CancellationToken midway = CancellationToken::create();
    const QueryRecorder recorder([&](int count) {
        if (count == 1) midway.cancel();
    });
    EXPECT_THROW(
        test::run(fetchCalendarContext(store.container, QStringLiteral("e"), QStringLiteral("A"), midway)),
        CancelledError);
    ASSERT_TRUE(test::run(fetchCalendarContext(store.container, QStringLiteral("e"), QStringLiteral("A"))));
    EXPECT_EQ(recorder.queries().size(), 2 + wholeFetch);
}

struct FetchOutcome {
    bool cancelled = false;
    int resumptions = 0;
};

QCoro::Task<void> awaitFetch(std::shared_ptr<ModelContainer> container, CancellationToken cancellation,
                             std::shared_ptr<FetchOutcome> outcome) {
    try {
        auto fetching = fetchCalendarContext(container, QStringLiteral("e"), QStringLiteral("A"),
                                             std::move(cancellation));
        co_await std::move(fetching);
    } catch (const CancelledError&) {
        outcome->cancelled = true;
    }
    ++outcome->resumptions;
}

// A card that goes away (also once the event loop has ended, as at quit)
// cancels its fetch: the wait must end right there, not when an event loop
// delivers the worker's result, or the card's caller keeps the store.
TEST_F(EventDetailCalendarContextTest, ACancelledFetchEndsAtOnceWithoutTheEventLoop) {
    addCalendar(QStringLiteral("A"), QStringLiteral("Work"), QStringLiteral("me@example.com"));
    addEvent(QStringLiteral("e"), QStringLiteral("A"));
    context->save();

    std::mutex mutex;
    std::condition_variable changed;
    bool reading = false;
    bool released = false;
    const QueryRecorder recorder([&](int count) {
        if (count != 1) return;
        std::unique_lock lock(mutex);
        reading = true;
        changed.notify_all();
        changed.wait(lock, [&] { return released; });
    });
    const CancellationToken token = CancellationToken::create();
    auto outcome = std::make_shared<FetchOutcome>();
    awaitFetch(store.container, token, outcome);
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return reading; });
    }
    token.cancel();
    EXPECT_EQ(outcome->resumptions, 1);
    EXPECT_TRUE(outcome->cancelled);
    {
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }
    // A second fetch on the same serial worker ends after the first; the
    // first's result, posted by then, finds nothing to resume.
    EXPECT_TRUE(test::run(fetchCalendarContext(store.container, QStringLiteral("e"), QStringLiteral("A"))));
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(outcome->resumptions, 1);
}

}  // namespace
}  // namespace orvu
