/*
 * Edits the stored list of accounts marked as broken; the other calls finish at once without
 * effect.
 */
#include "orvu_Calendar/Accounts/PushAuthInterface.h"

#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {

PushAuthActions::PushAuthActions(std::shared_ptr<UserDefaults> defaults) : m_defaults(std::move(defaults)) {}

QCoro::Task<void> PushAuthActions::unregisterAccounts(QStringList) {
    co_return;
}

void PushAuthActions::clearAuthBroken(const QString& account) {
    const QString key = QLatin1String(kAuthBrokenAccountsKey);
    QStringList broken = m_defaults->stringArray(key).value_or(QStringList());
    // removeAll() drops duplicates too and returns their number; zero, as for a missing list,
    // skips the write.
    if (broken.removeAll(account) > 0) m_defaults->set(key, broken);
}

void PushAuthActions::startIfConsented() {}

}  // namespace orvu
