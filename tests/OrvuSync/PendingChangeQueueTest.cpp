/*
 * Exercises the stored queue of calendar changes waiting to be sent. Recording writes a row next
 * to the event change. A sender then claims the row, which yields a version (the row's update
 * time), and later completes or fails the send against that version. An answer for a version that
 * has since been replaced is dropped. Claims live in memory beside the database and are shared
 * between contexts, so the tests pass one claims object around and release it by hand after a
 * send. The tests move time by hand and read results through fresh contexts, so they see what was
 * saved.
 */
#include <gtest/gtest.h>

#include <QtCore/QChar>
#include <QtCore/QUuid>
#include <chrono>
#include <functional>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/PersistenceError.h"
#include "OrvuSync/PendingChangeQueue.h"
#include "OrvuSync/PendingChangeQueueClaims.h"
#include "SyncStoreSeeds.h"
#include "SyncStoreTest.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;
using P = Predicate;
using Queue = PendingChangeQueue;

// The default account of recordSaved. The second account below exists to show that the same event
// and operation recorded for another account gets a row of its own.
const QString kMe = "me@example.com";
const QString kOther = "other@example.com";
const QString kWork = "work@group.calendar.google.com";

// Fixture with one saved event and a store on disk. The file matters: some tests open extra
// contexts, a second container or a reopened one over it and expect to find the same rows.
class PendingChangeQueueTest : public test::SyncStoreTest {
protected:
    PendingChangeQueueTest() : SyncStoreTest("queue.store") {}

    // The event is saved before a test starts, so its generated title and the tag "etag-1" are the
    // state that a dropped unsaved change falls back to.
    void SetUp() override {
        SyncStoreTest::SetUp();
        m_event = test::seedEvent(context(), kWork, kWork + "__e1");
        m_event->setEtag(QString("etag-1"));
        context().save();
    }

    static PendingMutationPayload sendUpdates(const QString& mode) {
        PendingMutationPayload payload;
        payload.sendUpdates = mode;
        return payload;
    }

    // Records and saves, as an operation does with its local change.
    QString recordSaved(const QString& operation, const PendingMutationPayload& payload = {},
                        const QString& account = kMe) {
        // Recording leaves the row unsaved in the context; the save after it stores the row
        // together with whatever local event change is pending there.
        const auto row = Queue::record(context(), *m_event, account, operation, payload, m_clock);
        context().save();
        return row->id();
    }

    // What a fresh context reads from the file.
    std::vector<std::shared_ptr<PendingSyncMutation>> storedRows() {
        // The reader is a member so that a test can go on fetching through it after the call. Each
        // call replaces it, and a test that reads m_reader directly must have called this first.
        m_reader = std::make_unique<ModelContext>(m_container);
        return m_reader->fetch<PendingSyncMutation>();
    }

    // Puts a row with the given creation time and state straight into the store.
    void storeRow(const QString& id, Date createdAt, const QString& state = "queued", qint64 retryCount = 0) {
        // The update time is set equal to the creation time, so a row with failures counts its
        // back-off from that moment. The event id is built from the row id, which keeps the seeded
        // rows on different events.
        context().insert(std::make_shared<PendingSyncMutation>(id, kWork, kMe, kWork + "__" + id, "update",
                                                               R"({"version":1})", std::nullopt, state,
                                                               retryCount, createdAt, createdAt));
        context().save();
    }

    // Keeps the order of the input, because the tests on due changes compare the order as well as
    // the content.
    static QStringList ids(const std::vector<PendingChange>& changes) {
        QStringList out;
        for (const auto& change : changes) out << change.id;
        return out;
    }

    // Time stands still unless a test advances it, so exact timestamps can be compared and two
    // writes at the same instant can be staged.
    ManualClock m_clock;
    PendingChangeQueueClaims m_claims;
    std::shared_ptr<Event> m_event;
    std::unique_ptr<ModelContext> m_reader;
};

