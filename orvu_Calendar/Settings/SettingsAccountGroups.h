#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "OrvuFoundation/Defaults/NotificationCenter.h"

namespace orvu {

class AuthenticationService;
class Clock;
class ModelContainer;
class UserDefaults;

// What a pane that lists the accounts' rows (calendars, task lists) reads
// them and their preferences from.
struct SettingsAccountRowSources {
    std::shared_ptr<UserDefaults> defaults;
    // The store now open; null while none is (the pane then lists nothing).
    std::function<std::shared_ptr<ModelContainer>()> container;
    // The signed-in accounts and their display names; null: none.
    std::shared_ptr<AuthenticationService> authentication;
    NotificationCenter* notifications = &NotificationCenter::defaultCenter();
    // The timed retry of a read that failed; null: none (the pane's
    // other triggers still read again).
    std::shared_ptr<Clock> clock;
};

// An account that owns rows a settings pane lists, with the name it is shown under.
struct SettingsAccount {
    QString email;
    QString displayName;
};

// The order the panes list the owners of their rows in: the accounts
// signed in to `authentication`, in its order, then the other owners in
// code-point order of their UTF-16 units; each under its display name (its
// e-mail where it has none). An owner of no row has no place. Null
// `authentication`: the owners in code-point order under their e-mails.
std::vector<SettingsAccount> settingsAccountOrder(QStringList owners,
                                                  const AuthenticationService* authentication);

// `rows` that `keep` accepts grouped by their accountEmail(), the groups in
// settingsAccountOrder and each group's rows in the order given. `Group` is
// an aggregate of the e-mail, the display name and the rows, as
// CalendarsSettingsModel::AccountGroup and TasksSettingsModel::AccountGroup.
//
//   auto groups = settingsAccountGroups<AccountGroup>(m_taskLists, auth.get(), [](const TaskList&) { return
//   true; });
template <class Group, class Row, class Keep>
std::vector<Group> settingsAccountGroups(const std::vector<std::shared_ptr<Row>>& rows,
                                         const AuthenticationService* authentication, Keep&& keep) {
    std::map<QString, std::vector<std::shared_ptr<Row>>> byAccount;
    for (const auto& row : rows)
        if (keep(*row)) byAccount[row->accountEmail()].push_back(row);
    QStringList owners;
    for (const auto& [email, owned] : byAccount) owners.append(email);
    std::vector<Group> groups;
    for (SettingsAccount& account : settingsAccountOrder(std::move(owners), authentication)) {
        auto owned = std::move(byAccount[account.email]);
        groups.push_back({std::move(account.email), std::move(account.displayName), std::move(owned)});
    }
    return groups;
}

}  // namespace orvu
