#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>

namespace orvu {

class UserDefaults;

// What the Google sign-in asks of the push-channel service. The push
// service implements it; until it does, PushAuthActions stands in and only
// clearing an account's "auth broken" mark acts.
class PushAuthInterface {
public:
    static constexpr const char* kAuthBrokenAccountsKey = "orvu.pushAuthBrokenAccounts";

    virtual ~PushAuthInterface() = default;

    // Unregisters each distinct account from the push relay; never throws.
    virtual QCoro::Task<void> unregisterAccounts(QStringList accounts) = 0;
    // Removes `account` from the list under kAuthBrokenAccountsKey, writing
    // the list back only when it was there.
    virtual void clearAuthBroken(const QString& account) = 0;
    // Push delivery may start now: a sign-in finished outside demo mode.
    virtual void startIfConsented() = 0;
};

// The stand-in: edits the auth-broken list in `defaults`; the relay calls do nothing.
class PushAuthActions : public PushAuthInterface {
public:
    explicit PushAuthActions(std::shared_ptr<UserDefaults> defaults);

    QCoro::Task<void> unregisterAccounts(QStringList accounts) override;
    void clearAuthBroken(const QString& account) override;
    void startIfConsented() override;

private:
    std::shared_ptr<UserDefaults> m_defaults;
};

}  // namespace orvu
