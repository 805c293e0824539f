/*
 * Keeps each account's alias list in the user defaults and answers which account an address
 * belongs to. The queries load the map through readMap() when they need it, and setAliases()
 * changes one entry and writes the map back whole through writeMap(). Lookups compare plain
 * strings, which works because account keys are lower-cased on every path and setAliases() passes
 * each alias through normalized() before storing it.
 */
#include "OrvuCore/Preferences/AccountAliasStore.h"

#include <algorithm>

namespace orvu {

namespace {

using AliasMap = QMap<QString, QStringList>;

bool holdsText(const QVariant& value) {
    return value.typeId() == QMetaType::QString;
}

// A bad member discards the whole map.
AliasMap readMap(const UserDefaults& defaults) {
    const std::optional<QVariantMap> stored = defaults.dictionary(QString::fromLatin1(AccountAliasStore::storageKey));
    if (!stored)
        return {};
    AliasMap map;
    for (auto it = stored->constBegin(); it != stored->constEnd(); ++it) {
        const QVariant& value = it.value();
        // Both list forms are accepted: writeMap() stores a QVariantList, while a QStringList
        // holds nothing but text and so needs no check of its elements.
        if (value.typeId() == QMetaType::QStringList) {
            map.insert(it.key(), value.toStringList());
            continue;
        }
        if (value.typeId() != QMetaType::QVariantList)
            return {};
        QStringList aliases;
        for (const QVariant& element : value.toList()) {
            if (!holdsText(element))
                return {};
            aliases.append(element.toString());
        }
        map.insert(it.key(), aliases);
    }
    return map;
}

void writeMap(const AliasMap& map, UserDefaults& defaults) {
    QVariantMap stored;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        QVariantList aliases;
        for (const QString& alias : it.value())
            aliases.append(alias);
        stored.insert(it.key(), aliases);
    }
    defaults.set(QString::fromLatin1(AccountAliasStore::storageKey), stored);
}

bool containsSpace(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

}  // namespace

std::optional<QString> AccountAliasStore::normalized(const QString& address) {
    const QString candidate = address.trimmed().toLower();
    // Keeping empty parts makes stray separators count: "a@@b.org" gives three pieces and fails,
    // and "@b.org" gives an empty first piece and fails.
    const QStringList pieces = candidate.split(QLatin1Char('@'), Qt::KeepEmptyParts);
    if (pieces.size() != 2 || pieces.at(0).isEmpty())
        return std::nullopt;
    const QString& domain = pieces.at(1);
    if (!domain.contains(QLatin1Char('.')) || domain.startsWith(QLatin1Char('.')) || domain.endsWith(QLatin1Char('.')))
        return std::nullopt;
    if (containsSpace(candidate))
        return std::nullopt;
    return candidate;
}

QStringList AccountAliasStore::aliases(const QString& account, const UserDefaults& defaults) {
    return readMap(defaults).value(account.toLower());
}

void AccountAliasStore::setAliases(const QStringList& aliases, const QString& account, UserDefaults& defaults) {
    const QString key = account.toLower();
    AliasMap map = readMap(defaults);
    QStringList cleaned;
    for (const QString& alias : aliases) {
        const std::optional<QString> address = normalized(alias);
        if (!address || *address == key || cleaned.contains(*address))
            continue;
        cleaned.append(*address);
    }
    if (cleaned.isEmpty())
        map.remove(key);
    else
        map.insert(key, cleaned);
    writeMap(map, defaults);
}

std::optional<QString> AccountAliasStore::account(const QString& address, const QStringList& accounts,
                                                  const UserDefaults& defaults) {
    const QString target = address.toLower();
    for (const QString& candidate : accounts) {
        if (candidate.toLower() == target)
            return candidate;
    }
    // The map is read only once no own address has matched. When two accounts share an alias, the
    // one earlier in `accounts` wins.
    const AliasMap map = readMap(defaults);
    for (const QString& candidate : accounts) {
        if (map.value(candidate.toLower()).contains(target))
            return candidate;
    }
    return std::nullopt;
}

QSet<QString> AccountAliasStore::addresses(const QStringList& accounts, const UserDefaults& defaults) {
    QSet<QString> result;
    if (accounts.isEmpty())
        return result;
    const AliasMap map = readMap(defaults);
    for (const QString& account : accounts) {
        const QString key = account.toLower();
        if (key.isEmpty())
            continue;
        result.insert(key);
        // Aliases were lower-cased when setAliases() stored them, so test the resulting set with
        // lower-case addresses.
        for (const QString& alias : map.value(key))
            result.insert(alias);
    }
    return result;
}

}  // namespace orvu
