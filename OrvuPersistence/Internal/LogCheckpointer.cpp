#include "OrvuPersistence/Internal/LogCheckpointer.h"

#include <sqlite3.h>

namespace orvu::persistence {

LogCheckpointer::LogCheckpointer(std::unique_ptr<SqliteDatabase> db)
    : m_db(std::move(db)), m_thread([this] { run(); }) {}

LogCheckpointer::~LogCheckpointer() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void LogCheckpointer::watch(sqlite3* db) {
    // Replaces SQLite's own copy after commits (its wal_autocheckpoint hook).
    sqlite3_wal_hook(db, &LogCheckpointer::afterCommit, this);
}

int LogCheckpointer::afterCommit(void* self, sqlite3*, const char*, int logPages) {
    if (logPages >= kLogPages) static_cast<LogCheckpointer*>(self)->ask(logPages);
    return SQLITE_OK;
}

void LogCheckpointer::ask(int logPages) {
    {
        const std::lock_guard lock(m_mutex);
        // A log shorter than what was copied of it has started over.
        if (logPages < m_copiedFrames) m_copiedFrames = 0;
        if (m_asked || logPages - m_copiedFrames < kLogPages) return;
        m_asked = true;
    }
    m_changed.notify_all();
}

void LogCheckpointer::copyNow() {
    std::unique_lock lock(m_mutex);
    // A copy under way may have begun before the caller's last commit: wait
    // for the next one to begin, which begins after this call.
    const unsigned long long wanted = m_copiesBegun + 1;
    m_asked = true;
    m_changed.notify_all();
    m_changed.wait(lock, [&] { return m_copiesDone >= wanted || m_stopping; });
}

void LogCheckpointer::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [&] { return m_asked || m_stopping; });
        if (!m_asked && m_stopping) return;
        m_asked = false;
        ++m_copiesBegun;
        lock.unlock();
        // A damaged file keeps its pages, and the log its frames. A passive
        // copy takes what no reader still needs and leaves the rest for the
        // next; it fails only when another copy is running, which is as good.
        int logFrames = 0;
        int copiedFrames = 0;
        const bool copied = !m_db->isDamaged() &&
                            sqlite3_wal_checkpoint_v2(m_db->handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE,
                                                      &logFrames, &copiedFrames) == SQLITE_OK;
        lock.lock();
        // A complete copy lets the next writer start the log over; should a
        // commit overtake even that, the frames it adds count from 0 and ask
        // for a copy of those few.
        if (copied) m_copiedFrames = copiedFrames < logFrames ? copiedFrames : 0;
        ++m_copiesDone;
        m_changed.notify_all();
    }
}

}  // namespace orvu::persistence
