#include "orvu_Calendar/Focus/FocusCloudSync.h"

#include <QtCore/QEventLoop>
#include <algorithm>
#include <exception>
#include <type_traits>
#include <utility>

#include "OrvuCore/Focus/Cloud/FocusCloud.h"
#include "OrvuCore/Focus/Cloud/FocusSessionCloudMapping.h"
#include "OrvuCore/Focus/FocusSessionStore.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Focus/CrossDevicePresence.h"

namespace orvu {

namespace {

const QLoggingCategory& logCategory() {
    return log::category("FocusCloudSync");
}

void logStateWriteFailure(const QString& reason) {
    qCWarning(logCategory()).noquote() << "state file not written:" << log::privateValue(reason);
}

QString errorText(const std::exception& error) {
    return QString::fromUtf8(error.what());
}

}  // namespace

FocusCloudSync::FocusCloudSync(Environment environment, QObject* parent)
    : QObject(parent), m_environment(std::move(environment)) {
    if (!m_environment.writer) m_environment.writer = std::make_shared<FocusSyncStateWriter>();
    m_ownDevice = FocusDeviceIdentity::current(QString::fromLatin1(FocusDeviceIdentity::kPlatform),
                                               *m_environment.defaults);
}

FocusCloudSync::~FocusCloudSync() {
    if (m_stateSave) {
        m_environment.clock->cancelTimer(*m_stateSave);
        m_stateSave.reset();
        writeStateNow(std::nullopt);
    }
    // The engine goes first: it must not call back into a half-destroyed delegate.
    m_engine.reset();
}

// ---- Local changes ---------------------------------------------------------

void FocusCloudSync::start(ModelContext* context) {
    m_context = context;
    if (m_engine) return;

    m_state = FocusSyncState::load(m_environment.statePath);
    if (m_environment.presence) m_environment.presence->restore(m_state.presence);

    FocusSyncEngine::Environment engine;
    engine.clock = m_environment.clock;
    engine.backend = m_environment.backend;
    engine.center = m_environment.center;
    engine.delegate = this;
    engine.state = m_state.engineState;
    const bool firstRun = !m_state.engineState.has_value();
    m_engine = std::make_unique<FocusSyncEngine>(std::move(engine));

    if (firstRun) m_engine->add({FocusPendingChange::saveZone()});
    if (m_clearingBeforeStart) {
        const Clearing clearing = *std::exchange(m_clearingBeforeStart, std::nullopt);
        applyClearing(clearing);
    }
    enqueueLocalChanges();
    qCInfo(logCategory()).noquote() << QStringLiteral("engine started, %1 records known")
                                           .arg(static_cast<qlonglong>(m_state.systemFields.size()));

    if (FocusCloudBackend* backend = m_environment.backend.data())
        connect(backend, &FocusCloudBackend::accountChanged, this, &FocusCloudSync::refreshAccountStatus);
    refreshAccountStatus();
    m_engine->start();
}

void FocusCloudSync::enqueueLocalChanges() {
    if (!m_engine || !m_context) return;
    const Date cutoff =
        m_environment.clock->now().addingSeconds(-static_cast<double>(kRecentChangeWindow.count()));
    std::vector<FocusPendingChange> changes;
    std::set<QString> named;
    for (const FocusSessionRecord& record : FocusSessionStore::liveOwnRecords(m_ownDevice.id, *m_context)) {
        const bool confirmed = m_state.systemFields.contains(record.recordName);
        if (confirmed && record.modifiedAt < cutoff) continue;
        if (named.insert(record.recordName).second)
            changes.push_back(
                FocusPendingChange::saveRecord(FocusCloud::sessionRecordName(record.recordName)));
    }
    for (const QString& name : m_queuedSaves) {
        if (named.insert(name).second)
            changes.push_back(FocusPendingChange::saveRecord(FocusCloud::sessionRecordName(name)));
    }
    m_queuedSaves.clear();
    m_queuedSet.clear();
    if (m_presenceLease)
        changes.push_back(
            FocusPendingChange::saveRecord(FocusCloud::presenceRecordName(m_presenceLease->deviceID)));
    if (!changes.empty()) m_engine->add(changes);
}

void FocusCloudSync::sessionsPersisted(const std::vector<FocusSessionRecord>& records) {
    std::vector<FocusPendingChange> changes;
    for (const FocusSessionRecord& record : records) {
        if (record.isTombstone || record.deviceID != m_ownDevice.id) continue;
        if (m_engine) {
            changes.push_back(
                FocusPendingChange::saveRecord(FocusCloud::sessionRecordName(record.recordName)));
        } else if (m_queuedSet.insert(record.recordName).second) {
            m_queuedSaves.push_back(record.recordName);
        }
    }
    if (m_engine && !changes.empty()) m_engine->add(changes);
}

void FocusCloudSync::historyCleared(const QStringList& recordNames, Date at) {
    if (!m_engine) {
        // Kept for start: dropping it would let the other devices' copies of
        // these sessions come back. Every name stays, the time is the latest.
        if (!m_clearingBeforeStart) {
            m_clearingBeforeStart = Clearing{at, recordNames};
        } else {
            if (m_clearingBeforeStart->at < at) m_clearingBeforeStart->at = at;
            for (const QString& name : recordNames)
                if (!m_clearingBeforeStart->recordNames.contains(name))
                    m_clearingBeforeStart->recordNames.append(name);
        }
        return;
    }
    applyClearing(Clearing{at, recordNames});
}

void FocusCloudSync::applyClearing(const Clearing& clearing) {
    if (!m_state.clearedAt || *m_state.clearedAt < clearing.at) m_state.clearedAt = clearing.at;
    std::vector<FocusPendingChange> changes;
    for (const QString& name : clearing.recordNames) {
        m_state.systemFields.erase(name);
        changes.push_back(FocusPendingChange::deleteRecord(FocusCloud::sessionRecordName(name)));
    }
    scheduleStateSave();
    if (!changes.empty()) m_engine->add(changes);
}

void FocusCloudSync::publishPresence(const PresenceLease& lease) {
    m_presenceLease = lease;
    if (!m_engine) return;
    m_engine->add({FocusPendingChange::saveRecord(FocusCloud::presenceRecordName(lease.deviceID))});
    // A failed send leaves the lease pending for the engine's own schedule.
    static_cast<void>(m_engine->sendChanges());
}

void FocusCloudSync::publishPresenceNow(const PresenceLease& lease, std::chrono::milliseconds timeout) {
    m_presenceLease = lease;
    if (!m_engine) return;
    // The timeout is the clock's, the state file's write included.
    const std::shared_ptr<Clock> clock = m_environment.clock;
    const Clock::Duration deadline = clock->monotonicNow() + timeout;
    const auto remaining = [&] {
        using std::chrono::milliseconds;
        return std::max(std::chrono::duration_cast<milliseconds>(deadline - clock->monotonicNow()),
                        milliseconds::zero());
    };
    if (m_stateSave) {
        clock->cancelTimer(*m_stateSave);
        m_stateSave.reset();
    }
    writeStateNow(remaining());

    FocusCloudBackend* backend = m_environment.backend.data();
    if (!backend || remaining() == std::chrono::milliseconds::zero()) return;
    const CloudRecord record = lease.cloudRecord(storedBase(FocusCloud::presenceRecordName(lease.deviceID)));
    // The save may outlive this call (and this object): it holds only what it owns.
    auto done = std::make_shared<bool>(false);
    QEventLoop loop;
    QPointer<QEventLoop> waiting(&loop);
    auto save = [](QPointer<FocusCloudBackend> backend, CloudRecord record, std::shared_ptr<bool> done,
                   QPointer<QEventLoop> waiting) -> QCoro::Task<void> {
        if (backend) static_cast<void>(co_await backend->overwrite(std::move(record)));
        *done = true;
        if (waiting) waiting->quit();
    };
    static_cast<void>(save(QPointer<FocusCloudBackend>(backend), record, done, waiting));
    if (*done) return;
    const Clock::TimerId expiry = clock->startTimer(deadline - clock->monotonicNow(), false, [waiting] {
        if (waiting) waiting->quit();
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    clock->cancelTimer(expiry);
}

// ---- The state file --------------------------------------------------------

void FocusCloudSync::scheduleStateSave() {
    if (m_stateSave) m_environment.clock->cancelTimer(*m_stateSave);
    QPointer<FocusCloudSync> self(this);
    m_stateSave = m_environment.clock->startTimer(kStateSaveDelay, false, [self] {
        if (!self) return;
        self->m_stateSave.reset();
        if (!self->m_engine) return;
        self->m_environment.writer->save(
            self->m_state, self->m_environment.statePath,
            [](const FocusSyncStateError& error) { logStateWriteFailure(error.reason()); });
    });
}

void FocusCloudSync::writeStateNow(std::optional<std::chrono::milliseconds> timeout) {
    if (!m_engine) return;
    try {
        if (!m_environment.writer->saveAndWait(m_state, m_environment.statePath, timeout))
            qCWarning(logCategory()) << "state file still being written at the deadline";
    } catch (const FocusSyncStateError& error) {
        logStateWriteFailure(error.reason());
    } catch (const std::exception& error) {
        logStateWriteFailure(errorText(error));
    }
}

// ---- The account -----------------------------------------------------------

void FocusCloudSync::refreshAccountStatus() {
    FocusCloudBackend* backend = m_environment.backend.data();
    if (!backend) {
        setAvailable(false);
        return;
    }
    auto ask = [](QPointer<FocusCloudSync> self, QPointer<FocusCloudBackend> backend) -> QCoro::Task<void> {
        const FocusCloudBackend::Account account = co_await backend->account();
        // The engine logs the status it gets; this answer only feeds isAvailable().
        if (!self) co_return;
        self->setAvailable(account.status == FocusCloudBackend::AccountStatus::available);
    };
    static_cast<void>(ask(QPointer<FocusCloudSync>(this), QPointer<FocusCloudBackend>(backend)));
}

void FocusCloudSync::setAvailable(std::optional<bool> available) {
    if (m_isAvailable == available) return;
    m_isAvailable = available;
    Q_EMIT availabilityChanged(available);
}

// ---- The engine's events ---------------------------------------------------

void FocusCloudSync::handleEvent(const FocusSyncEvent::Event& event) {
    // The engine may tell of its state from inside a change made here.
    if (m_eventDepth++ == 0) m_exportWanted = false;
    std::visit(
        [this](const auto& value) {
            using Type = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Type, FocusSyncEvent::StateUpdate>) {
                m_state.engineState = value.state;
                scheduleStateSave();
            } else if constexpr (std::is_same_v<Type, FocusSyncEvent::AccountChange>) {
                handleAccountChange(value.type);
            } else if constexpr (std::is_same_v<Type, FocusSyncEvent::FetchedDatabaseChanges>) {
                handleZoneDeletions(value.deletions);
            } else if constexpr (std::is_same_v<Type, FocusSyncEvent::FetchedRecordZoneChanges>) {
                applyFetchedChanges(value.modified, value.deleted);
            } else if constexpr (std::is_same_v<Type, FocusSyncEvent::SentRecordZoneChanges>) {
                handleSentChanges(value);
            }
        },
        event);
    // One export however many saves the event made.
    if (--m_eventDepth == 0 && std::exchange(m_exportWanted, false) && m_environment.requestWidgetExport)
        m_environment.requestWidgetExport();
}

void FocusCloudSync::handleAccountChange(FocusSyncEvent::AccountChange::Type type) {
    using Type = FocusSyncEvent::AccountChange::Type;
    switch (type) {
        case Type::signIn:
            setAvailable(true);
            if (m_engine) m_engine->add({FocusPendingChange::saveZone()});
            enqueueLocalChanges();
            break;
        case Type::signOut:
            setAvailable(false);
            resetForAccountChange();
            break;
        case Type::switchAccounts:
            setAvailable(true);
            resetForAccountChange();
            if (m_engine) m_engine->add({FocusPendingChange::saveZone()});
            enqueueLocalChanges();
            break;
    }
}

void FocusCloudSync::resetForAccountChange() {
    m_state.systemFields.clear();
    m_state.clearedAt.reset();
    m_state.presence.clear();
    if (m_environment.presence) m_environment.presence->clear();
    if (m_context) {
        try {
            FocusSessionStore::dropForeignSessions(m_ownDevice.id, *m_context);
        } catch (const std::exception& error) {
            qCWarning(logCategory()).noquote()
                << "other devices' sessions not dropped:" << log::privateValue(errorText(error));
        }
        saveContext();
    }
    scheduleStateSave();
}

void FocusCloudSync::handleZoneDeletions(const QList<FocusCloudBackend::ZoneDeletion>& deletions) {
    for (const FocusCloudBackend::ZoneDeletion& deletion : deletions) {
        if (deletion.zoneName != FocusCloud::kZoneName) continue;
        m_state.systemFields.clear();
        m_state.presence.clear();
        if (m_environment.presence) m_environment.presence->clear();
        if (deletion.reason != kEncryptedDataReset && m_context) {
            const Date now = m_environment.clock->now();
            try {
                for (const QString& name : FocusSessionStore::liveRecordNames(*m_context))
                    FocusSessionStore::applyRemoteDeletion(name, now, *m_context);
            } catch (const std::exception& error) {
                qCWarning(logCategory()).noquote()
                    << "sessions of a deleted zone not removed:" << log::privateValue(errorText(error));
            }
            saveContext();
        }
        if (m_engine) m_engine->add({FocusPendingChange::saveZone()});
        enqueueLocalChanges();
    }
    scheduleStateSave();
}

void FocusCloudSync::keepOwnSystemFields(const CloudRecord& record, const QString& deviceID) {
    if (deviceID != m_ownDevice.id) return;
    m_state.systemFields.try_emplace(record.recordName(), record.encodedSystemFields());
}

void FocusCloudSync::applyFetchedChanges(const QList<CloudRecord>& modified, const QStringList& deleted) {
    if (!m_context) return;
    std::vector<FocusSessionRecord> sessions;
    for (const CloudRecord& record : modified) {
        if (record.recordType() == FocusCloud::kSessionType) {
            std::optional<FocusSessionRecord> session = FocusSessionCloudMapping::fromCloudRecord(record);
            if (!session) continue;
            keepOwnSystemFields(record, session->deviceID);
            sessions.push_back(std::move(*session));
        } else if (record.recordType() == FocusCloud::kPresenceType) {
            const std::optional<PresenceLease> lease = PresenceLease::fromCloudRecord(record);
            if (!lease) continue;
            if (lease->deviceID == m_ownDevice.id) {
                // This device's own lease is never taken from the backend.
                keepOwnSystemFields(record, lease->deviceID);
                continue;
            }
            m_state.presence.insert_or_assign(lease->deviceID, *lease);
            if (m_environment.presence) m_environment.presence->put(*lease);
        }
    }
    // The sessions merge in one pass, each as if alone and in order.
    std::vector<FocusPendingChange> deleteRemote;
    try {
        const std::vector<FocusSessionStore::RemoteOutcome> outcomes =
            FocusSessionStore::applyRemote(sessions, m_state.clearedAt, *m_context);
        for (std::size_t i = 0; i < sessions.size(); ++i) {
            if (outcomes[i] == FocusSessionStore::RemoteOutcome::deleteRemote)
                deleteRemote.push_back(FocusPendingChange::deleteRecord(sessions[i].recordName));
        }
    } catch (const std::exception& error) {
        // A look-up failed before anything merged: the fetch's sessions are
        // left out, as a merge's failures are.
        qCWarning(logCategory()).noquote()
            << "fetched sessions not merged:" << log::privateValue(errorText(error));
    }
    const Date now = m_environment.clock->now();
    for (const QString& name : deleted) {
        if (FocusCloud::isPresenceRecordName(name)) {
            const QString deviceID = name.mid(FocusCloud::kPresencePrefix.size());
            m_state.presence.erase(deviceID);
            if (m_environment.presence) m_environment.presence->remove(deviceID);
            continue;
        }
        try {
            FocusSessionStore::applyRemoteDeletion(name, now, *m_context);
        } catch (const std::exception& error) {
            qCWarning(logCategory()).noquote()
                << "fetched deletion not applied:" << log::privateValue(errorText(error));
        }
        m_state.systemFields.erase(name);
    }
    qCInfo(logCategory()).noquote()
        << QStringLiteral("fetched %1 changes, %2 deletions").arg(modified.size()).arg(deleted.size());
    saveContext();
    if (m_engine && !deleteRemote.empty()) m_engine->add(deleteRemote);
    scheduleStateSave();
}

void FocusCloudSync::handleSentChanges(const FocusSyncEvent::SentRecordZoneChanges& sent) {
    for (const CloudRecord& record : sent.saved)
        m_state.systemFields.insert_or_assign(record.recordName(), record.encodedSystemFields());
    for (const QString& name : sent.deleted) m_state.systemFields.erase(name);
    qCInfo(logCategory()).noquote() << QStringLiteral("sent %1 saves, %2 deletes, %3 failed")
                                           .arg(sent.saved.size())
                                           .arg(sent.deleted.size())
                                           .arg(sent.failedSaves.size());
    for (const FocusCloudBackend::Failure& failure : sent.failedSaves) handleFailedSave(failure);
    // A deletion refused for want of the zone (sent before this device heard
    // the zone was reset) is sent again once the zone is back: the other
    // devices may still hold the session and hear of its deletion only so.
    for (const FocusCloudBackend::Failure& failure : sent.failedDeletes) {
        if (m_engine && FocusCloudCode::classify(failure.code) == FocusCloudCode::Class::missingZone)
            m_engine->add(
                {FocusPendingChange::saveZone(), FocusPendingChange::deleteRecord(failure.recordName)});
    }
    scheduleStateSave();
}

void FocusCloudSync::handleFailedSave(const FocusCloudBackend::Failure& failure) {
    const QString& name = failure.recordName;
    const auto queueAgain = [this, &name] {
        if (m_engine) m_engine->add({FocusPendingChange::saveRecord(name)});
    };
    switch (FocusCloudCode::classify(failure.code)) {
        case FocusCloudCode::Class::transient:
            return;
        case FocusCloudCode::Class::conflict: {
            if (!failure.serverRecord) {
                queueAgain();
                return;
            }
            const CloudRecord& server = *failure.serverRecord;
            m_state.systemFields.insert_or_assign(name, server.encodedSystemFields());
            const std::optional<FocusSessionRecord> remote =
                FocusSessionCloudMapping::fromCloudRecord(server);
            if (!m_context || !remote) {
                // A presence conflict is always won by this device's lease.
                queueAgain();
                return;
            }
            std::optional<FocusSessionStore::RemoteOutcome> outcome;
            try {
                outcome = FocusSessionStore::applyRemote(*remote, m_state.clearedAt, *m_context);
            } catch (const std::exception& error) {
                qCWarning(logCategory()).noquote()
                    << "conflicting copy not merged:" << log::privateValue(errorText(error));
            }
            if (outcome == FocusSessionStore::RemoteOutcome::updated) {
                saveContext();
                return;
            }
            // The local copy goes out on the backend's tag; a row that became a
            // tombstone is dropped by the record provider, and its copy there is
            // deleted rather than left behind.
            queueAgain();
            if (outcome == FocusSessionStore::RemoteOutcome::deleteRemote && m_engine)
                m_engine->add({FocusPendingChange::deleteRecord(name)});
            return;
        }
        case FocusCloudCode::Class::missingZone:
            if (m_engine) m_engine->add({FocusPendingChange::saveZone()});
            [[fallthrough]];
        case FocusCloudCode::Class::missingRecord:
            m_state.systemFields.erase(name);
            queueAgain();
            return;
        case FocusCloudCode::Class::other:
            qCCritical(logCategory()).noquote() << QStringLiteral("save failed: %1").arg(failure.code);
            if (m_engine) m_engine->remove(FocusPendingChange::saveRecord(name));
            return;
    }
}

void FocusCloudSync::saveContext() {
    if (!m_context || !m_context->hasChanges()) return;
    try {
        m_context->save();
    } catch (const std::exception& error) {
        // The merged rows stay in the context for its next save.
        qCWarning(logCategory()).noquote()
            << "store not saved after sync:" << log::privateValue(errorText(error));
    }
    m_exportWanted = true;
}

// ---- Records for the engine ------------------------------------------------

std::optional<CloudRecord> FocusCloudSync::storedBase(const QString& recordName) const {
    const auto stored = m_state.systemFields.find(recordName);
    if (stored == m_state.systemFields.end()) return std::nullopt;
    return CloudRecord::fromSystemFields(stored->second);
}

std::optional<CloudRecord> FocusCloudSync::recordToSave(const QString& recordName) {
    const std::optional<CloudRecord> base = storedBase(recordName);
    if (FocusCloud::isPresenceRecordName(recordName)) {
        if (m_presenceLease && FocusCloud::presenceRecordName(m_presenceLease->deviceID) == recordName)
            return m_presenceLease->cloudRecord(base);
    } else if (m_context) {
        const std::shared_ptr<FocusSession> row = FocusSessionStore::row(recordName, *m_context);
        if (row && !row->isTombstone()) {
            FocusSessionRecord record = row->record();
            if (record.deviceID == m_ownDevice.id) return FocusSessionCloudMapping::cloudRecord(record, base);
        }
    }
    if (m_engine) m_engine->remove(FocusPendingChange::saveRecord(recordName));
    return std::nullopt;
}

}  // namespace orvu
