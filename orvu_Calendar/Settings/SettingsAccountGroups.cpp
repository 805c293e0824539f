/*
 * Orders account e-mails by walking the signed-in accounts first and the sorted owners after them,
 * placing each owner once.
 */
#include "orvu_Calendar/Settings/SettingsAccountGroups.h"

#include <QtCore/QSet>
#include <algorithm>

#include "orvu_Calendar/Accounts/AuthenticationService.h"

namespace orvu {

std::vector<SettingsAccount> settingsAccountOrder(QStringList owners,
                                                  const AuthenticationService* authentication) {
    // QString's operator< compares the values of the UTF-16 units.
    std::sort(owners.begin(), owners.end());
    QStringList order = authentication ? authentication->accounts() : QStringList();
    order.append(owners);

    // The addresses still to place. Signed in as b and a, with owners a and c, the walk is b, a,
    // a, c and the result a, c.
    QSet<QString> left(owners.cbegin(), owners.cend());
    std::vector<SettingsAccount> accounts;
    for (const QString& email : std::as_const(order)) {
        if (!left.remove(email)) continue;  // owns no row, or placed already
        const QString name = authentication ? authentication->displayName(email) : email;
        accounts.push_back({email, name.isEmpty() ? email : name});
    }
    return accounts;
}

}  // namespace orvu
