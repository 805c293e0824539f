/*
 * Checks the application icon that shows today's date: which tile is drawn, when it is redrawn,
 * and who is told. DateIcon takes its surroundings through an Environment, so the fixture supplies
 * a hand-set clock, in-memory preferences, a notification center and a fake desktop, and records
 * the calls to the hooks. A test calls start(), then causes a change through a preference, the
 * day-change notice, a wake from sleep or a palette change, or calls refresh() itself, and counts
 * the entries recorded. A new choice of style or variant is announced; a new day or color scheme
 * redraws the icon without an announcement and asks for the icon file to be updated instead.
 */
#include <gtest/gtest.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>

#include "OrvuDateIcon/DateIconRenderer.h"
#include "OrvuDesktop/DesktopColorScheme.h"
#include "OrvuDesktop/SessionPresenceSource.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/CalendarDayChangeNotifier.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/MenuBar/DateIcon.h"
#include "orvu_Calendar/Runtime/RenamedPreferenceKeys.h"
#include "orvu_Calendar/Shared/StatusItemImage.h"

namespace orvu {
namespace {

// A desktop whose sleep the test sets.
class SleepingDesktop : public SessionPresenceSource {
public:
    State state() const override { return flags; }
    // Answers at once, with no idle time known.
    void requestIdleTime(IdleTimeReply reply) override { reply(std::nullopt); }
    // The flag changes before the signal goes out, so a slot that reads state() while handling it
    // sees the new value.
    void setAsleep(bool asleep) {
        flags.systemAsleep = asleep;
        Q_EMIT stateChanged();
    }
    State flags;
};

// The recorded lists start empty for each test, since GoogleTest builds a new fixture object every
// time. Counts such as icons.size() therefore start from 0, and start() brings it to 1.
class DateIconTest : public ::testing::Test {
protected:
    DateIconTest() {
        // Tuesday 6 April 2027, 12:00 local time.
        clock =
            std::make_shared<ManualClock>(Date::fromQDateTime(QDateTime(QDate(2027, 4, 6), QTime(12, 0))));
    }

    // Builds an icon wired to the fixture but does not start it, so a test can set preferences
    // first. The environment holds plain pointers to notifications, desktop and the renderer;
    // these must outlive the icon, which they do when it is a local of the test body. Without an
    // argument the fixture's own renderer is used.
    std::unique_ptr<DateIcon> makeIcon(DateIconRenderer* tileRenderer = nullptr) {
        DateIcon::Environment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        environment.notifications = &notifications;
        environment.presence = &desktop;
        // Read at the time of the call, so a test can flip dark after the icon is built.
        environment.isDark = [this] { return dark; };
        environment.announce = [this](const AppIconChoice& choice) { announced.append(choice.text()); };
        // Uses the fixture's member icon, which stays null unless a test sets it; a local variable
        // of the same name does not count. With the member null, an update is still recorded, as
        // an empty entry.
        environment.updateIconFile = [this] { updates.append(icon ? icon->shown() : std::nullopt); };
        environment.setIcon = [this](const QIcon& icon) { icons.append(icon); };
        environment.renderer = tileRenderer ? tileRenderer : &renderer;
        return std::make_unique<DateIcon>(std::move(environment));
    }

    // Moves the clock before posting, because an observer that reads the clock during the notice
    // must already find the new date. The step is 86400 seconds: from noon on 6 April it lands at
    // noon on 7 April.
    void nextDay() {
        clock->setNow(Date(clock->now().secondsSinceReferenceDate() + 86400));
        notifications.post(QString::fromLatin1(CalendarDayChangeNotifier::kNotification));
    }

