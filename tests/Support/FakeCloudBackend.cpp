/*
 * Keeps one account's zone in memory and lets several devices sync against it. A request first
 * waits while the server is held and is then counted; all but the account lookup next take a
 * scripted or signed-out failure before they touch the zone. Saves, deletes and zone deletions
 * share one rising sequence, which gives the change tags, the log order and the fetch tokens. A
 * fetch replays the log after its token and reads contents from the current records. The server's
 * signals reach each device through its own backend.
 */
#include "Support/FakeCloudBackend.h"

#include <qcoro/qcorosignal.h>

#include <set>

namespace orvu::test {

FakeCloudServer::FakeCloudServer(QString zoneName, QObject* parent)
    : QObject(parent), m_zoneName(std::move(zoneName)) {}

// Codes queue up per record, and each save attempt of that record takes one. Two calls for the
// same name therefore fail its next two saves, in the order given.
void FakeCloudServer::failNextSave(const QString& recordName, int code) {
    m_saveFailures[recordName].push_back(code);
}

// Replaces what is left of an earlier call; the counts do not add up.
void FakeCloudServer::failNextRequests(int count, int code) {
    m_requestFailures = count;
    m_requestFailureCode = code;
}

// The sequence is not reset, so a tag issued for the old account can never equal one issued for
// the new.
void FakeCloudServer::switchAccount(QString accountID) {
    m_accountID = std::move(accountID);
    m_signedIn = true;
    m_records.clear();
    m_log.clear();
    m_zoneExists = false;
    Q_EMIT accountChanged();
}

// The zone and its records stay; requests answer notAuthenticated until switchAccount() signs in
// again.
void FakeCloudServer::signOut() {
    m_signedIn = false;
    Q_EMIT accountChanged();
}

void FakeCloudServer::deleteZone(QString reason) {
    m_records.clear();
    m_zoneExists = false;
    // An empty record name is what marks a zone deletion in the log. Older entries stay, and
    // changesSince() discards them when it reaches this one.
    m_log.push_back({++m_sequence, QString(), std::move(reason)});
    Q_EMIT changed();
}

void FakeCloudServer::hold() {
    m_held = true;
}

void FakeCloudServer::release() {
    // Cleared before the signal, because each resumed waiter tests the flag again.
    m_held = false;
    Q_EMIT released();
}

QCoro::Task<void> FakeCloudServer::waitWhileHeld() {
    while (m_held) co_await qCoro(this, &FakeCloudServer::released);
}

std::optional<int> FakeCloudServer::takeRequestFailure() {
    // Comes before the countdown, so requests made while signed out use up no scripted failure.
    if (!m_signedIn) return FocusCloudCode::notAuthenticated;
    if (m_requestFailures <= 0) return std::nullopt;
    --m_requestFailures;
    return m_requestFailureCode;
}

std::optional<int> FakeCloudServer::takeSaveFailure(const QString& recordName) {
    const auto found = m_saveFailures.find(recordName);
    // The queue stays in the map after its last code is taken, so an empty one must be handled as
    // well.
    if (found == m_saveFailures.end() || found->second.empty()) return std::nullopt;
    const int code = found->second.front();
    found->second.pop_front();
    return code;
}

// Example: A is saved at 1, the zone deleted at 2, B saved at 3. Token "1" gets the zone deletion
// and B as modified, with no word of A; an empty token gets only B. Both answers carry token "3".
FocusCloudBackend::Fetched FakeCloudServer::changesSince(const QByteArray& token) const {
    FocusCloudBackend::Fetched fetched;
    fetched.token = QByteArray::number(m_sequence);
    // A first fetch gets what the zone holds and what was deleted in it,
    // without the zone's own history; a later one also the zone deletions
    // since its token, which cover the records they took.
    const qint64 since = token.isEmpty() ? 0 : token.toLongLong();
    std::map<QString, bool> lastDeleted;  // name -> its last change since was a deletion
    for (const Change& change : m_log) {
        if (change.recordName.isEmpty()) {
            lastDeleted.clear();
            if (change.sequence > since && !token.isEmpty())
                fetched.zoneDeletions.append({m_zoneName, change.zoneDeletionReason});
            continue;
        }
        // A later entry replaces an earlier one, so a record saved five times since the token is
        // reported once, with its current contents.
        if (change.sequence > since) lastDeleted.insert_or_assign(change.recordName, change.deleted);
    }
    for (const auto& [name, deleted] : lastDeleted) {
        const auto record = m_records.find(name);
        if (record != m_records.end())
            fetched.modified.append(record->second);
        else if (deleted)
            fetched.deleted.append(name);
    }
    return fetched;
}

// Making a zone that exists keeps its records. Nothing is logged, so tokens do not move.
std::optional<int> FakeCloudServer::makeZone() {
    m_zoneExists = true;
    return std::nullopt;
}

// Besides the tag check, this skips the failures scripted with failNextSave(), which stay queued
// for apply().
FocusCloudBackend::Sent FakeCloudServer::applyOverwrite(const CloudRecord& record) {
    FocusCloudBackend::Sent sent;
    if (!m_zoneExists) {
        sent.failedSaves.append({record.recordName(), FocusCloudCode::zoneNotFound, std::nullopt});
        return sent;
    }
    CloudRecord stored = record;
    ++m_sequence;
    stored.setBackendData("t" + QByteArray::number(m_sequence));
    m_records.insert_or_assign(record.recordName(), stored);
    m_log.push_back({m_sequence, record.recordName(), QString()});
    sent.saved.append(stored);
    return sent;
}

// Judges each record by itself, so one batch can succeed in part. A scripted failure comes first,
// then the missing zone, then the tag.
FocusCloudBackend::Sent FakeCloudServer::apply(const QList<CloudRecord>& saves, const QStringList& deletes) {
    FocusCloudBackend::Sent sent;
    for (const CloudRecord& incoming : saves) {
        const QString name = incoming.recordName();
        if (const std::optional<int> code = takeSaveFailure(name)) {
            const auto current = m_records.find(name);
            std::optional<CloudRecord> copy;
            if (*code == FocusCloudCode::serverRecordChanged && current != m_records.end())
                copy = current->second;
            sent.failedSaves.append({name, *code, copy});
            continue;
        }
        if (!m_zoneExists) {
            sent.failedSaves.append({name, FocusCloudCode::zoneNotFound, std::nullopt});
            continue;
        }
        const auto current = m_records.find(name);
        // No tag means the device takes the record for new; if the zone already holds one, the
        // answer carries that copy.
        if (incoming.backendData().isEmpty() && current != m_records.end()) {
            sent.failedSaves.append({name, FocusCloudCode::serverRecordChanged, current->second});
            continue;
        }
        if (!incoming.backendData().isEmpty()) {
            if (current == m_records.end()) {
                sent.failedSaves.append({name, FocusCloudCode::unknownItem, std::nullopt});
                continue;
            }
            // Example: a save tagged "t4" while the zone holds "t6" is refused and gets the "t6"
            // copy back.
            if (current->second.backendData() != incoming.backendData()) {
                sent.failedSaves.append({name, FocusCloudCode::serverRecordChanged, current->second});
                continue;
            }
        }
        CloudRecord stored = incoming;
        ++m_sequence;
        stored.setBackendData("t" + QByteArray::number(m_sequence));
        m_records.insert_or_assign(name, stored);
        m_log.push_back({m_sequence, name, QString()});
        // The answer holds the copy with its new tag, which the device must send with its next
        // save to pass the check above.
        sent.saved.append(stored);
    }
    for (const QString& name : deletes) {
        if (!m_zoneExists) {
            sent.failedDeletes.append({name, FocusCloudCode::zoneNotFound, std::nullopt});
            continue;
        }
        // Told to the other devices even when the zone does not hold it: a
        // device may keep a copy from before the zone was reset.
        m_records.erase(name);
        m_log.push_back({++m_sequence, name, QString(), true});
        sent.deleted.append(name);
    }
    // One signal for the whole batch, once all of it is applied. The sending device is told too.
    if (!sent.saved.isEmpty() || !sent.deleted.isEmpty()) Q_EMIT changed();
    return sent;
}

// Keeps only a reference, also used by requests suspended in a hold, so the server must outlive
// them.
FakeCloudBackend::FakeCloudBackend(FakeCloudServer& server, QObject* parent)
    : FocusCloudBackend(parent), m_server(server) {
    connect(&server, &FakeCloudServer::changed, this, &FocusCloudBackend::changed);
    connect(&server, &FakeCloudServer::accountChanged, this, &FocusCloudBackend::accountChanged);
}

QCoro::Task<FocusCloudBackend::Account> FakeCloudBackend::account() {
    co_await m_server.waitWhileHeld();
    m_server.countRequest();
    // Read after the wait, so an account switched during a hold is the one reported. Being signed
    // out is a status here, not a failure.
    if (!m_server.m_signedIn) co_return Account{AccountStatus::noAccount, QString()};
    co_return Account{AccountStatus::available, m_server.accountID()};
}

QCoro::Task<FocusCloudBackend::Fetched> FakeCloudBackend::fetchChanges(QByteArray token) {
    co_await m_server.waitWhileHeld();
    m_server.countRequest();
    // Failed fetches count as well, but a held one counts only once released.
    ++m_server.m_fetches;
    if (const std::optional<int> code = m_server.takeRequestFailure()) {
        Fetched failed;
        failed.failure = code;
        co_return failed;
    }
    co_return m_server.changesSince(token);
}

QCoro::Task<std::optional<int>> FakeCloudBackend::saveZone() {
    co_await m_server.waitWhileHeld();
    m_server.countRequest();
    ++m_server.m_zoneSaves;
    if (const std::optional<int> code = m_server.takeRequestFailure()) co_return code;
    co_return m_server.makeZone();
}

QCoro::Task<FocusCloudBackend::Sent> FakeCloudBackend::send(QList<CloudRecord> saves, QStringList deletes) {
    co_await m_server.waitWhileHeld();
    m_server.countRequest();
    ++m_server.m_sends;
    // A failure here covers the whole request: no record is touched and the per-record failures
    // stay queued.
    if (const std::optional<int> code = m_server.takeRequestFailure()) {
        Sent failed;
        failed.failure = code;
        co_return failed;
    }
    co_return m_server.apply(saves, deletes);
}

QCoro::Task<FocusCloudBackend::Sent> FakeCloudBackend::overwrite(CloudRecord record) {
    co_await m_server.waitWhileHeld();
    // Adds to requests() only, not to sends().
    m_server.countRequest();
    if (const std::optional<int> code = m_server.takeRequestFailure()) {
        Sent failed;
        failed.failure = code;
        co_return failed;
    }
    co_return m_server.applyOverwrite(record);
}

}  // namespace orvu::test
