#pragma once

// The day page and the week page on the demo calendar, in real offscreen
// windows, for the tests of their headers and the zone gutter: in-memory
// settings, a manual clock at the demo moment (1 April 2027 09:41 in
// Warsaw), the demo events as render data and the device's zone set to
// Warsaw for the life of the fixture.

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>
#include <memory>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/AdditionalTimeZones.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"
#include "orvu_Calendar/Grids/TimeZoneGutterHeader.h"
#include "orvu_Calendar/Grids/WeekGridStyle.h"
#include "orvu_Calendar/MainWindow/DayView.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/MainWindow/SelectedEventMenuState.h"
#include "orvu_Calendar/MainWindow/WeekView.h"
#include "App/ViewData/CalendarRenderTestSupport.h"

namespace orvu::test {

class GutterPageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(calendar.timeZone());
        ASSERT_FALSE(AppFontRegistry::shared().registerBundledFonts().isEmpty());
        defaults->set(QStringLiteral("timeFormat"), QStringLiteral("24h"));
    }

    void TearDown() override {
        QApplication::setActiveWindow(nullptr);
        window.reset();
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    static QStringList accounts() {
        namespace demo = CalendarDemoFixtures;
        return {demo::workEmail(), demo::personalEmail(), demo::familyEmail()};
    }

    // The demo events over the fortnight around the demo day.
    std::shared_ptr<const CalendarRenderData> demoData() {
        const Date today = calendar.startOfDay(clock->now());
        return renderDataOf(CalendarDemoFixtures::makeEvents(*clock), calendars,
                            *calendar.adding(CalendarComponent::Day, -7, today),
                            *calendar.adding(CalendarComponent::Day, 8, today), calendar, accounts());
    }

    // Stores the extra zones as the gutter writes them.
    void setZones(const QStringList& ids) {
        const AdditionalTimeZones zones(ids, TimeZone::current());
        defaults->set(QString::fromLatin1(AdditionalTimeZones::storageKey), zones.stored());
        defaults->set(QString::fromLatin1(AdditionalTimeZones::legacyKey), zones.legacy());
    }
    QStringList storedZones() const {
        return TimeZoneGutterHeader::storedZones(*defaults, TimeZone::current()).ids();
    }

    WeekView& makeWeek(ColorScheme scheme = ColorScheme::light, double scale = 1) {
        WeekView::Environment environment;
        environment.clock = pageClock ? pageClock : clock;
        environment.defaults = defaults;
        environment.notifications = &center;
        environment.actions = &actions;
        environment.menuRegistry = &menus;
        environment.theme =
            AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
        environment.displayScale = scale;
        auto* page = new WeekView(environment, calendar, clock->now());
        page->setContent({calendars, accounts(), true, 1});
        page->setRenderData(demoData());
        show(page, QSize(1400, 900));
        return *page;
    }

    DayView& makeDay(ColorScheme scheme = ColorScheme::light, double scale = 1) {
        DayView::Dependencies deps;
        deps.defaults = defaults;
        deps.clock = pageClock ? pageClock : clock;
        deps.calendar = calendar;
        deps.center = &center;
        deps.actions = &actions;
        deps.menuRegistry = &menus;
        auto* page = new DayView(std::move(deps));
        page->setGridStyle(WeekGridStyle::style(
            AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard),
            scheme, QStringLiteral("24h"), scale));
        page->setContent({calendars, accounts(), false, 1});
        page->setRenderData(demoData());
        show(page, QSize(900, 760));
        return *page;
    }

    // Settles deferred layout and the rows' heights.
    static void settle() { ASSERT_TRUE(test::settleEvents()); }

    // The centre of a scene element of `view`, in its coordinates.
    static QPoint centreOf(const WeekSceneView& view, const QString& id) {
        for (const GridElement& element : view.scene().elements)
            if (element.id == id) return element.frame.center().toPoint();
        ADD_FAILURE() << "no element " << id.toStdString();
        return {};
    }

    const GregorianCalendar calendar = CalendarDemoFixtures::demoCalendar();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(CalendarDemoFixtures::demoAnchor());
    // The pages' clock when set (the manual clock otherwise).
    std::shared_ptr<Clock> pageClock;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    InMemoryStandardDefaults standardDefaults;
    NotificationCenter center;
    EventActionHandler actions;
    CalendarSelectionMenuState menus;
    std::vector<std::shared_ptr<Calendar>> calendars = CalendarDemoFixtures::makeCalendars();
    std::unique_ptr<QWidget> window;

private:
    void show(QWidget* page, QSize size) {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(page);
        window->resize(size);
        window->show();
        QApplication::setActiveWindow(window.get());
        settle();
    }
};

}  // namespace orvu::test