// Recording again must reuse the row and its history: the id, creation time and failure count
// stay, while payload, tag, state and update time are renewed.
TEST_F(PendingChangeQueueTest, RecordingKeepsOneRowPerEventAccountAndOperation) {
    const Date first = m_clock.now();
    const QString id = recordSaved("update", sendUpdates("all"));
    ASSERT_TRUE(Queue::claim(context(), m_claims, id, m_clock));
    m_clock.advance(5s);
    // The claim gave the row a new version, so the version is read back here; the failure below is
    // accepted only if it names the stored one.
    const auto send = Queue::find(context(), id);
    ASSERT_TRUE(send);
    ASSERT_TRUE(Queue::failIfUnchanged(context(), id, send->updatedAt, m_clock).requeued);
    m_claims.release(id);

    // By now ten seconds have passed since the first recording, which lets the checks tell the
    // kept creation time from the renewed update time.
    m_clock.advance(5s);
    m_event->setEtag(QString("etag-2"));
    EXPECT_EQ(recordSaved("update", sendUpdates("none")), id);
    recordSaved("delete");
    recordSaved("update", {}, kOther);

    const auto rows = storedRows();
    // Three rows from four recordings: update and delete for the first account, and update for the
    // other. The repeated update added none.
    ASSERT_EQ(rows.size(), 3u);
    const auto again = Queue::find(*m_reader, id);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->calendarID, kWork);
    EXPECT_EQ(again->accountEmail, kMe);
    EXPECT_EQ(again->eventID, kWork + "__e1");
    EXPECT_EQ(again->operation, "update");
    EXPECT_EQ(again->payload.sendUpdates, "none");
    EXPECT_EQ(again->baseETag, "etag-2");
    // The failure had put the row back to "queued"; recording it again marks it in flight, since
    // the operation that records is expected to send at once.
    EXPECT_EQ(again->state, "inFlight");
    EXPECT_EQ(again->retryCount, 1);
    EXPECT_EQ(again->createdAt, first);
    EXPECT_EQ(again->updatedAt, m_clock.now());
}

TEST_F(PendingChangeQueueTest, NewRowStartsInFlightAtTheClocksTime) {
    // Moves off the clock's starting time, so the timestamps below can match only if they were
    // taken when the row was recorded.
    m_clock.advance(90s);
    QMap<QString, QString> properties{{"orvuKind", "focus"}};
    const auto row = Queue::recordCreate(context(), *m_event, kMe, properties, m_clock);
    context().save();
    const auto stored = Queue::find(*std::make_unique<ModelContext>(m_container), row->id());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->operation, "create");
    EXPECT_EQ(stored->payload.privateProperties, properties);
    EXPECT_EQ(stored->state, "inFlight");
    EXPECT_EQ(stored->retryCount, 0);
    EXPECT_EQ(stored->createdAt, m_clock.now());
    EXPECT_EQ(stored->updatedAt, m_clock.now());
    EXPECT_EQ(stored->baseETag, "etag-1");
    EXPECT_FALSE(QUuid::fromString(stored->id).isNull());
}

TEST_F(PendingChangeQueueTest, UpdateRecordingTakesTheGuestEditOrganizerCalendarUnlessGiven) {
    m_event->setGoogleEventID("e1");
    m_event->setGuestsCanModify(true);
    m_event->setOrganizerEmail(QString("boss@example.com"));
    context().save();

    const QString update = recordSaved("update");
    PendingMutationPayload given;
    given.organizerCalendarID = "given@example.com";
    // Recorded for the other account on purpose: with the same account it would overwrite the
    // first row's payload, and the derived organizer could no longer be checked.
    const QString otherAccount = recordSaved("update", given, kOther);
    const QString deletion = recordSaved("delete");

    EXPECT_EQ(Queue::find(context(), update)->payload.organizerCalendarID, "boss@example.com");
    EXPECT_EQ(Queue::find(context(), otherAccount)->payload.organizerCalendarID, "given@example.com");
    // The event still lets guests modify it, yet a deletion gets no organizer calendar: the value
    // is filled in for updates.
    EXPECT_FALSE(Queue::find(context(), deletion)->payload.organizerCalendarID);
}

