#pragma once

#include "OrvuFoundation/Defaults/UserDefaults.h"

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace orvu {

// The extra addresses (aliases, older domains, forwarding addresses) that
// count as the user's own, per account, under "accountAliasEmails": account
// address in lower case -> list of normalised aliases. Stateless; every call
// reads (and setAliases writes) the whole map in the given defaults.
class AccountAliasStore {
public:
    static constexpr const char* storageKey = "accountAliasEmails";

    // The trimmed, lower-cased address when it has exactly one "@", a
    // non-empty local part, a domain with an inner "." and no white space;
    // otherwise nullopt.
    static std::optional<QString> normalized(const QString& address);

    static QStringList aliases(const QString& account, const UserDefaults& defaults);
    // Stores the valid aliases, first occurrence first, without the account's
    // own address; an empty result removes the account's entry.
    static void setAliases(const QStringList& aliases, const QString& account, UserDefaults& defaults);
    // The account, spelled as in `accounts`, that `address` is or is an alias
    // of; an account's own address wins over another account's alias.
    static std::optional<QString> account(const QString& address, const QStringList& accounts,
                                          const UserDefaults& defaults);
    // Every given account in lower case (empty ones dropped) plus its aliases.
    static QSet<QString> addresses(const QStringList& accounts, const UserDefaults& defaults);
};

}  // namespace orvu
