#pragma once

#include <QtCore/QFileSystemWatcher>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QVarLengthArray>
#include <chrono>
#include <map>
#include <memory>
#include <optional>

#include "OrvuCore/Focus/Cloud/FocusCloudBackend.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Async/Lifetime.h"
#include "orvu_Calendar/Focus/Folder/FocusFolderSetup.h"
#include "orvu_Calendar/Focus/Folder/FolderDeviceFiles.h"

namespace orvu {

class Keychain;

// The focus records of a synced folder (one the user's sync program keeps
// alike on every computer), encrypted under the folder key. Each device
// writes only its own folder (FolderDeviceFiles): a record is its copy
// there, and a copy names the tags of the copies it replaces, so every
// device picks the same newest copy of a name (the one no other live copy
// replaces; the greatest tag among several). A deletion marker names the
// tags it deletes. The change tag is the SHA-256 of the copy's bytes.
//
// Account: available when the folder's account file reads and this
// computer's key passes its check; temporarily unavailable while the
// folder, its account file or its epoch is missing (a sync program may be
// mid-way: never a deletion); noAccount without a key here;
// couldNotDetermine for a key the folder's check refuses. Requests made
// then fail whole with accountTemporarilyUnavailable or notAuthenticated
// (both transient). The zone is this device's folder: saveZone() makes it
// below an existing root, never the root.
//
// A fetch stats every file and opens only those that changed since it last
// read them. A file that does not open under the key, or whose header
// disagrees with its place, is skipped, and only how many is logged. Only a
// new epoch is a zone deletion ("encryptedDataReset" unless the epoch says
// otherwise); a copy gone without a marker is ignored. Tokens name the
// epoch and a listing this object remembers; another one (after a restart)
// gets everything again.
//
// GUI thread. `changed` comes from a watcher on the folders and a poll
// every kPollInterval on the clock; `accountChanged` when the account
// file's id, check or readability changes, and from the poll while the last
// answer found no fitting key here (one may have been joined since: the
// keyring tells nobody). Nothing here logs the key, a
// value, a record name, a device or an account id.
class FolderBackend final : public FocusCloudBackend {
    Q_OBJECT
public:
    static constexpr std::chrono::minutes kPollInterval{2};
    // The failure of a record whose type or name cannot be a file name: not
    // transient, nothing is written.
    static constexpr int kRefusedName = 12;
    // The header type of a deletion marker.
    static constexpr const char* kMarkerType = "-deletion";

    struct Environment {
        std::shared_ptr<Clock> clock;
        std::shared_ptr<Keychain> keychain;
        QString folder;    // the synced folder, holding "orvu-focus"
        QString deviceID;  // this device's folder name
    };

    explicit FolderBackend(Environment environment, QObject* parent = nullptr);
    ~FolderBackend() override;

    QCoro::Task<Account> account() override;
    QCoro::Task<Fetched> fetchChanges(QByteArray token) override;
    QCoro::Task<std::optional<int>> saveZone() override;
    QCoro::Task<Sent> send(QList<CloudRecord> saves, QStringList deletes) override;
    QCoro::Task<Sent> overwrite(CloudRecord record) override;

private:
    // One file as last read; invalid when it did not open or match its place.
    struct Cached {
        FolderDeviceFiles::Listed listed;
        bool valid = false;
        QString epoch;
        QString tag;
        QStringList replaces;               // a record's
        std::optional<CloudRecord> record;  // with its tag
        QStringList tags;                   // a marker's
    };
    // Every device's copies and markers of one record name in this epoch.
    struct NameState {
        QVarLengthArray<std::pair<QString, std::shared_ptr<const Cached>>, 2> copies;  // by device
        QSet<QString> deletedTags;
        QStringList ownMarkerTags;
        // A deletion marker names the record (it may name no tag: a deletion
        // of a record this folder never held, told to the devices that may
        // hold a copy from before a reset).
        bool marked = false;
        bool ownMarked = false;
        std::shared_ptr<const Cached> copyOf(const QString& device) const;
        void setCopy(const QString& device, std::shared_ptr<const Cached> copy);
    };
    struct Ready {
        QByteArray key;
        FolderAccountFiles::Epoch epoch;
    };
    using Snapshot = QHash<QString, QString>;  // name -> newest tag, "" when deleted

    QCoro::Task<FocusFolderSetup::Status> currentStatus();
    // The key and epoch, or the code a whole request fails with.
    QCoro::Task<std::pair<std::optional<Ready>, int>> ready();
    // Reads what changed since the last scan; the names' states.
    QHash<QString, NameState> scan(const Ready& ready);
    // The states of a few names, looked up file by file.
    QHash<QString, NameState> statesOf(const QStringList& names, const Ready& ready);
    // The file as last read when it has not changed since, else read now.
    std::shared_ptr<const Cached> cachedFile(const QString& device, const FolderDeviceFiles::Listed& listed,
                                             const Ready& ready, int& skipped) const;
    void prepareCache(const Ready& ready);
    void add(NameState& state, const QString& device, std::shared_ptr<const Cached> cached,
             const Ready& ready) const;
    static void logSkipped(int skipped);
    static const Cached* newest(const NameState& state);
    std::optional<Failure> save(const CloudRecord& record, bool whateverTag, const Ready& ready,
                                QHash<QString, NameState>& names, Sent& sent);
    // Emits accountChanged when the account file changed; true then.
    bool checkAccount();
    QString withoutNames(QString reason) const;
    void watchFolders();

    Environment m_environment;
    QString m_root;
    FolderDeviceFiles m_files;
    FocusFolderSetup m_setup;
    std::optional<QByteArray> m_key;
    QString m_keyAccount;
    QByteArray m_cacheKey;
    QHash<QString, std::shared_ptr<const Cached>> m_cache;  // by path
    QString m_instance;
    qint64 m_generation = 0;
    std::map<qint64, Snapshot> m_snapshots;  // the last few, by generation
    QFileSystemWatcher m_watcher;
    Clock::TimerId m_poll = 0;
    std::optional<std::optional<FolderAccountFiles::Account>> m_accountSeen;
    bool m_keyRefused = false;
    // The requests check it after each wait; the last member, so it ends first.
    Lifetime m_lifetime;
};

}  // namespace orvu