    std::shared_ptr<ManualClock> clock;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    NotificationCenter notifications;
    SleepingDesktop desktop;
    DateIconRenderer renderer;
    // Changing this sends no signal; a started icon notices it at its next refresh().
    bool dark = false;
    // The announced choices as text, style first and then "date" or "plain", such as
    // "modern.date".
    QStringList announced;
    // One entry for each call of the setIcon hook, so its size is the number of times the icon was
    // set.
    QList<QIcon> icons;
    // What the icon showed when each update of the icon file was asked for.
    QList<std::optional<DateIcon::Shown>> updates;
    DateIcon* icon = nullptr;
};

TEST_F(DateIconTest, WithoutPreferencesShowsTheModernDateAndAnnouncesIt) {
    QStringList posted;
    // Observing begins before start(), because the first announcement is made during it.
    const NotificationCenter::Token token =
        notifications.addObserver(QStringLiteral("app.quillet.orvu.appIcon.modern.date"),
                                  [&](const Notification& n) { posted << n.name; });
    auto icon = makeIcon();
    icon->start();
    EXPECT_EQ(announced, QStringList{"modern.date"});
    EXPECT_EQ(posted.size(), 1);
    ASSERT_TRUE(icon->shown());
    // The three parts are the style, the day drawn on the tile and whether it is the dark one.
    EXPECT_EQ(*icon->shown(), (DateIcon::Shown{AppIconStyle::modern, QDate(2027, 4, 6), false}));
    EXPECT_EQ(icons.size(), 1);
    EXPECT_FALSE(icons.first().isNull());
    // The defaults are registered for the settings that read them.
    EXPECT_EQ(defaults->string(QStringLiteral("appIconStyle")), QStringLiteral("modern"));
    EXPECT_EQ(defaults->boolean(QStringLiteral("appIconShowsDate")), true);
    // The tray's three sizes of the same tile.
    ASSERT_EQ(icon->trayImages().size(), 3u);
    // The expected images are scaled straight from the full tile with smooth filtering, and the
    // comparison is pixel for pixel. Scaling one tray size from another, or with a different
    // filter, would fail.
    const QImage tile = *renderer.tileImage(AppIconStyle::modern, true, QDate(2027, 4, 6), false);
    for (size_t i = 0; i < 3; ++i) {
        const int size = DateIcon::kTraySizes[i];
        EXPECT_EQ(icon->trayImages()[i],
                  tile.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

TEST_F(DateIconTest, StoredStylesAreReadExactly) {
    // Matching is exact and case-sensitive: "Classic" and "retro" both fall back to modern, while
    // the date setting stored beside them is kept. Invalid variants stand for preferences never
    // written, which gives modern with the date.
    const struct {
        QVariant style;
        QVariant showsDate;
        AppIconChoice expected;
    } cases[] = {
        {QStringLiteral("classic"), true, {AppIconStyle::classic, true}},
        {QStringLiteral("Classic"), true, {AppIconStyle::modern, true}},
        {QStringLiteral("modern"), false, {AppIconStyle::modern, false}},
        {QStringLiteral("retro"), false, {AppIconStyle::modern, false}},
        {QVariant(), QVariant(), {AppIconStyle::modern, true}},
    };
    for (const auto& c : cases) {
        // A new store for each row keeps one row's values from reaching the next. Defaults are
        // registered first, so a preference the row leaves unset reads as its default.
        auto stored = UserDefaults::inMemory();
        DateIcon::registerDefaults(*stored);
        if (c.style.isValid()) stored->set(QStringLiteral("appIconStyle"), c.style);
        if (c.showsDate.isValid()) stored->set(QStringLiteral("appIconShowsDate"), c.showsDate);
        EXPECT_EQ(DateIcon::storedChoice(*stored), c.expected) << c.style.toString().toStdString();
    }
}

// A choice saved by an earlier version, under the keys it used, is the one
// shown once the launch has moved it.
TEST_F(DateIconTest, AChoiceStoredUnderTheEarlierKeysIsShownAfterTheLaunchMovesIt) {
    // Looks up the earlier name of a current key in the table of renamed keys. It returns an empty
    // string when the key is not listed, which the two assertions below catch before anything is
    // stored under it.
    const auto earlierKeyOf = [](const char* current) {
        for (const RenamedPreferenceKey& key : renamedPreferenceKeys())
            if (QLatin1String(key.current) == QLatin1String(current)) return QString::fromLatin1(key.earlier);
        return QString();
    };
    const QString earlierStyle = earlierKeyOf(DateIcon::kStyleKey);
    const QString earlierShowsDate = earlierKeyOf(DateIcon::kShowsDateKey);
    ASSERT_FALSE(earlierStyle.isEmpty());
    ASSERT_FALSE(earlierShowsDate.isEmpty());
    defaults->set(earlierStyle, QStringLiteral("classic"));
    defaults->set(earlierShowsDate, false);
    // Must come before the icon starts, since the icon looks only under the current keys;
    // otherwise it would announce "modern.date".
    moveRenamedPreferences(*defaults);
    auto icon = makeIcon();
    icon->start();
    EXPECT_EQ(announced, QStringList{"classic.plain"});
    EXPECT_EQ(*icon->shown(), (DateIcon::Shown{AppIconStyle::classic, std::nullopt, false}));
    // The values are moved, not copied: the earlier keys are gone from the store afterwards.
    EXPECT_FALSE(defaults->snapshot().contains(earlierStyle));
    EXPECT_FALSE(defaults->snapshot().contains(earlierShowsDate));
}

TEST_F(DateIconTest, ACapitalisedStyleGivesModern) {
    defaults->set(QStringLiteral("appIconStyle"), QStringLiteral("Classic"));
    auto icon = makeIcon();
    icon->start();
    EXPECT_EQ(announced, QStringList{"modern.date"});
    EXPECT_EQ(icon->shown()->style, AppIconStyle::modern);
}

TEST_F(DateIconTest, RefreshesOncePerRealChange) {
    auto icon = makeIcon();
    icon->start();
    ASSERT_EQ(icons.size(), 1);

    // Nothing changed: the icon is not set again.
    icon->refresh();
    icon->refresh();
    EXPECT_EQ(icons.size(), 1);

    // The variant: one announcement, one new icon.
    defaults->set(QStringLiteral("appIconShowsDate"), false);
    // Setting the preference is enough: the icon follows the change without a call to refresh().
    EXPECT_EQ(announced, (QStringList{"modern.date", "modern.plain"}));
    EXPECT_EQ(icons.size(), 2);
    EXPECT_EQ(icon->shown()->day, std::nullopt);
    // Another key changes nothing.
    defaults->set(QStringLiteral("somethingElse"), 3);
    EXPECT_EQ(icons.size(), 2);

    // The style: announced again.
    defaults->set(QStringLiteral("appIconStyle"), QStringLiteral("classic"));
    // The two writes count separately. The style is set while the date is still hidden, giving
    // "classic.plain", and the date then gives "classic.date", so the icon count goes from 2 to 4.
    defaults->set(QStringLiteral("appIconShowsDate"), true);
    EXPECT_EQ(announced, (QStringList{"modern.date", "modern.plain", "classic.plain", "classic.date"}));
    EXPECT_EQ(icons.size(), 4);

    // Midnight: a new day, no announcement.
    nextDay();
    EXPECT_EQ(icon->shown()->day, QDate(2027, 4, 7));
    EXPECT_EQ(icons.size(), 5);
    EXPECT_EQ(announced.size(), 4);

    // The scheme: redrawn, not announced.
    dark = true;
    icon->refresh();
    EXPECT_TRUE(icon->shown()->dark);
    EXPECT_EQ(icons.size(), 6);
    EXPECT_EQ(announced.size(), 4);
}

// The launcher shows the installed icon file: it follows each new day and
// appearance while Orvu runs, not only a new choice (whose announcement's
// run writes the file itself). Across the night into summer time in Warsaw.
TEST_F(DateIconTest, TheIconFileFollowsANewDayAndAppearanceUnderTheSameChoice) {
    // The override applies to the whole process, so it is set before dates are worked out and
    // taken back at the end of the test.
    TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("Europe/Warsaw")));
    clock->setNow(*Date::fromIso8601(QStringLiteral("2027-03-27T23:59:00+01:00")));
    // Here the real notifier watches the clock and posts the day change, in place of nextDay().
    CalendarDayChangeNotifier dayChange(clock, notifications);
    auto shown = makeIcon();
    // The member must be set before the updates begin, so that the hook can record what the icon
    // shows at that moment.
    icon = shown.get();
    shown->start();
    EXPECT_EQ(announced, QStringList{"modern.date"});
    EXPECT_TRUE(updates.isEmpty());

    clock->advance(std::chrono::minutes(2));  // 00:01 on the 23-hour day
    ASSERT_EQ(shown->shown()->day, QDate(2027, 3, 28));
    ASSERT_EQ(updates.size(), 1) << "midnight left the icon file on the day before";
    // The hook runs before the icon takes on its new state: shown() still gives 27 March while the
    // update for 28 March is being asked for.
    EXPECT_EQ(updates[0]->day, QDate(2027, 3, 27));
    shown->refresh();
    // A refresh with nothing new asks for no further update.
    EXPECT_EQ(updates.size(), 1);

    dark = true;
    shown->refresh();
    ASSERT_EQ(updates.size(), 2);

    // Asleep over the next midnight, awake on the 29th.
    desktop.setAsleep(true);
    clock->setNow(*Date::fromIso8601(QStringLiteral("2027-03-29T07:30:00+02:00")));
    // Waking is what brings the icon up to date. The count goes from 2 to 3, after one update for
    // midnight and one for the dark scheme.
    desktop.setAsleep(false);
    ASSERT_EQ(shown->shown()->day, QDate(2027, 3, 29));
    EXPECT_EQ(updates.size(), 3);

    // A new choice: announced, and that run updates the file.
    defaults->set(QStringLiteral("appIconShowsDate"), false);
    EXPECT_EQ(announced, (QStringList{"modern.date", "modern.plain"}));
    EXPECT_EQ(updates.size(), 3);
    // Cleared so that the member does not point to an icon that is destroyed when the test body
    // ends.
    icon = nullptr;
    TimeZone::setCurrentForTesting(std::nullopt);
}

// Without a date the shown state has no day, so it is equal before and after midnight, and the one
// icon set by start() stays.
TEST_F(DateIconTest, APlainIconKeepsItsImageAcrossMidnight) {
    defaults->set(QStringLiteral("appIconShowsDate"), false);
    auto icon = makeIcon();
    icon->start();
    nextDay();
    EXPECT_EQ(icons.size(), 1);
}

TEST_F(DateIconTest, ResumeFromSleepShowsTheNewDay) {
    auto icon = makeIcon();
    icon->start();
    desktop.setAsleep(true);
    // Asleep over midnight: the day-change notice came while the machine slept.
    clock->setNow(Date(clock->now().secondsSinceReferenceDate() + 86400));
    // Moving the clock alone redraws nothing, as no notice was posted. The wake below is the only
    // trigger in this test.
    EXPECT_EQ(icon->shown()->day, QDate(2027, 4, 6));
    desktop.setAsleep(false);
    EXPECT_EQ(icon->shown()->day, QDate(2027, 4, 7));
    EXPECT_EQ(icons.size(), 2);
}

// The comparison has to use the whole date. Both days are a 6th, so comparing the day of the month
// alone would keep the old tile.
TEST_F(DateIconTest, AResumeOnTheSameDayOfAnotherMonthRedraws) {
    auto icon = makeIcon();
    icon->start();
    desktop.setAsleep(true);
    // Tuesday 6 April to Thursday 6 May: the modern tile's weekday changed.
    clock->setNow(Date(clock->now().secondsSinceReferenceDate() + 30 * 86400));
    desktop.setAsleep(false);
    EXPECT_EQ(icon->shown()->day, QDate(2027, 5, 6));
    EXPECT_EQ(icons.size(), 2);
}

// The environment is built by hand because isDark must stay unset: the scheme then comes from
// DesktopColorScheme, which follows the application's palette.
TEST_F(DateIconTest, TheDesktopsPaletteChangeRedrawsInItsScheme) {
    DateIcon::Environment environment;
    environment.clock = clock;
    environment.defaults = defaults;
    environment.notifications = &notifications;
    environment.announce = [this](const AppIconChoice& choice) { announced.append(choice.text()); };
    environment.updateIconFile = [] {};
    environment.setIcon = [this](const QIcon& icon) { icons.append(icon); };
    environment.renderer = &renderer;
    // The palette belongs to the whole application, so the original is kept and put back at the
    // end.
    const QPalette original = QGuiApplication::palette();
    QPalette light = original;
    light.setColor(QPalette::Window, Qt::white);
    QGuiApplication::setPalette(light);
    // No portal on a bus that is not there: the scheme as the palette tells it.
    DesktopColorScheme scheme(QDBusConnection(QStringLiteral("orvu-no-bus")));
    environment.colorScheme = &scheme;
    // Declared after scheme and so destroyed before it, since the environment holds a pointer to
    // scheme.
    DateIcon icon(std::move(environment));
    icon.start();
    EXPECT_FALSE(icon.shown()->dark);

    QPalette darkPalette = original;
    darkPalette.setColor(QPalette::Window, QColor(30, 30, 30));
    QGuiApplication::setPalette(darkPalette);
    QGuiApplication::setPalette(original);
    QGuiApplication::setPalette(darkPalette);
    EXPECT_TRUE(icon.shown()->dark);
    EXPECT_EQ(announced.size(), 1);
    // A lower bound, because the original palette may be light or dark and the number of redraws
    // in between depends on it. What is certain is the first icon and at least one dark one.
    EXPECT_GE(icons.size(), 2);
    QGuiApplication::setPalette(original);
}

// With no artwork at the root there is no tile to draw. The icon then sets the application's own
// icon once, leaves the tray images empty, and does not repeat this on the next refresh.
TEST_F(DateIconTest, AMissingTileRestoresTheApplicationsIconOnce) {
    DateIconResources missing;
    missing.root = QStringLiteral("/nonexistent/orvu-date-icon");
    DateIconRenderer noArtwork(missing);
    auto icon = makeIcon(&noArtwork);
    icon->start();
    ASSERT_EQ(icons.size(), 1);
    EXPECT_FALSE(icons.first().isNull());  // the application's own icon
    EXPECT_TRUE(icon->trayImages().empty());
    icon->refresh();
    EXPECT_EQ(icons.size(), 1);
    // The plain image falls back to the application's icon too.
    EXPECT_FALSE(icon->plainIconImage(AppIconStyle::classic, false).isNull());
}

// The image is asked for without start(). With no arguments it takes the stored style and the
// current scheme; with arguments these win, so the last check gets a light modern tile although
// classic is stored and dark is true.
TEST_F(DateIconTest, PlainIconImageFollowsTheStoredStyleAndTheScheme) {
    defaults->set(QStringLiteral("appIconStyle"), QStringLiteral("classic"));
    auto icon = makeIcon();
    EXPECT_EQ(icon->plainIconImage(),
              *renderer.tileImage(AppIconStyle::classic, false, QDate(2027, 4, 6), false));
    dark = true;
    EXPECT_EQ(icon->plainIconImage(),
              *renderer.tileImage(AppIconStyle::classic, false, QDate(2027, 4, 6), true));
    EXPECT_EQ(icon->plainIconImage(AppIconStyle::modern, false),
              *renderer.tileImage(AppIconStyle::modern, false, QDate(2027, 4, 6), false));
}

// With setIcon left unset, the icon goes to the two application-wide places: the tray's dated
// icon, which holds three sizes, and the window icon.
TEST_F(DateIconTest, WithoutAHookTheTrayGetsTheDatedImages) {
    DateIcon::Environment environment;
    environment.clock = clock;
    environment.defaults = defaults;
    environment.notifications = &notifications;
    environment.isDark = [] { return false; };
    environment.announce = [](const AppIconChoice&) {};
    environment.updateIconFile = [] {};
    environment.renderer = &renderer;
    DateIcon icon(std::move(environment));
    icon.start();
    const QIcon tray = StatusItemImage::datedIcon();
    ASSERT_FALSE(tray.isNull());
    EXPECT_EQ(tray.availableSizes().size(), 3);
    EXPECT_FALSE(QGuiApplication::windowIcon().isNull());
    // Both places outlive the test, so they are emptied for the tests that run after it.
    StatusItemImage::setDatedIcon({});
    QGuiApplication::setWindowIcon(QIcon());
}

}  // namespace
}  // namespace orvu
