/*
 * Checks the dated dock icon by running a DockDateIcon against a hand-set clock, in-memory
 * preferences, a notification center and a fake desktop. The icon reads its style and date setting
 * from "dockIconStyle" and "dockIconShowsDate", draws a tile through DockTileRenderer and hands
 * the result to the setIcon hook. Preference changes, the day-change notice, a wake from sleep and
 * palette changes each lead it to compare what it shows with what it should show. The tests count
 * hook calls to prove that it redraws only on a real difference, and announces only a new choice
 * of style or variant.
 */
#include <gtest/gtest.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>

#include "OrvuDesktop/DesktopColorScheme.h"
#include "OrvuDesktop/SessionPresenceSource.h"
#include "OrvuDockTile/DockTileRenderer.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/CalendarDayChangeNotifier.h"
#include "orvu_Calendar/MenuBar/DockDateIcon.h"
#include "orvu_Calendar/Shared/StatusItemImage.h"

namespace orvu {
namespace {

// A desktop whose sleep the test sets.
class SleepingDesktop : public SessionPresenceSource {
public:
    State state() const override { return flags; }
    // Replies before returning and reports no idle time.
    void requestIdleTime(IdleTimeReply reply) override { reply(std::nullopt); }
    // Sets the flag first and signals second; in the other order a slot reading state() would
    // still see the old value.
    void setAsleep(bool asleep) {
        flags.systemAsleep = asleep;
        Q_EMIT stateChanged();
    }
    State flags;
};

// The clock starts at noon, well away from midnight, so the date changes only when a test moves
// the clock.
class DockDateIconTest : public ::testing::Test {
protected:
    DockDateIconTest() {
        // Tuesday 6 April 2027, 12:00 local time.
        clock =
            std::make_shared<ManualClock>(Date::fromQDateTime(QDateTime(QDate(2027, 4, 6), QTime(12, 0))));
    }

    // The icon is returned unstarted, so preferences stored before start() count as already there
    // at launch. The fixture keeps ownership of the notification center, desktop and renderer that
    // are passed as pointers, and so does the test for a renderer of its own, which must be
    // declared before the icon.
    std::unique_ptr<DockDateIcon> makeIcon(DockTileRenderer* tileRenderer = nullptr) {
        DockDateIcon::Environment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        environment.notifications = &notifications;
        environment.presence = &desktop;
        environment.isDark = [this] { return dark; };
        environment.announce = [this](const DockIconChoice& choice) { announced.append(choice.text()); };
        environment.setIcon = [this](const QIcon& icon) { icons.append(icon); };
        environment.renderer = tileRenderer ? tileRenderer : &renderer;
        return std::make_unique<DockDateIcon>(std::move(environment));
    }

    // The clock goes first: were the notice posted before the move, an icon refreshing in response
    // would still read the old date and keep its tile.
    void nextDay() {
        clock->setNow(Date(clock->now().secondsSinceReferenceDate() + 86400));
        notifications.post(QString::fromLatin1(CalendarDayChangeNotifier::kNotification));
    }

