// The calendars pane over the demo store for a person to look at, light and
// dark, at scales 1 and 2: ORVU_SCREENSHOT_DIR=docs/screenshots writes them
// to docs/screenshots/settings/calendars-*.png.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Preferences/GoogleCalendarSettings.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Security/InMemoryKeychain.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/Settings/Calendars/CalendarsSettingsTab.h"
#include "orvu_Calendar/Settings/SettingsAdvanced.h"
#include "orvu_Calendar/Settings/SettingsForm.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"

namespace orvu {
namespace {

struct Shot {
    const char* name;
    ColorScheme scheme;
};
const Shot kShots[] = {{"light", ColorScheme::light}, {"dark", ColorScheme::dark}};

class CalendarsPaneScreenshotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("Europe/Warsaw")));
        container = CalendarDemoFixtures::makeContainer(*clock);
        QStringList emails;
        for (const auto& profile : DemoMode::accountProfiles()) emails.append(profile.email);
        defaults->set("accounts", emails);
        AuthenticationService::Environment auth;
        auth.clock = clock;
        auth.defaults = defaults;
        auth.keychain = makeInMemoryKeychain();
        authentication = AuthenticationService::create(auth);
        for (const auto& profile : DemoMode::accountProfiles())
            authentication->setDisplayName(profile.displayName, profile.email);
    }
    void TearDown() override { TimeZone::setCurrentForTesting(std::nullopt); }

    // The pane in a page of the settings window's size and colours.
    void shoot(const QString& what, int height,
               const std::function<void(CalendarsSettingsTab&)>& prepare = {}) {
        for (const Shot& shot : kShots) {
            const AppTheme theme = AppTheme::resolve(AppThemeID::system, shot.scheme, AppFontFamily::system,
                                                     AppTextScale::standard);
            QWidget page;
            page.setPalette(themedPalette(page.palette(), theme, theme.palette.canvas));
            page.setAutoFillBackground(true);
            page.resize(680, height);
            auto* column = new QVBoxLayout(&page);
            column->setContentsMargins(0, 0, 0, 0);
            CalendarsSettingsTab::Environment environment;
            environment.defaults = defaults;
            environment.container = [this] { return container; };
            environment.authentication = authentication;
            environment.notifications = &center;
            auto* pane = new CalendarsSettingsTab(std::move(environment), clock, &page);
            column->addWidget(pane);
            page.show();
            QApplication::processEvents();
            if (prepare) prepare(*pane);
            QApplication::processEvents();
            const QString failed =
                test::saveAtScales(page, folder, QStringLiteral("calendars-%1-%2").arg(what, shot.name));
            ASSERT_TRUE(failed.isEmpty()) << failed.toStdString();
        }
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(DemoMode::referenceDate());
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<ModelContainer> container;
    std::shared_ptr<AuthenticationService> authentication;
    NotificationCenter center;
    QTemporaryDir temporary;
    QString folder = test::screenshotFolder(temporary, QStringLiteral("settings"));
};

TEST_F(CalendarsPaneScreenshotsTest, ThePaneWithItsCalendarList) {
    // New events go to the work account's first calendar.
    defaults->set("defaultCalendarID", CalendarDemoFixtures::makeCalendars().front()->googleID());
    shoot(QStringLiteral("pane"), 960);
}

TEST_F(CalendarsPaneScreenshotsTest, TheAdvancedGroupWithTheZoneNote) {
    defaults->set(SettingsAdvanced::storageKey(QString::fromLatin1(CalendarsSettingsTab::kAdvancedPane)),
                  true);
    defaults->set(GoogleAlignedPreference::sourceTimezone, QStringLiteral("America/New_York"));
    defaults->set("secondaryTimeZone", QStringLiteral("Asia/Tokyo"));
    defaults->set("additionalTimeZones", QStringLiteral("[\"Asia/Tokyo\"]"));
    shoot(QStringLiteral("advanced"), 760, [](CalendarsSettingsTab& pane) {
        QScrollBar* bar = pane.form()->verticalScrollBar();
        bar->setValue(bar->maximum());
    });
}

TEST_F(CalendarsPaneScreenshotsTest, AFilteredList) {
    shoot(QStringLiteral("filtered"), 760, [](CalendarsSettingsTab& pane) {
        pane.filterField()->setText(QStringLiteral("fam"));
        QApplication::processEvents();
        QScrollBar* bar = pane.form()->verticalScrollBar();
        bar->setValue(pane.filterField()->mapTo(pane.form()->widget(), QPoint(0, 0)).y() - 40);
    });
}

}  // namespace
}  // namespace orvu