TEST_F(PendingChangeQueueTest, PayloadThatCannotBeEncodedRecordsNothingAndDropsTheUnsavedChange) {
    // A good row is stored first, so the first case below tries to overwrite an existing row and
    // the checks at the end can show that it kept its old payload.
    const QString id = recordSaved("delete", [] {
        PendingMutationPayload payload;
        payload.remoteEventID = "e1";
        return payload;
    }());
    // Half of a UTF-16 surrogate pair is not a valid character and has no UTF-8 form, so a payload
    // holding it cannot be written as JSON.
    const QString loneSurrogate(QChar(0xD800));

    struct Case {
        const char* what;
        QString operation;
        PendingMutationPayload payload;
    };
    PendingMutationPayload badRemote;
    badRemote.remoteEventID = "e" + loneSurrogate;
    PendingMutationPayload badProperty;
    badProperty.privateProperties = QMap<QString, QString>{{"orvuTask", loneSurrogate}};
    PendingMutationPayload badResponse;
    badResponse.responseEmail = loneSurrogate + "@example.com";
    const Case cases[] = {
        {"re-recording a stored row", "delete", badRemote},
        {"a new create row", "create", badProperty},
        {"a new rsvp row", "rsvp", badResponse},
    };
    for (const auto& c : cases) {
        // An unsaved edit that goes with the recording. When the payload is refused the edit must
        // go too, or a later save would store a local change that no row would ever send.
        m_event->setTitle("Edited locally");
        EXPECT_THROW(Queue::record(context(), *m_event, kMe, c.operation, c.payload, m_clock),
                     json::EncodeError)
            << c.what;
        EXPECT_FALSE(context().hasChanges()) << c.what;
        EXPECT_EQ(m_event->title(), "Event " + kWork + "__e1") << c.what;
    }
    const auto rows = storedRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front()->payload().remoteEventID, "e1");
    // The exact text is compared: the version comes first and fields that are not set are left
    // out.
    EXPECT_EQ(rows.front()->payloadJSON(), R"({"version":1,"remoteEventID":"e1"})");
    EXPECT_EQ(rows.front()->id(), id);
}

// The batch names one stored row twice, a second event and a second account, so that reusing a
// row, adding a row and repeating a key within a single call are all covered.
TEST_F(PendingChangeQueueTest, RecordingManyAtOnceMatchesRecordingEachInTurn) {
    const QString stored = recordSaved("update", sendUpdates("all"));
    const auto send = Queue::claim(context(), m_claims, stored, m_clock);
    ASSERT_TRUE(send);
    ASSERT_TRUE(Queue::failIfUnchanged(context(), stored, send->version, m_clock).requeued);
    m_claims.release(stored);
    // The failure was written at this same instant. Since the clock stays put, a later version can
    // come only from the queue stepping past the stored time.
    const Date failedAt = m_clock.now();
    const auto second = test::seedEvent(context(), kWork, kWork + "__e2");
    context().save();

    // The clock does not move: each recording of one row still gets a newer version.
    std::vector<Queue::Recording> recordings;
    recordings.push_back({m_event.get(), kMe, sendUpdates("none")});
    recordings.push_back({second.get(), kMe, sendUpdates("all")});
    recordings.push_back({m_event.get(), kOther, {}});
    // Same event, account and operation as the first entry, so it lands on the same row and its
    // payload, being the last, is the one kept.
    recordings.push_back({m_event.get(), kMe, sendUpdates("externalOnly")});
    const auto rows = Queue::recordAll(context(), "update", std::move(recordings), m_clock);
    context().save();

    // The result has one entry per recording in the order given, even where two of them share a
    // row; that is why entries 0 and 3 can be compared.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->id(), stored);
    EXPECT_EQ(rows[3]->id(), stored) << "one row per event, account and operation";
    EXPECT_NE(rows[1]->id(), stored);
    EXPECT_NE(rows[2]->id(), stored);
    const auto row = Queue::find(*std::make_unique<ModelContext>(m_container), stored);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->payload.sendUpdates, "externalOnly");
    EXPECT_EQ(row->state, "inFlight");
    EXPECT_EQ(row->retryCount, 1);
    EXPECT_GT(row->updatedAt, failedAt);
    EXPECT_FALSE(Queue::isUnchanged(context(), stored, failedAt));
    const auto added = Queue::find(context(), rows[1]->id());
    ASSERT_TRUE(added);
    EXPECT_EQ(added->eventID, kWork + "__e2");
    EXPECT_EQ(added->retryCount, 0);
    EXPECT_EQ(added->createdAt, m_clock.now());
    EXPECT_EQ(Queue::find(context(), rows[2]->id())->accountEmail, kOther);
    // Four recordings make three rows: the first event for each of the two accounts, and the
    // second event for the first account.
    EXPECT_EQ(storedRows().size(), 3u);
}

