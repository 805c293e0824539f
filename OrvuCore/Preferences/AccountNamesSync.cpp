/*
 * Turns the local address-to-name JSON into synced entries and back. localEntries() puts the
 * prefix before each local address and hands the result, with the mirror, to SyncedSettingsStore;
 * apply() strips the prefix and replaces the whole local map. owns() decides by the prefix alone
 * which synced keys belong here.
 */
#include "OrvuCore/Preferences/AccountNamesSync.h"

#include "OrvuCore/Preferences/SyncedSettingsStore.h"

#include <nlohmann/json.hpp>

namespace orvu {

namespace {

QString prefix() {
    return QString::fromLatin1(AccountNamesSync::kKeyPrefix);
}

}  // namespace

AccountNamesSync::AccountNamesSync(QString defaultsKey, std::shared_ptr<UserDefaults> defaults)
    : m_defaultsKey(std::move(defaultsKey)), m_defaults(std::move(defaults)) {}

bool AccountNamesSync::owns(const QString& syncedKey) const {
    return syncedKey.startsWith(prefix());
}

std::map<QString, QString> AccountNamesSync::localNames() const {
    const std::optional<QByteArray> data = m_defaults->data(m_defaultsKey);
    if (!data)
        return {};
    // The last argument turns parse exceptions off: broken JSON gives a discarded document, which
    // counts as no names.
    const auto document = nlohmann::json::parse(data->constBegin(), data->constEnd(), nullptr, false);
    if (document.is_discarded() || !document.is_object())
        return {};
    std::map<QString, QString> names;
    for (const auto& [address, name] : document.items()) {
        if (!name.is_string())
            return {};
        names.emplace(QString::fromStdString(address), QString::fromStdString(name.get<std::string>()));
    }
    return names;
}

SyncedEntryMap AccountNamesSync::localEntries(const SyncedEntryMap& mirror, double now) const {
    SyncedValueMap current;
    for (const auto& [address, name] : localNames())
        current.emplace(prefix() + address, name);
    return SyncedSettingsStore::localEntries(current, mirror, now,
                                             [this](const QString& key) { return owns(key); });
}

bool AccountNamesSync::apply(const SyncedEntryMap& merged) {
    std::map<QString, QString> incoming;
    for (const auto& [key, entry] : merged) {
        // An empty value counts as no name: its address stays out of `incoming` and so disappears
        // from the local map when that is written.
        if (owns(key) && !entry.value.isEmpty())
            incoming.emplace(key.mid(prefix().size()), entry.value);
    }
    // Comparing names rather than bytes means that a different JSON layout or member order causes
    // no write.
    if (incoming == localNames())
        return false;
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [address, name] : incoming)
        object[address.toStdString()] = name.toStdString();
    const std::string text = object.dump();
    m_defaults->set(m_defaultsKey, QByteArray::fromStdString(text));
    return true;
}

}  // namespace orvu
