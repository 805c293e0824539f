#include "orvu_Calendar/Accounts/AccountKey.h"

namespace orvu {

QString accountKey(const QString& subject, const QString& email, const QStringList& accounts,
                   const QMap<QString, QString>& subjectsByAccount) {
    QStringList carriers;
    for (const QString& account : accounts) {
        const auto found = subjectsByAccount.constFind(account);
        if (found != subjectsByAccount.constEnd() && *found == subject) carriers.append(account);
    }
    for (const QString& account : carriers)
        if (account.compare(email, Qt::CaseInsensitive) != 0) return account;
    if (!carriers.isEmpty()) return carriers.first();
    for (const QString& account : accounts)
        if (account.compare(email, Qt::CaseInsensitive) == 0) return account;
    return email;
}

}  // namespace orvu
