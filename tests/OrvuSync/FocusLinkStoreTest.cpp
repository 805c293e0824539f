/*
 * Runs FocusLinkStore against an SQLite store and checks both halves of its work: keeping the rows
 * that link events to tasks, and reading them back, joined with events and calendars, as task
 * blocks, snapshots or events. The fixture's helpers insert rows without saving, so tests save
 * before they check hasChanges, read through a second context or touch the file directly. Times
 * are hours relative to nine o'clock, and the block queries also take the set of connected
 * accounts, which limits whose calendars count.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QtCore/QTemporaryDir>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/GoogleWire/GoogleEvent.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuPersistence/PersistenceError.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/FocusBlockLinkDraft.h"
#include "OrvuSync/FocusLinkStore.h"
#include "SyncStoreTest.h"

namespace orvu {
namespace {

using P = Predicate;

const Date kNine = Date::fromUnixSeconds(1'772'355'600);  // a morning, 09:00
const Date kCreated = kNine.addingSeconds(-86'400);
const Date kLater = kNine.addingSeconds(3600);
const QString kMe = "me@example.com";
const QSet<QString> kConnected{kMe};

// Takes fractions and negative hours: at(-0.5) is 08:30 and at(4.1) is 13:06.
Date at(double hoursAfterNine) {
    return kNine.addingSeconds(hoursAfterNine * 3600);
}

// With nullopt the event has no extended properties at all. That differs from properties present
// without a private map, a case the link test builds by hand.
GoogleEvent googleEventWith(const std::optional<QMap<QString, QString>>& privateProperties) {
    GoogleEvent event;
    event.id = "e1";
    if (privateProperties) event.extendedProperties = GoogleExtendedProperties{privateProperties};
    return event;
}

class FocusLinkStoreTest : public test::SyncStoreTest {
protected:
    FocusLinkStoreTest() : SyncStoreTest("focus.store") {}

    // The record id joins Google id and account, so two accounts can both hold a calendar
    // "shared". The name carries both as well, which lets a test tell from a block's calendar name
    // which record was chosen.
    std::shared_ptr<Calendar> calendar(const QString& googleID = "work", const QString& account = kMe,
                                       bool visible = true) {
        auto c = std::make_shared<Calendar>(Calendar::compoundID(googleID, account), googleID,
                                            "Cal " + googleID + " " + account, "#123456", visible, false,
                                            "owner", 0, account);
        context().insert(c);
        return c;
    }

    // A timed event from `from` to `to` hours after nine; with a calendar record
    // as its relation, or none (as the sync engine stores rows).
    std::shared_ptr<Event> event(const QString& id, double from, double to,
                                 const std::shared_ptr<Calendar>& owner, bool focusTime = false,
                                 const QString& calendarID = "work") {
        // The calendar id is not taken from the owner: for a calendar other than "work" a test has
        // to pass both, or the relation and the id disagree.
        Event::Init init;
        init.id = id;
        init.calendarID = calendarID;
        init.title = "Block " + id;
        init.startDate = at(from);
        init.endDate = at(to);
        if (focusTime) init.eventType = QString("focusTime");
        auto e = std::make_shared<Event>(init);
        context().insert(e);
        if (owner) e->setCalendar(owner);
        return e;
    }

    // A second call for the same event adds a duplicate row, which several tests rely on. The
    // link's calendar id is "work" even for events of other calendars, and the row is dated
    // kCreated, so a later date would show up as a change.
    std::shared_ptr<FocusLink> link(const QString& eventID,
                                    const std::optional<QString>& task = QString("t1"),
                                    const std::optional<QString>& list = QString("l1"),
                                    const QString& account = kMe, const QString& kind = "focus") {
        auto l = std::make_shared<FocusLink>(eventID, account, "work", kind, task, list, kCreated);
        context().insert(l);
        return l;
    }

    // Reads the rows directly rather than through FocusLinkStore::link, which returns a single
    // link and would hide duplicates. Unsaved inserts and deletions count too.
    std::vector<std::shared_ptr<FocusLink>> linksOf(const QString& eventID) {
        return context().fetch<FocusLink>({.predicate = P::field("eventID") == eventID});
    }

    static QStringList ids(const std::vector<TaskFocusBlock>& blocks) {
        QStringList out;
        for (const auto& b : blocks) out << b.eventID;
        return out;
    }
    static QStringList ids(const std::vector<FocusBlockSnapshot>& snapshots) {
        QStringList out;
        for (const auto& s : snapshots) out << s.eventID;
        return out;
    }
    static QStringList ids(const std::vector<std::shared_ptr<Event>>& events) {
        QStringList out;
        for (const auto& e : events) out << e->id();
        return out;
    }

    // Renames a table behind the runtime's back, so that its reads fail.
    void renameTable(const char* table) {
        // A second connection to the store file sees saved rows only, so callers save first. After
        // renaming "FocusLink" to "FocusLinkGone", statements of the context that name the old
        // table fail. A failed ASSERT here ends this helper, not the test that called it.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(storePath().toUtf8().constData(), &db), SQLITE_OK);
        const QByteArray sql = QByteArray("ALTER TABLE ") + table + " RENAME TO " + table + "Gone";
        char* error = nullptr;
        // On success error stays null; the message is streamed only when the check fails, and
        // sqlite3_free accepts null.
        EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error), SQLITE_OK) << error;
        sqlite3_free(error);
        sqlite3_close(db);
    }
};

TEST(FocusBlockLinkDraft, KeepsBothTaskIdsOrNeither) {
    struct Case {
        std::optional<QString> task, list;
        bool kept;
    };
    // An empty string counts as missing, and one missing id drops the other as well: "t1" with an
    // empty list id gives neither. A single space is not empty and is kept untrimmed.
    const Case cases[] = {
        {QString("t1"), QString("l1"), true}, {QString("t1"), QString(""), false},
        {QString("t1"), std::nullopt, false}, {QString(""), QString("l1"), false},
        {std::nullopt, QString("l1"), false}, {QString(" "), QString(" "), true},
    };
    for (const Case& c : cases) {
        const FocusBlockLinkDraft draft(c.task, c.list);
        EXPECT_EQ(draft.taskGoogleID(), c.kept ? c.task : std::nullopt);
        EXPECT_EQ(draft.taskListGoogleID(), c.kept ? c.list : std::nullopt);
    }
}

TEST(FocusBlockValues, TaskItemIdComesFromTheTaskListAndAccount) {
    const TaskFocusBlock block{
        .eventID = "e", .accountEmail = kMe, .taskGoogleID = "t1", .taskListGoogleID = "l1"};
    EXPECT_EQ(block.taskItemID(), TaskItem::makeID("t1", "l1", kMe));
    // A snapshot may have no task, so its item id is optional: once the list id is gone there is
    // none, even though the task id is still set.
    FocusBlockSnapshot snapshot{.eventID = "e",
                                .accountEmail = kMe,
                                .taskGoogleID = QString("t1"),
                                .taskListGoogleID = QString("l1")};
    EXPECT_EQ(snapshot.taskItemID(), TaskItem::makeID("t1", "l1", kMe));
    snapshot.taskListGoogleID.reset();
    EXPECT_EQ(snapshot.taskItemID(), std::nullopt);
}

// The characters % and _ are wildcards in an SQL LIKE pattern. Read as a pattern, "work__a%" would
// match all three ids; as a plain value it matches only the first. "work__a" is a mere prefix of
// them and finds nothing.
TEST_F(FocusLinkStoreTest, LinkLookupsMatchTheWholeIdOnly) {
    link("work__a%");
    link("work__abc");
    link("work__a_c");
    context().save();
    EXPECT_EQ(FocusLinkStore::link("work__a%", context())->eventID(), "work__a%");
    EXPECT_EQ(FocusLinkStore::link("work__a", context()), nullptr);
    FocusLinkStore::deleteLinks("work__a%", context());
    // The quote and the words after it are part of the id looked for. No link has that id, so
    // nothing more goes and two of the three rows remain.
    FocusLinkStore::deleteLinks("work__a_c' OR 1=1 --", context());
    context().save();
    EXPECT_EQ(context().fetchCount<FocusLink>(), 2);
    EXPECT_EQ(FocusLinkStore::link("work__a%", context()), nullptr);
}

TEST_F(FocusLinkStoreTest, FetchedEventKeepsItsLinkOnlyWhileItsKindIsExactlyFocus) {
    using Props = std::optional<QMap<QString, QString>>;
    struct Case {
        const char* name;
        Props properties;
        bool linked;
    };
    // Task tags without a kind make no link, and "Focus" differs from "focus" in case, so both
    // remove the stale row.
    const Case cases[] = {
        {"no extended properties", std::nullopt, false},
        {"kind Focus", Props({{"orvuKind", "Focus"}}), false},
        {"no kind", Props({{"orvuTaskID", "t1"}}), false},
        {"kind focus", Props({{"orvuKind", "focus"}, {"orvuTaskID", "t1"}, {"orvuTaskListID", "l1"}}), true},
    };
    for (const Case& c : cases) {
        // Every case starts from one stale link with old ids, so the unlinked cases prove a
        // deletion and the linked one a rewrite. The linked case removes its row at the end, so
        // the check after the loop does not start with a leftover.
        link("work__e1", QString("old"), QString("old-list"));
        context().save();
        FocusLinkStore::syncLink(googleEventWith(c.properties), "work__e1", "work", kMe, kLater, context());
        context().save();
        const auto links = linksOf("work__e1");
        ASSERT_EQ(links.size(), c.linked ? 1u : 0u) << c.name;
        if (c.linked) {
            EXPECT_EQ(links[0]->taskGoogleID(), "t1");
            EXPECT_EQ(links[0]->taskListGoogleID(), "l1");
            FocusLinkStore::deleteLinks("work__e1", context());
            context().save();
        }
    }
    // Extended properties that exist but hold no private map count as untagged. Nothing is saved
    // here: the link is still a pending insert when syncLink removes it.
    GoogleEvent noPrivateMap = googleEventWith(std::nullopt);
    noPrivateMap.extendedProperties = GoogleExtendedProperties{};
    link("work__e1");
    FocusLinkStore::syncLink(noPrivateMap, "work__e1", "work", kMe, kLater, context());
    EXPECT_TRUE(linksOf("work__e1").empty());
}

TEST_F(FocusLinkStoreTest, EmptyTaskListIdIsAbsentSoOnlyTheSnapshotShowsTheBlock) {
    event("work__e1", 0, 1, calendar());
    const QMap<QString, QString> tags{{"orvuKind", "focus"}, {"orvuTaskID", "t1"}, {"orvuTaskListID", ""}};
    FocusLinkStore::syncLink(googleEventWith(tags), "work__e1", "work", kMe, kLater, context());
    context().save();

    // A new context on the same container reads what was saved, not the objects the first context
    // still holds.
    ModelContext reader(m_container);
    const auto stored = reader.fetch<FocusLink>();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->eventID(), "work__e1");
    EXPECT_EQ(stored[0]->accountEmail(), kMe);
    EXPECT_EQ(stored[0]->calendarID(), "work");
    EXPECT_EQ(stored[0]->kind(), "focus");
    EXPECT_EQ(stored[0]->taskGoogleID(), "t1");
    EXPECT_EQ(stored[0]->taskListGoogleID(), std::nullopt);
    EXPECT_EQ(stored[0]->updatedAt(), kLater);

    // A task block needs both ids, so the link with its task id alone yields none, even when asked
    // for by that very task.
    EXPECT_TRUE(
        FocusLinkStore::taskFocusBlocks("t1", std::nullopt, std::nullopt, kConnected, reader).empty());
    const auto snapshots = FocusLinkStore::focusBlockSnapshots({at(-1), at(2)}, kConnected, reader);
    ASSERT_EQ(snapshots.size(), 1u);
    // The expected snapshot has no task id although the row stores "t1": half a pair is shown as
    // no task. The block itself stays visible because the link's kind is still "focus".
    EXPECT_EQ(snapshots[0], (FocusBlockSnapshot{.eventID = "work__e1",
                                                .accountEmail = kMe,
                                                .title = "Block work__e1",
                                                .start = at(0),
                                                .end = at(1)}));
}

TEST_F(FocusLinkStoreTest, UpsertLeavesTheFirstOfDuplicateLinksWithTheGivenValues) {
    // The first row differs from the wanted values in account, calendar, kind and both ids, so the
    // checks below prove that each of them is overwritten. Its kind "task" also shows that the
    // lookup does not filter by kind.
    auto first = link("work__e1", QString("t-old"), QString("l-old"), "old@example.com");
    link("work__e1", QString("t2"));
    link("work__e1", QString("t3"));
    first->setKind("task");
    context().save();

    // Only the list id is given, and it is stored as it is: the rule that keeps both ids or
    // neither belongs to the draft and the reads, not to upsertLink.
    FocusLinkStore::upsertLink("work__e1", kMe, "home", std::nullopt, QString("l1"), kLater, context());
    context().save();
    const auto links = linksOf("work__e1");
    ASSERT_EQ(links.size(), 1u);
    // Pointer equality: the surviving row is the very object inserted first, not a replacement
    // with equal values.
    EXPECT_EQ(links[0], first);
    EXPECT_EQ(first->accountEmail(), kMe);
    EXPECT_EQ(first->calendarID(), "home");
    EXPECT_EQ(first->kind(), "focus");
    EXPECT_EQ(first->taskGoogleID(), std::nullopt);
    EXPECT_EQ(first->taskListGoogleID(), "l1");
    // Although kLater was passed and other fields changed, an existing row keeps its date. The
    // date passed in is used for a new row, as "work__new" shows below.
    EXPECT_EQ(first->updatedAt(), kCreated);

    FocusLinkStore::upsertLink("work__e1", kMe, "home", std::nullopt, QString("l1"), kLater, context());
    EXPECT_FALSE(context().hasChanges()) << "unchanged values are not written";

    FocusLinkStore::upsertLink("work__new", kMe, "work", QString("t9"), QString("l9"), kLater, context());
    const auto created = FocusLinkStore::link("work__new", context());
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->updatedAt(), kLater);
    EXPECT_EQ(created->taskGoogleID(), "t9");
}

// Deriving from tags cleans up duplicates as an upsert does: of rows a, b and c the first stays
// and takes "t1" from the tags, and the other two are deleted.
TEST_F(FocusLinkStoreTest, DerivationCollapsesDuplicateLinksToTheFirst) {
    auto first = link("work__e1", QString("a"));
    link("work__e1", QString("b"));
    link("work__e1", QString("c"));
    context().save();
    const QMap<QString, QString> tags{{"orvuKind", "focus"}, {"orvuTaskID", "t1"}, {"orvuTaskListID", "l1"}};
    FocusLinkStore::syncLink(googleEventWith(tags), "work__e1", "work", kMe, kLater, context());
    context().save();
    const auto links = linksOf("work__e1");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0], first);
    EXPECT_EQ(first->taskGoogleID(), "t1");
}

TEST_F(FocusLinkStoreTest, MovedLinksFollowTheNewIdWithoutDuplicating) {
    // From an id to itself, or from an id without links: nothing changes.
    link("orvu-temp-1", QString("t1"));
    context().save();
    // With equal ids the old link is also the link found under the new id. Handled like any other
    // move it would count as already present and be deleted, so this case has to leave the row
    // alone.
    FocusLinkStore::moveLinks("orvu-temp-1", "orvu-temp-1", context());
    FocusLinkStore::moveLinks("orvu-temp-none", "work__e9", context());
    EXPECT_FALSE(context().hasChanges());

    // The first link takes the new id; the others go.
    link("orvu-temp-1", QString("t2"));
    context().save();
    FocusLinkStore::moveLinks("orvu-temp-1", "work__e1", context());
    context().save();
    EXPECT_TRUE(linksOf("orvu-temp-1").empty());
    auto moved = linksOf("work__e1");
    ASSERT_EQ(moved.size(), 1u);
    // "t1" was inserted before "t2", so its row is the one that moves.
    EXPECT_EQ(moved[0]->taskGoogleID(), "t1");

    // The new id already has a link: the old ones are deleted, not added.
    link("orvu-temp-2", QString("t3"));
    context().save();
    FocusLinkStore::moveLinks("orvu-temp-2", "work__e1", context());
    context().save();
    EXPECT_TRUE(linksOf("orvu-temp-2").empty());
    moved = linksOf("work__e1");
    ASSERT_EQ(moved.size(), 1u);
    // Still "t1" and not "t3": the link already under the new id wins over the one moved in.
    EXPECT_EQ(moved[0]->taskGoogleID(), "t1");
}

// Apart from the early and late blocks, each event misses one condition for task "t1" in list
// "l1": list, task, length, link kind, link, calendar visibility or my answer to the invitation. A
// wrongly admitted id in the result therefore points to the condition that was not applied.
TEST_F(FocusLinkStoreTest, TaskBlocksAreLinkedFocusBlocksOfTheTaskInStartOrder) {
    const auto work = calendar();
    const auto hidden = calendar("hidden", kMe, false);
    // Inserted before the early block although it starts later, so the expected order has to come
    // from the start times and not from insertion.
    event("work__late", 3, 4, work);
    link("work__late");
    auto early = event("work__early", 1, 2, work);
    early->setVisibility(QString("private"));
    link("work__early");
    link("work__early", QString("t1"), QString("other-list"));  // a later duplicate: the first wins
    event("work__otherlist", 2, 3, work);
    link("work__otherlist", QString("t1"), QString("l2"));
    event("work__othertask", 2, 3, work);
    link("work__othertask", QString("t2"));
    // Lasts 599 seconds, one second under ten minutes. Its link and calendar are in order, so its
    // length alone keeps it out.
    event("work__short", 5, 5 + 599.0 / 3600, work);
    link("work__short");
    event("work__notfocus", 6, 7, work);
    link("work__notfocus", QString("t1"), QString("l1"), kMe, "Focus");
    event("work__focustime", 6, 7, work, true);  // Focus Time without a link
    event("hidden__e", 6, 7, hidden, false, "hidden");
    link("hidden__e");
    auto declined = event("work__declined", 6, 7, work);
    // The attendee has my own address; it is my declined answer that removes the block, though the
    // event is still stored and linked.
    declined->setAttendees({EventAttendee(kMe, std::nullopt, std::nullopt, QString("declined"), std::nullopt,
                                          std::nullopt, std::nullopt, std::nullopt)});
    link("work__declined");
    context().save();

    const auto blocks =
        FocusLinkStore::taskFocusBlocks("t1", QString("l1"), std::nullopt, kConnected, context());
    EXPECT_EQ(ids(blocks), QStringList({"work__early", "work__late"}));
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0], (TaskFocusBlock{.eventID = "work__early",
                                         .accountEmail = kMe,
                                         .taskGoogleID = "t1",
                                         .taskListGoogleID = "l1",
                                         .calendarName = work->name(),
                                         .start = at(1),
                                         .end = at(2),
                                         .isPrivate = true}));
    EXPECT_FALSE(blocks[1].isPrivate);

    // Without a list id the block of list "l2" joins in, at its place by start: 1, 2, 3 hours
    // after nine. The filters are independent, so the next query by list alone admits the block of
    // task "t2" instead.
    EXPECT_EQ(ids(FocusLinkStore::taskFocusBlocks("t1", std::nullopt, std::nullopt, kConnected, context())),
              QStringList({"work__early", "work__otherlist", "work__late"}));
    EXPECT_EQ(ids(FocusLinkStore::taskFocusBlocks(std::nullopt, QString("l1"), std::nullopt, kConnected,
                                                  context())),
              QStringList({"work__early", "work__othertask", "work__late"}));
    // An empty set of connected accounts means no account, not every account, so even matching
    // blocks are left out.
    EXPECT_TRUE(FocusLinkStore::taskFocusBlocks("t1", QString("l1"), std::nullopt, {}, context()).empty());
    EXPECT_TRUE(
        FocusLinkStore::taskFocusBlocks("nobody", std::nullopt, std::nullopt, kConnected, context()).empty());
}

TEST_F(FocusLinkStoreTest, RangeKeepsBlocksThatOverlapItHalfOpen) {
    const auto work = calendar();
    event("work__before", -1, 1, work);    // starts before the range, ends inside
    event("work__touching", -1, 0, work);  // ends exactly at the range's start
    event("work__at-end", 3, 4, work);     // starts exactly at the range's end
    event("work__inside", 1, 2, work);
    for (const QString id : {"work__before", "work__touching", "work__at-end", "work__inside"}) link(id);
    context().save();
    // A block is kept if it starts before the range's end and ends after its start. For 0 to 3,
    // the block from -1 to 1 passes; the one from -1 to 0 fails because 0 is not after 0, and the
    // one from 3 to 4 because 3 is not before 3.
    const FocusLinkStore::Range range{at(0), at(3)};
    EXPECT_EQ(ids(FocusLinkStore::taskFocusBlocks("t1", std::nullopt, range, kConnected, context())),
              QStringList({"work__before", "work__inside"}));
    EXPECT_EQ(ids(FocusLinkStore::focusBlockSnapshots(range, kConnected, context())),
              QStringList({"work__before", "work__inside"}));
}

TEST_F(FocusLinkStoreTest, NextBlockIsTheFirstNotEndedElseTheLatest) {
    const auto block = [](const QString& id, double from, double to) {
        return TaskFocusBlock{.eventID = id, .start = at(from), .end = at(to)};
    };
    // Deliberately not in start order: "nine" starts two hours before "eleven" but stands after
    // it. "eleven" and "tie" share their start and differ in their end.
    const std::vector<TaskFocusBlock> blocks{block("eleven", 1, 2), block("nine", -1, 0), block("tie", 1, 3)};
    struct Case {
        double askedAt;
        QString expected;
    };
    // At 1 "nine" is over, and "eleven" comes before "tie". At -0.5 none has ended, and "nine"
    // starts first. At 2.5 only "tie", which ends at 3, is still running. At 5 all are over, so
    // the one that ended last is returned.
    for (const Case& c : {Case{1, "eleven"}, Case{-0.5, "nine"}, Case{2.5, "tie"}, Case{5, "tie"}}) {
        const auto next = FocusLinkStore::nextFocusBlock(blocks, at(c.askedAt));
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(next->eventID, c.expected) << c.askedAt;
    }
    // Blocks ending 09:00 and 11:00: at 10:00 and at 12:00 the 11:00 one.
    const std::vector<TaskFocusBlock> two{block("ends-9", -1, 0), block("ends-11", 1, 2)};
    EXPECT_EQ(FocusLinkStore::nextFocusBlock(two, at(1))->eventID, "ends-11");
    EXPECT_EQ(FocusLinkStore::nextFocusBlock(two, at(3))->eventID, "ends-11");
    EXPECT_EQ(FocusLinkStore::nextFocusBlock({}, at(0)), std::nullopt);
}

TEST_F(FocusLinkStoreTest, TaskEventsEndAfterTheDateAndPassTheRule) {
    // Asked at 0: the past event ended at -2 and is out, while the one from -1 to 1 is still
    // running and counts. The short one lasts 0.1 hours, six minutes, and is left out despite its
    // link.
    const auto work = calendar();
    event("work__past", -3, -2, work);
    event("work__now", -1, 1, work);
    event("work__next", 2, 3, work);
    event("work__otherlist", 2, 3, work);
    event("work__short", 4, 4.1, work);
    for (const QString id : {"work__past", "work__now", "work__next", "work__short"}) link(id);
    link("work__otherlist", QString("t1"), QString("l2"));
    context().save();
    EXPECT_EQ(ids(FocusLinkStore::focusBlockEvents("t1", std::nullopt, kConnected, at(0), context())),
              QStringList({"work__now", "work__next", "work__otherlist"}));
    // The list id narrows the result to links with that list, so the event linked to "l2" drops
    // out.
    EXPECT_EQ(ids(FocusLinkStore::focusBlockEvents("t1", QString("l1"), kConnected, at(0), context())),
              QStringList({"work__now", "work__next"}));
    // By 5 even the last event, which ended at 4.1, is over.
    EXPECT_TRUE(FocusLinkStore::focusBlockEvents("t1", QString("l1"), kConnected, at(5), context()).empty());
}

TEST_F(FocusLinkStoreTest, SnapshotsShowEveryFocusBlockOfTheRange) {
    const auto work = calendar();
    const auto hidden = calendar("hidden", kMe, false);
    const auto foreign = calendar("theirs", "other@example.com");
    // Google's own event type is enough for a snapshot: this event has no link and still appears,
    // just without task ids.
    event("work__focustime", 2, 3, work, true);  // no link
    event("work__linked", 1, 2, work);
    link("work__linked");
    event("work__plain", 1, 2, work);
    // Runs from midnight to midnight and so overlaps both ranges asked for below. Its type is
    // Focus Time and its calendar is visible, so being all-day is what leaves it out.
    Event::Init allDay;
    allDay.id = "work__allday";
    allDay.calendarID = "work";
    allDay.startDate = at(-9);
    allDay.endDate = at(15);
    allDay.isAllDay = true;
    allDay.eventType = QString("focusTime");
    auto allDayEvent = std::make_shared<Event>(allDay);
    context().insert(allDayEvent);
    allDayEvent->setCalendar(work);
    // Hidden calendar, calendar of an account that is not connected, and a time outside the range:
    // three more Focus Time events that differ from the accepted one in one respect each.
    event("hidden__e", 1, 2, hidden, true, "hidden");
    event("theirs__e", 1, 2, foreign, true, "theirs");
    event("work__outside", 5, 6, work, true);
    context().save();

    const auto snapshots = FocusLinkStore::focusBlockSnapshots({at(0), at(4)}, kConnected, context());
    EXPECT_EQ(ids(snapshots), QStringList({"work__linked", "work__focustime"}));
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_EQ(snapshots[0].taskGoogleID, "t1");
    EXPECT_EQ(snapshots[0].taskListGoogleID, "l1");
    EXPECT_EQ(snapshots[0].accountEmail, kMe);
    EXPECT_EQ(snapshots[1].taskGoogleID, std::nullopt);
    // The all-day event covers this range as well, so the empty result confirms again that it does
    // not count.
    EXPECT_TRUE(FocusLinkStore::focusBlockSnapshots({at(7), at(8)}, kConnected, context()).empty());
    // With no filter at all, task blocks still come from links: the one linked event is returned
    // and the Focus Time events without a link are not.
    EXPECT_TRUE(
        FocusLinkStore::taskFocusBlocks(std::nullopt, std::nullopt, std::nullopt, kConnected, context())
            .size() == 1u);
}

// Rows the sync engine stores carry no calendar relation; their calendar is the
// stored one with their Google calendar id, of the link's account first.
TEST_F(FocusLinkStoreTest, SyncedRowWithoutCalendarRelationIsJudgedOnItsStoredCalendar) {
    const QString other = "other@example.com";
    const QSet<QString> both{kMe, other};
    // Two records with one Google id: the event rows name only "shared", so the account has to
    // decide which record applies.
    const auto mine = calendar("shared", kMe);
    calendar("shared", other);
    event("shared__focustime", 1, 2, nullptr, true, "shared");
    event("shared__linked", 2, 3, nullptr, false, "shared");
    link("shared__linked", QString("t1"), QString("l1"), other);
    // No stored calendar has the id "nowhere", so visibility and account cannot be judged and the
    // event is not shown, despite its Focus Time type.
    event("nowhere__e", 1, 2, nullptr, true, "nowhere");
    context().save();

    const FocusLinkStore::Range range{at(0), at(4)};
    auto snapshots = FocusLinkStore::focusBlockSnapshots(range, both, context());
    EXPECT_EQ(ids(snapshots), QStringList({"shared__focustime", "shared__linked"}));
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_EQ(snapshots[1].accountEmail, other);
    const auto blocks = FocusLinkStore::taskFocusBlocks("t1", std::nullopt, std::nullopt, both, context());
    ASSERT_EQ(blocks.size(), 1u);
    // The name proves that the other account's record was used, following the account of the link
    // although my calendar has the same Google id.
    EXPECT_EQ(blocks[0].calendarName, "Cal shared " + other);
    EXPECT_EQ(ids(FocusLinkStore::focusBlockEvents("t1", std::nullopt, both, at(0), context())),
              QStringList({"shared__linked"}));

    // With only my account connected, the link's calendar (the other account's) fails the rule;
    // the unlinked Focus Time event falls back to my shown calendar.
    snapshots = FocusLinkStore::focusBlockSnapshots(range, kConnected, context());
    EXPECT_EQ(ids(snapshots), QStringList({"shared__focustime"}));
    // The other account's "shared" calendar is still visible, but its account is not connected
    // here, so hiding mine leaves the Focus Time event no calendar that passes.
    mine->setIsVisible(false);
    context().save();
    EXPECT_TRUE(FocusLinkStore::focusBlockSnapshots(range, kConnected, context()).empty());
}

TEST_F(FocusLinkStoreTest, FailedStoreReadsCountAsFindingNothing) {
    event("work__e1", 0, 1, calendar(), true);
    link("work__e1");
    context().save();
    // The rows are saved by now, so from here on reads of links fail while events and calendars
    // can still be read.
    renameTable("FocusLink");

    EXPECT_EQ(FocusLinkStore::link("work__e1", context()), nullptr);
    // The failed lookup is swallowed and treated as no links found, so neither deleting nor moving
    // leaves a pending change.
    EXPECT_NO_THROW(FocusLinkStore::deleteLinks("work__e1", context()));
    EXPECT_NO_THROW(FocusLinkStore::moveLinks("work__e1", "work__e2", context()));
    EXPECT_FALSE(context().hasChanges());
    // The blocks a task shows are not taken away by a read that failed.
    EXPECT_THROW(FocusLinkStore::taskFocusBlocks("t1", std::nullopt, std::nullopt, kConnected, context()),
                 PersistenceError);
    // Unlike taskFocusBlocks just above, this query does not pass the error on: its caller gets an
    // empty list and cannot tell it from a task without blocks.
    EXPECT_TRUE(FocusLinkStore::focusBlockEvents("t1", std::nullopt, kConnected, at(-1), context()).empty());
    // Without links, the Focus Time event is still a block.
    EXPECT_EQ(FocusLinkStore::focusBlockSnapshots({at(-1), at(2)}, kConnected, context()).size(), 1u);
    // The failed lookup looks like an event without a link, so a row is inserted. It is pending
    // only, and the rollback drops it before the rest of the test goes on.
    FocusLinkStore::upsertLink("work__e1", kMe, "work", std::nullopt, std::nullopt, kLater, context());
    EXPECT_TRUE(context().hasChanges()) << "a new link, as if the event had none";
    context().rollback();

    // Snapshots survive the loss of the links but not of the events: with that table gone too, the
    // result is empty and no error is thrown.
    renameTable("Event");
    EXPECT_TRUE(FocusLinkStore::focusBlockSnapshots({at(-1), at(2)}, kConnected, context()).empty());
}

}  // namespace
}  // namespace orvu
