#include "orvu_Calendar/Focus/Folder/FolderBackend.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QUuid>
#include <algorithm>

#include "OrvuCore/Focus/Cloud/FocusCloud.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Logging/Log.h"
#include "orvu_Calendar/Focus/Folder/FolderCipher.h"
#include "orvu_Calendar/Focus/Folder/FolderNames.h"
#include "orvu_Calendar/Focus/Folder/FolderRecordFile.h"

namespace orvu {

namespace {

constexpr std::size_t kRememberedListings = 4;

const QLoggingCategory& logCategory() {
    return log::category("FocusFolder");
}

QStringList stringsOf(const json::Value& object, const char* key) {
    return json::optionalStringArray(object, key).value_or(QStringList());
}

json::Value arrayOf(const QStringList& texts) {
    json::Value array = json::Value::array();
    for (const QString& text : texts) array.push_back(json::fromString(text));
    return array;
}

// The values of a record file: the record without its tag, and the tags of
// the copies it replaces.
QByteArray recordValues(const CloudRecord& record, const QStringList& replaces) {
    CloudRecord untagged = record;
    untagged.setBackendData({});
    json::Value values = json::Value::object();
    values["record"] = untagged.toJson();
    values["replaces"] = arrayOf(replaces);
    return json::encode(values);
}

FocusCloudBackend::Sent failedWhole(int code) {
    FocusCloudBackend::Sent sent;
    sent.failure = code;
    return sent;
}

}  // namespace

FolderBackend::FolderBackend(Environment environment, QObject* parent)
    : FocusCloudBackend(parent),
      m_environment(std::move(environment)),
      m_root(FocusFolderSetup::rootOf(m_environment.folder)),
      m_files(m_root),
      m_setup(m_environment.keychain),
      m_instance(QUuid::createUuid().toString(QUuid::Id128)) {
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this](const QString&) {
        watchFolders();
        checkAccount();
        Q_EMIT changed();
    });
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this](const QString&) {
        watchFolders();
        checkAccount();
    });
    watchFolders();
    m_accountSeen = FolderAccountFiles(m_root).account();
    if (m_environment.clock) {
        m_poll = m_environment.clock->startTimer(kPollInterval, true, [this] {
            watchFolders();
            if (!checkAccount() && m_keyRefused) Q_EMIT accountChanged();
            Q_EMIT changed();
        });
    }
}

FolderBackend::~FolderBackend() {
    if (m_environment.clock && m_poll != 0) m_environment.clock->cancelTimer(m_poll);
}