TEST_F(PendingChangeQueueTest, RecordingManyAtOnceWithOnePayloadThatCannotBeEncodedRecordsNone) {
    const QString stored = recordSaved("update", sendUpdates("all"));
    const auto second = test::seedEvent(context(), kWork, kWork + "__e2");
    context().save();
    PendingMutationPayload bad;
    bad.sendUpdates = QString(QChar(0xD800));
    m_event->setTitle("Moved locally");
    std::vector<Queue::Recording> recordings;
    recordings.push_back({second.get(), kMe, sendUpdates("none")});
    recordings.push_back({m_event.get(), kMe, sendUpdates("none")});
    // The bad payload comes last, after two that encode well, so the test would notice if the
    // earlier ones stayed behind in the context.
    recordings.push_back({second.get(), kOther, bad});

    EXPECT_THROW(Queue::recordAll(context(), "update", std::move(recordings), m_clock), json::EncodeError);
    EXPECT_FALSE(context().hasChanges());
    EXPECT_EQ(m_event->title(), "Event " + kWork + "__e1");
    const auto rows = storedRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front()->id(), stored);
    EXPECT_EQ(rows.front()->payload().sendUpdates, "all");
}

// Looking a row up by its remembered key must give the same answer as looking it up by id, also
// when the row was changed or removed behind this context's back.
TEST_F(PendingChangeQueueTest, RowsFoundThroughRememberedKeysReadWhatTheStoreHolds) {
    // `unchanged` is the answer expected from both look-ups and from the completion. `rowStays`
    // tells whether the row exists after the completion was tried: it is false when nothing
    // happened, because the completion then removes the row.
    struct Case {
        const char* what;
        std::function<void(const QString& id)> change;
        bool unchanged;
        bool rowStays;
    };
    const Case cases[] = {
        {"nothing happened", [](const QString&) {}, true, false},
        {"another context recorded a newer version",
         [&](const QString& id) {
             ModelContext editor(m_container);
             auto row = editor.fetch<PendingSyncMutation>(FetchDescriptor{P::field("id") == id}).front();
             // One millisecond is enough to make another version; the rest of the row stays as it
             // was.
             row->setUpdatedAt(row->updatedAt().addingSeconds(0.001));
             editor.save();
         },
         false, true},
        {"another context removed the row",
         [&](const QString& id) {
             ModelContext remover(m_container);
             remover.removeAll<PendingSyncMutation>(P::field("id") == id);
             remover.save();
         },
         false, false},
        {"another connection of the file removed the row",
         [&](const QString& id) {
             // A second container over the same file, so the removal does not pass through the
             // container that this test's context belongs to.
             auto other = ModelContainer::open(StoreConfiguration::file(storePath()), OrvuSchemaV8::schema(),
                                               OrvuMigrationPlan::plan());
             ModelContext remover(other);
             remover.removeAll<PendingSyncMutation>(P::field("id") == id);
             remover.save();
         },
         false, false},
        {"this context marked the row deleted",
         [&](const QString& id) { context().remove(Queue::row(context(), id, m_claims)); }, false, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString id = QStringLiteral("row-%1").arg(++n);
        storeRow(id, m_clock.now());
        // Needed for more than its result: listing the due rows is what stores the row's key in
        // the claims, as the next check shows.
        ASSERT_EQ(ids(Queue::dueChanges(context(), m_claims, m_clock)), QStringList{id}) << c.what;
        ASSERT_GT(m_claims.rowKey(id), 0) << c.what;
        const auto send = Queue::claim(context(), m_claims, id, m_clock);
        ASSERT_TRUE(send) << c.what;

        c.change(id);
        EXPECT_EQ(Queue::isUnchanged(context(), id, send->version, &m_claims), c.unchanged) << c.what;
        EXPECT_EQ(Queue::isUnchanged(context(), id, send->version), c.unchanged) << c.what;
        EXPECT_EQ(Queue::completeIfUnchanged(context(), id, send->version, {}, &m_claims), c.unchanged)
            << c.what;
        EXPECT_EQ(Queue::row(context(), id, m_claims) != nullptr, c.rowStays) << c.what;
        // Order matters for the next case: the rollback drops a removal that was marked but not
        // saved, and then whatever rows are left are deleted for real.
        m_claims.release(id);
        context().rollback();
        context().removeAll<PendingSyncMutation>();
        context().save();
    }
}

TEST_F(PendingChangeQueueTest, ClaimedRowIsSentByOneSenderOnly) {
    const QString id = recordSaved("update");  // a first send claims its fresh row too
    const auto first = Queue::claim(context(), m_claims, id, m_clock);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->change.state, "inFlight");
    EXPECT_TRUE(Queue::isUnchanged(context(), id, first->version));

    // Stands for a queue pass running beside the first sender. It has its own context but shares
    // the claims, and that is what keeps it from sending the row a second time.
    ModelContext passContext(m_container);
    EXPECT_FALSE(Queue::claim(passContext, m_claims, id, m_clock));
    EXPECT_TRUE(Queue::dueChanges(passContext, m_claims, m_clock).empty());
    EXPECT_TRUE(Queue::isUnchanged(context(), id, first->version)) << "a refused claim writes nothing";

    m_claims.release(id);
    // The row is still marked in flight, but without a claim nobody is sending it, so it is due
    // again at once; no failure was counted and there is no back-off.
    EXPECT_EQ(ids(Queue::dueChanges(passContext, m_claims, m_clock)), QStringList{id});
    EXPECT_TRUE(Queue::claim(passContext, m_claims, id, m_clock));
}

