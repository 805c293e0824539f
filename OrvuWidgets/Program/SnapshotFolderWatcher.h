#pragma once

#include <QtCore/QFileSystemWatcher>
#include <QtCore/QFlags>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <array>
#include <memory>

#include "OrvuFoundation/Async/Clock.h"

namespace orvu {

// Watches the snapshot folder and says which of the app's files changed,
// once the folder has been quiet for kQuiet after the last notice (the app
// replaces several files in one export). A change is a file that appeared,
// vanished or was replaced or rewritten (its inode, size, change or
// modification time differ). A folder that is removed is watched for again
// through its nearest existing parent, so a recreated folder keeps being
// watched; its files count as changed both times. Notices that change no
// file emit nothing. The quiet is timed by the injected clock. Main thread
// only (the clock's thread).
class SnapshotFolderWatcher : public QObject {
    Q_OBJECT

public:
    enum class File : unsigned { events = 1, calendars = 2, tasks = 4, appearance = 8, focus = 16 };
    Q_DECLARE_FLAGS(Files, File)
    Q_FLAG(Files)

    static constexpr Clock::Duration kQuiet = std::chrono::milliseconds(250);

    SnapshotFolderWatcher(QString directory, std::shared_ptr<Clock> clock, QObject* parent = nullptr);
    ~SnapshotFolderWatcher() override;

    const QString& directory() const { return m_directory; }
    // Whether the folder itself is watched (false while it does not exist).
    bool watchesFolder() const;
    // Whether a notice is waiting out the quiet.
    bool isSettling() const { return m_quietTimer != 0; }

Q_SIGNALS:
    void filesChanged(orvu::SnapshotFolderWatcher::Files files);

private:
    struct Stamp {
        bool exists = false;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        bool operator==(const Stamp&) const = default;
    };
    static constexpr std::size_t kFileCount = 5;

    void notice();
    void settle();
    void watchPaths();
    std::array<Stamp, kFileCount> stamps() const;

    QString m_directory;
    std::shared_ptr<Clock> m_clock;
    QFileSystemWatcher m_watcher;
    std::array<Stamp, kFileCount> m_stamps;
    Clock::TimerId m_quietTimer = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SnapshotFolderWatcher::Files)

}  // namespace orvu
