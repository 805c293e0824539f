#pragma once

// The world the Accounts pane tests run in: the real account service against
// the fake Google OAuth on 127.0.0.1 (in-memory keyring and defaults), a real
// store file with a repository over it, a room cache over the same defaults,
// and the follow-ups of a removal counted where the application would
// reschedule the notifications and refresh the tray.
#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QTemporaryDir>
#include <functional>
#include <memory>
#include <set>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Security/Keychain.h"
#include "OrvuGoogleAPI/TokenProvider.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "Support/WaitLimits.h"
#include "orvu_Calendar/Contacts/Directory/DirectoryRoomCache.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Settings/Accounts/AccountsSettingsTab.h"
#include "tests/Accounts/GoogleAuthHarness.h"

namespace orvu::test {

inline FakeGoogleOAuth::User linus() {
    return {"108000000000000000003", "linus@example.com", "Linus Pauling", "", ""};
}

// The user's keyring refusing to delete the sign-in token of some accounts
// (a locked collection, say); everything else reaches the in-memory keyring.
class RefusingKeychain : public Keychain {
public:
    explicit RefusingKeychain(std::shared_ptr<Keychain> inner) : m_inner(std::move(inner)) {}

    QCoro::Task<std::optional<QByteArray>> read(QString service, QString account) override {
        return m_inner->read(std::move(service), std::move(account));
    }
    QCoro::Task<void> add(QString service, QString account, QByteArray secret) override {
        return m_inner->add(std::move(service), std::move(account), std::move(secret));
    }
    QCoro::Task<void> update(QString service, QString account, QByteArray secret) override {
        return m_inner->update(std::move(service), std::move(account), std::move(secret));
    }
    QCoro::Task<bool> remove(QString service, QString account) override {
        if (refused.count(account)) return refuse();
        return m_inner->remove(std::move(service), std::move(account));
    }
    QCoro::Task<QStringList> accounts(QString service) override {
        return m_inner->accounts(std::move(service));
    }

    std::set<QString> refused;

private:
    static QCoro::Task<bool> refuse() {
        throw KeychainError(KeychainError::Kind::AccessDenied, QStringLiteral("The keyring is locked."));
        co_return false;
    }
    std::shared_ptr<Keychain> m_inner;
};

class NoTokens : public TokenProvider {
public:
    QCoro::Task<QString> accessToken(QString) override { co_return QString(); }
};

struct AccountsPaneHarness {
    GoogleAuthHarness world;
    std::shared_ptr<RefusingKeychain> keychain = std::make_shared<RefusingKeychain>(world.keychain);
    std::shared_ptr<AuthenticationService> auth;
    QTemporaryDir dir;
    std::shared_ptr<ModelContainer> container;
    std::shared_ptr<ModelContext> mainContext;
    std::shared_ptr<CalendarRepository> repository;
    std::shared_ptr<DirectoryRoomCache> rooms;
    NotificationCenter center;
    NotificationCenter::Token refreshObserver;
    int refreshPosts = 0;
    int reschedules = 0;
    int trayRefreshes = 0;
    std::vector<QUrl> opened;

    // Seeds `users` as signed in earlier, in this order, then makes the service.
    explicit AccountsPaneHarness(std::initializer_list<FakeGoogleOAuth::User> users = {}) {
        for (const auto& user : users) world.seedAccount(user);
        AuthenticationService::Environment environment = world.environment();
        environment.keychain = keychain;
        auth = AuthenticationService::create(environment);
        container = ModelContainer::open(StoreConfiguration::file(dir.filePath("accounts.store")),
                                         OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
        mainContext = std::make_shared<ModelContext>(container);
        CalendarRepository::Environment repositoryEnvironment;
        repositoryEnvironment.clock = world.clock;
        repositoryEnvironment.defaults = world.defaults;
        repositoryEnvironment.notificationCenter = &center;
        repository = std::make_shared<CalendarRepository>(
            mainContext, container, std::make_shared<NoTokens>(), std::make_shared<AuthAccountProvider>(auth),
            nullptr, nullptr, repositoryEnvironment);
        rooms = std::make_shared<DirectoryRoomCache>(world.defaults, world.clock, nullptr);
        refreshObserver = center.addObserver(AppCommandNames::refreshCalendar,
                                             [this](const Notification&) { ++refreshPosts; });
        world.oauth.server().clearRequests();
    }

    AccountsSettingsTab::Environment paneEnvironment(
        QString zoomClientID = QStringLiteral("zoomclient0123456789ab"), QString microsoftClientID = {}) {
        AccountsSettingsTab::Environment environment;
        environment.defaults = world.defaults;
        environment.authentication = auth;
        environment.zoomClientID = std::move(zoomClientID);
        environment.microsoftClientID = std::move(microsoftClientID);
        // As the application hands it: the pane reaches the repository while
        // its owner keeps it, and holds it no longer.
        environment.repository = [repository = std::weak_ptr<CalendarRepository>(repository)] {
            return repository.lock();
        };
        environment.forgetRooms = [rooms = rooms](const QString& account) { rooms->clear(account); };
        environment.requestNotificationReschedule = [this] { ++reschedules; };
        environment.refreshTray = [this] { ++trayRefreshes; };
        environment.notifications = &center;
        environment.openUrl = [this](const QUrl& url) {
            opened.push_back(url);
            return true;
        };
        return environment;
    }

    // A calendar of the account with `events` events in the store file.
    void seedCalendar(const QString& account, const QString& googleID, int events) {
        auto calendar = std::make_shared<Calendar>(
            Calendar::compoundID(googleID, account), googleID, QStringLiteral("Cal ") + googleID,
            QStringLiteral("#123456"), true, false, QStringLiteral("owner"), 0, account);
        mainContext->insert(calendar);
        for (int i = 0; i < events; ++i) {
            Event::Init init;
            init.id = QStringLiteral("%1-%2").arg(googleID).arg(i);
            init.calendarID = googleID;
            init.title = QStringLiteral("Event %1").arg(i);
            init.startDate = Date(800'000'000 + i * 3600.0);
            init.endDate = init.startDate.addingSeconds(1800);
            auto event = std::make_shared<Event>(init);
            mainContext->insert(event);
            event->setCalendar(calendar);
        }
        mainContext->save();
    }
    // What the store file holds, read through a context of its own.
    qint64 storedCalendars(const QString& account) const {
        ModelContext fresh(container);
        return fresh.fetchCount<Calendar>(Predicate::field("accountEmail") == account);
    }
    qint64 storedEvents(const QString& calendarID) const {
        ModelContext fresh(container);
        return fresh.fetchCount<Event>(Predicate::field("calendarID") == calendarID);
    }
    // The room directory's marks of an account, as the room cache keeps them.
    void markRooms(const QString& account) {
        world.defaults->set(QStringLiteral("directory.rooms.lastFetch.") + account, 800'000'000.0);
        world.defaults->set(QStringLiteral("directory.rooms.unavailable.") + account, true);
    }
    bool hasRoomMarks(const QString& account) const {
        return world.defaults->contains(QStringLiteral("directory.rooms.lastFetch.") + account) ||
               world.defaults->contains(QStringLiteral("directory.rooms.unavailable.") + account);
    }
};

// Runs the event loop until `done` holds (the store's worker and the fake
// servers answer on their own threads); whether it came to hold.
inline bool settle(const std::function<bool()>& done) {
    QDeadlineTimer guard(test::scaledMs(20000));
    while (!done() && !guard.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

}  // namespace orvu::test