// A sender's look-ups run inside the claim's transaction, on the row as
// stored; a refusal writes nothing and holds no claim.
TEST_F(PendingChangeQueueTest, ClaimAdmitsTheRowAsStoredAndARefusalLeavesItAsItWas) {
    const QString id = recordSaved("update", sendUpdates("all"));
    m_clock.advance(5s);
    // Another context records the event again: the claim's context holds
    // the older row until it reads the store.
    ModelContext editor(m_container);
    auto event = editor.fetch<Event>(FetchDescriptor{P::field("id") == QString(kWork + "__e1")}).front();
    Queue::record(editor, *event, kMe, "update", sendUpdates("none"), m_clock);
    editor.save();
    const Date recorded = storedRows().front()->updatedAt();
    // Separates the time of the recording from the time of the claim, so the stored update time
    // shows whether a claim wrote to the row.
    m_clock.advance(5s);

    // The refusal runs first. It has to leave the row unclaimed and unwritten, or the admitted run
    // after it could not claim the same row.
    for (const bool admitted : {false, true}) {
        std::optional<QString> seen;
        const auto send = Queue::claim(context(), m_claims, id, m_clock, [&](const PendingSyncMutation& row) {
            // The look-up must see "none", the payload stored by the editor, and not the "all"
            // that this context recorded earlier.
            seen = PendingMutationPayload::fromJsonText(row.payloadJSON()).sendUpdates;
            return admitted;
        });
        EXPECT_EQ(seen, QString("none")) << admitted;
        EXPECT_EQ(send.has_value(), admitted);
        EXPECT_EQ(m_claims.isClaimed(id), admitted);
        const auto rows = storedRows();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows.front()->updatedAt(), admitted ? m_clock.now() : recorded) << admitted;
        EXPECT_EQ(rows.front()->state(), "inFlight");
    }
}

