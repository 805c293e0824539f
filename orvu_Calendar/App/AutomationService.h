#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtDBus/QDBusConnection>
#include <functional>
#include <memory>

#include "OrvuDesktop/Bus/AutomationBus.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuGoogleAPI/GoogleRestRequester.h"
#include "orvu_Calendar/Automation/Scripting/OrvuScripting.h"

namespace orvu {

class AuthenticationService;
class CalendarRepository;
class HttpTransport;
class PomodoroService;
class TokenProvider;
class UserDefaults;
class IntentEventBuffer;
class LocalNotificationCenter;
class ModelContainer;
class NotificationCenter;
class OrvuAssistant;
class SingleInstance;
class SyncManager;

// The automation the running application serves on the session bus: the
// handlers and domain checks of the three interfaces of BusInterfaceTables.h
// over the one OrvuScripting of the process (configured by the start-up once
// the store is open), the assistant's entry points and the intents, and the
// desktop entry's three actions shown as notifications.
//
//   AutomationService automation(scripting, environment);
//   if (instance.role() == SingleInstance::Role::Primary) automation.install(QDBusConnection::sessionBus());
//   automation.attach(instance);
//
// - Intents1 runs the intents: CreateEvent hands the event to the main window
//   (through the buffer, which a window made later drains) and answers once
//   it was stored; OpenEvent routes the app's own event link; OpenApp and
//   StartFocus; ShowAvailability asks Google's free/busy service. Replies are
//   the intents' outcome JSON; failures their named errors.
// - Automation1 runs the scripting operations; Assistant1 the assistant's
//   queries and event intents and the list, meeting, reply and deletion
//   intents over the scripting operations, each answering {"dialog", "value"}.
// - Domain checks: "calendarID" names, for Intents1, a calendar of the
//   calendars snapshot (by Google id) that the store, once open, lets the
//   user write; for the other interfaces a stored calendar (Calendar.id) the
//   user can write. "singleEventID" names a stored event outside any series
//   on a calendar the user can write (the deletions' check).
//
// Main thread. Calls in flight keep what they use; the object may go first.
class AutomationService {
public:
    struct Environment {
        std::shared_ptr<Clock> clock;  // required
        NotificationCenter* center = nullptr;
        // The process's buffer of events handed to the main window; none:
        // CreateEvent answers NotReady.
        IntentEventBuffer* intentBuffer = nullptr;
        // The snapshot folder the intents read; empty: the app-group folder.
        QString snapshotDirectory;
        // The scheme of the application's own links and how one is routed
        // (shows the main window and what the link names).
        QString linkScheme = QStringLiteral("orvu");
        std::function<void(const QUrl&)> openLink;
        // The availability intent's requests to Google.
        std::shared_ptr<HttpTransport> session;
        GoogleRestRequester::Environment google;
        // Where the desktop actions' answers are shown; none (demo mode): the
        // action opens the window on today through openLink instead.
        LocalNotificationCenter* notifications = nullptr;
        // The user's calendar for the assistant; none: the current one.
        std::function<GregorianCalendar()> calendar;
        // The repository the scripting operations were configured with, read
        // once they are configured (the assistant and the checks use it).
        std::function<std::shared_ptr<CalendarRepository>()> repository;
    };

    // `scripting` outlives this object.
    AutomationService(const OrvuScripting& scripting, Environment environment);
    ~AutomationService();
    AutomationService(const AutomationService&) = delete;
    AutomationService& operator=(const AutomationService&) = delete;

    AutomationBusHandlers handlers() const;
    AutomationBusChecks checks() const;

    // Serves the three interfaces on `bus` (the connection that owns
    // "app.quillet.orvu"); false when their objects cannot be registered.
    bool install(QDBusConnection bus);
    AutomationBus* bus() const { return m_bus.get(); }

    // The desktop entry's actions ActivateAction hands over run from now on.
    void attach(SingleInstance& instance);
    // Runs one desktop action ("today", "start-focus", "availability") as
    // `orvu-cli COMMAND --notify` does and shows its answer as a
    // notification; false for another name.
    QCoro::Task<bool> runDesktopAction(QString action) const;

    struct State;

private:
    std::shared_ptr<State> m_state;
    std::unique_ptr<AutomationBus> m_bus;
};

// The running application's environment: the intents over the app's link
// routing, its buffer, the network and the desktop notifications
// (`notifications` may be null), the assistant over `repository`.
AutomationService::Environment appAutomationEnvironment(
    std::shared_ptr<Clock> clock, NotificationCenter& center, IntentEventBuffer& buffer,
    LocalNotificationCenter* notifications, std::function<void(const QUrl&)> openLink,
    std::function<std::shared_ptr<CalendarRepository>()> repository, bool demo);

// Fills the intents' process-wide slots with the app's sign-in (none: the
// free-time intent's sign-in message) and `pomodoro`'s starter, and empties
// them again; main thread.
void connectAppIntentHosts(std::shared_ptr<AuthenticationService> authentication, PomodoroService* pomodoro);
void disconnectAppIntentHosts();

}  // namespace orvu
