#pragma once

#include <QtCore/QString>

namespace orvu {

// Keeps a store file to one Orvu process, whatever the session bus says: an
// exclusive flock(2) on a lock file, held from before the store opens until
// the process ends (the kernel drops it when the process dies, however it
// dies). The lock file sits beside the store and is named from the store's
// canonical path alone, never from the environment, so every process that
// opens one store, whatever its XDG_RUNTIME_DIR, locks the one file. The
// file is created with mode 0600 and opened close-on-exec (no child inherits the
// lock); it is never removed, since removing a lock file lets two processes
// lock two different files of one name.
//
//   StoreLock lock = StoreLock::acquire(StoreLock::lockFilePath(storePath));
//   if (lock.outcome() == StoreLock::Outcome::HeldElsewhere) ... another Orvu has the store
//
// Move-only; releasing is closing the descriptor (destruction or release()).
class StoreLock {
public:
    enum class Outcome { Acquired, HeldElsewhere, Failed };

    // "<store path>.lock", the store's path made canonical: absolute, with
    // "." and ".." and the symbolic links of its folder (and of the store,
    // when it exists) resolved, so two names of one store give one lock.
    static QString lockFilePath(const QString& storePath);

    // Takes the lock without waiting. Failed: the file cannot be made or
    // opened, is not a regular file of this user, or cannot be locked; the
    // reason is in error().
    static StoreLock acquire(const QString& lockFilePath);

    // Whether some process holds the lock at `lockFilePath` now. Takes no
    // lock of its own beyond the moment of the test and creates nothing.
    static bool isHeldElsewhere(const QString& lockFilePath);

    StoreLock(StoreLock&& other) noexcept;
    StoreLock& operator=(StoreLock&& other) noexcept;
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    ~StoreLock();

    Outcome outcome() const { return m_outcome; }
    bool isHeld() const { return m_fd >= 0; }
    const QString& error() const { return m_error; }
    const QString& path() const { return m_path; }
    void release();

private:
    StoreLock(Outcome outcome, int fd, QString path, QString error);

    Outcome m_outcome;
    int m_fd;
    QString m_path;
    QString m_error;
};

}  // namespace orvu
