#pragma once

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>
#include <optional>

namespace orvu {

class UserDefaults;

// The connected Google accounts and what is known of each, as kept in the
// standard user defaults: the key list under "accounts" (array of strings)
// and eight account-key-to-text maps, each stored whole as a JSON object in a
// data value. Holds no secret: tokens and sessions live in the keyring.
// A plain value; AuthenticationService owns one on the main thread.
struct GoogleAccountRegistry {
    enum class Map {
        displayNames,
        avatarURLs,
        subjects,
        currentEmails,
        workspaceDomains,
        zoomAccounts,
        zoomAvatarURLs,
        microsoftAccounts
    };
    static constexpr Map kAllMaps[] = {Map::displayNames,   Map::avatarURLs,       Map::subjects,
                                       Map::currentEmails,  Map::workspaceDomains, Map::zoomAccounts,
                                       Map::zoomAvatarURLs, Map::microsoftAccounts};

    static constexpr const char* kAccountsKey = "accounts";
    static constexpr const char* kIdentityRefreshDateKey = "googleOpenIDLastIdentityRefresh";
    // "accountDisplayNames", "accountAvatarURLs", "googleOpenIDSubjectsByAccount",
    // "googleOpenIDCurrentEmailsByAccount", "workspaceDomainsByAccount",
    // "zoomAccountsByGoogleAccount", "zoomAvatarURLsByGoogleAccount",
    // "microsoftAccountsByGoogleAccount".
    static const char* storeKey(Map map);

    QStringList accounts;
    QMap<QString, QString> displayNames;
    QMap<QString, QString> avatarURLs;
    QMap<QString, QString> subjects;
    QMap<QString, QString> currentEmails;
    QMap<QString, QString> workspaceDomains;
    QMap<QString, QString> zoomAccounts;
    QMap<QString, QString> zoomAvatarURLs;
    QMap<QString, QString> microsoftAccounts;

    QMap<QString, QString>& map(Map which);
    const QMap<QString, QString>& map(Map which) const;

    // The stored account list; empty when absent or not a list of texts.
    static QStringList loadAccounts(const UserDefaults& defaults);
    static void saveAccounts(UserDefaults& defaults, const QStringList& accounts);
    // A stored map; nullopt when absent or not a JSON object of texts.
    static std::optional<QMap<QString, QString>> readMap(const UserDefaults& defaults, Map which);
    // Writes `entries` whole as the stored map; an encoding failure leaves
    // the stored value.
    static void writeMap(UserDefaults& defaults, Map which, const QMap<QString, QString>& entries);
    // Replaces the map with the stored one when it decodes as a JSON object
    // of texts; otherwise leaves it as it is.
    void loadMap(const UserDefaults& defaults, Map which);
    // Writes the map whole; an encoding failure leaves the stored value.
    void saveMap(UserDefaults& defaults, Map which) const;
    void saveAllMaps(UserDefaults& defaults) const;
    // Removes `account` from every map.
    void removeFromAllMaps(const QString& account);

    bool operator==(const GoogleAccountRegistry&) const = default;
};

}  // namespace orvu
