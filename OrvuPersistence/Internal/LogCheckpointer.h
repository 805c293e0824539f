#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "OrvuPersistence/Internal/SqliteDatabase.h"

struct sqlite3;

namespace orvu::persistence {

// Copies a file store's write-ahead log back into the store file on a thread
// of its own. SQLite would make that copy, and flush the file to disk, inside
// the commit that takes the log past its limit, while that commit still holds
// the write lock: the main thread's saves and a sync's page writes would wait
// for the disk in turn. Here a commit only asks for the copy; the copy runs
// beside the writers (a passive checkpoint takes no write lock) and never on a
// damaged file.
//
// A copy is asked for once the log holds kLogPages frames that no copy has
// taken yet. A copy that a commit overtook (or that an open read held back)
// leaves the log where it is, since only a writer that begins after a complete
// copy starts the log over; the frames it did take are not counted again, so
// writers that keep committing ask for one copy per kLogPages frames instead
// of one (and two disk flushes) per commit.
class LogCheckpointer {
public:
    // Frames not yet copied after a commit at which a copy is asked for
    // (SQLite's own limit).
    static constexpr int kLogPages = 1000;

    // `db` is this checkpointer's own connection to the store.
    explicit LogCheckpointer(std::unique_ptr<SqliteDatabase> db);
    // Runs a copy still asked for, then stops.
    ~LogCheckpointer();
    LogCheckpointer(const LogCheckpointer&) = delete;
    LogCheckpointer& operator=(const LogCheckpointer&) = delete;

    // Takes the copy of the log off `db`'s commits. The connection must close
    // before this checkpointer. Any thread.
    void watch(sqlite3* db);
    // Asks for a copy and waits until one that began after the call has run.
    // Any thread but the checkpointer's own.
    void copyNow();

private:
    static int afterCommit(void* self, sqlite3* db, const char* schema, int logPages);
    void ask(int logPages);
    void run();

    std::unique_ptr<SqliteDatabase> m_db;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_asked = false;
    // Frames at the head of the log that the last copy took; 0 once the log
    // starts over.
    int m_copiedFrames = 0;
    bool m_stopping = false;
    unsigned long long m_copiesBegun = 0;
    unsigned long long m_copiesDone = 0;
    std::thread m_thread;  // last: starts once the rest is set up
};

}  // namespace orvu::persistence
