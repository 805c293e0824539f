// The panel the tray opens, in each language of the General pane's list: its
// headers, rows, focus row and fixed commands show the chosen table's texts
// where the table has them, with no text cut or drawn over another.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include "../MenuBarStoreSupport.h"
#include "App/Languages/WindowTextChecks.h"
#include "MenuBarPanelSupport.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"

namespace orvu::test {
namespace {

class TrayPanelInEachLanguage : public InEachLanguage, public MenuBarStore {
protected:
    TrayPanelInEachLanguage() : InEachLanguage(ORVU_SOURCE_DIR) {}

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

// Today's and tomorrow's rows, an all-day event, a call to join and the
// timer's row, as the panel lists them at 10:00.
TEST_P(TrayPanelInEachLanguage, PanelShowsTheTablesTextsUncut) {
    auto clock = std::make_shared<ManualClock>(now);
    const std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    FocusSessionLog log(defaults, clock);
    PomodoroService::Environment timer;
    timer.clock = clock;
    timer.defaults = defaults;
    PomodoroService service(timer, log);
    PomodoroServiceControl pomodoro(service);

    MenuBarPanelEventSnapshot offsite = row("offsite", "Company offsite", -10, 24);
    offsite.isAllDay = true;
    offsite.startDate = calendar.startOfDay(now);
    MenuBarPanelEventSnapshot review = row("review", "Design review", 0.5, 1);
    review.conferenceLink = QStringLiteral("https://meet.google.com/abc-defg-hij");
    const std::vector<MenuBarPanelEventSnapshot> events{offsite, review, row("lunch", "Team lunch", 3, 1),
                                                        row("dentist", "Dentist", 26, 1)};
    MenuBarMenu::Environment environment;
    environment.clock = clock;
    environment.calendar = calendar;
    environment.timeDisplayMode = [] { return TimeDisplayMode::twentyFourHour; };
    environment.panelEvents = [events] { return events; };
    environment.statusText = [] { return QStringLiteral("Design review"); };
    environment.pomodoro = &pomodoro;
    environment.windowKind = int(MenuBarPanelWindow::Kind::popup);
    MenuBarMenu menu([this] { return container; }, std::move(environment));
    menu.open(QRect(1000, 0, 22, 22));
    QApplication::processEvents();
    ASSERT_NE(menu.panel(), nullptr);

    WindowTexts texts;
    for (const MenuBarPanelEventSnapshot& event : events) texts.data << event.title;
    texts.collect(QStringLiteral("panel"), *menu.panel(), english);
    menu.close();
    texts.expectNone();
}

INSTANTIATE_TEST_SUITE_P(Languages, TrayPanelInEachLanguage, ::testing::ValuesIn(kInterfaceLanguages),
                         languageName);

}  // namespace
}  // namespace orvu::test