TEST_F(PendingChangeQueueTest, ClaimOfAMissingRowHoldsNothing) {
    // The id must not stay claimed after the miss, or a row stored under it later would be refused
    // to its first sender.
    EXPECT_FALSE(Queue::claim(context(), m_claims, "no-such-row", m_clock));
    EXPECT_FALSE(m_claims.isClaimed("no-such-row"));
}

TEST_F(PendingChangeQueueTest, AnswerForAnOlderVersionIsDropped) {
    const QString id = recordSaved("update", sendUpdates("all"));
    const auto send = Queue::claim(context(), m_claims, id, m_clock);
    ASSERT_TRUE(send);

    // A newer edit in another context while the request is on its way, with
    // the clock not moved at all.
    ModelContext editor(m_container);
    auto event = editor.fetch<Event>(FetchDescriptor{P::field("id") == QString(kWork + "__e1")}).front();
    Queue::record(editor, *event, kMe, "update", sendUpdates("none"), m_clock);
    editor.save();

    EXPECT_FALSE(Queue::isUnchanged(context(), id, send->version));
    // Shows that the caller's own change is skipped along with the dropped answer; otherwise the
    // event would be marked by a reply to an edit that has been replaced.
    bool ranAlongside = false;
    EXPECT_FALSE(Queue::completeIfUnchanged(context(), id, send->version, [&] { ranAlongside = true; }));
    EXPECT_FALSE(Queue::failIfUnchanged(context(), id, send->version, m_clock).requeued);
    EXPECT_FALSE(ranAlongside);

    const auto rows = storedRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front()->payload().sendUpdates, "none");
    // The failure belonged to the older version, so it must not push the newer edit into a
    // back-off.
    EXPECT_EQ(rows.front()->retryCount(), 0);
    EXPECT_GT(rows.front()->updatedAt(), send->version);
}

TEST_F(PendingChangeQueueTest, AcceptedSendRemovesTheRowInTheSaveOfTheCallersChange) {
    const QString id = recordSaved("update");
    m_event->setSyncState(SyncState::pending);
    context().save();
    const auto send = Queue::claim(context(), m_claims, id, m_clock);
    ASSERT_TRUE(send);

    // The event's new state and the removal of the row go into one save, made inside the call:
    // nothing here saves afterwards, yet the fresh context sees both.
    EXPECT_TRUE(Queue::completeIfUnchanged(context(), id, send->version,
                                           [&] { m_event->setSyncState(SyncState::synced); }));
    m_claims.release(id);
    EXPECT_TRUE(storedRows().empty());
    EXPECT_EQ(m_reader->fetch<Event>().front()->syncState(), SyncState::synced);
    EXPECT_FALSE(Queue::completeIfUnchanged(context(), id, send->version)) << "already gone";
}

TEST_F(PendingChangeQueueTest, FailedSendBacksOffByItsCountAndIsNeverDropped) {
    const QString id = recordSaved("update");
    // Delays after failures 1 to 10. Each is twice the one before until the seventh, where 64
    // minutes would pass the limit of an hour and is cut to 60.
    const std::chrono::minutes expectedDelays[] = {1min,  2min,  4min,  8min,  16min,
                                                   32min, 60min, 60min, 60min, 60min};
    int notices = 0;
    qint64 attempt = 0;
    for (const auto delay : expectedDelays) {
        ++attempt;
        const auto send = Queue::claim(context(), m_claims, id, m_clock);
        ASSERT_TRUE(send) << attempt;
        const auto failure = Queue::failIfUnchanged(context(), id, send->version, m_clock,
                                                    [&] { m_event->setSyncState(SyncState::failed); });
        m_claims.release(id);
        ASSERT_TRUE(failure.requeued);
        EXPECT_EQ(failure.retryCount, attempt);
        EXPECT_EQ(failure.nextAttemptAt, m_clock.now().addingSeconds(std::chrono::seconds(delay).count()));
        // The notice is due at exactly one failure count, not from that count on, so ten failures
        // in a row tell the user once.
        EXPECT_EQ(failure.noticeDue, attempt == Queue::kFailureNoticeAttempt) << attempt;
        notices += failure.noticeDue ? 1 : 0;
        EXPECT_EQ(Queue::find(context(), id)->state, "queued");

        // Checks both sides of the limit: after the first failure the row is not due at 59 seconds
        // and is due at 60.
        m_clock.advance(delay - 1s);
        EXPECT_TRUE(Queue::dueChanges(context(), m_claims, m_clock).empty()) << attempt;
        m_clock.advance(1s);
        EXPECT_EQ(ids(Queue::dueChanges(context(), m_claims, m_clock)), QStringList{id}) << attempt;
    }
    EXPECT_EQ(notices, 1);
    ASSERT_EQ(storedRows().size(), 1u);
    EXPECT_EQ(m_reader->fetch<Event>().front()->syncState(), SyncState::failed);
}

