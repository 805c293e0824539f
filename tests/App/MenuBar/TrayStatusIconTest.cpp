// The tray icon as the application composes it: the policy's configuration
// over the tray's model (a real store, Warsaw days), on the offscreen tray
// object. The tooltip is what the desktop and a screen reader read of the
// item; the icon carries the date only while the item shows it.

#include <gtest/gtest.h>

#include <QtWidgets/QSystemTrayIcon>

#include "MenuBarStoreSupport.h"
#include "OrvuDateIcon/DateIconRenderer.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "Support/Coro.h"
#include "orvu_Calendar/MenuBar/DateIcon.h"
#include "orvu_Calendar/MenuBar/MenuBarManager.h"
#include "orvu_Calendar/MenuBar/TrayStatusIcon.h"
#include "orvu_Calendar/Runtime/StatusItemPolicy.h"
#include "orvu_Calendar/Shared/StatusItemImage.h"

namespace orvu {
namespace {

using test::at;

// Builds the tray in two steps: makeManager() returns a countdown manager whose refresh has
// finished, and makeTray() puts a policy and an applied tray on top of it. The manager, the policy
// and the tray share the one defaults object, so a test writes its preferences and previewText
// first, then makes the manager, then the tray.
class TrayStatusIconTest : public ::testing::Test, public test::MenuBarStore {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("Europe/Warsaw")));
        // The day comes before the month in this locale, which is why 1 April reads "Thu 01/04" in
        // the expected tooltips.
        setCurrentLocaleForTesting(QStringLiteral("en_GB"));
        defaults->set(QStringLiteral("orvu.onboarding.completedVersion"), qint64(5));
        addCalendar(QStringLiteral("work"), QStringLiteral("me@example.com"));
    }
    // The dated icon, the locale and the time zone are set through static functions and would
    // outlast the fixture, so each is put back for the next test in the process.
    void TearDown() override {
        StatusItemImage::setDatedIcon({});
        setCurrentLocaleForTesting(std::nullopt);
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    std::unique_ptr<MenuBarManager> makeManager() {
        MenuBarManager::Environment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        environment.notifications = &center;
        environment.calendar = calendar;
        auto manager = std::make_unique<MenuBarManager>(std::move(environment));
        manager->configure(container);
        // The manual clock moves only when told to, so the settle delay is stepped by hand once
        // configure() has run. Every call therefore leaves the shared clock kSettleDelay later
        // than before.
        clock->advance(MenuBarManager::kSettleDelay);
        EXPECT_TRUE(test::spinUntil([&] { return !manager->isRefreshInFlight(); }));
        return manager;
    }

    // The tray as the application makes it; `previewText` is the current
    // step's text of a developer's replay of the onboarding.
    std::unique_ptr<TrayStatusIcon> makeTray(const MenuBarManager& manager) {
        StatusItemPolicy::Hooks hooks;
        // The hook reads previewText each time the policy asks for the state, and a set text turns
        // on both onboarding flags. Without one the state is that of an account with no onboarding
        // on screen.
        hooks.state = [this] {
            StatusItemState state;
            state.hasAccounts = true;
            state.onboardingDeveloperReplay = previewText.has_value();
            state.onboardingPresented = previewText.has_value();
            state.sessionShowsMenuBarExtra = true;
            state.sessionMenuBarPreviewAvailable = true;
            state.currentStepPreviewText = previewText;
            return state;
        };
        // A new policy replaces the one an earlier call made. The tray's lambda holds a plain
        // pointer to it, so a tray from an earlier call must be gone by now; in the tooltip test
        // it ends with its loop pass.
        policy = std::make_unique<StatusItemPolicy>(*defaults, std::move(hooks));
        auto tray = std::make_unique<TrayStatusIcon>(TrayStatusIcon::environmentFor(
            [policy = policy.get()] { return policy->configuration(); }, manager, calendar));
        // Following the defaults lets a later set() reach the item without another apply(), which
        // the switch test relies on.
        tray->followPreferences(*defaults);
        tray->apply();
        return tray;
    }

    // QImage equality also compares the pixel format, so both sides are brought to ARGB32 before
    // they are compared.
    static QImage shown(const TrayStatusIcon& tray) {
        return tray.trayIcon()->icon().pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_ARGB32);
    }

    // Thursday 1 April 2027, 10:00 in Warsaw.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(at("2027-04-01T08:00:00Z"));
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    NotificationCenter center;
    std::unique_ptr<StatusItemPolicy> policy;
    std::optional<QString> previewText;
};

