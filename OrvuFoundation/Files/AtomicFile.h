#pragma once

#include <sys/types.h>

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <exception>

namespace orvu {

// A write that could not complete. The file at `path` still holds what it
// held before the write (or is still absent).
class AtomicFileError : public std::exception {
public:
    AtomicFileError(QString path, QString reason);
    const QString& path() const { return m_path; }
    const QString& reason() const { return m_reason; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_path;
    QString m_reason;
    QByteArray m_what;
};

// Whole-file replacement that readers never see half done: the bytes go to a
// temporary file in the same directory, which is flushed to disk, given
// `mode` and renamed over `path`; the directory is then flushed so the rename
// survives a crash. The parent directory must exist. On any failure the
// temporary file is removed, the old file is left untouched and
// AtomicFileError says which step failed. Safe to call from any thread;
// concurrent writers of one path each leave a complete file (the last rename wins).
//
// A writer holds an exclusive advisory lock (flock) on its temporary file from
// just after creating it until the rename has taken it over, so
// removeUnfinishedWrites() can tell a writer that was killed mid-write (the
// kernel dropped its lock) from one that is still writing in this or another
// process.
class AtomicFile {
public:
    static constexpr mode_t kPrivateMode = 0600;

    static void write(const QString& path, const QByteArray& bytes, mode_t mode = kPrivateMode);

    struct Leftovers {
        QStringList removed;  // full paths
        QStringList failed;   // full paths that could not be removed
    };
    // Removes the temporary files that writers of `path` left when they were
    // killed mid-write: files named "." + file name + ".tmp-" + six letters or
    // digits beside `path` whose lock no live writer holds. Nothing else in
    // the folder is touched. Never throws.
    static Leftovers removeUnfinishedWrites(const QString& path);
};

}  // namespace orvu
