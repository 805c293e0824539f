/*
 * Scripted roles for the connect page and a small store on disk. A test passes the fakes to the
 * code under test, which calls them as it would real services; sign-in and first sync then stay
 * suspended in a HeldCall until the test ends them. Permission requests finish without suspending
 * and answer from plain fields that the test sets beforehand. Counters record how often a role was
 * asked. CountStore supplies the calendars and events that an import counts.
 */
#pragma once

// Stand-ins for the connect page's roles, each finishing only when the test
// says so, and a store file to count from.

#include <QtCore/QMap>
#include <QtCore/QTemporaryDir>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Async/OneShotCompletion.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Accounts/AuthenticationFlowError.h"
#include "orvu_Calendar/Contacts/ContactsService.h"
#include "orvu_Calendar/Onboarding/OnboardingRoles.h"

namespace orvu::test {

// One piece of held work: it ends when the test calls finish() or fail().
// A call still held when the fake goes ends with an error, so that no
// coroutine stays suspended for good.
class HeldCall {
public:
    HeldCall() = default;
    HeldCall(const HeldCall&) = delete;
    HeldCall& operator=(const HeldCall&) = delete;
    // Does nothing if no call was started or the last one has already ended, because end() checks
    // isWaiting() first.
    ~HeldCall() { fail(std::make_exception_ptr(std::runtime_error("the test ended"))); }
    bool isWaiting() const { return m_state && !m_state->gate->finished; }
    void finish() { end(nullptr); }
    void fail(std::exception_ptr error) { end(std::move(error)); }

    // Each call gets its own state, so an error from an earlier call can't reach the next one.
    // finish() and fail() act on the latest call only.
    QCoro::Task<void> start() {
        m_state = std::make_shared<State>();
        m_state->gate = std::make_shared<OneShotCompletion>();
        return wait(m_state);
    }

private:
    struct State {
        std::shared_ptr<OneShotCompletion> gate;
        std::exception_ptr error;
    };
    void end(std::exception_ptr error) {
        if (!isWaiting()) return;
        // The error has to be in place before the gate opens: opening it can resume wait() at
        // once, and wait() reads the error straight after.
        m_state->error = std::move(error);
        m_state->gate->finish();
    }
    // Static, with the state taken by value: the coroutine frame shares ownership, so it stays
    // valid when the HeldCall is destroyed or starts another call.
    static QCoro::Task<void> wait(std::shared_ptr<State> state) {
        OneShotCompletion::Awaiter ended{state->gate};
        co_await ended;
        if (state->error) std::rethrow_exception(state->error);
    }
    std::shared_ptr<State> m_state;
};

class FakeAccounts : public OnboardingAccountConnecting {
public:
    QStringList list;
    QMap<QString, QString> names;
    QMap<QString, QString> currentEmails;
    int signInCalls = 0;
    int cancelCalls = 0;
    HeldCall signInCall;

    bool hasConnectedAccount() const override { return !list.isEmpty(); }
    QStringList accounts() const override { return list; }
    // An account without an entry shows as its own address, and currentEmail() falls back the same
    // way.
    QString displayName(const QString& email) const override { return names.value(email, email); }
    QString currentEmail(const QString& email) const override { return currentEmails.value(email, email); }
    QCoro::Task<void> signIn() override {
        ++signInCalls;
        return signInCall.start();
    }
    // The waiting signIn() ends with the cancelled error, as if the user had closed it. With no
    // sign-in waiting, only the counter moves.
    void cancelSignIn() override {
        ++cancelCalls;
        signInCall.fail(std::make_exception_ptr(AuthenticationFlowError::canceled()));
    }
};

class FakeSynchronizer : public OnboardingCalendarSynchronizing {
public:
    int calls = 0;
    HeldCall syncCall;
    std::optional<CalendarSyncProgress> progress;

    QCoro::Task<void> performFirstSync() override {
        ++calls;
        return syncCall.start();
    }
    std::optional<CalendarSyncProgress> syncProgress() const override { return progress; }
};

class FakeNotifications : public OnboardingNotificationAuthorizing {
public:
    NotificationAuthorizationStatus status = NotificationAuthorizationStatus::notDetermined;
    NotificationAuthorizationStatus afterRequest = NotificationAuthorizationStatus::authorized;
    int statusReads = 0;
    int requests = 0;

    QCoro::Task<NotificationAuthorizationStatus> authorizationStatus() override {
        ++statusReads;
        co_return status;
    }
    QCoro::Task<NotificationAuthorizationStatus> requestAuthorization() override {
        ++requests;
        // The answer becomes the stored status, so a later authorizationStatus() agrees with what
        // the request returned.
        status = afterRequest;
        co_return status;
    }
};

class FakeContacts : public ContactsService {
public:
    AuthorizationStatus status = AuthorizationStatus::notDetermined;
    bool grantsOnRequest = false;
    int requests = 0;

    AuthorizationStatus authorizationStatus() const override { return status; }
    QCoro::Task<void> requestAccess() override {
        ++requests;
        // A refusal is stored too, so authorizationStatus() moves from notDetermined to denied
        // after a request that isn't granted.
        status = grantsOnRequest ? AuthorizationStatus::authorized : AuthorizationStatus::denied;
        co_return;
    }
};

// A store file of the current schema in a fresh folder, with helpers to add
// a calendar and events.
class CountStore {
public:
    CountStore()
        : container(
              ModelContainer::open(StoreConfiguration::file(m_dir.filePath(QStringLiteral("count.store"))),
                                   OrvuSchemaV8::schema(), OrvuMigrationPlan::plan())),
          context(std::make_shared<ModelContext>(container)) {}

    // Inserts without saving, like addEvent(); the caller saves the context once its rows are in.
    void addCalendar(const QString& name) {
        context->insert(
            std::make_shared<Calendar>(Calendar::compoundID(name, QStringLiteral("me@example.com")), name,
                                       name, QStringLiteral("#3366CC"), true, true, QStringLiteral("owner"),
                                       0, QStringLiteral("me@example.com")));
    }
    void addEvent(const QString& id, Date start, Date end,
                  std::optional<QString> needsActionJSON = std::nullopt) {
        Event::Init init;
        init.id = id;
        init.googleEventID = id;
        // Every event goes to calendar "A", whichever calendars the test has added.
        init.calendarID = QStringLiteral("A");
        init.title = id;
        init.startDate = start;
        init.endDate = end;
        init.lastModified = start;
        init.eventType = QStringLiteral("default");
        auto event = std::make_shared<Event>(init);
        event->setNeedsActionAttendeeEmailsJSON(needsActionJSON);
        context->insert(event);
    }

private:
    // Declared before the container because members are initialised in this order and the
    // container's path comes from this folder. Destruction runs in reverse, so the context and
    // container go before the folder is removed.
    QTemporaryDir m_dir;

public:
    std::shared_ptr<ModelContainer> container;
    std::shared_ptr<ModelContext> context;
};

}  // namespace orvu::test
