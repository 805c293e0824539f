// The tray panel with both days, join pills, an all-day badge and the focus
// row, light and dark, and the tray icon at 22 and 32 px. The committed images
// come from scripts/screenshots 'TrayPanelScreenshots.*'
// (docs/screenshots/tray-panel/).
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include "../MenuBarStoreSupport.h"
#include "MenuBarPanelSupport.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"
#include "orvu_Calendar/MenuBar/TrayStatusIcon.h"

namespace orvu {
namespace {

using test::at;

class TrayPanelScreenshots : public ::testing::Test, public test::MenuBarStore {
protected:
    void SetUp() override { AppFontRegistry::shared().registerBundledFonts(); }

    const Date now = at("2027-04-01T08:00:00Z");  // 10:00 in Warsaw

    MenuBarPanelEventSnapshot row(const char* id, const char* title, double fromHours, double hours,
                                  std::optional<QString> link = {},
                                  std::optional<QString> location = {}) const {
        MenuBarPanelEventSnapshot event;
        event.id = QString::fromLatin1(id);
        event.title = QString::fromUtf8(title);
        event.startDate = now.addingSeconds(fromHours * 3600);
        event.endDate = event.startDate.addingSeconds(hours * 3600);
        event.conferenceLink = std::move(link);
        event.location = std::move(location);
        event.accountEmail = QStringLiteral("me@example.com");
        return event;
    }

