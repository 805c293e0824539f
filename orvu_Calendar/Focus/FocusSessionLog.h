#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuCore/Focus/FocusDeviceIdentity.h"
#include "OrvuCore/Focus/FocusSession.h"
#include "OrvuCore/Focus/FocusSessionRecorder.h"

namespace orvu {

class Clock;
class ModelContext;
class UserDefaults;

// The owner of the one focus session recorder: keeps the recorder's state
// across launches in the defaults ("orvu.focus.recorder", rewritten by a
// commit that finds the recorder, or the stored value, changed since it was
// last read or written), stages the records worth keeping (a later snapshot of a session
// replaces the staged one), writes them into the store in one save per
// flush, and reports what it wrote or cleared through its hooks.
//
// Until a store context is handed over, commits only persist the recorder
// and stage; the hand-over writes the whole stage in one save.
//
// Failures: a flush whose upserts or save fail rolls the context back (so
// nothing of it stays unsaved there), calls no hook and keeps the stage, so
// the next commit or hand-over writes those records with its own in one
// save. A clear that fails rolls back too, calls no hook and says so in its
// result. A session whose row was cleared stays a tombstone whatever is
// committed later; one never written gets a new row.
//
// GUI thread only: the hooks are called synchronously there, didWrite first.
class FocusSessionLog {
public:
    static constexpr const char* kRecorderKey = "orvu.focus.recorder";

    // What clearHistory() did.
    struct ClearResult {
        // The key of the message a settings pane shows for a failed clear.
        static constexpr const char* kFailedMessageKey = "focus.history.clearFailed";

        bool succeeded = true;
        qint64 cleared = 0;  // rows turned into tombstones (0 when failed)

        // For a failed clear: the message for the user, in their language;
        // empty for a clear that succeeded.
        QString errorDescription() const;
    };

    // Reads the device identity (platform "linux") and the stored recorder;
    // a stored state that does not decode gives an idle recorder and stays
    // stored until the next commit replaces it. `clock` dates clears.
    FocusSessionLog(std::shared_ptr<UserDefaults> defaults, std::shared_ptr<Clock> clock);
    ~FocusSessionLog();
    FocusSessionLog(const FocusSessionLog&) = delete;
    FocusSessionLog& operator=(const FocusSessionLog&) = delete;

    // Called after every successful write and every successful clear.
    void setDidWrite(std::function<void()> hook) { m_didWrite = std::move(hook); }
    // Called after a successful write with the records it wrote.
    void setDidPersist(std::function<void(const QList<FocusSessionRecord>&)> hook) {
        m_didPersist = std::move(hook);
    }
    // Called after a successful clear with the names that were live before it.
    void setDidClear(std::function<void(const QStringList&)> hook) { m_didClear = std::move(hook); }

    ModelContext* modelContext() const { return m_context; }
    // Hands over the context to write to (the caller's, which must outlive
    // its use here or be replaced first; nullptr detaches) and flushes.
    void setModelContext(ModelContext* context);

    // The callers mutate the recorder, then commit its result.
    FocusSessionRecorder& recorder() { return m_recorder; }
    const FocusSessionRecorder& recorder() const { return m_recorder; }
    const FocusDeviceIdentity& device() const { return m_device; }

    // Persists the recorder, stages the records worth keeping and flushes.
    void commit(const QList<FocusSessionRecord>& records);
    // Writes the stage. True when nothing is left staged afterwards (also
    // when there was nothing to write); false when the write failed or the
    // staged records wait for a context.
    bool flush();
    // The records waiting for a write, in the order they were first staged.
    const std::vector<FocusSessionRecord>& staged() const { return m_unsaved; }

    // The calendar of an event of the store; found ids are cached, a miss is
    // asked again next time.
    std::optional<QString> calendarID(const QString& eventID);

    // Flushes, then turns every live session into a tombstone as of the
    // clock's now and saves; on success the stage is emptied (records whose
    // write failed are dropped) and didWrite then didClear run. Without a
    // context: 0 cleared, no hook.
    ClearResult clearHistory();

private:
    struct StoredRecorder {
        FocusSessionRecorder recorder;
        QByteArray encoded;  // the bytes under kRecorderKey
    };
    static std::optional<StoredRecorder> readStoredRecorder(const UserDefaults& defaults);
    void persistRecorder();
    void stage(const FocusSessionRecord& record);

    std::shared_ptr<UserDefaults> m_defaults;
    std::shared_ptr<Clock> m_clock;
    FocusDeviceIdentity m_device;
    std::optional<StoredRecorder> m_stored;  // what kRecorderKey holds, as last read or written
    FocusSessionRecorder m_recorder;
    ModelContext* m_context = nullptr;
    std::function<void()> m_didWrite;
    std::function<void(const QList<FocusSessionRecord>&)> m_didPersist;
    std::function<void(const QStringList&)> m_didClear;
    std::vector<FocusSessionRecord> m_unsaved;
    QHash<QString, qsizetype> m_unsavedIndex;  // record name -> position in m_unsaved
    QHash<QString, QString> m_calendarIDs;     // event id -> calendar id
};

}  // namespace orvu
