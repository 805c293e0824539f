#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace orvu {

// The files of a synced focus folder on disk, below its "orvu-focus" root:
//   devices/<device>/records/<type>/<name>.rec   one record, FolderRecordFile
//   devices/<device>/deletions/<name>.del        one deletion marker
//   devices/<device>/settings/<name>.rec         one item of settings the
//                                                device keeps there (the
//                                                focus records ignore them)
// Each device writes only its own folder, every file by atomic rename, 0600
// in 0700 folders. Reading skips what a sync program or another writer may
// leave: names outside FolderNames, copies ("name (1).rec"), temporary
// files, symbolic links, anything not a regular file or over kMaxFileBytes.
// Safe on any thread; nothing here decrypts.
class FolderDeviceFiles {
public:
    static constexpr qint64 kMaxFileBytes = 1024 * 1024;

    struct Entry {
        QString type;  // empty for a deletion marker
        QString name;
        QByteArray bytes;
    };
    // A file as a listing finds it, unread: what tells a changed file from
    // the one read before (a rename into place changes the inode, a rewrite
    // the size or times).
    struct Listed {
        QString type;  // empty for a deletion marker
        QString name;
        QString path;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        quint64 inode = 0;
        bool sameFileAs(const Listed& other) const {
            return size == other.size && modifiedNs == other.modifiedNs && changedNs == other.changedNs &&
                   inode == other.inode;
        }
    };

    explicit FolderDeviceFiles(QString root);

    const QString& root() const { return m_root; }
    // The devices with a folder of a valid name, sorted.
    QStringList devices() const;
    // The device's record files, by type then name.
    QList<Entry> records(const QString& device) const;
    // The device's deletion markers, by name.
    QList<Entry> deletions(const QString& device) const;
    // The same files as records() and deletions() without reading them.
    QList<Listed> listRecords(const QString& device) const;
    QList<Listed> listDeletions(const QString& device) const;
    // The device's record types (folders of valid names), sorted.
    QStringList types(const QString& device) const;
    // One file as a listing would find it; nullopt when it is not there as
    // an exact, regular file of a valid name.
    std::optional<Listed> findRecord(const QString& device, const QString& type, const QString& name) const;
    std::optional<Listed> findDeletion(const QString& device, const QString& name) const;
    // One listed file's bytes; nullopt when it is gone, no longer a regular
    // file or too large.
    std::optional<QByteArray> read(const Listed& file) const;
    // The device's folder exists as a real folder.
    bool hasDevice(const QString& device) const;
    // Makes the device's folder (0700) below an existing root; never the
    // root itself. False, with the reason in `error`, when it cannot.
    bool makeDevice(const QString& device, QString* error = nullptr) const;

    // False, with the reason in `error`, when a name is not valid or a
    // folder or the file cannot be written; the old file then stays.
    bool writeRecord(const QString& device, const QString& type, const QString& name, const QByteArray& bytes,
                     QString* error = nullptr) const;
    bool writeDeletion(const QString& device, const QString& name, const QByteArray& bytes,
                       QString* error = nullptr) const;
    // Removes a record file; true when it is gone (or never was).
    bool removeRecord(const QString& device, const QString& type, const QString& name) const;

    // The device's settings item `name`; nullopt when it is not there as an
    // exact, regular file of a valid name and size.
    std::optional<QByteArray> readSetting(const QString& device, const QString& name) const;
    // As writeRecord, for the device's settings item `name`.
    bool writeSetting(const QString& device, const QString& name, const QByteArray& bytes,
                      QString* error = nullptr) const;

private:
    QString deviceFolder(const QString& device) const;
    // The device's folder and the devices folder are folders, not links.
    bool hasRealFolder(const QString& device) const;

    QString m_root;
};

}  // namespace orvu
