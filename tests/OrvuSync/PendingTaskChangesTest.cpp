#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskSchedule.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuPersistence/Predicate.h"
#include "OrvuSync/LocalEventCacheRemoval.h"
#include "OrvuSync/PendingChangeQueue.h"
#include "OrvuSync/PendingTaskChanges.h"
#include "OrvuSync/TaskStore.h"
#include "SyncStoreTest.h"

namespace orvu {
namespace {

using P = Predicate;
using Write = PendingTaskChanges::Write;

const QString kAda = QStringLiteral("ada@example.com");
const QString kInbox = QStringLiteral("inbox");
const PendingTaskChanges::Key kT1{kAda, kInbox, QStringLiteral("t1")};

Date instant(const char* text) {
    return *Date::fromIso8601(QString::fromLatin1(text));
}

// What a row asks of Google, as one line: "patch status=completed due=<iso>|cleared" or "delete".
std::string describe(const Write& write) {
    if (write.isDelete) return "delete";
    std::string text = "patch";
    if (write.status) text += " status=" + write.status->toStdString();
    if (write.due)
        text += " due=" + (*write.due ? (*write.due)->iso8601().toStdString() : std::string("cleared"));
    return text;
}

class PendingTaskChangesTest : public test::SyncStoreTest {
protected:
    PendingTaskChangesTest() : SyncStoreTest("task-writes.store") {}

    std::vector<std::shared_ptr<PendingSyncMutation>> rows() {
        ModelContext fresh(m_container);
        return fresh.fetch<PendingSyncMutation>(FetchDescriptor{PendingTaskChanges::isTaskRow()});
    }

