// A sync program between two local copies of one folder, driven step by
// step by a test (nothing runs by itself, nothing sleeps). scan() notes what
// changed on either side since the copier last carried it; each step()
// carries one pending change, picked by the seed, so changes arrive late and
// out of order. A file arrives as a temporary "<name>.sync-tmp" first, left
// in place for a later step before it is renamed into place; a file both
// sides changed keeps the seed's winner and the other as
// "<stem> (conflicted copy)<suffix>" on both sides, and now and then a
// carried file leaves such a copy beside it too. Removals are carried as
// removals. Files keep the 0600 of a private folder, folders 0700.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QString>
#include <optional>
#include <random>
#include <vector>

namespace orvu::test {

class FolderCopier {
public:
    static constexpr const char* kTemporarySuffix = ".sync-tmp";
    static constexpr const char* kConflictMark = " (conflicted copy)";

    FolderCopier(QString first, QString second, unsigned seed);

    // Queues every change of either side since it was last carried; a newer
    // change of a path replaces one still waiting.
    void scan();
    // Carries one pending change (half of one: a temporary file first, its
    // rename on a later step). False when nothing is pending.
    bool step();
    // Scans and steps until both sides are alike.
    void settle();

    int pending() const { return int(m_pending.size()); }
    int conflictCopies() const { return m_conflictCopies; }
    int temporaryFilesLeft() const { return m_temporaryFilesLeft; }

private:
    struct Change {
        int from = 0;                     // 0 or 1: the side it came from
        QString path;                     // relative to the folder
        std::optional<QByteArray> bytes;  // nullopt: removed
        bool temporaryWritten = false;
    };

    QHash<QString, QByteArray> filesOf(int side) const;
    void write(int side, const QString& path, const QByteArray& bytes) const;
    void remove(int side, const QString& path) const;
    static QString conflictName(const QString& path);
    void leaveConflictCopy(const QString& path, const QByteArray& bytes);

    QString m_sides[2];
    std::mt19937 m_random;
    // What both sides held of each path when it was last carried.
    QHash<QString, QByteArray> m_base;
    std::vector<Change> m_pending;
    int m_conflictCopies = 0;
    int m_temporaryFilesLeft = 0;
};

}  // namespace orvu::test
