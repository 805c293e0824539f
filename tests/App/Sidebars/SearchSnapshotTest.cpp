/*
 * Checks how search records are read from an event store into a snapshot ordered by start, latest
 * first. A test saves events through a context, calls CalendarSearchEvent::loadSnapshot() with a
 * serial queue, the container and a fixed now, and waits for the result with test::run(), which
 * also passes on what the load throws. Blocking or draining the queue lets a test decide whether
 * the read happens before or after another step, such as a cancellation. The later tests compare
 * the records with the stored events and a reload with the snapshot it replaces.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QtCore/QFile>
#include <future>

#include "App/ViewData/CalendarRenderTestSupport.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuPersistence/PersistenceError.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Sidebars/Search/CalendarSearchEvent.h"

namespace orvu {
namespace {

const Date kNow = test::at("2027-03-16T08:30:00Z");
constexpr double kYear = CalendarSearchEvent::kWindowSeconds;

// Changes the store file over a connection of its own, beside the container that has it open; the
// busy timeout makes it wait up to five seconds for a lock instead of failing at once. The message
// from sqlite3_exec is allocated by SQLite and has to be freed with sqlite3_free, which accepts
// null.
void execute(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    sqlite3_busy_timeout(db, 5000);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

QStringList idsOf(const std::vector<CalendarSearchEvent>& events) {
    QStringList ids;
    for (const auto& event : events) ids.append(event.eventID);
    return ids;
}

class SearchSnapshotTest : public ::testing::Test {
protected:
    test::InMemoryStandardDefaults defaults;
    // The order of these members matters: the path is made from the directory and the container
    // from the path. Destruction runs backwards, so the fixture lets go of the container before
    // the directory is deleted.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("search.store"));
    std::shared_ptr<ModelContainer> container = ModelContainer::open(
        StoreConfiguration::file(path), OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
    std::shared_ptr<SerialQueue> reader = std::make_shared<SerialQueue>(QStringLiteral("search.reader"));

    // The id doubles as the title. The event is saved at once because loadSnapshot() is given the
    // container, not this context with its pending changes.
    void insert(const QString& id, Date start, Date end) {
        auto context = container->makeContext();
        context->insert(std::make_shared<Event>(test::eventInit(id, QStringLiteral("A"), id, start, end)));
        context->save();
    }

    // Holds the reader's worker until the returned promise is set.
    std::promise<void> blockReader() {
        std::promise<void> gate;
        // A shared future can be copied along with the closure. wait() also returns when the
        // promise is destroyed without a value, so a test that stops early does not leave the
        // worker blocked.
        reader->post([opened = gate.get_future().share()] { opened.wait(); });
        return gate;
    }
};

// Both ends of the window belong to it: a start exactly one kYear away is in, one second more is
// out. Only the start counts, so "stillRunning", begun 366 days ago, is left out although it ends
// an hour from now.
TEST_F(SearchSnapshotTest, TheSnapshotHoldsTheStartsOfAYearEitherSideLatestFirst) {
    insert("lastIn", kNow.addingSeconds(kYear), kNow.addingSeconds(kYear + 3600));
    insert("secondTooLate", kNow.addingSeconds(kYear + 1), kNow.addingSeconds(kYear + 3600));
    insert("firstIn", kNow.addingSeconds(-kYear), kNow.addingSeconds(-kYear + 3600));
    insert("stillRunning", kNow.addingSeconds(-366 * 86400.0), kNow.addingSeconds(3600));
    insert("today", kNow, kNow.addingSeconds(1800));
    const auto events = test::run(CalendarSearchEvent::loadSnapshot(reader, container, kNow));
    EXPECT_EQ(idsOf(events), (QStringList{"lastIn", "today", "firstIn"}));
    EXPECT_EQ(events[1].foldedTitle, QStringLiteral("today"));
}

TEST_F(SearchSnapshotTest, BatchesFoldedApartKeepTheLatestFirstOrder) {
    // Two full batches and 17 events more, so the result has to be joined from several pieces, the
    // last of another size.
    const int count = int(CalendarSearchEvent::kFoldBatch) * 2 + 17;
    {
        auto context = container->makeContext();
        for (int i = 0; i < count; ++i) {
            const Date start = kNow.addingSeconds(60.0 * i);
            context->insert(std::make_shared<Event>(
                test::eventInit(QStringLiteral("e%1").arg(i), QStringLiteral("A"),
                                QStringLiteral("Ł%1").arg(i), start, start.addingSeconds(60))));
        }
        context->save();
    }
    // Starts rise by a minute with i, so latest first means that position 0 holds number count -
    // 1. Checking the id and the folded title together catches both a batch in the wrong place and
    // a text given to the wrong event; the title also shows that "Ł" folds to "l".
    const auto events = test::run(CalendarSearchEvent::loadSnapshot(reader, container, kNow));
    ASSERT_EQ(int(events.size()), count);
    for (int i = 0; i < count; ++i) {
        const auto& event = events[size_t(i)];
        EXPECT_EQ(event.eventID, QStringLiteral("e%1").arg(count - 1 - i));
        EXPECT_EQ(event.foldedTitle, QStringLiteral("l%1").arg(count - 1 - i));
    }
}

TEST_F(SearchSnapshotTest, TheStoreIsReadOnTheReaderAndNotOnTheCallersThread) {
    insert("today", kNow, kNow.addingSeconds(1800));
    // The gate has to be in the queue before the load, so that the read waits behind it.
    std::promise<void> gate = blockReader();
    auto load = CalendarSearchEvent::loadSnapshot(reader, container, kNow);
    // Had the read run here, the load would be over before the worker is free.
    EXPECT_FALSE(load.isReady());
    // Has to come before test::run(), which would otherwise wait for a read that cannot start.
    gate.set_value();
    EXPECT_EQ(idsOf(test::run(std::move(load))), QStringList{"today"});
}

TEST_F(SearchSnapshotTest, ACancelledLoadNeverDeliversItsEvents) {
    insert("today", kNow, kNow.addingSeconds(1800));
    {
        // Superseded while it waits for the worker.
        std::promise<void> gate = blockReader();
        const auto first = CancellationToken::create();
        auto superseded = CalendarSearchEvent::loadSnapshot(reader, container, kNow, first);
        // Cancelled while the gate still holds the worker, so this load is stopped before its
        // read. The next one has a token of its own and has to deliver regardless.
        first.cancel();
        auto latest = CalendarSearchEvent::loadSnapshot(reader, container, kNow, CancellationToken::create());
        gate.set_value();
        EXPECT_THROW(test::run(std::move(superseded)), CancelledError);
        EXPECT_EQ(idsOf(test::run(std::move(latest))), QStringList{"today"});
    }
    {
        // Superseded after the worker read the store, before the result arrived.
        const auto token = CancellationToken::create();
        auto load = CalendarSearchEvent::loadSnapshot(reader, container, kNow, token);
        // Waits until the worker has finished the read, so the cancellation falls between a
        // completed read and its delivery. The events exist by then and still must not reach the
        // caller.
        reader->drain();
        token.cancel();
        EXPECT_THROW(test::run(std::move(load)), CancelledError);
    }
    // A token cancelled before the call has to end the load in the same way, with the error and
    // not with an empty list.
    const auto cancelled = CancellationToken::create();
    cancelled.cancel();
    EXPECT_THROW(test::run(CalendarSearchEvent::loadSnapshot(reader, container, kNow, cancelled)),
                 CancelledError);
}

// Events that use every field a search record is made of, in a store file
// and in a store in memory: the records the snapshot reads are those made
// from the events as a context fetches them.
TEST_F(SearchSnapshotTest, TheRecordsReadAreThoseOfTheStoredEvents) {
    const auto fill = [](ModelContainer& store) {
        auto context = store.makeContext();
        // init changes the values an event is built from, after calls setters on the finished
        // event. Each event gets its own hour, so the order by start has no ties and records can
        // be compared by position.
        const auto add = [&](const QString& id, double hours, const std::function<void(Event::Init&)>& init,
                             const std::function<void(Event&)>& after = {}) {
            const Date start = kNow.addingSeconds(hours * 3600);
            Event::Init values =
                test::eventInit(id, QStringLiteral("A"), id, start, start.addingSeconds(1800));
            init(values);
            auto event = std::make_shared<Event>(values);
            if (after) after(*event);
            context->insert(event);
        };
        add("plain", 1, [](Event::Init& e) {
            e.location = QStringLiteral("  Room Ł ");
            e.eventDescription = QStringLiteral("<p>Bring the <b>Café</b> notes</p>");
        });
        add("allDayFocus", 2, [](Event::Init& e) {
            e.title = QString();
            e.isAllDay = true;
            e.timeZone = QStringLiteral("Europe/Warsaw");
            e.colorID = QStringLiteral("5");
            e.eventType = QStringLiteral("focusTime");
            e.recurringEventID = QStringLiteral("series");
        });
        add("office", 3, [](Event::Init& e) {
            e.eventType = QStringLiteral("workingLocation");
            e.workingLocationType = QStringLiteral("officeLocation");
            e.workingLocationOfficeLabel = QStringLiteral("HQ");
        });
        add(
            "meeting", 4, [](Event::Init&) {},
            [](Event& e) {
                e.setConferenceLink(QStringLiteral("  https://meet.example/x "));
                e.setRecurrenceLines(QStringList{QStringLiteral("RRULE:FREQ=WEEKLY")});
                e.setAttendees({EventAttendee(QStringLiteral("ada@example.com"), std::nullopt,
                                              QStringLiteral("Ada"), QStringLiteral("accepted"), true,
                                              std::nullopt, std::nullopt, std::nullopt)});
            });
        // The emoji takes two UTF-16 units and four UTF-8 bytes. With limit - 1 letters before it,
        // the limit would fall inside it, so the folded head has to end at limit - 1.
        add("longNotes", 5, [](Event::Init& e) {
            e.eventDescription = QString(CalendarSearchEvent::kNotesFoldLimit - 1, u'x') +
                                 QStringLiteral("\U0001F44D end of the head and far beyond it");
        });
        context->save();
    };
    const std::shared_ptr<ModelContainer> stores[] = {
        container, ModelContainer::open(StoreConfiguration::memory(), OrvuSchemaV8::schema(),
                                        OrvuMigrationPlan::plan())};
    for (const auto& store : stores) {
        SCOPED_TRACE(store->configuration().inMemory ? "in memory" : "in a file");
        fill(*store);
        const auto events = test::run(CalendarSearchEvent::loadSnapshot(reader, store, kNow));
        auto context = store->makeContext();
        FetchDescriptor latestFirst;
        // The same order as the snapshot's, so that index i means the same event in both lists.
        latestFirst.sortBy = {SortDescriptor::reverse(QStringLiteral("startDate"))};
        const auto stored = context->fetch<Event>(latestFirst);
        ASSERT_EQ(events.size(), stored.size());
        for (size_t i = 0; i < events.size(); ++i)
            EXPECT_EQ(events[i], CalendarSearchEvent::make(*stored[i])) << i;
        // "plain" has the earliest start and so comes last. Its location keeps the blanks around
        // it; only folded texts may differ from what was stored.
        EXPECT_EQ(events.back().location, QStringLiteral("  Room Ł "));
        // The head stops before a character it would split.
        EXPECT_EQ(events.front().foldedNotes.size(), CalendarSearchEvent::kNotesFoldLimit - 1);
    }
}

// A reload lent the snapshot it replaces reads what a first load reads: the
// events whose description or title changed, was added or went are folded
// anew, the others share the earlier snapshot's folded texts.
TEST_F(SearchSnapshotTest, AReloadSharesTheUnchangedTextsOfTheSnapshotItReplaces) {
    {
        auto context = container->makeContext();
        for (const char* id : {"same", "notes", "title", "dropped"}) {
            Event::Init init = test::eventInit(id, QStringLiteral("A"), QStringLiteral("Review %1").arg(id),
                                               kNow, kNow.addingSeconds(1800));
            init.eventDescription = QStringLiteral("<p>Agenda of %1</p>").arg(id);
            init.location = QStringLiteral("Room 1");
            context->insert(std::make_shared<Event>(init));
        }
        context->save();
    }
    const auto earlier = std::make_shared<const std::vector<CalendarSearchEvent>>(
        test::run(CalendarSearchEvent::loadSnapshot(reader, container, kNow)));
    {
        auto context = container->makeContext();
        // "same" stays untouched, while the others each have one text changed or removed, so every
        // text can be checked for reuse on its own.
        for (const auto& event : context->fetch<Event>()) {
            if (event->id() == QLatin1String("notes"))
                event->setEventDescription(QStringLiteral("<p>Café</p>"));
            if (event->id() == QLatin1String("title")) event->setTitle(QStringLiteral("Planning"));
            if (event->id() == QLatin1String("dropped")) event->setEventDescription(std::nullopt);
        }
        context->save();
    }
    const auto reloaded = test::run(CalendarSearchEvent::loadSnapshot(reader, container, kNow, {}, earlier));
    // The lent snapshot may only save work, never change the answer: the same load without it has
    // to give equal records.
    EXPECT_EQ(reloaded, test::run(CalendarSearchEvent::loadSnapshot(reader, container, kNow)));
    // Looks up by id because all four events start at the same time. The id has to exist, as the
    // end iterator is not checked for; the returned copy still shares its text buffers with the
    // original.
    const auto byID = [](const std::vector<CalendarSearchEvent>& events, const char* id) {
        return *std::find_if(events.begin(), events.end(),
                             [&](const CalendarSearchEvent& e) { return e.eventID == QLatin1String(id); });
    };
    // Qt strings and byte arrays share one buffer between copies until one is written to, so equal
    // data pointers prove reuse where equal contents would not. constData() never detaches.
    const auto shares = [](const auto& a, const auto& b) { return a.constData() == b.constData(); };
    const CalendarSearchEvent same = byID(reloaded, "same");
    EXPECT_TRUE(shares(same.foldedNotes, byID(*earlier, "same").foldedNotes));
    EXPECT_TRUE(shares(same.foldedTitle, byID(*earlier, "same").foldedTitle));
    EXPECT_TRUE(shares(*same.location, *byID(*earlier, "same").location));
    // Each tag becomes a blank and "é" folds to "e", so "<p>Café</p>" gives " cafe ". The title
    // was not changed and keeps its old buffer.
    EXPECT_EQ(byID(reloaded, "notes").foldedNotes, QByteArray(" cafe "));
    EXPECT_TRUE(shares(byID(reloaded, "notes").foldedTitle, byID(*earlier, "notes").foldedTitle));
    EXPECT_EQ(byID(reloaded, "title").foldedTitle, QStringLiteral("planning"));
    EXPECT_TRUE(shares(byID(reloaded, "title").foldedNotes, byID(*earlier, "title").foldedNotes));
    EXPECT_TRUE(byID(reloaded, "dropped").foldedNotes.isEmpty());
}

TEST_F(SearchSnapshotTest, AStoreErrorReachesTheCallerUnchanged) {
    insert("today", kNow, kNow.addingSeconds(1800));
    // With the table renamed behind the container's back the read fails, and the error has to come
    // through the queue with its type intact.
    execute(path, "ALTER TABLE \"Event\" RENAME TO \"EventAside\"");
    EXPECT_THROW(test::run(CalendarSearchEvent::loadSnapshot(reader, container, kNow)), PersistenceError);
}

}  // namespace
}  // namespace orvu
