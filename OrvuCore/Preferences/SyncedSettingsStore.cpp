#include "OrvuCore/Preferences/SyncedSettingsStore.h"

#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Logging/Log.h"

#include <nlohmann/json.hpp>

namespace orvu {

namespace {

const QLoggingCategory& syncLog() {
    return log::category("SyncedSettings");
}

const char* kindName(KeychainError::Kind kind) {
    switch (kind) {
    case KeychainError::Kind::NotFound: return "NotFound";
    case KeychainError::Kind::DuplicateItem: return "DuplicateItem";
    case KeychainError::Kind::AccessDenied: return "AccessDenied";
    case KeychainError::Kind::Unavailable: return "Unavailable";
    case KeychainError::Kind::Other: break;
    }
    return "Other";
}

// Total order on texts by Unicode scalar values.
int compareCodePoints(const QString& a, const QString& b) {
    const QList<uint> left = a.toUcs4();
    const QList<uint> right = b.toUcs4();
    const qsizetype count = std::min(left.size(), right.size());
    for (qsizetype i = 0; i < count; ++i) {
        if (left[i] != right[i])
            return left[i] < right[i] ? -1 : 1;
    }
    if (left.size() == right.size())
        return 0;
    return left.size() < right.size() ? -1 : 1;
}

// Whether `a` sorts before `b`: canonical (NFC) order first; two canonically
// equal texts of different spelling fall back to their own code points, so
// the merge stays independent of argument order.
bool sortsBefore(const QString& a, const QString& b) {
    const int canonical = compareCodePoints(a.normalized(QString::NormalizationForm_C),
                                            b.normalized(QString::NormalizationForm_C));
    if (canonical != 0)
        return canonical < 0;
    return compareCodePoints(a, b) < 0;
}

}  // namespace

SyncedSettingsStore::SyncedSettingsStore(std::shared_ptr<Keychain> keychain, QString service)
    : m_keychain(std::move(keychain)), m_service(std::move(service)) {}

QCoro::Task<std::optional<SyncedEntryMap>> SyncedSettingsStore::read() const {
    std::optional<QByteArray> data;
    try {
        data = co_await m_keychain->read(m_service, account());
    } catch (const KeychainError& error) {
        qCCritical(syncLog()).noquote() << "Synced settings read failed with Keychain status" << kindName(error.kind());
        co_return std::optional<SyncedEntryMap>{};
    }
    if (!data)
        co_return std::optional<SyncedEntryMap>{SyncedEntryMap{}};
    co_return std::optional<SyncedEntryMap>{decode(data)};
}

QCoro::Task<bool> SyncedSettingsStore::write(SyncedEntryMap map) const {
    const std::optional<QByteArray> payload = encode(map);
    if (!payload) {
        qCCritical(syncLog()).noquote() << QStringLiteral("Synced settings exceed %1 bytes; not synced").arg(maxBytes);
        co_return false;
    }
    std::optional<KeychainError::Kind> failure;
    bool needsAdd = false;
    try {
        co_await m_keychain->update(m_service, account(), *payload);
    } catch (const KeychainError& error) {
        if (error.kind() == KeychainError::Kind::NotFound)
            needsAdd = true;
        else
            failure = error.kind();
    }
    if (needsAdd) {
        try {
            co_await m_keychain->add(m_service, account(), *payload);
        } catch (const KeychainError& error) {
            failure = error.kind();
        }
    }
    if (failure) {
        qCCritical(syncLog()).noquote() << "Synced settings write failed with Keychain status" << kindName(*failure);
        co_return false;
    }
    co_return true;
}

SyncedEntryMap SyncedSettingsStore::merge(const SyncedEntryMap& local, const SyncedEntryMap& remote) {
    SyncedEntryMap result = remote;
    for (const auto& [key, localEntry] : local) {
        auto found = result.find(key);
        if (found == result.end()) {
            result.emplace(key, localEntry);
            continue;
        }
        const SyncedSettingEntry& remoteEntry = found->second;
        if (remoteEntry.updatedAt > localEntry.updatedAt)
            continue;
        if (remoteEntry.updatedAt < localEntry.updatedAt || sortsBefore(remoteEntry.value, localEntry.value))
            found->second = localEntry;
    }
    return result;
}

std::optional<QByteArray> SyncedSettingsStore::encode(const SyncedEntryMap& map) {
    std::optional<QByteArray> payload = encodeMirror(map);
    if (payload && payload->size() > maxBytes) return std::nullopt;
    return payload;
}

SyncedEntryMap SyncedSettingsStore::decode(const std::optional<QByteArray>& data) {
    if (data && data->size() > maxBytes) return {};
    return decodeMirror(data);
}

std::optional<QByteArray> SyncedSettingsStore::encodeMirror(const SyncedEntryMap& map) {
    json::Value object = json::Value::object();
    for (const auto& [key, entry] : map) {
        json::Value member = json::Value::object();
        member["updatedAt"] = entry.updatedAt;
        member["value"] = entry.value.toStdString();
        object[key.toStdString()] = std::move(member);
    }
    try {
        return json::encodeSortedKeys(object);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

SyncedEntryMap SyncedSettingsStore::decodeMirror(const std::optional<QByteArray>& data) {
    if (!data || data->isEmpty()) return {};
    const auto document = nlohmann::json::parse(data->constBegin(), data->constEnd(), nullptr, false);
    if (document.is_discarded() || !document.is_object())
        return {};
    SyncedEntryMap map;
    for (const auto& [key, member] : document.items()) {
        if (!member.is_object())
            return {};
        const auto updatedAt = member.find("updatedAt");
        const auto value = member.find("value");
        if (updatedAt == member.end() || !updatedAt->is_number() || value == member.end() || !value->is_string())
            return {};
        map.emplace(QString::fromStdString(key),
                    SyncedSettingEntry{QString::fromStdString(value->get<std::string>()), updatedAt->get<double>()});
    }
    return map;
}

SyncedEntryMap SyncedSettingsStore::localEntries(const SyncedValueMap& current, const SyncedEntryMap& mirror,
                                                 double now, const std::function<bool(const QString&)>& owns) {
    SyncedEntryMap result;
    for (const auto& [key, value] : current) {
        if (value.isEmpty())
            continue;
        const auto inMirror = mirror.find(key);
        if (inMirror != mirror.end() && inMirror->second.value == value)
            result.emplace(key, inMirror->second);
        else
            result.emplace(key, SyncedSettingEntry{value, now});
    }
    for (const auto& [key, entry] : mirror) {
        if (!owns(key) || result.contains(key))
            continue;
        result.emplace(key, entry.value.isEmpty() ? entry : SyncedSettingEntry{QString(), now});
    }
    return result;
}

}  // namespace orvu