    std::shared_ptr<ManualClock> clock;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    NotificationCenter notifications;
    SleepingDesktop desktop;
    DockTileRenderer renderer;
    // Looked up through the isDark hook at each call. Nothing is signalled when it changes, so a
    // test calls refresh() afterwards.
    bool dark = false;
    QStringList announced;
    // Grows by one with each setIcon call, including the call that falls back to the application's
    // own icon.
    QList<QIcon> icons;
};

TEST_F(DockDateIconTest, WithoutPreferencesShowsTheModernDateAndAnnouncesIt) {
    QStringList posted;
    // Each choice has its own notification name, ending in the same text that the announce hook
    // gets. The observer is added before start(), which already posts the first one.
    const NotificationCenter::Token token =
        notifications.addObserver(QStringLiteral("app.quillet.orvu.dockIcon.modern.date"),
                                  [&](const Notification& n) { posted << n.name; });
    auto icon = makeIcon();
    icon->start();
    EXPECT_EQ(announced, QStringList{"modern.date"});
    EXPECT_EQ(posted.size(), 1);
    // Stops the test here if nothing is shown, because the next check dereferences the value.
    ASSERT_TRUE(icon->shown());
    EXPECT_EQ(*icon->shown(), (DockDateIcon::Shown{DockIconStyle::modern, QDate(2027, 4, 6), false}));
    EXPECT_EQ(icons.size(), 1);
    EXPECT_FALSE(icons.first().isNull());
    // The defaults are registered for the settings that read them.
    EXPECT_EQ(defaults->string(QStringLiteral("dockIconStyle")), QStringLiteral("modern"));
    EXPECT_EQ(defaults->boolean(QStringLiteral("dockIconShowsDate")), true);
    // The tray's three sizes of the same tile.
    ASSERT_EQ(icon->trayImages().size(), 3u);
    // Each tray image must equal the full-size tile scaled in one smooth step to its size,
    // compared pixel for pixel.
    const QImage tile = *renderer.tileImage(DockIconStyle::modern, true, QDate(2027, 4, 6), false);
    for (size_t i = 0; i < 3; ++i) {
        const int size = DockDateIcon::kTraySizes[i];
        EXPECT_EQ(icon->trayImages()[i],
                  tile.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

// Only the exact spelling "classic" gives the classic style in these rows. A different capital or
// an unknown word gives modern, and the stored date setting is kept even then: "retro" with false
// becomes modern without the date.
TEST_F(DockDateIconTest, StoredStylesAreReadExactly) {
    const struct {
        QVariant style;
        QVariant showsDate;
        DockIconChoice expected;
    } cases[] = {
        {QStringLiteral("classic"), true, {DockIconStyle::classic, true}},
        {QStringLiteral("Classic"), true, {DockIconStyle::modern, true}},
        {QStringLiteral("modern"), false, {DockIconStyle::modern, false}},
        {QStringLiteral("retro"), false, {DockIconStyle::modern, false}},
        {QVariant(), QVariant(), {DockIconStyle::modern, true}},
    };
    // An invalid variant means that the preference is not written, so the registered default is
    // what gets read. Each row has its own store.
    for (const auto& c : cases) {
        auto stored = UserDefaults::inMemory();
        DockDateIcon::registerDefaults(*stored);
        if (c.style.isValid()) stored->set(QStringLiteral("dockIconStyle"), c.style);
        if (c.showsDate.isValid()) stored->set(QStringLiteral("dockIconShowsDate"), c.showsDate);
        EXPECT_EQ(DockDateIcon::storedChoice(*stored), c.expected) << c.style.toString().toStdString();
    }
}

TEST_F(DockDateIconTest, ACapitalisedStyleGivesModern) {
    defaults->set(QStringLiteral("dockIconStyle"), QStringLiteral("Classic"));
    auto icon = makeIcon();
    icon->start();
    EXPECT_EQ(announced, QStringList{"modern.date"});
    EXPECT_EQ(icon->shown()->style, DockIconStyle::modern);
}

// Follows the icon count through one run: 1 after start(), 2 when the date is hidden, 4 after
// style and date change, 5 after midnight and 6 in the dark scheme. The announcements stop at 4,
// because the last two steps keep the same choice.
TEST_F(DockDateIconTest, RefreshesOncePerRealChange) {
    auto icon = makeIcon();
    icon->start();
    ASSERT_EQ(icons.size(), 1);

    // Nothing changed: the icon is not set again.
    icon->refresh();
    icon->refresh();
    EXPECT_EQ(icons.size(), 1);

    // The variant: one announcement, one new icon.
    defaults->set(QStringLiteral("dockIconShowsDate"), false);
    EXPECT_EQ(announced, (QStringList{"modern.date", "modern.plain"}));
    EXPECT_EQ(icons.size(), 2);
    // A plain icon has no day in its shown state, which is what keeps it unchanged at midnight.
    EXPECT_EQ(icon->shown()->day, std::nullopt);
    // Another key changes nothing.
    defaults->set(QStringLiteral("somethingElse"), 3);
    EXPECT_EQ(icons.size(), 2);

    // The style: announced again.
    defaults->set(QStringLiteral("dockIconStyle"), QStringLiteral("classic"));
    // Written after the style, so there is a step in between with a classic tile and no date,
    // announced as "classic.plain".
    defaults->set(QStringLiteral("dockIconShowsDate"), true);
    EXPECT_EQ(announced, (QStringList{"modern.date", "modern.plain", "classic.plain", "classic.date"}));
    EXPECT_EQ(icons.size(), 4);

    // Midnight: a new day, no announcement.
    nextDay();
    EXPECT_EQ(icon->shown()->day, QDate(2027, 4, 7));
    EXPECT_EQ(icons.size(), 5);
    EXPECT_EQ(announced.size(), 4);

    // The scheme: redrawn, not announced.
    dark = true;
    // Needed because flipping dark tells the icon nothing.
    icon->refresh();
    EXPECT_TRUE(icon->shown()->dark);
    EXPECT_EQ(icons.size(), 6);
    EXPECT_EQ(announced.size(), 4);
}

TEST_F(DockDateIconTest, APlainIconKeepsItsImageAcrossMidnight) {
    defaults->set(QStringLiteral("dockIconShowsDate"), false);
    auto icon = makeIcon();
    icon->start();
    // The notice does reach the icon, but its state without a day is the same as before, so no
    // second icon is set.
    nextDay();
    EXPECT_EQ(icons.size(), 1);
}

TEST_F(DockDateIconTest, ResumeFromSleepShowsTheNewDay) {
    auto icon = makeIcon();
    icon->start();
    desktop.setAsleep(true);
    // Asleep over midnight: the day-change notice came while the machine slept.
    clock->setNow(Date(clock->now().secondsSinceReferenceDate() + 86400));
    // Still the old day: the clock has moved, but neither a notice nor a wake has told the icon to
    // look.
    EXPECT_EQ(icon->shown()->day, QDate(2027, 4, 6));
    desktop.setAsleep(false);
    EXPECT_EQ(icon->shown()->day, QDate(2027, 4, 7));
    EXPECT_EQ(icons.size(), 2);
}

TEST_F(DockDateIconTest, AResumeOnTheSameDayOfAnotherMonthRedraws) {
    auto icon = makeIcon();
    icon->start();
    desktop.setAsleep(true);
    // Tuesday 6 April to Thursday 6 May: the modern tile's weekday changed.
    clock->setNow(Date(clock->now().secondsSinceReferenceDate() + 30 * 86400));
    // Thirty days on, the day of the month is 6 again. The redraw on waking shows that month and
    // year count in the comparison too.
    desktop.setAsleep(false);
    EXPECT_EQ(icon->shown()->day, QDate(2027, 5, 6));
    EXPECT_EQ(icons.size(), 2);
}

// Leaves isDark and presence unset, so the scheme can come only from the DesktopColorScheme given
// below.
TEST_F(DockDateIconTest, TheDesktopsPaletteChangeRedrawsInItsScheme) {
    DockDateIcon::Environment environment;
    environment.clock = clock;
    environment.defaults = defaults;
    environment.notifications = &notifications;
    environment.announce = [this](const DockIconChoice& choice) { announced.append(choice.text()); };
    environment.setIcon = [this](const QIcon& icon) { icons.append(icon); };
    environment.renderer = &renderer;
    // Kept to be restored at the end, as the palette is shared by the whole application.
    const QPalette original = QGuiApplication::palette();
    QPalette light = original;
    light.setColor(QPalette::Window, Qt::white);
    QGuiApplication::setPalette(light);
    // No portal on a bus that is not there: the scheme as the palette tells it.
    DesktopColorScheme scheme(QDBusConnection(QStringLiteral("orvu-no-bus")));
    environment.colorScheme = &scheme;
    // Comes after scheme so that it is destroyed first; its environment points to scheme.
    DockDateIcon icon(std::move(environment));
    icon.start();
    EXPECT_FALSE(icon.shown()->dark);

    QPalette darkPalette = original;
    darkPalette.setColor(QPalette::Window, QColor(30, 30, 30));
    QGuiApplication::setPalette(darkPalette);
    QGuiApplication::setPalette(original);
    // The sequence ends on dark, so the icon must settle there whatever the palette in the middle
    // gave.
    QGuiApplication::setPalette(darkPalette);
    EXPECT_TRUE(icon.shown()->dark);
    EXPECT_EQ(announced.size(), 1);
    // At least the first icon and a dark one. The exact number depends on whether the original
    // palette counts as light or dark.
    EXPECT_GE(icons.size(), 2);
    QGuiApplication::setPalette(original);
}

TEST_F(DockDateIconTest, AMissingTileRestoresTheApplicationsIconOnce) {
    DockTileResources missing;
    missing.root = QStringLiteral("/nonexistent/orvu-dock-tile");
    // A root without artwork yields no tiles, which forces the fallback.
    DockTileRenderer noArtwork(missing);
    auto icon = makeIcon(&noArtwork);
    icon->start();
    ASSERT_EQ(icons.size(), 1);
    EXPECT_FALSE(icons.first().isNull());  // the application's own icon
    EXPECT_TRUE(icon->trayImages().empty());
    // The fallback counts as already applied, so a refresh does not set the application's icon
    // again.
    icon->refresh();
    EXPECT_EQ(icons.size(), 1);
    // The plain image falls back to the application's icon too.
    EXPECT_FALSE(icon->plainIconImage(DockIconStyle::classic, false).isNull());
}

TEST_F(DockDateIconTest, PlainIconImageFollowsTheStoredStyleAndTheScheme) {
    defaults->set(QStringLiteral("dockIconStyle"), QStringLiteral("classic"));
    auto icon = makeIcon();
    // Works before start(): the style comes from the store and the scheme from isDark, both read
    // at the call. The date is left off although the registered setting is to show it.
    EXPECT_EQ(icon->plainIconImage(),
              *renderer.tileImage(DockIconStyle::classic, false, QDate(2027, 4, 6), false));
    dark = true;
    EXPECT_EQ(icon->plainIconImage(),
              *renderer.tileImage(DockIconStyle::classic, false, QDate(2027, 4, 6), true));
    // Explicit arguments override the stored classic style and the dark scheme that is set at this
    // point.
    EXPECT_EQ(icon->plainIconImage(DockIconStyle::modern, false),
              *renderer.tileImage(DockIconStyle::modern, false, QDate(2027, 4, 6), false));
}

TEST_F(DockDateIconTest, WithoutAHookTheTrayGetsTheDatedImages) {
    DockDateIcon::Environment environment;
    environment.clock = clock;
    environment.defaults = defaults;
    environment.notifications = &notifications;
    environment.isDark = [] { return false; };
    environment.announce = [](const DockIconChoice&) {};
    environment.renderer = &renderer;
    DockDateIcon icon(std::move(environment));
    // With no setIcon hook, starting the icon fills the tray's dated icon and the application's
    // window icon directly.
    icon.start();
    const QIcon tray = StatusItemImage::datedIcon();
    ASSERT_FALSE(tray.isNull());
    EXPECT_EQ(tray.availableSizes().size(), 3);
    EXPECT_FALSE(QGuiApplication::windowIcon().isNull());
    // These two are shared by the process and would otherwise carry this test's icon into later
    // tests.
    StatusItemImage::setDatedIcon({});
    QGuiApplication::setWindowIcon(QIcon());
}

}  // namespace
}  // namespace orvu