    std::vector<MenuBarPanelEventSnapshot> schedule() const {
        MenuBarPanelEventSnapshot offsite = row("offsite", "Company offsite", -10, 24);
        offsite.isAllDay = true;
        offsite.startDate = calendar.startOfDay(now);
        return {
            offsite,
            row("review", "Design review", 0.5, 1, QStringLiteral("https://meet.google.com/abc-defg-hij")),
            row("sam", "1:1 with Sam", 2, 0.5, QStringLiteral("https://acme.zoom.us/j/123456789"),
                QStringLiteral("Room 4 · North building, second floor")),
            row("lunch", "Team lunch", 3, 1, {}, QStringLiteral("Trattoria Roma")),
            row("standup", "Standup", 23, 0.25,
                QStringLiteral("https://teams.microsoft.com/l/meetup-join/x")),
            row("dentist", "Dentist", 26, 1, {}, QStringLiteral("ul. Marszałkowska 10")),
        };
    }
};

TEST_F(TrayPanelScreenshots, PanelWithBothDaysJoinPillsAllDayBadgeAndFocusRow) {
    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("tray-panel"));
    const struct {
        const char* name;
        ColorScheme scheme;
        bool focusing;  // half of a standard focus phase gone by 10:00
    } shots[] = {
        {"panel-focusing-light", ColorScheme::light, true},
        {"panel-focusing-dark", ColorScheme::dark, true},
        {"panel-ready-light", ColorScheme::light, false},
        {"panel-ready-dark", ColorScheme::dark, false},
    };
    for (const auto& shot : shots) {
        auto clock = std::make_shared<ManualClock>(shot.focusing ? now.addingSeconds(-750) : now);
        const std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
        FocusSessionLog log(defaults, clock);
        PomodoroService::Environment timer;
        timer.clock = clock;
        timer.defaults = defaults;
        PomodoroService service(timer, log);
        PomodoroServiceControl pomodoro(service);
        if (shot.focusing) {
            service.start();
            clock->advance(std::chrono::seconds(750));
        }
        MenuBarMenu::Environment environment;
        environment.clock = clock;
        environment.calendar = calendar;
        environment.timeDisplayMode = [] { return TimeDisplayMode::twentyFourHour; };
        const std::vector<MenuBarPanelEventSnapshot> events = schedule();
        environment.panelEvents = [events] { return events; };
        environment.statusText = [] { return QStringLiteral("Design review · in 30m"); };
        environment.pomodoro = &pomodoro;
        environment.colorScheme = [scheme = shot.scheme] { return scheme; };
        environment.windowKind = int(MenuBarPanelWindow::Kind::popup);
        MenuBarMenu menu([this] { return container; }, std::move(environment));
        menu.open(QRect(1000, 0, 22, 22));
        QApplication::processEvents();
        const QStringList rows = test::describe(*menu.panel());
        EXPECT_TRUE(rows.contains(QStringLiteral("header:Tomorrow"))) << shot.name;
        EXPECT_TRUE(rows.contains(QStringLiteral("event:All day, Company offsite"))) << shot.name;
        EXPECT_EQ(rows.filter(QStringLiteral(" +join")).size(), 3) << shot.name;

        // The idle shots show a highlighted row too.
        if (!shot.focusing) menu.highlight(menu.items().at(1));
        const QImage image = test::renderAtScale(*menu.panel(), 2);
        const QString path = folder + QStringLiteral("/%1.png").arg(QString::fromLatin1(shot.name));
        ASSERT_TRUE(image.save(path)) << path.toStdString();
        menu.close();
    }
}

// The rows' bars in their calendars' colours, light and dark, at scales 1
// and 2 (tray-panel/rows-<scheme>@<scale>x.png).
TEST_F(TrayPanelScreenshots, RowBarsInTheirCalendarsColours) {
    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("tray-panel"));
    for (const auto& [scheme, name] :
         {std::pair{ColorScheme::light, "light"}, std::pair{ColorScheme::dark, "dark"}}) {
        auto clock = std::make_shared<ManualClock>(now);
        MenuBarMenu::Environment environment;
        environment.clock = clock;
        environment.calendar = calendar;
        environment.timeDisplayMode = [] { return TimeDisplayMode::twentyFourHour; };
        std::vector<MenuBarPanelEventSnapshot> events = schedule();
        const char* colours[] = {"#F6BF26", "#039BE5", "#8E24AA", "#0B8043", "#D50000", "#F4511E"};
        for (std::size_t i = 0; i < events.size(); ++i)
            events[i].calendarColorHex = QString::fromLatin1(colours[i % std::size(colours)]);
        environment.panelEvents = [events] { return events; };
        environment.statusText = [] { return QStringLiteral("Design review · in 30m"); };
        environment.colorScheme = [scheme = scheme] { return scheme; };
        environment.windowKind = int(MenuBarPanelWindow::Kind::popup);
        MenuBarMenu menu([this] { return container; }, std::move(environment));
        menu.open(QRect(1000, 0, 22, 22));
        QApplication::processEvents();
        menu.highlight(menu.items().at(2));
        EXPECT_EQ(
            test::saveAtScales(*menu.panel(), folder, QStringLiteral("rows-%1").arg(QLatin1String(name))),
            QString());
        menu.close();
    }
}

TEST_F(TrayPanelScreenshots, TrayIconAtTwentyTwoAndThirtyTwoPixels) {
    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("tray-panel"));
    const QIcon icon = TrayStatusIcon::iconForDay(14);
    for (const int size : {22, 32}) {
        for (const auto& [scheme, background] :
             {std::pair{"light", QColor(0xf2, 0xf2, 0xf4)}, std::pair{"dark", QColor(0x24, 0x24, 0x28)}}) {
            // The icon on a tray-coloured strip, at its own size and 4× for a person to look at.
            QImage strip(size * 3, size, QImage::Format_ARGB32_Premultiplied);
            strip.fill(background);
            QPainter painter(&strip);
            painter.drawPixmap(size, 0, icon.pixmap(size, size));
            painter.end();
            const QImage large = strip.scaled(strip.size() * 4, Qt::KeepAspectRatio, Qt::FastTransformation);
            const QString path =
                folder + QStringLiteral("/tray-icon-%1-%2.png").arg(size).arg(QString::fromLatin1(scheme));
            ASSERT_TRUE(large.save(path)) << path.toStdString();
        }
    }
}

}  // namespace
}  // namespace orvu