void FolderBackend::watchFolders() {
    QStringList wanted{m_environment.folder, m_root, m_root + QStringLiteral("/devices")};
    for (const QString& device : m_files.devices()) {
        const QString folder = m_root + QStringLiteral("/devices/") + device;
        wanted << folder << folder + QStringLiteral("/deletions") << folder + QStringLiteral("/records");
        for (const QString& type :
             QDir(folder + QStringLiteral("/records")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (FolderNames::isValid(type)) wanted << folder + QStringLiteral("/records/") + type;
    }
    const QStringList watched = m_watcher.directories();
    QStringList added;
    for (const QString& path : wanted)
        if (!watched.contains(path) && QFileInfo(path).isDir()) added << path;
    if (!added.isEmpty()) m_watcher.addPaths(added);
}

QString FolderBackend::withoutNames(QString reason) const {
    // The folder's place and the device id stay out of the log.
    return reason.replace(m_root, QStringLiteral("<folder>"))
        .replace(m_environment.deviceID, QStringLiteral("<device>"));
}

bool FolderBackend::checkAccount() {
    const std::optional<FolderAccountFiles::Account> now = FolderAccountFiles(m_root).account();
    if (m_accountSeen && *m_accountSeen == now) return false;
    m_accountSeen = now;
    Q_EMIT accountChanged();
    return true;
}

QCoro::Task<FocusFolderSetup::Status> FolderBackend::currentStatus() {
    const std::optional<FolderAccountFiles::Account> account = FolderAccountFiles(m_root).account();
    if (!account) {
        m_keyRefused = false;
        co_return FocusFolderSetup::status(m_environment.folder, std::nullopt);
    }
    const bool keyFits = m_key && m_keyAccount == account->accountID &&
                         FolderCipher::checksEqual(FolderCipher::keyCheck(*m_key), account->keyCheck);
    if (!keyFits) {
        // The keyring may have a newer key (joined or created since). It may
        // take a while to answer (it asks the user to unlock it), and the
        // backend may go meanwhile (a new folder, a quit): the answer then
        // reaches nothing of it.
        const Lifetime::Watch alive = m_lifetime.watch();
        auto reading = m_setup.storedKey(account->accountID);
        std::optional<QByteArray> key = co_await std::move(reading);
        if (!alive) co_return FocusFolderSetup::Status{};
        m_key = std::move(key);
        m_keyAccount = account->accountID;
    }
    FocusFolderSetup::Status status = FocusFolderSetup::status(m_environment.folder, m_key);
    m_keyRefused = status.availability == FocusFolderSetup::Availability::unavailable;
    co_return status;
}

QCoro::Task<FocusCloudBackend::Account> FolderBackend::account() {
    const FocusFolderSetup::Status status = co_await currentStatus();
    switch (status.availability) {
        case FocusFolderSetup::Availability::available:
            co_return Account{AccountStatus::available, status.account->accountID};
        case FocusFolderSetup::Availability::temporarilyUnavailable:
            co_return Account{AccountStatus::temporarilyUnavailable, QString()};
        case FocusFolderSetup::Availability::unavailable:
            break;
    }
    // Without a key this computer has not joined; a refused key may be an
    // old one after the folder was set up again.
    co_return Account{
        status.reason == QLatin1String("noKey") ? AccountStatus::noAccount : AccountStatus::couldNotDetermine,
        QString()};
}

QCoro::Task<std::pair<std::optional<FolderBackend::Ready>, int>> FolderBackend::ready() {
    const FocusFolderSetup::Status status = co_await currentStatus();
    if (status.availability == FocusFolderSetup::Availability::temporarilyUnavailable)
        co_return std::pair{std::nullopt, FocusCloudCode::accountTemporarilyUnavailable};
    if (status.availability == FocusFolderSetup::Availability::unavailable)
        co_return std::pair{std::nullopt, FocusCloudCode::notAuthenticated};
    co_return std::pair{Ready{*m_key, *status.epoch}, 0};
}

std::shared_ptr<const FolderBackend::Cached> FolderBackend::cachedFile(
    const QString& device, const FolderDeviceFiles::Listed& listed, const Ready& ready, int& skipped) const {
    const auto known = m_cache.constFind(listed.path);
    if (known != m_cache.constEnd() && (*known)->listed.sameFileAs(listed)) return *known;
    auto made = std::make_shared<Cached>();
    Cached& cached = *made;
    cached.listed = listed;
    const std::optional<QByteArray> bytes = m_files.read(listed);
    const std::optional<FolderRecordFile::Header> peeked =
        bytes ? FolderRecordFile::peek(*bytes) : std::nullopt;
    if (peeked) cached.epoch = peeked->epoch;
    // Files of another epoch are not the folder's: not opened.
    if (peeked && peeked->epoch == ready.epoch.epoch) {
        const std::optional<FolderRecordFile::Opened> opened = FolderRecordFile::open(*bytes, ready.key);
        const bool isMarker = listed.type.isEmpty();
        const QString expectedType = isMarker ? QLatin1String(kMarkerType) : listed.type;
        if (opened && opened->header.type == expectedType && opened->header.name == listed.name &&
            opened->header.writer == device) {
            cached.tag = FolderRecordFile::changeTag(*bytes);
            try {
                const json::Value values = json::parse(opened->values);
                if (isMarker) {
                    cached.tags = stringsOf(values, "tags");
                    cached.valid = true;
                } else {
                    CloudRecord record = CloudRecord::fromJson(json::requiredObject(values, "record"));
                    if (record.recordType() == listed.type && record.recordName() == listed.name) {
                        record.setBackendData(cached.tag.toLatin1());
                        cached.record = std::move(record);
                        cached.replaces = stringsOf(values, "replaces");
                        cached.valid = true;
                    }
                }
            } catch (const json::DecodeError&) {
            }
        }
        if (!cached.valid) ++skipped;
    } else if (!peeked && bytes) {
        ++skipped;
    }
    return made;
}

void FolderBackend::prepareCache(const Ready& ready) {
    if (m_cacheKey == ready.key) return;
    m_cache.clear();
    m_cacheKey = ready.key;
}

void FolderBackend::add(NameState& state, const QString& device, std::shared_ptr<const Cached> cached,
                        const Ready& ready) const {
    if (!cached->valid || cached->epoch != ready.epoch.epoch) return;
    if (cached->listed.type.isEmpty()) {
        for (const QString& tag : cached->tags) state.deletedTags.insert(tag);
        state.marked = true;
        if (device == m_environment.deviceID) {
            state.ownMarkerTags = cached->tags;
            state.ownMarked = true;
        }
    } else {
        state.copies.append({device, std::move(cached)});
    }
}

void FolderBackend::logSkipped(int skipped) {
    if (skipped > 0)
        qCWarning(logCategory()).noquote()
            << "focus folder: files skipped that do not open with the key or do not match their place:"
            << skipped;
}

QHash<QString, FolderBackend::NameState> FolderBackend::statesOf(const QStringList& names,
                                                                 const Ready& ready) {
    prepareCache(ready);
    QHash<QString, NameState> states;
    int skipped = 0;
    for (const QString& device : m_files.devices()) {
        const QStringList types = m_files.types(device);
        for (const QString& name : names) {
            NameState& state = states[name];
            const auto take = [&](const std::optional<FolderDeviceFiles::Listed>& listed) {
                if (!listed) return;
                std::shared_ptr<const Cached> cached = cachedFile(device, *listed, ready, skipped);
                m_cache.insert(listed->path, cached);
                add(state, device, std::move(cached), ready);
            };
            for (const QString& type : types) take(m_files.findRecord(device, type, name));
            take(m_files.findDeletion(device, name));
        }
    }
    logSkipped(skipped);
    return states;
}

QHash<QString, FolderBackend::NameState> FolderBackend::scan(const Ready& ready) {
    prepareCache(ready);
    QHash<QString, std::shared_ptr<const Cached>> next;
    next.reserve(m_cache.size());
    int skipped = 0;
    QHash<QString, NameState> names;
    names.reserve(m_cache.size());
    for (const QString& device : m_files.devices()) {
        for (const QList<FolderDeviceFiles::Listed>& files :
             {m_files.listRecords(device), m_files.listDeletions(device)}) {
            for (const FolderDeviceFiles::Listed& listed : files) {
                std::shared_ptr<const Cached> cached = cachedFile(device, listed, ready, skipped);
                next.insert(listed.path, cached);
                add(names[listed.name], device, std::move(cached), ready);
            }
        }
    }
    m_cache = std::move(next);
    logSkipped(skipped);
    return names;
}

std::shared_ptr<const FolderBackend::Cached> FolderBackend::NameState::copyOf(const QString& device) const {
    for (const auto& [writer, copy] : copies)
        if (writer == device) return copy;
    return nullptr;
}

void FolderBackend::NameState::setCopy(const QString& device, std::shared_ptr<const Cached> copy) {
    for (qsizetype i = 0; i < copies.size(); ++i) {
        if (copies[i].first != device) continue;
        if (copy)
            copies[i].second = std::move(copy);
        else
            copies.remove(i);
        return;
    }
    if (copy) copies.append({device, std::move(copy)});
}

const FolderBackend::Cached* FolderBackend::newest(const NameState& state) {
    if (state.copies.size() == 1 && state.deletedTags.isEmpty()) return state.copies.front().second.get();
    QSet<QString> replaced;
    QVarLengthArray<const Cached*, 4> live;
    for (const auto& [device, copy] : state.copies) {
        if (state.deletedTags.contains(copy->tag)) continue;
        live.append(copy.get());
        for (const QString& tag : copy->replaces) replaced.insert(tag);
    }
    const Cached* best = nullptr;
    for (const bool unreplacedOnly : {true, false}) {
        for (const Cached* copy : live)
            if ((!unreplacedOnly || !replaced.contains(copy->tag)) && (!best || copy->tag > best->tag))
                best = copy;
        if (best) break;
    }
    return best;
}

QCoro::Task<FocusCloudBackend::Fetched> FolderBackend::fetchChanges(QByteArray token) {
    const auto [ready, code] = co_await this->ready();
    if (!ready) {
        Fetched failed;
        failed.failure = code;
        co_return failed;
    }
    const QHash<QString, NameState> names = scan(*ready);
    Snapshot snapshot;
    snapshot.reserve(names.size());
    for (auto state = names.constBegin(); state != names.constEnd(); ++state) {
        const Cached* copy = newest(*state);
        if (copy)
            snapshot.insert(state.key(), copy->tag);
        else if (state->marked)
            snapshot.insert(state.key(), QString());
        // A copy gone without a marker says nothing.
    }

    Fetched fetched;
    const Snapshot* base = nullptr;
    if (!token.isEmpty()) {
        const QList<QByteArray> parts = token.split(':');
        if (parts.size() != 3 || QString::fromLatin1(parts[0]) != ready->epoch.epoch) {
            // A new folder must not delete what this computer holds.
            const QString reason = ready->epoch.reason == QLatin1String(FolderAccountFiles::kCreated)
                                       ? QString::fromLatin1(FolderAccountFiles::kEncryptedDataReset)
                                       : ready->epoch.reason;
            fetched.zoneDeletions.append({FocusCloud::kZoneName, reason});
        } else if (QString::fromLatin1(parts[1]) == m_instance) {
            const auto known = m_snapshots.find(parts[2].toLongLong());
            if (known != m_snapshots.end()) base = &known->second;
        }
    }
    for (auto entry = snapshot.constBegin(); entry != snapshot.constEnd(); ++entry) {
        if (base) {
            const auto before = base->constFind(entry.key());
            if (before != base->constEnd() && *before == *entry) continue;
            if (entry->isEmpty() && before != base->constEnd() && before->isEmpty()) continue;
        }
        if (entry->isEmpty()) {
            fetched.deleted.append(entry.key());
        } else {
            fetched.modified.append(*newest(names[entry.key()])->record);
        }
    }
    std::sort(fetched.deleted.begin(), fetched.deleted.end());

    // Nothing reported against the latest listing, and as many names: the same.
    const bool same = base && !m_snapshots.empty() && base == &m_snapshots.rbegin()->second &&
                      fetched.modified.isEmpty() && fetched.deleted.isEmpty() &&
                      base->size() == snapshot.size();
    if (!same && (m_snapshots.empty() || m_snapshots.rbegin()->second != snapshot)) {
        m_snapshots.emplace(++m_generation, std::move(snapshot));
        while (m_snapshots.size() > kRememberedListings) m_snapshots.erase(m_snapshots.begin());
    }
    fetched.token =
        ready->epoch.epoch.toLatin1() + ':' + m_instance.toLatin1() + ':' + QByteArray::number(m_generation);
    co_return fetched;
}

QCoro::Task<std::optional<int>> FolderBackend::saveZone() {
    const auto [ready, code] = co_await this->ready();
    if (!ready) co_return code;
    if (m_files.hasDevice(m_environment.deviceID)) co_return std::nullopt;
    QString reason;
    if (m_files.makeDevice(m_environment.deviceID, &reason)) {
        watchFolders();
        co_return std::nullopt;
    }
    qCWarning(logCategory()).noquote()
        << "focus folder: this device's folder not made:" << log::privateValue(withoutNames(reason));
    co_return FocusCloudCode::accountTemporarilyUnavailable;
}

std::optional<FocusCloudBackend::Failure> FolderBackend::save(const CloudRecord& record, bool whateverTag,
                                                              const Ready& ready,
                                                              QHash<QString, NameState>& names, Sent& sent) {
    const QString& name = record.recordName();
    if (!FolderNames::isValid(record.recordType()) || !FolderNames::isValid(name) ||
        record.recordType() == QLatin1String(kMarkerType))
        return Failure{name, kRefusedName, std::nullopt};
    NameState& state = names[name];
    const Cached* current = newest(state);
    if (!whateverTag) {
        const QByteArray& tag = record.backendData();
        if (current && (tag.isEmpty() || current->tag.toLatin1() != tag))
            return Failure{name, FocusCloudCode::serverRecordChanged, current->record};
        if (!current && !tag.isEmpty()) return Failure{name, FocusCloudCode::unknownItem, std::nullopt};
    }
    // The new copy replaces every live copy this device sees.
    QStringList replaces;
    for (const auto& [device, copy] : state.copies)
        if (!state.deletedTags.contains(copy->tag)) replaces << copy->tag;
    replaces.sort();
    const std::optional<QByteArray> bytes =
        FolderRecordFile::seal(record.recordType(), name, m_environment.deviceID, ready.epoch.epoch,
                               ready.key, recordValues(record, replaces));
    QString reason;
    if (!bytes || !m_files.writeRecord(m_environment.deviceID, record.recordType(), name, *bytes, &reason)) {
        qCWarning(logCategory()).noquote()
            << "focus folder: a record not written:" << log::privateValue(withoutNames(reason));
        return Failure{name, FocusCloudCode::accountTemporarilyUnavailable, std::nullopt};
    }
    const std::shared_ptr<const Cached> own = state.copyOf(m_environment.deviceID);
    if (own && own->listed.type != record.recordType())
        m_files.removeRecord(m_environment.deviceID, own->listed.type, name);
    CloudRecord saved = record;
    saved.setBackendData(FolderRecordFile::changeTag(*bytes).toLatin1());
    auto written = std::make_shared<Cached>();
    written->listed.type = record.recordType();
    written->valid = true;
    written->epoch = ready.epoch.epoch;
    written->tag = QString::fromLatin1(saved.backendData());
    written->replaces = replaces;
    written->record = saved;
    // A later fetch need not read back what this device wrote.
    if (std::optional<FolderDeviceFiles::Listed> listed =
            m_files.findRecord(m_environment.deviceID, record.recordType(), name)) {
        written->listed = *listed;
        m_cache.insert(listed->path, written);
    }
    state.setCopy(m_environment.deviceID, std::move(written));
    sent.saved.append(saved);
    return std::nullopt;
}

QCoro::Task<FocusCloudBackend::Sent> FolderBackend::send(QList<CloudRecord> saves, QStringList deletes) {
    const auto [ready, code] = co_await this->ready();
    if (!ready) co_return failedWhole(code);
    const bool zone = m_files.hasDevice(m_environment.deviceID);
    QStringList wanted = deletes;
    for (const CloudRecord& record : saves) wanted << record.recordName();
    QHash<QString, NameState> names = statesOf(wanted, *ready);
    Sent sent;
    for (const CloudRecord& record : saves) {
        if (!zone && FolderNames::isValid(record.recordName()) && FolderNames::isValid(record.recordType())) {
            sent.failedSaves.append({record.recordName(), FocusCloudCode::zoneNotFound, std::nullopt});
            continue;
        }
        if (std::optional<Failure> failure = save(record, false, *ready, names, sent))
            sent.failedSaves.append(std::move(*failure));
    }
    for (const QString& name : deletes) {
        if (!FolderNames::isValid(name)) {
            sent.failedDeletes.append({name, kRefusedName, std::nullopt});
            continue;
        }
        if (!zone) {
            sent.failedDeletes.append({name, FocusCloudCode::zoneNotFound, std::nullopt});
            continue;
        }
        NameState& state = names[name];
        QStringList tags = state.ownMarkerTags;
        for (const auto& [device, copy] : state.copies)
            if (!state.deletedTags.contains(copy->tag) && !tags.contains(copy->tag)) tags << copy->tag;
        if (tags.size() > state.ownMarkerTags.size() || !state.ownMarked) {
            tags.sort();
            json::Value values = json::Value::object();
            values["tags"] = arrayOf(tags);
            const std::optional<QByteArray> bytes =
                FolderRecordFile::seal(QLatin1String(kMarkerType), name, m_environment.deviceID,
                                       ready->epoch.epoch, ready->key, json::encode(values));
            QString reason;
            if (!bytes || !m_files.writeDeletion(m_environment.deviceID, name, *bytes, &reason)) {
                qCWarning(logCategory()).noquote()
                    << "focus folder: a deletion not written:" << log::privateValue(withoutNames(reason));
                sent.failedDeletes.append(
                    {name, FocusCloudCode::accountTemporarilyUnavailable, std::nullopt});
                continue;
            }
            for (const QString& tag : tags) state.deletedTags.insert(tag);
            state.ownMarkerTags = tags;
            state.marked = state.ownMarked = true;
        }
        if (const std::shared_ptr<const Cached> own = state.copyOf(m_environment.deviceID)) {
            m_files.removeRecord(m_environment.deviceID, own->listed.type, name);
            state.setCopy(m_environment.deviceID, nullptr);
        }
        sent.deleted.append(name);
    }
    co_return sent;
}

QCoro::Task<FocusCloudBackend::Sent> FolderBackend::overwrite(CloudRecord record) {
    const auto [ready, code] = co_await this->ready();
    if (!ready) co_return failedWhole(code);
    Sent sent;
    const bool valid = FolderNames::isValid(record.recordName()) && FolderNames::isValid(record.recordType());
    if (valid && !m_files.hasDevice(m_environment.deviceID)) {
        sent.failedSaves.append({record.recordName(), FocusCloudCode::zoneNotFound, std::nullopt});
        co_return sent;
    }
    QHash<QString, NameState> names = statesOf({record.recordName()}, *ready);
    if (std::optional<Failure> failure = save(record, true, *ready, names, sent))
        sent.failedSaves.append(std::move(*failure));
    co_return sent;
}

}  // namespace orvu
