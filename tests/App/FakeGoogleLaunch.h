#pragma once

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QGuiApplication>
#include <memory>

#include "Accounts/GoogleAuthHarness.h"
#include "App/AppComposition.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuSync/CalendarRepository.h"
#include "Support/FakeGoogle/FakeGoogleCalendar.h"
#include "orvu_Calendar/Accounts/AuthTokenProvider.h"
#include "orvu_Calendar/MainWindow/CalendarContentHost.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"

namespace orvu::test {

// The start-up of one launch whose Google clients talk to the fakes of
// `auth`: the repository the application makes, with its clients let to
// send tokens to the fake's plain-http loopback origin, over
// `authentication`'s accounts, posting to `center` (the window's), over the
// store file at `storePath`.
inline ServiceStartupEnvironment fakeGoogleStartup(GoogleAuthHarness& auth, NotificationCenter& center,
                                                   std::shared_ptr<UserDefaults> defaults,
                                                   const QString& storePath,
                                                   std::shared_ptr<AuthenticationService> authentication) {
    ServiceStartupEnvironment environment;
    environment.clock = auth.clock;
    environment.defaults = defaults;
    environment.tokens = std::make_shared<AuthTokenProvider>(authentication);
    environment.accounts = std::make_shared<AuthAccountProvider>(authentication);
    GoogleAuthHarness* fakes = &auth;
    NotificationCenter* notifications = &center;
    environment.makeRepository = [fakes, defaults, authentication, notifications](
                                     std::shared_ptr<ModelContext> mainContext,
                                     std::shared_ptr<ModelContainer> container) {
        CalendarRepository::Environment google;
        google.notificationCenter = notifications;
        google.clock = fakes->clock;
        google.defaults = defaults;
        google.session = fakes->transport;
        google.calendarService = {fakes->clock, nullptr, fakes->google.origin(), defaults, true};
        google.tasksService.clock = fakes->clock;
        google.tasksService.origin = fakes->google.origin();
        google.tasksService.allowsLoopbackHttp = true;
        return std::make_shared<CalendarRepository>(
            std::move(mainContext), std::move(container), std::make_shared<AuthTokenProvider>(authentication),
            std::make_shared<AuthAccountProvider>(authentication), nullptr, nullptr, google);
    };
    environment.storePath = storePath;
    // As the application reads it: a sync's refresh waits while another program is active.
    environment.isApplicationActive = [] {
        return QGuiApplication::applicationState() == Qt::ApplicationActive;
    };
    return environment;
}

// The store file at `storePath`, its folder made first, opened at `clock`'s time.
inline AppBootstrap::ContainerFactory storeFile(const QString& storePath, std::shared_ptr<Clock> clock) {
    return [storePath, clock] {
        QDir().mkpath(QFileInfo(storePath).absolutePath());
        return OrvuModelContainerFactory::makePersistentContainer(storePath, clock->now());
    };
}

// Composes `app` as one launch over the store file at `storePath` whose
// Google clients talk to the fakes of `auth` (fakeGoogleStartup), posting to
// `app`'s notification centre. Online; with `onboarding` the scene shows the
// onboarding as the application does.
inline void composeOverFakeGoogle(AppComposition& app, GoogleAuthHarness& auth,
                                  std::shared_ptr<UserDefaults> defaults, const QString& storePath,
                                  std::shared_ptr<AuthenticationService> authentication,
                                  const OnboardingServices* onboarding = nullptr) {
    ServiceStartupEnvironment environment =
        fakeGoogleStartup(auth, app.center, defaults, storePath, authentication);
    app.compose(storeFile(storePath, auth.clock), std::move(environment), std::move(authentication), true,
                onboarding);
}

// An hour-long timed event on one of the fake's calendars.
inline void putHourEvent(FakeGoogleCalendar& calendars, const std::string& calendar, const std::string& id,
                         const std::string& title, Date start) {
    calendars.putEvent(calendar, {{"id", id},
                                  {"summary", title},
                                  {"eventType", "default"},
                                  {"start", {{"dateTime", FakeGoogle::rfc3339(start)}}},
                                  {"end", {{"dateTime", FakeGoogle::rfc3339(start.addingSeconds(3600))}}}});
}

// The titles of the events the window's calendar page shows, sorted.
inline std::vector<QString> shownEventTitles(const MainWindow& window) {
    std::vector<QString> titles;
    CalendarContentHost* host = window.contentHost();
    if (!host || !host->data()) return titles;
    for (const CalendarRenderEvent& event : host->data()->events) titles.push_back(event.title);
    std::sort(titles.begin(), titles.end());
    return titles;
}

}  // namespace orvu::test
