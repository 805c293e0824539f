// The tray icon over the dated application icon, as the application joins
// them: the day's change on the manual clock (announced by the day-change
// notifier) redraws the dated icon, and the tray takes the new images once;
// a refresh on an unchanged day leaves the tray's icon as it is. Each case
// crosses a midnight next to a daylight-saving change in Warsaw.

#include <gtest/gtest.h>

#include <QtGui/QGuiApplication>
#include <QtWidgets/QSystemTrayIcon>

#include "OrvuDateIcon/DateIconRenderer.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/CalendarDayChangeNotifier.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/MenuBar/DateIcon.h"
#include "orvu_Calendar/MenuBar/TrayStatusIcon.h"
#include "orvu_Calendar/Shared/StatusItemImage.h"

namespace orvu {
namespace {

class TrayDatedIcon : public ::testing::Test {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("Europe/Warsaw")));
    }
    void TearDown() override {
        StatusItemImage::setDatedIcon({});
        QGuiApplication::setWindowIcon(QIcon());
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    // The 48 px image the tray shows.
    static QImage shown(const TrayStatusIcon& tray) {
        return tray.trayIcon()->icon().pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_ARGB32);
    }
};

TEST_F(TrayDatedIcon, ADayChangeGivesTheTrayTheNewDaysIconOnceAndTheSameDayNoNewIcon) {
    const struct {
        const char* evening;  // a minute before midnight, local time with its offset
        QDate before;
        QDate after;
    } cases[] = {
        {"2027-03-27T23:59:00+01:00", QDate(2027, 3, 27), QDate(2027, 3, 28)},   // into the 23-hour day
        {"2027-03-28T23:59:00+02:00", QDate(2027, 3, 28), QDate(2027, 3, 29)},   // out of it
        {"2027-10-31T23:59:00+01:00", QDate(2027, 10, 31), QDate(2027, 11, 1)},  // out of the 25-hour day
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.evening);
        auto clock = std::make_shared<ManualClock>(*Date::fromIso8601(QString::fromLatin1(c.evening)));
        NotificationCenter notifications;
        CalendarDayChangeNotifier dayChange(clock, notifications);
        DateIconRenderer renderer;
        DateIcon::Environment dated;
        dated.clock = clock;
        dated.defaults = UserDefaults::inMemory();
        dated.notifications = &notifications;
        dated.isDark = [] { return false; };
        dated.announce = [](const AppIconChoice&) {};
        dated.updateIconFile = [] {};
        dated.renderer = &renderer;
        DateIcon datedIcon(std::move(dated));

        TrayStatusIcon::Environment environment;
        environment.isInserted = [] { return true; };
        environment.dayOfMonth = [] { return std::optional<int>(1); };
        TrayStatusIcon tray(std::move(environment));
        tray.followDatedIcon(datedIcon);
        tray.apply();
        ASSERT_NE(tray.trayIcon(), nullptr);
        datedIcon.start();
        ASSERT_EQ(datedIcon.shown()->day, c.before);
        ASSERT_FALSE(datedIcon.trayImages().empty());
        EXPECT_EQ(shown(tray), datedIcon.trayImages().back().convertToFormat(QImage::Format_ARGB32));
        const qint64 evening = tray.trayIcon()->icon().cacheKey();

        // The same day: whatever asks, the icon is not set again.
        tray.refreshIcon();
        datedIcon.refresh();
        EXPECT_EQ(tray.trayIcon()->icon().cacheKey(), evening);

        clock->advance(std::chrono::minutes(2));
        EXPECT_EQ(datedIcon.shown()->day, c.after);
        EXPECT_NE(tray.trayIcon()->icon().cacheKey(), evening) << "the tray still shows the day before";
        EXPECT_EQ(shown(tray), datedIcon.trayImages().back().convertToFormat(QImage::Format_ARGB32));

        // Later on the new day (and the menu-bar label's own day change): no new icon.
        const qint64 morning = tray.trayIcon()->icon().cacheKey();
        clock->advance(std::chrono::minutes(3));
        tray.refreshIcon();
        EXPECT_EQ(tray.trayIcon()->icon().cacheKey(), morning);
    }
}

}  // namespace
}  // namespace orvu
