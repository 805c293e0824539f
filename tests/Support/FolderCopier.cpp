/*
 * Keeps two local folders alike in small random steps, as a three-way merge. m_base remembers the
 * bytes last carried for a path, and a side that differs from it has changed. scan() turns the
 * differences into at most one waiting change per path, step() works on one of them and moves
 * m_base on once it is carried, and settle() alternates the two until a scan leaves nothing
 * waiting. The choices are drawn from the seeded generator, so their order matters for repeating a
 * run.
 */
#include "Support/FolderCopier.h"

#include <sys/stat.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <cstdio>
#include <set>
#include <stdexcept>

namespace orvu::test {

FolderCopier::FolderCopier(QString first, QString second, unsigned seed)
    : m_sides{std::move(first), std::move(second)}, m_random(seed) {}

QHash<QString, QByteArray> FolderCopier::filesOf(int side) const {
    QHash<QString, QByteArray> found;
    const QDir root(m_sides[side]);
    // Without Hidden the iterator would pass over dot-files and they would never be carried.
    QDirIterator files(m_sides[side], QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // The receiving side's unfinished files are no content of the folder; listed here, they
        // would be queued as new files and carried back.
        if (path.endsWith(QLatin1String(kTemporarySuffix))) continue;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) found.insert(root.relativeFilePath(path), file.readAll());
    }
    return found;
}

void FolderCopier::write(int side, const QString& path, const QByteArray& bytes) const {
    const QString target = m_sides[side] + u'/' + path;
    // Folders as a private folder's: 0700 from the side's root down.
    QString folder = m_sides[side];
    const QStringList parts = path.split(u'/');
    // The last part is the file itself, so a/b/c.json makes a and then a/b. Going one level at a
    // time gives each new folder its mode, while folders already there keep theirs.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        folder += u'/' + parts[i];
        if (!QFileInfo(folder).isDir()) {
            QDir().mkdir(folder);
            ::chmod(QFile::encodeName(folder).constData(), 0700);
        }
    }
    // The bytes go beside the target and are renamed over it, so a reader of the target finds the
    // old content or the new, not half a file. std::rename replaces an existing target, which
    // QFile::rename refuses to do.
    const QString temporary = target + QStringLiteral(".copying");
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("the copier could not write a file");
    file.close();
    ::chmod(QFile::encodeName(temporary).constData(), 0600);
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0)
        throw std::runtime_error("the copier could not rename a file into place");
}

void FolderCopier::remove(int side, const QString& path) const {
    QFile::remove(m_sides[side] + u'/' + path);
}

QString FolderCopier::conflictName(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    // The mark goes before the suffix: notes/a.json has its slash at 5 and its dot at 7 and
    // becomes "notes/a (conflicted copy).json". A name without a dot, one that starts with its
    // only dot, or a dot in a folder's name gets the mark at the end.
    if (dot <= slash + 1) return path + QLatin1String(kConflictMark);
    return path.left(dot) + QLatin1String(kConflictMark) + path.mid(dot);
}

void FolderCopier::leaveConflictCopy(const QString& path, const QByteArray& bytes) {
    const QString copy = conflictName(path);
    write(0, copy, bytes);
    write(1, copy, bytes);
    // Both sides hold the copy already, so recording it keeps a later scan from taking it for a
    // change.
    m_base.insert(copy, bytes);
    ++m_conflictCopies;
}