    ManualClock m_clock;
};

TEST_F(PendingTaskChangesTest, OneRowPerTaskWhoseNewestWriteReplacesTheUnsentOne) {
    using Record = std::function<void(ModelContext&, const ManualClock&)>;
    const Record complete = [](ModelContext& c, const ManualClock& clock) {
        PendingTaskChanges::recordPatch(c, kT1, "Milk", QStringLiteral("completed"), std::nullopt, clock);
    };
    const Record reopen = [](ModelContext& c, const ManualClock& clock) {
        PendingTaskChanges::recordPatch(c, kT1, "Milk", QStringLiteral("needsAction"), std::nullopt, clock);
    };
    const Record friday = [](ModelContext& c, const ManualClock& clock) {
        PendingTaskChanges::recordPatch(c, kT1, "Milk", std::nullopt,
                                        std::optional<Date>(instant("2026-03-06T00:00:00Z")), clock);
    };
    const Record undated = [](ModelContext& c, const ManualClock& clock) {
        PendingTaskChanges::recordPatch(c, kT1, "Milk", std::nullopt, std::optional<Date>(), clock);
    };
    const Record remove = [](ModelContext& c, const ManualClock& clock) {
        PendingTaskChanges::recordDelete(c, kT1, "Milk", clock);
    };
    struct Case {
        const char* name;
        std::vector<Record> records;
        std::string sent;
    };
    const Case cases[] = {
        {"a completion", {complete}, "patch status=completed"},
        {"then reopened", {complete, reopen}, "patch status=needsAction"},
        {"fields join", {complete, friday}, "patch status=completed due=2026-03-06T00:00:00Z"},
        {"a later due wins", {friday, complete, undated}, "patch status=completed due=cleared"},
        {"a delete replaces", {complete, friday, remove}, "delete"},
        {"a patch after a delete", {remove, complete}, "delete"},
    };
    for (const Case& c : cases) {
        context().removeAll<PendingSyncMutation>();
        context().save();
        std::vector<Date> versions;
        for (const Record& record : c.records) {
            record(context(), m_clock);
            context().save();
            versions.push_back(rows().front()->updatedAt());
        }
        const auto stored = rows();
        ASSERT_EQ(stored.size(), 1u) << c.name;
        EXPECT_EQ(describe(Write::of(*stored.front())), c.sent) << c.name;
        EXPECT_EQ(Write::of(*stored.front()).title, "Milk") << c.name;
        EXPECT_EQ(stored.front()->state(), "queued") << c.name;
        for (size_t i = 1; i < versions.size(); ++i)
            EXPECT_GT(versions[i], versions[i - 1]) << c.name << ": each recording is a new version";
    }

    // Another task of the same list, or the same id in another list, is a row of its own.
    PendingTaskChanges::recordDelete(context(), {kAda, kInbox, QStringLiteral("t2")}, "Eggs", m_clock);
    PendingTaskChanges::recordDelete(context(), {kAda, QStringLiteral("work"), QStringLiteral("t1")}, "Eggs",
                                     m_clock);
    context().save();
    EXPECT_EQ(rows().size(), 3u);
    EXPECT_EQ(PendingTaskChanges::pendingWrites(context(), kAda, kInbox).size(), 2);
}

// The tasks poll against a task with a write still queued: Google's answer
// predates that write, so what it changes stays as the user left it.
TEST_F(PendingTaskChangesTest, ThePollLeavesWhatAQueuedWriteChangesAlone) {
    struct Case {
        const char* name;
        std::function<void(ModelContext&, const ManualClock&)> pending;
        bool storedLocally;
        bool deletedOnGoogle;
        bool listedByGoogle;
        // Expected afterwards: stored, status, due.
        bool stored;
        QString status;
        std::optional<Date> due;
    };
    const Date googleDue = instant("2026-03-02T00:00:00Z");
    const Date localDue = instant("2026-03-04T00:00:00Z");
    const auto completion = [](ModelContext& c, const ManualClock& clock) {
        PendingTaskChanges::recordPatch(c, kT1, "", QStringLiteral("completed"), std::nullopt, clock);
    };
    const auto move = [localDue](ModelContext& c, const ManualClock& clock) {
        PendingTaskChanges::recordPatch(c, kT1, "", std::nullopt, std::optional<Date>(localDue), clock);
    };
    const auto deletion = [](ModelContext& c, const ManualClock& clock) {
        PendingTaskChanges::recordDelete(c, kT1, "", clock);
    };
    const auto nothing = [](ModelContext&, const ManualClock&) {};
    const Case cases[] = {
        {"completion kept", completion, true, false, true, true, "completed", googleDue},
        {"new due day kept, status from Google", move, true, false, true, true, "needsAction", localDue},
        {"deleted here stays deleted", deletion, false, false, true, false, "", std::nullopt},
        {"deleted on Google while a patch waits", completion, true, true, true, true, "completed", googleDue},
        {"missing from a full listing while a patch waits", move, true, false, false, true, "needsAction",
         localDue},
        {"no write queued: Google wins", nothing, true, false, true, true, "needsAction", googleDue},
    };
    for (const Case& c : cases) {
        context().removeAll<PendingSyncMutation>();
        context().removeAll<TaskItem>();
        context().save();
        if (c.storedLocally) {
            auto item = std::make_shared<TaskItem>("t1", kInbox, kAda, "Milk", std::nullopt, "needsAction",
                                                   googleDue, std::nullopt, false, false, std::nullopt,
                                                   std::nullopt, std::nullopt, std::nullopt);
            context().insert(item);
            // The local change the pending write carries.
            c.pending(context(), m_clock);
            const Write write = PendingTaskChanges::pendingWrites(context(), kAda, kInbox).value("t1");
            if (write.status) item->setStatus(*write.status);
            if (write.due) item->setDue(*write.due);
        } else {
            c.pending(context(), m_clock);
        }
        context().save();

        TaskListFetchResult listing;
        listing.listGoogleID = kInbox;
        listing.accountEmail = kAda;
        listing.isFullRefresh = true;
        if (c.listedByGoogle) {
            GoogleTask remote;
            remote.id = QStringLiteral("t1");
            remote.title = QStringLiteral("Milk (renamed)");
            remote.status = QStringLiteral("needsAction");
            remote.due = QStringLiteral("2026-03-02T00:00:00.000Z");
            if (c.deletedOnGoogle) remote.deleted = true;
            listing.tasks = {remote};
        }
        TaskStore::applyTaskListFetchResults(context(), {listing}, m_clock.now());

        ModelContext fresh(m_container);
        const auto items =
            fresh.fetch<TaskItem>(FetchDescriptor{P::field("googleID") == QStringLiteral("t1")});
        ASSERT_EQ(!items.empty(), c.stored) << c.name;
        if (!c.stored) continue;
        EXPECT_EQ(items.front()->status(), c.status) << c.name;
        EXPECT_EQ(items.front()->due(), c.due) << c.name;
        if (c.listedByGoogle && !c.deletedOnGoogle) {
            EXPECT_EQ(items.front()->title(), "Milk (renamed)")
                << c.name << ": the other fields are Google's";
        }
    }
}

// An unsent edit of the title and notes: the poll takes Google's other
// fields and leaves those two as the user left them.
TEST_F(PendingTaskChangesTest, ThePollLeavesAnUnsentEditsTitleAndNotesAlone) {
    auto item = std::make_shared<TaskItem>("t1", kInbox, kAda, "Oat milk", std::nullopt, "needsAction",
                                           std::nullopt, std::nullopt, false, false, std::nullopt,
                                           std::nullopt, std::nullopt, std::nullopt);
    context().insert(item);
    const PendingTaskChanges::TaskState confirmed{"Milk", "2 litres", "needsAction", std::nullopt, kInbox};
    PendingTaskChanges::TaskState wanted = confirmed;
    wanted.title = QStringLiteral("Oat milk");
    wanted.notes = QString();
    PendingTaskChanges::recordEdit(context(), kT1, confirmed, wanted, confirmed, m_clock);
    context().save();

    TaskListFetchResult listing;
    listing.listGoogleID = kInbox;
    listing.accountEmail = kAda;
    GoogleTask remote;
    remote.id = QStringLiteral("t1");
    remote.title = QStringLiteral("Milk");
    remote.notes = QStringLiteral("2 litres");
    remote.status = QStringLiteral("completed");
    listing.tasks = {remote};
    TaskStore::applyTaskListFetchResults(context(), {listing}, m_clock.now());

    ModelContext fresh(m_container);
    const auto stored = fresh.fetch<TaskItem>(FetchDescriptor{P::field("googleID") == QStringLiteral("t1")});
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front()->title(), "Oat milk");
    EXPECT_FALSE(stored.front()->notes());
    EXPECT_EQ(stored.front()->status(), "completed") << "the fields the edit leaves alone are Google's";
}

// Rows written before edits carried titles, notes and lists still read as
// the patch of status and due date they were; an edit's row reads back whole.
TEST_F(PendingTaskChangesTest, RowsOfEitherFormReadBackAsTheWriteTheyRecord) {
    PendingSyncMutation legacy("row", kInbox, kAda, "t1", "taskPatch",
                               R"({"title":"Milk","status":"completed","due":null})", std::nullopt, "queued",
                               0, m_clock.now(), m_clock.now());
    const Write old = Write::of(legacy);
    EXPECT_EQ(describe(old), "patch status=completed due=cleared");
    EXPECT_FALSE(old.newTitle) << "the notice's title became a rename";
    EXPECT_FALSE(old.notes);
    EXPECT_FALSE(old.listID);
    EXPECT_FALSE(old.confirmed);

    const PendingTaskChanges::TaskState confirmed{"Milk", "", "needsAction", instant("2026-03-05T00:00:00Z"),
                                                  kInbox};
    const PendingTaskChanges::TaskState wanted{"Oat milk", "2 litres", "completed", std::nullopt, "work"};
    PendingTaskChanges::recordEdit(context(), kT1, confirmed, wanted, confirmed, m_clock);
    context().save();
    const Write edit = Write::of(*rows().front());
    EXPECT_EQ(edit.newTitle, "Oat milk");
    EXPECT_EQ(edit.notes, "2 litres");
    EXPECT_EQ(describe(edit), "patch status=completed due=cleared");
    EXPECT_EQ(edit.listID, "work");
    EXPECT_EQ(edit.confirmed, confirmed);
    EXPECT_EQ(edit.appliedTo(confirmed), wanted);

    // A completion from a chip waits; the stored task, which the edit takes
    // as confirmed, already shows it: the edit still sends the completion.
    context().removeAll<PendingSyncMutation>();
    context().save();
    PendingTaskChanges::recordPatch(context(), kT1, "Milk", QStringLiteral("completed"), std::nullopt,
                                    m_clock);
    const PendingTaskChanges::TaskState stored{"Milk", "", "completed", std::nullopt, kInbox};
    PendingTaskChanges::TaskState renamed = stored;
    renamed.title = QStringLiteral("Oat milk");
    PendingTaskChanges::recordEdit(context(), kT1, stored, renamed, stored, m_clock);
    context().save();
    const Write joined = Write::of(*rows().front());
    EXPECT_FALSE(joined.confirmed) << "the completion would be taken for what Google holds";
    EXPECT_EQ(joined.status, "completed");
    EXPECT_EQ(joined.newTitle, "Oat milk");
}

// Every member of a row as one line, for comparing whole reads.
std::string describeWhole(const Write& write) {
    const auto text = [](const std::optional<QString>& value) {
        return value ? "\"" + value->toStdString() + "\"" : std::string("-");
    };
    const auto due = [](const std::optional<Date>& value) {
        return value ? value->iso8601().toStdString() : std::string("none");
    };
    std::string line = describe(write) + " title=\"" + write.title.toStdString() +
                       "\" newTitle=" + text(write.newTitle) + " notes=" + text(write.notes) +
                       " list=" + text(write.listID);
    if (write.confirmed)
        line += " confirmed={" + write.confirmed->title.toStdString() + "|" +
                write.confirmed->notes.toStdString() + "|" + write.confirmed->status.toStdString() + "|" +
                due(write.confirmed->due) + "|" + write.confirmed->listID.toStdString() + "}";
    return line;
}

// A stored payload reads member by member: text that is not JSON, or JSON
// that is not an object, reads as an empty write; a member of the wrong type
// or an unreadable due day reads as absent; of a repeated name the last
// counts; members nested anywhere else are passed by.
TEST_F(PendingTaskChangesTest, AStoredPayloadReadsAsTheMembersItHolds) {
    struct Case {
        const char* name;
        const char* operation;
        const char* payload;
        std::string expected;
    };
    const Case cases[] = {
        {"not JSON", "taskPatch", R"({"title":"Milk",)", R"(patch title="" newTitle=- notes=- list=-)"},
        {"an array", "taskPatch", R"([{"title":"Milk"}])", R"(patch title="" newTitle=- notes=- list=-)"},
        {"wrong types", "taskPatch",
         R"({"title":7,"status":true,"newTitle":null,"notes":["a"],"list":{"x":1}})",
         R"(patch title="" newTitle=- notes=- list=-)"},
        {"an unreadable due day", "taskPatch", R"({"title":"Milk","due":"Tuesday"})",
         R"(patch title="Milk" newTitle=- notes=- list=-)"},
        {"a due day as a number", "taskPatch", R"({"title":"Milk","due":12})",
         R"(patch title="Milk" newTitle=- notes=- list=-)"},
        {"a repeated name", "taskPatch", R"({"title":"Milk","newTitle":"Oats","newTitle":"Rye","due":null})",
         R"(patch due=cleared title="Milk" newTitle="Rye" notes=- list=-)"},
        {"nested members pass by", "taskPatch",
         R"({"extra":{"title":"No","confirmed":{"title":"No"},"due":null},"title":"Milk","status":"completed"})",
         R"(patch status=completed title="Milk" newTitle=- notes=- list=-)"},
        {"escapes and non-Latin text", "taskPatch", R"({"title":"Caf\u00e9 \"x\"","notes":"\u65e5\u672c\n"})",
         "patch title=\"Caf\xc3\xa9 \"x\"\" newTitle=- notes=\"\xe6\x97\xa5\xe6\x9c\xac\n\" list=-"},
        {"a confirmed state", "taskPatch",
         R"({"title":"Milk","newTitle":"Oats","confirmed":{"title":"Milk","notes":"","status":"needsAction",)"
         R"("due":"2026-03-05T00:00:00Z","list":"inbox","extra":[1,{"a":2}]}})",
         R"(patch title="Milk" newTitle="Oats" notes=- list=- confirmed={Milk||needsAction|2026-03-05T00:00:00Z|inbox})"},
        {"a confirmed state of wrong types", "taskPatch",
         R"({"title":"Milk","confirmed":{"title":1,"due":null}})",
         R"(patch title="Milk" newTitle=- notes=- list=- confirmed={|||none|})"},
        {"a confirmed state that is not an object", "taskPatch", R"({"title":"Milk","confirmed":"yes"})",
         R"(patch title="Milk" newTitle=- notes=- list=-)"},
        {"a confirmed state replaced by a later name", "taskPatch",
         R"({"confirmed":{"title":"Milk"},"title":"Milk","confirmed":null})",
         R"(patch title="Milk" newTitle=- notes=- list=-)"},
        {"a delete keeps only its title", "taskDelete",
         R"({"title":"Milk","status":"completed","newTitle":"x"})",
         R"(delete title="Milk" newTitle=- notes=- list=-)"},
    };
    for (const Case& c : cases) {
        const PendingSyncMutation row("row", kInbox, kAda, "t1", c.operation, QString::fromUtf8(c.payload),
                                      std::nullopt, "queued", 0, m_clock.now(), m_clock.now());
        EXPECT_EQ(describeWhole(Write::of(row)), c.expected) << c.name;
    }
}