TEST_F(TrayStatusIconTest, TheTooltipIsTheLabelOfTheDateTheSpokenCountdownOrThePreview) {
    // The standup starts 5 minutes 30 seconds after the fixture's first clock reading. The clock
    // moves on by the settle delay in each case, and the label has to read "in 5m" all the same.
    addEvent(QStringLiteral("standup"), QStringLiteral("work"),
             QStringLiteral("Standup with the whole platform team"), at("2027-04-01T08:05:30Z"),
             at("2027-04-01T08:20:00Z"));
    struct Case {
        const char* name;
        bool showsDate;
        bool showsCountdown;
        std::optional<QString> preview;
        QString tooltip;
    };
    const Case cases[] = {
        {"date and countdown", true, true, std::nullopt,
         QStringLiteral("Thu 01/04, Standup with the whole platform team \u00B7 in 5m")},
        {"countdown alone", false, true, std::nullopt,
         QStringLiteral("Standup with the whole platform team \u00B7 in 5m")},
        {"date alone", true, false, std::nullopt, QStringLiteral("Thu 01/04")},
        {"a preview in place of the countdown", false, false, QStringLiteral("3 steps remaining"),
         QStringLiteral("3 steps remaining")},
        {"a preview beside the date", true, true, QStringLiteral("2 steps remaining"),
         QStringLiteral("Thu 01/04, 2 steps remaining")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        defaults->set(QStringLiteral("menuBarShowDate"), c.showsDate);
        defaults->set(QString::fromLatin1(MenuBarManager::kShowCountdownKey), c.showsCountdown);
        defaults->set(QString::fromLatin1(MenuBarManager::kShowEventTitleKey), true);
        previewText = c.preview;
        auto manager = makeManager();
        auto tray = makeTray(*manager);
        ASSERT_NE(tray->trayIcon(), nullptr);
        EXPECT_EQ(tray->trayIcon()->toolTip().toStdString(), c.tooltip.toStdString());
    }
    // With nothing to read (the countdown on, an empty text): the product's name.
    defaults->set(QStringLiteral("menuBarShowDate"), false);
    defaults->set(QString::fromLatin1(MenuBarManager::kShowCountdownKey), true);
    // This manager is never given a store through configure(), so it has no event to count down to
    // and its text stays empty.
    MenuBarManager idle(MenuBarManager::Environment{.clock = clock, .defaults = defaults});
    // The last case left "2 steps remaining" here, which would otherwise become the tooltip.
    previewText.reset();
    auto tray = makeTray(idle);
    ASSERT_NE(tray->trayIcon(), nullptr);
    EXPECT_EQ(tray->trayIcon()->toolTip().toStdString(), "Orvu");
}

TEST_F(TrayStatusIconTest, TheIconCarriesTheDateOnlyWhileTheItemShowsItAndFollowsTheSwitch) {
    DateIconRenderer renderer;
    DateIcon::Environment dated;
    dated.clock = clock;
    dated.defaults = defaults;
    dated.notifications = &center;
    dated.isDark = [] { return false; };
    dated.announce = [](const AppIconChoice&) {};
    dated.updateIconFile = [] {};
    dated.renderer = &renderer;
    DateIcon datedIcon(std::move(dated));
    datedIcon.start();
    ASSERT_FALSE(datedIcon.trayImages().empty());
    const QImage datedImage = datedIcon.trayImages().back().convertToFormat(QImage::Format_ARGB32);
    const QImage undatedImage = TrayStatusIcon::iconForDay(std::nullopt)
                                    .pixmap(QSize(48, 48))
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32);

    defaults->set(QStringLiteral("menuBarShowDate"), false);
    auto manager = makeManager();
    auto tray = makeTray(*manager);
    tray->followDatedIcon(datedIcon);
    ASSERT_NE(tray->trayIcon(), nullptr);
    // Kept to prove that the switch changes the icon of the one QSystemTrayIcon; a replaced item
    // would fail the pointer checks.
    QSystemTrayIcon* item = tray->trayIcon();
    EXPECT_EQ(shown(*tray), undatedImage) << "the date is off, yet the icon carries it";

    // The General pane's switch: the same item, now dated.
    defaults->set(QStringLiteral("menuBarShowDate"), true);
    EXPECT_EQ(tray->trayIcon(), item);
    EXPECT_EQ(shown(*tray), datedImage);
    defaults->set(QStringLiteral("menuBarShowDate"), false);
    EXPECT_EQ(tray->trayIcon(), item);
    EXPECT_EQ(shown(*tray), undatedImage);
}

}  // namespace
}  // namespace orvu