void FolderCopier::scan() {
    const QHash<QString, QByteArray> files[2] = {filesOf(0), filesOf(1)};
    // A sorted set, because QHash order can differ between runs and would change which path meets
    // which random draw. Paths known only to m_base are added too, or a file removed on both sides
    // would go unnoticed.
    std::set<QString> paths;
    for (const auto& side : files)
        for (auto file = side.constBegin(); file != side.constEnd(); ++file) paths.insert(file.key());
    for (auto file = m_base.constBegin(); file != m_base.constEnd(); ++file) paths.insert(file.key());

    const auto current = [&](int side, const QString& path) -> std::optional<QByteArray> {
        const auto found = files[side].constFind(path);
        if (found == files[side].constEnd()) return std::nullopt;
        return *found;
    };
    for (const QString& path : paths) {
        // nullopt stands for no file, which must stay distinct from an empty one.
        const std::optional<QByteArray> base =
            m_base.contains(path) ? std::optional<QByteArray>(m_base.value(path)) : std::nullopt;
        const std::optional<QByteArray> sides[2] = {current(0, path), current(1, path)};
        // With base A, sides B and A mean that only side 0 changed, and B goes to side 1. Sides B
        // and C are a conflict. A missing file with a known base is a removal.
        const bool changed[2] = {sides[0] != base, sides[1] != base};
        if (!changed[0] && !changed[1]) continue;

        int from = changed[0] ? 0 : 1;
        if (changed[0] && changed[1]) {
            if (sides[0] == sides[1]) {
                // Alike already: nothing to carry.
                if (sides[0])
                    m_base.insert(path, *sides[0]);
                else
                    m_base.remove(path);
                std::erase_if(m_pending, [&](const Change& change) { return change.path == path; });
                continue;
            }
            from = int(m_random() % 2);
            // A losing removal has no bytes to keep. If the removal wins instead, the other side's
            // edit survives as the copy.
            if (const std::optional<QByteArray>& loser = sides[1 - from]) leaveConflictCopy(path, *loser);
        }
        // A newer change replaces the one waiting, and its temporary file.
        for (auto waiting = m_pending.begin(); waiting != m_pending.end(); ++waiting) {
            if (waiting->path != path) continue;
            // The temporary lies on the receiving side and holds the older bytes. filesOf() skips
            // such files, so no later scan would clear it away.
            if (waiting->temporaryWritten) remove(1 - waiting->from, path + QLatin1String(kTemporarySuffix));
            m_pending.erase(waiting);
            break;
        }
        // The bytes are those read by this scan; a later edit at the source waits for the next
        // one. m_base stays as it is until the change is carried, so rescanning finds the change
        // again and replaces this entry.
        m_pending.push_back({from, path, sides[from], false});
    }
}

bool FolderCopier::step() {
    if (m_pending.empty()) return false;
    const std::size_t index = m_random() % m_pending.size();
    // This reference points into m_pending, so the entry may be erased only at the very end.
    Change& change = m_pending[index];
    const int to = 1 - change.from;
    const QString target = m_sides[to] + u'/' + change.path;
    if (change.bytes) {
        // About half of the first attempts stop after the temporary file. The change stays queued,
        // and the next time it is picked the flag skips this branch and the rename finishes it.
        if (!change.temporaryWritten && m_random() % 2 == 0) {
            write(to, change.path + QLatin1String(kTemporarySuffix), *change.bytes);
            change.temporaryWritten = true;
            ++m_temporaryFilesLeft;
            return true;
        }
        // The target changed since it was last carried: it keeps a copy.
        QFile existing(target);
        if (existing.open(QIODevice::ReadOnly)) {
            const QByteArray there = existing.readAll();
            // Bytes equal to the base are simply the old version and may be replaced. Anything
            // else was written there since and would be lost without a copy.
            if (there != *change.bytes && there != m_base.value(change.path))
                leaveConflictCopy(change.path, there);
        }
        if (change.temporaryWritten) {
            const QString temporary = target + QLatin1String(kTemporarySuffix);
            if (std::rename(QFile::encodeName(temporary).constData(),
                            QFile::encodeName(target).constData()) != 0)
                throw std::runtime_error("the copier could not rename its temporary file");
        } else {
            write(to, change.path, *change.bytes);
        }
        // From here on, a side counts as changed only if it differs from these bytes.
        m_base.insert(change.path, *change.bytes);
        // Now and then a sync program keeps a copy beside what it carried.
        if (m_random() % 10 == 0) {
            // This copy is written on the receiving side alone and left out of m_base, so the next
            // scan finds it as a new file and carries it the other way.
            write(to, conflictName(change.path), *change.bytes);
            ++m_conflictCopies;
        }
    } else {
        remove(to, change.path);
        m_base.remove(change.path);
    }
    m_pending.erase(m_pending.begin() + std::ptrdiff_t(index));
    return true;
}

void FolderCopier::settle() {
    // One round may not be enough, since a step can leave copies that only the next scan sees. The
    // inner loop ends because a change takes at most two steps and step() queues none.
    for (int round = 0; round < 100; ++round) {
        scan();
        // Nothing waiting right after a scan means that both sides match m_base, and so each
        // other.
        if (m_pending.empty()) return;
        while (step()) {
        }
    }
    throw std::runtime_error("the copier's folders did not settle");
}

}  // namespace orvu::test