TEST_F(PendingChangeQueueTest, RetryDelayDoublesFromOneMinuteUpToAnHour) {
    // Counts of zero or less give no delay, so a row that never failed is due at once. The count
    // of 1000 checks that the doubling stays at the hour instead of overflowing.
    const std::pair<qint64, std::chrono::seconds> table[] = {{-1, 0s},   {0, 0s},    {1, 1min},
                                                             {2, 2min},  {3, 4min},  {6, 32min},
                                                             {7, 60min}, {8, 60min}, {1000, 60min}};
    for (const auto& [retryCount, delay] : table)
        EXPECT_EQ(Queue::retryDelay(retryCount), delay) << retryCount;
}

// Rows are stored out of order, so the expected list can come only from sorting by creation time;
// the two tied rows must also come out in a fixed order.
TEST_F(PendingChangeQueueTest, DueChangesGoOldestFirstAndOnlyQueuedOrInFlight) {
    const Date base = m_clock.now();
    storeRow("late", base.addingSeconds(-10));
    storeRow("tie-a", base.addingSeconds(-20), "inFlight");
    storeRow("earliest", base.addingSeconds(-30));
    storeRow("tie-b", base.addingSeconds(-20));
    storeRow("other-state", base.addingSeconds(-40), "done");
    storeRow("backing-off", base.addingSeconds(-50), "queued", 3);  // due 4 min after -50 s
    storeRow("claimed", base.addingSeconds(-60));
    // Claimed directly in memory, without touching the row, so the claim alone is what keeps the
    // oldest row off the list.
    ASSERT_TRUE(m_claims.claim("claimed"));

    EXPECT_EQ(ids(Queue::dueChanges(context(), m_claims, m_clock)),
              (QStringList{"earliest", "tie-a", "tie-b", "late"}));
    // The row with three failures is due 190 seconds after the base time, and the clock now stands
    // at 240. It leads the list because its creation time, not its due time, sets the order.
    m_clock.advance(4min);
    EXPECT_EQ(ids(Queue::dueChanges(context(), m_claims, m_clock)),
              (QStringList{"backing-off", "earliest", "tie-a", "tie-b", "late"}));
}

TEST_F(PendingChangeQueueTest, SendsLeftInFlightByACrashAreReleasedAfterReopening) {
    const QString interrupted = recordSaved("update");
    ASSERT_TRUE(Queue::claim(context(), m_claims, interrupted, m_clock));
    const QString stillSending = recordSaved("delete");
    // The process dies mid-send: contexts, container and claims go without another save.
    m_event.reset();
    // Drops the context before the container it was made from; the file stays behind with both
    // rows still marked in flight.
    m_context.reset();
    m_container.reset();

    m_container = ModelContainer::open(StoreConfiguration::file(storePath()), OrvuSchemaV8::schema(),
                                       OrvuMigrationPlan::plan());
    m_context = std::make_unique<ModelContext>(m_container);
    // Claims do not outlive the process, so a new run starts with none. That is how a row left by
    // a dead sender is told from one being sent now.
    PendingChangeQueueClaims restarted;
    ASSERT_TRUE(Queue::claim(context(), restarted, stillSending, m_clock));

    // The result counts the rows put back to "queued"; the second call below returns 0 because
    // there is nothing left to release.
    EXPECT_EQ(Queue::releaseInterruptedSends(context(), restarted), 1);
    EXPECT_EQ(Queue::find(context(), interrupted)->state, "queued");
    EXPECT_EQ(Queue::find(context(), stillSending)->state, "inFlight") << "a live sender keeps its row";
    EXPECT_EQ(Queue::releaseInterruptedSends(context(), restarted), 0);
    EXPECT_EQ(ids(Queue::dueChanges(context(), restarted, m_clock)), QStringList{interrupted});
}

