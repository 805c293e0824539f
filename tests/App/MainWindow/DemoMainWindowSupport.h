#pragma once

#include <QtCore/QStringList>
#include <memory>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuGoogleAPI/TokenProvider.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"

namespace orvu::test {

// A main window's stand-ins for the signed-out world: no token, no account.
class NoTokens : public TokenProvider {
public:
    QCoro::Task<QString> accessToken(QString) override { co_return QString(); }
};

class NoAccounts : public AccountProvider {
public:
    QStringList accounts() const override { return {}; }
};

// The environment of a quiet demo-mode main window on the demo calendar and
// the three demo accounts.
inline MainWindow::Environment demoWindowEnvironment(std::shared_ptr<Clock> clock,
                                                     std::shared_ptr<UserDefaults> defaults,
                                                     NotificationCenter& center, AppDelegate& delegate,
                                                     EventClipboard& clipboard) {
    namespace demo = CalendarDemoFixtures;
    MainWindow::Environment environment;
    environment.clock = std::move(clock);
    environment.defaults = std::move(defaults);
    environment.notifications = &center;
    environment.delegate = &delegate;
    environment.clipboard = &clipboard;
    environment.demoModeActive = true;
    environment.quietLaunch = true;
    environment.calendar = demo::demoCalendar();
    environment.accounts = [] {
        return QStringList{demo::workEmail(), demo::personalEmail(), demo::familyEmail()};
    };
    return environment;
}

// A repository over the store that reaches no Google account.
inline std::shared_ptr<CalendarRepository> offlineRepository(std::shared_ptr<ModelContext> context,
                                                             std::shared_ptr<ModelContainer> container,
                                                             std::shared_ptr<Clock> clock,
                                                             std::shared_ptr<UserDefaults> defaults,
                                                             NotificationCenter& center) {
    return std::make_shared<CalendarRepository>(
        std::move(context), std::move(container), std::make_shared<NoTokens>(),
        std::make_shared<NoAccounts>(), nullptr, nullptr,
        CalendarRepository::Environment{std::move(clock), std::move(defaults), &center, {}, {}, {}});
}

}  // namespace orvu::test
