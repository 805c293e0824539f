#pragma once

#include <QtCore/QTemporaryDir>
#include <QtGui/QContextMenuEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <memory>
#include <optional>

#include "Accounts/GoogleAuthHarness.h"
#include "App/AppComposition.h"
#include "App/FakeGoogleLaunch.h"
#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/GrantedScopeStore.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuUI/Grid/GridElement.h"
#include "Support/Coro.h"
#include "Support/FakeGoogle/FakeGoogleCalendar.h"
#include "orvu_Calendar/Accounts/AuthTokenProvider.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Accounts/OAuthConfiguration.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/MainWindow/CalendarContentHost.h"
#include "orvu_Calendar/MainWindow/ShortcutKeyMonitor.h"
#include "orvu_Calendar/MainWindow/WeekView.h"
#include "orvu_Calendar/Popovers/PopoverRegistry.h"
#include "orvu_Calendar/Shared/ScrolledFormWheel.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu::test {

// Who the window is for.
enum class WindowProfile { demo, signedIn };

inline const char* profileName(WindowProfile profile) {
    return profile == WindowProfile::demo ? "Demo" : "SignedIn";
}

// The composed main window of one of the two profiles a user meets, as the
// program composes it, with the application's key monitor and its popover
// registry, and the wheel rule of scrolled forms: the demo (its store, its made-up accounts, its day) or a
// profile signed in to the fake Google on 127.0.0.1 (a store file, the account's tokens in the keychain, its
// calendar and "Design review" at 11:00 on the demo day synced in). Either shows the week of the demo day,
// with the ordinary event `eventID()` titled "Design review" on its grid.
//
// Declared members go last first: the fakes outlive whatever talks to them.
struct ProfileWindow {
    QTemporaryDir folder;
    GoogleAuthHarness auth;
    FakeGoogleCalendar calendars{auth.google};
    std::shared_ptr<ManualClock> clock = auth.clock;
    std::shared_ptr<UserDefaults> defaults = auth.defaults;
    std::shared_ptr<AuthenticationService> authentication;
    PopoverRegistry popovers;
    AppComposition app;
    std::unique_ptr<ShortcutKeyMonitor> keys;
    ScrolledFormWheel wheel{*qApp};
    WindowProfile profile = WindowProfile::demo;

    static FakeGoogleOAuth::User user() { return {"1090000777108", "keys@example.com", "Kit Keys", "", ""}; }
    static constexpr const char* kDemoEventID = "wren-primary-marketing-sync-20270401";
    static constexpr const char* kGoogleEventID = "keys-design-review";

    explicit ProfileWindow(WindowProfile shown) : profile(shown) {
        namespace demo = CalendarDemoFixtures;
        TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
        clock->setNow(demo::demoAnchor());
        // Every Google client reads its hosts from the standard suite: in the
        // demo too, so that whatever would reach Google reaches the fake.
        UserDefaults::setStandardForTesting(defaults);
        auth.google.pointHostsAt(*defaults);
        for (auto it = DemoMode::presentationSettings().cbegin();
             it != DemoMode::presentationSettings().cend(); ++it)
            defaults->set(it.key(), it.value());
        app.popovers = &popovers;
        if (profile == WindowProfile::demo) {
            authentication =
                AuthenticationService::create(AuthenticationService::demoEnvironment(defaults, clock));
            ServiceStartupEnvironment startup = signedOutDemoStartup(clock, defaults);
            startup.accounts = std::make_shared<AuthAccountProvider>(authentication);
            startup.tokens = std::make_shared<AuthTokenProvider>(authentication);
            app.demoMode = true;
            app.compose(demoContainer(clock), std::move(startup), authentication);
        } else {
            const FakeGoogleOAuth::User account = user();
            auth.oauth.setUser(account);
            auth.seedAccount(account, 3600);
            GrantedScopeStore(defaults).save(OAuthConfiguration::googleScope(),
                                             QString::fromStdString(account.email));
            calendars.addCalendar(account.email,
                                  {{"summary", "Kit"}, {"primary", true}, {"accessRole", "owner"}});
            calendars.addCalendar("family@group.example",
                                  {{"summary", "Family"}, {"selected", true}, {"accessRole", "writer"}});
            putHourEvent(calendars, account.email, kGoogleEventID, "Design review",
                         *demo::demoCalendar().dateBySettingHour(11, 0, 0, demo::demoAnchor()));
            authentication = auth.makeService();
            run(authentication->restoreAccountsFromKeychain());
            composeOverFakeGoogle(app, auth, defaults, folder.filePath(QStringLiteral("orvu/default.store")),
                                  authentication);
        }
        keys = std::make_unique<ShortcutKeyMonitor>(app.center);
        keys->setPopoverRegistry(&popovers);
        qApp->installEventFilter(keys.get());
        window().resize(1440, 864);
        window().show();
        QApplication::setActiveWindow(&window());
        // The sidebar's seed, and signed in the sync loop, after the settling delay.
        clock->advance(ServiceStartup::kSettleDelay);
        QApplication::processEvents();
    }