// The create row keeps the old id, since its send is what brings the new one; the other rows must
// point to the event under its new id.
TEST_F(PendingChangeQueueTest, ReKeyingMovesEveryRowButTheCreateToTheNewEventID) {
    const QString create = recordSaved("create");
    const QString update = recordSaved("update");
    const QString rsvp = recordSaved("rsvp");
    // The update is on its way (its sender waits for the new id); the reply
    // waits in the queue (nobody claims it: released as after a restart).
    ASSERT_TRUE(Queue::claim(context(), m_claims, update, m_clock));
    const Date claimedVersion = Queue::find(context(), update)->updatedAt;
    ASSERT_EQ(Queue::releaseInterruptedSends(context(), m_claims), 2);  // the create's row and the reply's
    // Moves the clock so that a renewed version differs from the claimed one; at the same instant
    // the two checks on update times could not tell them apart.
    m_clock.advance(3s);
    // Like recording, this leaves its changes in the context for the caller to save.
    Queue::rekey(context(), kWork + "__e1", kWork + "__real", m_clock);
    context().save();

    EXPECT_EQ(Queue::find(context(), create)->eventID, kWork + "__e1");
    for (const QString& id : {update, rsvp}) EXPECT_EQ(Queue::find(context(), id)->eventID, kWork + "__real");
    EXPECT_EQ(Queue::find(context(), rsvp)->updatedAt, m_clock.now()) << "a queued row is a new version";
    EXPECT_EQ(Queue::find(context(), update)->updatedAt, claimedVersion)
        << "a row on its way keeps its sender's version, so the sender's answer completes it";
}

TEST_F(PendingChangeQueueTest, FailedSaveWritesNothingAndReleasesTheClaim) {
    const QString id = recordSaved("update");
    // A stored state that differs from the one set by the failing completion, so the last checks
    // can tell whether that change leaked into the file.
    m_event->setSyncState(SyncState::pending);
    context().save();
    m_clock.advance(1s);
    // Claiming writes the new version into the row, so refusing updates makes the claim's save
    // fail after the id was taken in memory; the claim must then be given back.
    test::refuseWrites(storePath(), "PendingSyncMutation", {"UPDATE", "DELETE"});

    EXPECT_THROW(Queue::claim(context(), m_claims, id, m_clock), PersistenceError);
    EXPECT_FALSE(m_claims.isClaimed(id));
    EXPECT_FALSE(context().hasChanges());

    test::allowWrites(storePath());
    const auto send = Queue::claim(context(), m_claims, id, m_clock);
    ASSERT_TRUE(send);
    // Updates are allowed here and deletions are not, so the failure hits the step that removes
    // the row. The event change made in the same save has to be undone with it.
    test::refuseWrites(storePath(), "PendingSyncMutation", {"DELETE"});
    EXPECT_THROW(Queue::completeIfUnchanged(context(), id, send->version,
                                            [&] { m_event->setSyncState(SyncState::synced); }),
                 PersistenceError);
    EXPECT_FALSE(context().hasChanges());
    test::allowWrites(storePath());

    const auto rows = storedRows();
    ASSERT_EQ(rows.size(), 1u);
    // The stored version still equals the one the sender holds, which is why the same completion
    // can be tried again below and succeed.
    EXPECT_EQ(rows.front()->updatedAt(), send->version);
    EXPECT_EQ(m_reader->fetch<Event>().front()->syncState(), SyncState::pending);
    EXPECT_TRUE(Queue::completeIfUnchanged(context(), id, send->version)) << "the send can still finish";
}

}  // namespace
}  // namespace orvu
