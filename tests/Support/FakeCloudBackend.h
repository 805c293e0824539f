// A focus backend in memory for the sync's tests: one FakeCloudServer holds
// the zone of an account, and each device talks to it through a
// FakeCloudBackend of its own, so two devices sync in one process. The
// server can fail the next saves of a record or the next requests with a
// code, switch the account, delete the zone (with a reason) and hold every
// answer until released. Change tags are "t<sequence>"; tokens are the last
// sequence a fetch saw.
#pragma once

#include <QtCore/QObject>
#include <deque>
#include <map>
#include <vector>

#include "OrvuCore/Focus/Cloud/FocusCloudBackend.h"

namespace orvu::test {

class FakeCloudServer : public QObject {
    Q_OBJECT
public:
    explicit FakeCloudServer(QString zoneName, QObject* parent = nullptr);

    const QString& accountID() const { return m_accountID; }
    bool zoneExists() const { return m_zoneExists; }
    const std::map<QString, CloudRecord>& records() const { return m_records; }
    int requests() const { return m_requests; }
    // Of those, the fetches, the send requests and the zone saves.
    int fetches() const { return m_fetches; }
    int sends() const { return m_sends; }
    int zoneSaves() const { return m_zoneSaves; }

    void failNextSave(const QString& recordName, int code);
    void failNextRequests(int count, int code);
    // Every device is told its account changed.
    void switchAccount(QString accountID);
    void signOut();
    // Removes the zone and its records; the next fetches report the deletion.
    void deleteZone(QString reason);
    // Answers wait until release().
    void hold();
    void release();
    bool isHeld() const { return m_held; }

    // Used by FakeCloudBackend.
    QCoro::Task<void> waitWhileHeld();
    std::optional<int> takeRequestFailure();
    std::optional<int> takeSaveFailure(const QString& recordName);
    FocusCloudBackend::Fetched changesSince(const QByteArray& token) const;
    std::optional<int> makeZone();
    FocusCloudBackend::Sent apply(const QList<CloudRecord>& saves, const QStringList& deletes);
    // Stores the record whatever the tag of the copy held.
    FocusCloudBackend::Sent applyOverwrite(const CloudRecord& record);
    void countRequest() { ++m_requests; }

Q_SIGNALS:
    void released();
    void changed();
    void accountChanged();

private:
    struct Change {
        qint64 sequence = 0;
        QString recordName;          // empty for a zone deletion
        QString zoneDeletionReason;  // set for a zone deletion
        bool deleted = false;        // the record was deleted (else saved)
    };

    QString m_zoneName;
    QString m_accountID = QStringLiteral("ACCOUNT-1");
    bool m_signedIn = true;
    bool m_zoneExists = false;
    bool m_held = false;
    int m_requests = 0;
    int m_fetches = 0;
    int m_sends = 0;
    int m_zoneSaves = 0;
    qint64 m_sequence = 0;
    std::map<QString, CloudRecord> m_records;
    std::vector<Change> m_log;
    std::map<QString, std::deque<int>> m_saveFailures;
    int m_requestFailures = 0;
    int m_requestFailureCode = 0;

    friend class FakeCloudBackend;
};

class FakeCloudBackend final : public FocusCloudBackend {
    Q_OBJECT
public:
    explicit FakeCloudBackend(FakeCloudServer& server, QObject* parent = nullptr);

    QCoro::Task<Account> account() override;
    QCoro::Task<Fetched> fetchChanges(QByteArray token) override;
    QCoro::Task<std::optional<int>> saveZone() override;
    QCoro::Task<Sent> send(QList<CloudRecord> saves, QStringList deletes) override;
    QCoro::Task<Sent> overwrite(CloudRecord record) override;

private:
    FakeCloudServer& m_server;
};

}  // namespace orvu::test
