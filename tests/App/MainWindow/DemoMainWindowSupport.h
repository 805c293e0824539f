#pragma once

#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <QtGui/QMouseEvent>
#include <QtGui/QStyleHints>
#include <QtWidgets/QApplication>
#include <chrono>
#include <memory>

#include "App/MainWindow/QuietWindowEnvironment.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuGoogleAPI/TokenProvider.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/EventClipboard.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "Support/Coro.h"
#include "orvu_Calendar/App/AppDelegate.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/MainWindow/CalendarContentHost.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/MainWindow/TodayColumnFlash.h"
#include "orvu_Calendar/MainWindow/WeekView.h"
#include "orvu_Calendar/Popovers/AvailabilityPopover.h"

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
    MainWindow::Environment environment =
        quietWindowEnvironment(std::move(clock), std::move(defaults), center, delegate, clipboard,
                               {demo::workEmail(), demo::personalEmail(), demo::familyEmail()});
    environment.demoModeActive = true;
    environment.calendar = demo::demoCalendar();
    return environment;
}

// A network that is not there: every request fails at once, so nothing a
// test window starts (an event type check, say) reaches out or outlives it.
class NoNetwork : public HttpTransport {
public:
    QCoro::Task<HttpResponse> send(HttpRequest, CancellationToken) override {
        throw HttpTransportError(HttpTransportError::Kind::Other, QStringLiteral("no network in this test"));
        co_return HttpResponse{};
    }
};

// A repository over the store that reaches no Google account (its tokens
// `tokens`, else none).
inline std::shared_ptr<CalendarRepository> offlineRepository(
    std::shared_ptr<ModelContext> context, std::shared_ptr<ModelContainer> container,
    std::shared_ptr<Clock> clock, std::shared_ptr<UserDefaults> defaults, NotificationCenter& center,
    std::shared_ptr<TokenProvider> tokens = nullptr) {
    return std::make_shared<CalendarRepository>(
        std::move(context), std::move(container), tokens ? std::move(tokens) : std::make_shared<NoTokens>(),
        std::make_shared<NoAccounts>(), nullptr, nullptr,
        CalendarRepository::Environment{
            std::move(clock), std::move(defaults), &center, std::make_shared<NoNetwork>(), {}, {}});
}

// A still left click at `at` of `view`, as it reaches the widget.
inline void clickAt(QWidget& view, QPointF at) {
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, view.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    }
}

// A still left click on an event's tile, as clickAt(), and then the
// desktop's double-click interval run out on `clock`: the click's card
// shows only once no double click can follow.
inline void clickEventAt(QWidget& view, QPointF at, ManualClock& clock) {
    clickAt(view, at);
    clock.advance(std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval()));
    EXPECT_TRUE(settleEvents());
}

// The demo week in a main window, as the demo run shows it: the demo store,
// the demo clock, the presentation settings, settled (today's flash over).
struct DemoWindow {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(CalendarDemoFixtures::demoAnchor());
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    NotificationCenter center;
    AppDelegate delegate{clock, center};
    EventClipboard clipboard;
    std::shared_ptr<ModelContainer> container = CalendarDemoFixtures::makeContainer(*clock);
    std::shared_ptr<ModelContext> context{container->makeContext()};
    std::shared_ptr<TokenProvider> tokens;
    std::unique_ptr<MainWindow> window;

    // `tokens`: what the window's repository asks for Google tokens (absent: none given).
    explicit DemoWindow(ColorScheme scheme, std::shared_ptr<TokenProvider> tokenProvider = nullptr)
        : tokens(std::move(tokenProvider)) {
        for (auto it = DemoMode::presentationSettings().cbegin();
             it != DemoMode::presentationSettings().cend(); ++it)
            defaults->set(it.key(), it.value());
        MainWindow::Environment environment =
            demoWindowEnvironment(clock, defaults, center, delegate, clipboard);
        window = std::make_unique<MainWindow>(std::move(environment));
        window->setTheme(
            AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard));
        openOnStore(*window, {container, context, [this] {
                                  return offlineRepository(context, container, clock, defaults, center,
                                                           tokens);
                              }});
        CalendarContentHost* host = window->contentHost();
        EXPECT_TRUE(spinUntil([host] { return host->data() && !host->data()->events.empty(); }));
        // Pages settle their rows and scroll once they are laid out, and the
        // flash of today's column that opening on today starts runs out.
        clock->advance(std::chrono::milliseconds(500));
        EXPECT_TRUE(test::settleEvents());
        clock->advance(std::chrono::milliseconds(1500));
        EXPECT_TRUE(test::settleEvents());
        if (auto* week = qobject_cast<WeekView*>(host->page())) {
            EXPECT_EQ(week->todayFlash()->intensity(), 0) << "the today flash is still showing";
        }
    }

    ~DemoWindow() { QApplication::setActiveWindow(nullptr); }
};

// The first suggestion of a loaded availability popover other than the
// event's own time, or -1 when every suggestion is that time.
inline qsizetype firstOtherSuggestion(const AvailabilityPopover& lanes) {
    const auto& suggestions = lanes.suggestions();
    for (std::size_t i = 0; i < suggestions.size(); ++i)
        if (!lanes.isCurrentSlot(suggestions[i])) return qsizetype(i);
    return -1;
}

// A test over the demo week's window, in the demo's zone.
class DemoWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(CalendarDemoFixtures::demoCalendar().timeZone());
        shown = std::make_unique<DemoWindow>(ColorScheme::light);
    }
    void TearDown() override {
        shown.reset();
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    MainWindow& window() { return *shown->window; }

    std::unique_ptr<DemoWindow> shown;
};

}  // namespace orvu::test
