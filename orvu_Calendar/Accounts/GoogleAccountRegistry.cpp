#include "orvu_Calendar/Accounts/GoogleAccountRegistry.h"

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Json/Json.h"

namespace orvu {

const char* GoogleAccountRegistry::storeKey(Map map) {
    switch (map) {
        case Map::displayNames:
            return "accountDisplayNames";
        case Map::avatarURLs:
            return "accountAvatarURLs";
        case Map::subjects:
            return "googleOpenIDSubjectsByAccount";
        case Map::currentEmails:
            return "googleOpenIDCurrentEmailsByAccount";
        case Map::workspaceDomains:
            return "workspaceDomainsByAccount";
        case Map::zoomAccounts:
            return "zoomAccountsByGoogleAccount";
        case Map::zoomAvatarURLs:
            return "zoomAvatarURLsByGoogleAccount";
        case Map::microsoftAccounts:
            return "microsoftAccountsByGoogleAccount";
    }
    return "";
}

QMap<QString, QString>& GoogleAccountRegistry::map(Map which) {
    return const_cast<QMap<QString, QString>&>(std::as_const(*this).map(which));
}

const QMap<QString, QString>& GoogleAccountRegistry::map(Map which) const {
    switch (which) {
        case Map::displayNames:
            return displayNames;
        case Map::avatarURLs:
            return avatarURLs;
        case Map::subjects:
            return subjects;
        case Map::currentEmails:
            return currentEmails;
        case Map::workspaceDomains:
            return workspaceDomains;
        case Map::zoomAccounts:
            return zoomAccounts;
        case Map::zoomAvatarURLs:
            return zoomAvatarURLs;
        case Map::microsoftAccounts:
            return microsoftAccounts;
    }
    return displayNames;
}

QStringList GoogleAccountRegistry::loadAccounts(const UserDefaults& defaults) {
    return defaults.stringArray(QLatin1String(kAccountsKey)).value_or(QStringList());
}

void GoogleAccountRegistry::saveAccounts(UserDefaults& defaults, const QStringList& accounts) {
    defaults.set(QLatin1String(kAccountsKey), accounts);
}

std::optional<QMap<QString, QString>> GoogleAccountRegistry::readMap(const UserDefaults& defaults,
                                                                     Map which) {
    const std::optional<QByteArray> data = defaults.data(QLatin1String(storeKey(which)));
    if (!data) return std::nullopt;
    const std::optional<json::Value> parsed = json::tryParse(*data);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    QMap<QString, QString> decoded;
    for (const auto& [key, value] : parsed->items()) {
        if (!value.is_string()) return std::nullopt;
        decoded.insert(QString::fromStdString(key), QString::fromStdString(value.get<std::string>()));
    }
    return decoded;
}

void GoogleAccountRegistry::writeMap(UserDefaults& defaults, Map which,
                                     const QMap<QString, QString>& entries) {
    json::Value object = json::Value::object();
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
        object[it.key().toStdString()] = it.value().toStdString();
    if (const std::optional<QByteArray> encoded = json::tryEncode(object))
        defaults.set(QLatin1String(storeKey(which)), *encoded);
}

void GoogleAccountRegistry::loadMap(const UserDefaults& defaults, Map which) {
    if (std::optional<QMap<QString, QString>> stored = readMap(defaults, which))
        map(which) = std::move(*stored);
}

void GoogleAccountRegistry::saveMap(UserDefaults& defaults, Map which) const {
    writeMap(defaults, which, map(which));
}

void GoogleAccountRegistry::saveAllMaps(UserDefaults& defaults) const {
    for (const Map which : kAllMaps) saveMap(defaults, which);
}

void GoogleAccountRegistry::removeFromAllMaps(const QString& account) {
    for (const Map which : kAllMaps) map(which).remove(account);
}

}  // namespace orvu
