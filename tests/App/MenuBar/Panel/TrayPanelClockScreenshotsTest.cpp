// The tray panel with the 24-hour clock chosen in a 12-hour locale, light and
// dark, at scales 1 and 2: its times and its focus countdown in the app's
// font and its commands naming Orvu. scripts/screenshots writes them to
// docs/screenshots/one-name-one-clock/ as after-tray-panel-<light|dark>@<scale>x.png.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include "../MenuBarStoreSupport.h"
#include "MenuBarPanelSupport.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"

namespace orvu {
namespace {

using test::at;

class TrayPanelClockScreenshots : public ::testing::Test, public test::MenuBarStore {
protected:
    void SetUp() override {
        AppFontRegistry::shared().registerBundledFonts();
        setCurrentLocaleForTesting(QStringLiteral("en_US"));
    }
    void TearDown() override { setCurrentLocaleForTesting(std::nullopt); }

    const Date now = at("2027-04-01T08:00:00Z");  // 10:00 in Warsaw

    MenuBarPanelEventSnapshot row(const char* id, const char* title, double fromHours, double hours) const {
        MenuBarPanelEventSnapshot event;
        event.id = QString::fromLatin1(id);
        event.title = QString::fromUtf8(title);
        event.startDate = now.addingSeconds(fromHours * 3600);
        event.endDate = event.startDate.addingSeconds(hours * 3600);
        event.accountEmail = QStringLiteral("me@example.com");
        return event;
    }
};

TEST_F(TrayPanelClockScreenshots, ThePanelInThe24HourForm) {
    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("one-name-one-clock"));
    for (const auto& [scheme, name] :
         {std::pair{ColorScheme::light, "light"}, std::pair{ColorScheme::dark, "dark"}}) {
        auto clock = std::make_shared<ManualClock>(now);
        const std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
        FocusSessionLog log(defaults, clock);
        PomodoroService::Environment timer;
        timer.clock = clock;
        timer.defaults = defaults;
        PomodoroService service(timer, log);
        PomodoroServiceControl pomodoro(service);
        MenuBarMenu::Environment environment;
        environment.clock = clock;
        environment.calendar = calendar;
        environment.timeDisplayMode = [] { return TimeDisplayMode::twentyFourHour; };
        const std::vector<MenuBarPanelEventSnapshot> events{
            row("review", "Design review", 0.5, 1), row("lunch", "Team lunch", 3, 1),
            row("call", "Call with Ana", 7.75, 0.5), row("standup", "Standup", 23, 0.25)};
        environment.panelEvents = [events] { return events; };
        environment.statusText = [] { return QStringLiteral("Design review · in 30m"); };
        environment.pomodoro = &pomodoro;
        environment.colorScheme = [scheme = scheme] { return scheme; };
        environment.windowKind = int(MenuBarPanelWindow::Kind::popup);
        MenuBarMenu menu([this] { return container; }, std::move(environment));
        menu.open(QRect(1000, 0, 22, 22));
        QApplication::processEvents();
        const QString failed = test::saveAtScales(
            *menu.panel(), folder, QStringLiteral("after-tray-panel-%1").arg(QLatin1String(name)));
        EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
        menu.close();
    }
}

}  // namespace
}  // namespace orvu
