// The event inspector's controller:
//
//   BM_FieldsEqual/50          the snapshot's equality of two equal snapshots
//                              with 50 guests (attendees compared by their keys)
//   BM_FieldsEqualBaseline/50  a defaulted operator== over the same 34 fields
//                              (guests compared whole); target: at most 2x
//   BM_CommitTitle             commitNow() of a changed title to the
//                              repository's return (the store's save and the
//                              pending row), in the store of 100,000 events
//   BM_PlainUpdateBaseline     a plain SQLite UPDATE of that event's row and
//                              INSERT of its pending row in one transaction,
//                              in a copy of the same store; target: CommitTitle
//                              at most 3x
//
//   build/release/bench/InPlaceEditBench --benchmark_filter='Fields|Commit|Plain'
//   --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "EditBenchStore.h"
#include "bench/Support/Percentile.h"
#include "orvu_Calendar/Inspector/Controller/EventInspectorController.h"

namespace orvu {
namespace {

using namespace bench;
using Fields = EventInspectorController::Fields;

// The same fields with the compiler's equality.
struct PlainAttendee {
    // plainGuest() fills these fields by position, so their order is part of its contract.
    // Reordering the neighbouring bool fields would still compile and silently swap their values.
    QString email;
    std::optional<QString> googleProfileID;
    std::optional<QString> displayName;
    std::optional<QString> responseStatus;
    std::optional<bool> isOrganizer;
    std::optional<bool> optional;
    std::optional<bool> isResource;
    std::optional<bool> isSelf;
    // Compares the eight fields in declaration order and stops at the first difference; for two
    // equal guests all eight are read.
    bool operator==(const PlainAttendee&) const = default;
};

struct PlainFields {
    // The field names must match those of the controller's Fields, because snapshot() assigns to
    // both types by name. A field added to Fields should be added here too, or the baseline
    // compares less than the code it is measured against.
    QString title;
    bool isAllDay = false;
    Date startDate;
    Date endDate;
    QString location;
    QString notes;
    QString calendarID;
    // The bulk of the comparison: 50 guests with eight fields each make 400 member comparisons
    // when the lists are equal.
    QList<PlainAttendee> attendees;
    EventEditorConferenceOption conferenceOption = EventEditorConferenceOption::none;
    QString manualConferenceLink;
    bool useDefaultReminder = true;
    QList<int> reminderMinutes;
    QString transparency;
    QString visibility;
    EventEditorRecurrenceMode recurrenceMode = EventEditorRecurrenceMode::never;
    EventEditorWeekdaySet recurrenceCustomDays;
    EventEditorRecurrenceEndType recurrenceEndType = EventEditorRecurrenceEndType::never;
    Date recurrenceEndDate;
    qint64 recurrenceEndCount = 0;
    QString startTimeZoneID;
    QString endTimeZoneID;
    QString sharedTimeZoneID;
    std::optional<bool> guestsCanModify;
    std::optional<bool> guestsCanInviteOthers;
    std::optional<bool> guestsCanSeeOtherGuests;
    QString focusTimeAutoDeclineMode;
    QString focusTimeDeclineMessage;
    bool focusTimeDoNotDisturb = false;
    QString outOfOfficeAutoDeclineMode;
    QString outOfOfficeDeclineMessage;
    bool outOfOfficeUsesTime = false;
    EventEditorWorkingLocationType workingLocationType = EventEditorWorkingLocationType::homeOffice;
    QString workingLocationCustomLabel;
    QString workingLocationOfficeLabel;
    bool operator==(const PlainFields&) const = default;
};

// A realistic snapshot: texts of everyday length, `guests` named guests.
// Each copy gets texts of its own (no shared buffers), as two snapshots
// read from the model at different times have.
template <typename F, typename A>
F snapshot(int guests, A (*guest)(int)) {
    // Fields not assigned below keep their default values, which are the same in both snapshots
    // and so do not disturb equality.
    F f;
    f.title = QStringLiteral("Quarterly planning with the product team");
    f.startDate = Date(789296400);
    f.endDate = Date(789300000);
    f.location = QStringLiteral("Room 4.12, Main building");
    // repeated() builds a new string of 264 characters (33 times 8) on each call, so the notes of
    // two snapshots are equal in content but stored apart.
    f.notes = QString(QStringLiteral("Agenda: review, roadmap, hiring. ")).repeated(8);
    f.calendarID = QStringLiteral("primary");
    // Guests are made from their index and appended in order, so two calls with the same count
    // give lists that agree position by position.
    for (int i = 0; i < guests; ++i) f.attendees.append(guest(i));
    f.reminderMinutes = {30, 10};
    f.transparency = QStringLiteral("opaque");
    f.visibility = QStringLiteral("default");
    f.startTimeZoneID = QStringLiteral("Europe/Warsaw");
    f.endTimeZoneID = QStringLiteral("Europe/Warsaw");
    f.sharedTimeZoneID = QStringLiteral("Europe/Warsaw");
    f.focusTimeAutoDeclineMode = QStringLiteral("declineOnlyNewConflictingInvitations");
    f.outOfOfficeAutoDeclineMode = QStringLiteral("declineAllConflictingInvitations");
    return f;
}

// Both guest makers take the address from here, which keeps it unique within a snapshot and
// identical between the two guest types.
QString guestEmail(int i) {
    return QStringLiteral("guest.number.%1@example.com").arg(i);
}

EventAttendee inspectorGuest(int i) {
    return EventAttendee(guestEmail(i), QStringLiteral("profile%1").arg(i), QStringLiteral("Guest %1").arg(i),
                         QStringLiteral("accepted"), false, i % 3 == 0, false, false);
}

// The values must stay in step with inspectorGuest(), or the two benchmarks compare different
// data. The sixth value sets `optional` for every third guest: indices 0, 3, up to 48, which is 17
// of 50.
PlainAttendee plainGuest(int i) {
    return {guestEmail(i),
            QStringLiteral("profile%1").arg(i),
            QStringLiteral("Guest %1").arg(i),
            QStringLiteral("accepted"),
            false,
            i % 3 == 0,
            false,
            false};
}

// Two equal snapshots of `state.range(0)` guests compared whole each time.
template <typename F, typename A>
void compareEqualSnapshots(benchmark::State& state, A (*guest)(int)) {
    // Equal snapshots are the costliest case for a member-wise comparison, as no difference ends
    // it early. Both are built before the loop, so only the comparison is timed.
    const int guests = static_cast<int>(state.range(0));
    const F a = snapshot<F>(guests, guest);
    const F b = snapshot<F>(guests, guest);
    for (auto _ : state) {
        bool equal = a == b;
        // Without this use of the result the compiler could drop the comparison altogether.
        benchmark::DoNotOptimize(equal);
    }
}

void BM_FieldsEqual(benchmark::State& state) {
    // Only the snapshot type is named; the guest type is deduced from the function pointer.
    compareEqualSnapshots<Fields>(state, &inspectorGuest);
}
BENCHMARK(BM_FieldsEqual)->Arg(50);

void BM_FieldsEqualBaseline(benchmark::State& state) {
    compareEqualSnapshots<PlainFields>(state, &plainGuest);
}
BENCHMARK(BM_FieldsEqualBaseline)->Arg(50);

// The commit benchmarks and the SQLite baseline all edit this index, so their times refer to the
// same event.
constexpr int kEditedEvent = 54'321;

// The environment holds a plain pointer to the store's center, so the store has to outlive any
// model or controller built with it.
EventEditorModel::Environment editorEnvironment(EditBenchStore& store) {
    return {store.clock, store.defaults, [] { return QMap<QString, QString>(); }, &store.center, {}};
}

// Each iteration gives the event a new title (untimed), times its save and
// lets Google's answer land (untimed).
template <typename Retitle, typename Save>
void timeTitleSaves(benchmark::State& state, EditBenchStore& store, Retitle retitle, Save save) {
    // Counts up so that each title differs from the one before it and every save has a change to
    // write. It starts again at "Planning 1" with each call.
    qint64 n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        retitle(QStringLiteral("Planning %1").arg(++n));
        state.ResumeTiming();
        save();
        state.PauseTiming();
        // Draining while the timer is stopped keeps work left over from this save out of the next
        // timed one.
        store.drain();
        // The timer must run again before the iteration ends, because the library's loop and the
        // next PauseTiming() expect it to be running.
        state.ResumeTiming();
    }
}

void BM_CommitTitle(benchmark::State& state) {
    EditBenchStore& store = sharedEditBenchStore();
    auto event = store.event(kEditedEvent);
    if (!event) {
        state.SkipWithError("no event");
        return;
    }
    // One controller serves the whole run, so its construction and prepare() are not part of the
    // measured commit.
    EventInspectorController controller(event, {store.calendar}, store.repository,
                                        {editorEnvironment(store), {}});
    controller.prepare({store.calendar});
    timeTitleSaves(
        state, store, [&](const QString& title) { controller.model().setTitle(title); },
        [&] { controller.commitNow(); });
    // If the title held as committed differs from the model's after the last save, the run is
    // reported as an error rather than as a time.
    if (controller.committed().title != controller.model().title()) state.SkipWithError("not saved");
}
// ComputeStatistics works on one value per repetition, so p95 is taken over repetitions, not over
// single saves, and means little without --benchmark_repetitions.
BENCHMARK(BM_CommitTitle)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->ComputeStatistics("p95", percentile95);

// For reading the ratio: the editor model's own save of the same change
// (what commitNow() calls), without the inspector's snapshot and bookkeeping.
void BM_EditorSaveTitle(benchmark::State& state) {
    EditBenchStore& store = sharedEditBenchStore();
    auto event = store.event(kEditedEvent);
    if (!event) {
        state.SkipWithError("no event");
        return;
    }
    EventEditorModel model(event, event->startDate(), std::nullopt, false, EventEditorEventType::event, {},
                           {store.calendar}, store.repository, editorEnvironment(store));
    // The same model is committed in every iteration, so it is told not to finish on a save.
    model.setFinishesOnSave(false);
    model.load();
    timeTitleSaves(
        state, store,
        [&](const QString& title) {
            // Both setters run in the untimed step, so the measured part is commit() alone.
            model.setTitle(title);
            model.setSendUpdatesOverride(QStringLiteral("none"));
        },
        [&] { model.commit(std::nullopt); });
}
BENCHMARK(BM_EditorSaveTitle)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->ComputeStatistics("p95", percentile95);

void BM_PlainUpdateBaseline(benchmark::State& state) {
    EditBenchStore& store = sharedEditBenchStore();
    sqlite3* db = nullptr;
    // The path's temporary byte array lives until the end of this statement, long enough for the
    // call that reads the pointer.
    sqlite3_open_v2(store.baselinePath().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // The WAL mode is stored in the database file, while the synchronous setting applies to this
    // connection only and must be set on each open.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
    sqlite3_stmt* update = nullptr;
    sqlite3_stmt* insert = nullptr;
    // Both statements are prepared once before the loop; the baseline measures running them, not
    // parsing SQL.
    sqlite3_prepare_v2(db,
                       "UPDATE Event SET title = ?1, lastModified = ?2, syncState = 'pending' WHERE id = ?3",
                       -1, &update, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO PendingSyncMutation(id, calendarID, accountEmail, eventID, operation, "
                       "payloadJSON, state, retryCount, createdAt, updatedAt) "
                       "VALUES(?1, 'primary', 'a@x', ?2, 'update', ?3, 'queued', 0, ?4, ?4)",
                       -1, &insert, nullptr);
    if (!update || !insert) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_close(db);
        return;
    }
    const QByteArray id = EditBenchStore::eventID(kEditedEvent).toUtf8();
    static qint64 n = 0;  // row ids stay unique over the repetitions
    for (auto _ : state) {
        ++n;
        const QByteArray title = QStringLiteral("Planning %1").arg(n).toUtf8();
        const QByteArray rowID = QStringLiteral("row-%1").arg(n).toUtf8();
        // Plain joining gives valid JSON only because the title holds nothing that needs escaping:
        // for n = 7 the payload is {"summary":"Planning 7"}.
        const QByteArray payload = R"({"summary":")" + title + R"("})";
        const double now = store.clock->now().secondsSinceReferenceDate();
        // IMMEDIATE takes the write lock at once instead of at the first UPDATE. The transaction
        // makes both rows share a single commit.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        // SQLITE_TRANSIENT has SQLite copy the bytes during the call, so the binding does not
        // depend on how long the byte array lives.
        sqlite3_bind_text(update, 1, title.constData(), int(title.size()), SQLITE_TRANSIENT);
        sqlite3_bind_double(update, 2, now);
        sqlite3_bind_text(update, 3, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        sqlite3_step(update);
        // A stepped statement must be reset before it can be bound again. Reset keeps the old
        // bindings, which the next iteration overwrites.
        sqlite3_reset(update);
        sqlite3_bind_text(insert, 1, rowID.constData(), int(rowID.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, payload.constData(), int(payload.size()), SQLITE_TRANSIENT);
        // Parameter 4 appears twice in the INSERT and fills both createdAt and updatedAt.
        sqlite3_bind_double(insert, 4, now);
        if (sqlite3_step(insert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_reset(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    // Statements are finalized first because sqlite3_close() refuses to close a connection that
    // still has any.
    sqlite3_finalize(update);
    sqlite3_finalize(insert);
    sqlite3_close(db);
}
BENCHMARK(BM_PlainUpdateBaseline)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->ComputeStatistics("p95", percentile95);

}  // namespace
}  // namespace orvu
