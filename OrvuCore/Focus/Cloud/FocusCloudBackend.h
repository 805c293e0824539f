#pragma once

#include <qcoro/qcorotask.h>

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

#include "OrvuCore/Focus/Cloud/CloudRecord.h"

namespace orvu {

// The answers of a focus backend, by the numbers the sync's failure table
// uses, so that table applies to every backend alike.
struct FocusCloudCode {
    static constexpr int networkUnavailable = 3;
    static constexpr int networkFailure = 4;
    static constexpr int serviceUnavailable = 6;
    static constexpr int requestRateLimited = 7;
    static constexpr int notAuthenticated = 9;
    static constexpr int unknownItem = 11;
    static constexpr int serverRecordChanged = 14;
    static constexpr int operationCancelled = 20;
    static constexpr int zoneBusy = 23;
    static constexpr int quotaExceeded = 25;
    static constexpr int zoneNotFound = 26;
    static constexpr int accountTemporarilyUnavailable = 36;

    enum class Class { transient, conflict, missingZone, missingRecord, other };
    static Class classify(int code);
};

// Where the user's focus records live for their other computers: one zone of
// records with change tags (the backend's bytes of a CloudRecord). A save of
// a record without a tag must create it; with a tag it must find that tag.
// Each fails alone with serverRecordChanged (and the backend's copy) when
// they do not hold, unknownItem when a tagged record is gone, zoneNotFound
// without the zone. A deletion reaches the other devices' next fetches even
// when the zone does not hold the record, since a device may still keep a
// copy from before the zone was reset. GUI thread; the tasks run on it.
class FocusCloudBackend : public QObject {
    Q_OBJECT
public:
    enum class AccountStatus { available, noAccount, temporarilyUnavailable, couldNotDetermine };
    struct Account {
        AccountStatus status = AccountStatus::couldNotDetermine;
        QString accountID;  // empty unless available
    };
    struct ZoneDeletion {
        QString zoneName;
        // "encryptedDataReset" keeps the local sessions; anything else is a
        // deletion the user asked for.
        QString reason;
    };
    struct Fetched {
        QList<CloudRecord> modified;  // with their tags
        QStringList deleted;          // record names
        QList<ZoneDeletion> zoneDeletions;
        QByteArray token;            // for the next fetch
        std::optional<int> failure;  // the whole fetch failed (nothing else is set)
    };
    struct Failure {
        QString recordName;
        int code = 0;
        std::optional<CloudRecord> serverRecord;  // with serverRecordChanged
    };
    struct Sent {
        QList<CloudRecord> saved;  // with their new tags
        QStringList deleted;
        QList<Failure> failedSaves;
        QList<Failure> failedDeletes;
        std::optional<int> failure;  // the whole request failed
    };

    using QObject::QObject;
    ~FocusCloudBackend() override = default;

    virtual QCoro::Task<Account> account() = 0;
    // Changes since `token`. An empty token gets what the zone holds now and
    // the deletions made in it, but no zone deletions: a first fetch has no
    // use for the zone's own history, and an old deletion taken as new would
    // take every session with it.
    virtual QCoro::Task<Fetched> fetchChanges(QByteArray token) = 0;
    // Makes the zone when it is missing; nullopt on success, else a code.
    virtual QCoro::Task<std::optional<int>> saveZone() = 0;
    virtual QCoro::Task<Sent> send(QList<CloudRecord> saves, QStringList deletes) = 0;
    // Saves one record over the backend's copy whatever its tag (or makes
    // it), for the lease written while the program quits. Still fails
    // without the zone or the account.
    virtual QCoro::Task<Sent> overwrite(CloudRecord record) = 0;

Q_SIGNALS:
    // Something may have changed at the backend: fetch soon.
    void changed();
    // The account may have changed: ask account() again.
    void accountChanged();
};

// The backend of a computer with no sync set up: every request fails as not
// signed in (a transient failure), so the sync keeps what it would send and
// sends nothing.
class NoAccountBackend final : public FocusCloudBackend {
    Q_OBJECT
public:
    using FocusCloudBackend::FocusCloudBackend;

    QCoro::Task<Account> account() override;
    QCoro::Task<Fetched> fetchChanges(QByteArray token) override;
    QCoro::Task<std::optional<int>> saveZone() override;
    QCoro::Task<Sent> send(QList<CloudRecord> saves, QStringList deletes) override;
    QCoro::Task<Sent> overwrite(CloudRecord record) override;
};

}  // namespace orvu