// An edit records only the fields it changed: a list move and a due day
// other writers recorded, still unsent, stay in the row beside it.
TEST_F(PendingTaskChangesTest, AnEditJoinsOnlyTheFieldsItChangedToTheUnsentWrite) {
    const PendingTaskChanges::TaskState stored{"Milk", "", "needsAction", instant("2026-03-02T00:00:00Z"),
                                               kInbox};
    PendingTaskChanges::TaskState moved = stored;
    moved.listID = QStringLiteral("work");
    PendingTaskChanges::recordEdit(context(), kT1, stored, moved, stored, m_clock);
    PendingTaskChanges::recordPatch(context(), kT1, "Milk", std::nullopt,
                                    std::optional<Date>(instant("2026-03-05T00:00:00Z")), m_clock);
    // A second editor started from the stored task, before the move and the due day.
    PendingTaskChanges::TaskState renamed = stored;
    renamed.title = QStringLiteral("Oat milk");
    PendingTaskChanges::recordEdit(context(), kT1, stored, renamed, stored, m_clock);
    context().save();

    const auto written = rows();
    ASSERT_EQ(written.size(), 1u);
    const Write joined = Write::of(*written.front());
    EXPECT_EQ(joined.newTitle, "Oat milk");
    EXPECT_EQ(joined.listID, "work") << "the rename took back the move";
    EXPECT_EQ(describe(joined), "patch due=2026-03-05T00:00:00Z") << "the rename took back the due day";
    EXPECT_FALSE(joined.notes) << "notes the edit left alone are sent";
    EXPECT_EQ(joined.confirmed, stored);
}

TEST_F(PendingTaskChangesTest, QueuedTaskWritesGoWithTheirAccountButNotWithTheEventCache) {
    PendingTaskChanges::recordDelete(context(), kT1, "Milk", m_clock);
    PendingTaskChanges::recordDelete(
        context(), {QStringLiteral("bob@example.com"), kInbox, QStringLiteral("t9")}, "Eggs", m_clock);
    context().save();

    LocalEventCacheRemoval::removeLocalEventCache(context(), LocalEventCacheRemoval::PendingChanges::discard,
                                                  {});
    EXPECT_EQ(rows().size(), 2u) << "clearing the event cache keeps unsent task writes";

    TaskStore::removeTaskData(context(), kAda);
    const auto left = rows();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.front()->accountEmail(), "bob@example.com");
}

}  // namespace
}  // namespace orvu
