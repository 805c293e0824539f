/*
 * Condenses bursts of file system notices into one report of the files that differ. A notice only
 * restarts the quiet timer and renews the watches; when the timer fires, settle() compares fresh
 * stamps with m_stamps, so the report rests on the state of the files and not on what a notice
 * said. watchPaths() keeps Qt's watch list in step with the paths that exist.
 */
#include "OrvuWidgets/Program/SnapshotFolderWatcher.h"

#include <sys/stat.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include "OrvuCore/WidgetContract/WidgetSnapshotCodec.h"

namespace orvu {

namespace {

struct WatchedFile {
    const char* name;
    SnapshotFolderWatcher::File file;
};

// An entry's index here is also the index of its stamp, and the loops over both run to kFileCount,
// so the two sizes must stay equal.
constexpr std::array<WatchedFile, 5> kFiles = {{
    {WidgetSnapshotCodec<WidgetPayload>::kFileName, SnapshotFolderWatcher::File::events},
    {WidgetSnapshotCodec<WidgetCalendarPayload>::kFileName, SnapshotFolderWatcher::File::calendars},
    {WidgetSnapshotCodec<WidgetTasksPayload>::kFileName, SnapshotFolderWatcher::File::tasks},
    {WidgetSnapshotCodec<WidgetAppearancePayload>::kFileName, SnapshotFolderWatcher::File::appearance},
    {WidgetFocusPayload::kFileName, SnapshotFolderWatcher::File::focus},
}};

qint64 nanoseconds(const timespec& time) {
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

SnapshotFolderWatcher::SnapshotFolderWatcher(QString directory, std::shared_ptr<Clock> clock, QObject* parent)
    : QObject(parent), m_directory(QDir::cleanPath(std::move(directory))), m_clock(std::move(clock)) {
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &SnapshotFolderWatcher::notice);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &SnapshotFolderWatcher::notice);
    // Files already present are the baseline and are not reported. Taking it before the watches
    // are set means that a change in between still shows at the next settle().
    m_stamps = stamps();
    watchPaths();
}

SnapshotFolderWatcher::~SnapshotFolderWatcher() {
    // The timer's callback holds a bare this, so it must not fire after destruction.
    if (m_quietTimer) m_clock->cancelTimer(m_quietTimer);
}

bool SnapshotFolderWatcher::watchesFolder() const {
    return m_watcher.directories().contains(m_directory);
}

void SnapshotFolderWatcher::notice() {
    // Each notice starts the wait afresh: notices at 0, 100 and 300 ms lead to one settle() at
    // about 550 ms.
    if (m_quietTimer) m_clock->cancelTimer(m_quietTimer);
    m_quietTimer = m_clock->startTimer(kQuiet, false, [this] {
        // Cleared before settle(), so isSettling() is already false for whoever handles
        // filesChanged.
        m_quietTimer = 0;
        settle();
    });
    // A replaced file or a new folder is watched again at once, so a second
    // write within the quiet is noticed too.
    watchPaths();
}

void SnapshotFolderWatcher::settle() {
    watchPaths();
    const std::array<Stamp, kFileCount> now = stamps();
    Files changed;
    for (std::size_t i = 0; i < kFileCount; ++i) {
        if (!(now[i] == m_stamps[i])) changed |= kFiles[i].file;
    }
    m_stamps = now;
    if (changed) Q_EMIT filesChanged(changed);
}

void SnapshotFolderWatcher::watchPaths() {
    QStringList wanted;
    if (QFileInfo(m_directory).isDir()) {
        wanted << m_directory;
        for (const WatchedFile& file : kFiles) {
            const QString path = m_directory + u'/' + QString::fromLatin1(file.name);
            if (QFileInfo::exists(path)) wanted << path;
        }
    } else {
        // The nearest existing parent tells when the folder comes back.
        QString parent = QFileInfo(m_directory).path();
        // The root is its own parent, and the second condition ends the loop there. For /a/b/c
        // with only /a present, /a/b is tried first and /a is watched.
        while (!QFileInfo(parent).isDir() && parent != QFileInfo(parent).path())
            parent = QFileInfo(parent).path();
        wanted << parent;
    }
    QStringList stale;
    // Qt itself stops watching a file that is removed or replaced, so its current lists are
    // compared instead of a remembered one.
    for (const QString& path : m_watcher.files() + m_watcher.directories()) {
        if (!wanted.contains(path)) stale << path;
    }
    if (!stale.isEmpty()) m_watcher.removePaths(stale);
    QStringList missing;
    for (const QString& path : wanted) {
        if (!m_watcher.files().contains(path) && !m_watcher.directories().contains(path)) missing << path;
    }
    if (!missing.isEmpty()) m_watcher.addPaths(missing);
}

std::array<SnapshotFolderWatcher::Stamp, SnapshotFolderWatcher::kFileCount> SnapshotFolderWatcher::stamps()
    const {
    std::array<Stamp, kFileCount> result;
    for (std::size_t i = 0; i < kFileCount; ++i) {
        const QByteArray path = QFile::encodeName(m_directory + u'/' + QString::fromLatin1(kFiles[i].name));
        struct stat info {};
        // lstat looks at a symbolic link itself, not its target. On failure the stamp keeps exists
        // = false, which is how a vanished file comes to differ from its earlier stamp.
        if (::lstat(path.constData(), &info) != 0) continue;
        result[i] = {true, quint64(info.st_ino), qint64(info.st_size), nanoseconds(info.st_mtim),
                     nanoseconds(info.st_ctim)};
    }
    return result;
}

}  // namespace orvu