    ~ProfileWindow() {
        keys.reset();
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        app.release();
        UserDefaults::setStandardForTesting(nullptr);
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    MainWindow& window() const { return app.window(); }
    ModelContext& context() const { return *app.startup->mainContext(); }

    QString eventID() const {
        return profile == WindowProfile::demo ? QString::fromLatin1(kDemoEventID)
                                              : Event::compoundID(QString::fromStdString(user().email),
                                                                  QString::fromLatin1(kGoogleEventID));
    }
    std::shared_ptr<Event> stored(const QString& id) const {
        const auto found = context().fetch<Event>(FetchDescriptor{Predicate::field("id") == id});
        return found.empty() ? nullptr : found.front();
    }
    std::vector<std::shared_ptr<Event>> storedWithTitle(const QString& title) const {
        return context().fetch<Event>(FetchDescriptor{Predicate::field("title") == title});
    }

    WeekTimedGridView* grid() const {
        WeekView* week = window().contentHost() ? window().contentHost()->weekView() : nullptr;
        return week ? week->timedGrid() : nullptr;
    }
    // The centre of the event's tile on the week grid, once it shows.
    std::optional<QPoint> tileCentre(const QString& id) const {
        if (WeekTimedGridView* timed = grid())
            for (const GridElement& element : timed->scene().elements)
                if (element.kind == GridElementKind::timedTile && element.id == id)
                    return element.frame.center().toPoint();
        return std::nullopt;
    }
    // The profile at rest, as a user first meets it: the week shows the
    // event, the window has read the calendars that say what may be done
    // with it (the two are read apart, either first), and signed in the
    // first sync has ended (its merges and the settings it seeds from
    // Google land no later).
    bool showsEvent() const {
        return spinUntil([this] {
            const bool synced = profile == WindowProfile::demo ||
                                (app.syncManager->lastSyncDate() && !app.syncManager->isSyncing());
            return synced && !window().model().allCalendars().empty() && tileCentre(eventID()).has_value();
        });
    }

    // The menu of the event `id`, asked for as a right-click on its tile asks.
    QMenu* openEventMenu(const QString& id) {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        const std::optional<QPoint> at = tileCentre(id);
        if (!at) return nullptr;
        QContextMenuEvent request(QContextMenuEvent::Mouse, *at, grid()->mapToGlobal(*at));
        QApplication::sendEvent(grid(), &request);
        QApplication::processEvents();
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // A key as the desktop delivers it: to the open popup, which holds the
    // keyboard, else to the active window; the window's shortcuts see it
    // first, then it reaches the focus widget.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* to = QApplication::activePopupWidget();
        if (!to) to = QApplication::activeWindow();
        QWindow* window = to ? to->windowHandle() : QGuiApplication::focusWindow();
        if (!window) {
            ADD_FAILURE() << "no window takes the key";
            return;
        }
        QTest::keyClick(window, key, modifiers);
        QApplication::processEvents();
    }
};

}  // namespace orvu::test
