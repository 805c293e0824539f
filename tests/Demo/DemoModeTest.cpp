/*
 * Checks demo mode from the launch decision to the recovery after a killed run: a frozen wall
 * clock, a fixed cast with avatars, and presentation settings that stand in for the user's own.
 * Most preference tests follow one path: seed a temporary tree, let demo mode back up and
 * overwrite the preferences, end the run, then compare the files with the start state. Some do
 * this in process by calling the stored quit callback, while others start a child program on the
 * same tree and kill it. The tree reaches both sides through the XDG variables, so it has to exist
 * before any preferences file is opened and outlive every child. The counts used below depend on
 * each other: 28 presentation keys, of which the seed sets 2 and leaves 26 unset.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>

#include "OrvuCore/Preferences/AccountAliasStore.h"
#include "OrvuCore/Preferences/RightSidebarLayout.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "Support/ChildProcess.h"
#include "Support/WaitLimits.h"
#include "orvu_Calendar/Demo/DemoAvatars.h"
#include "orvu_Calendar/Demo/DemoClock.h"
#include "orvu_Calendar/Demo/DemoMode.h"

using namespace std::chrono_literals;

namespace orvu {
namespace {

// Backup entries are filed under this id, so the tests and the child program have to agree on it
// for the lookups in the demo suite to succeed.
const QString kApplicationId = QStringLiteral("app.quillet.orvu");

// Points $XDG_CONFIG_HOME and $XDG_DATA_HOME at a fresh temporary tree for
// one test, so every preferences file is a real file of that test alone.
class TemporaryXdgTree {
public:
    // The old values are read in the initializer list, before the body replaces them. The
    // directory is declared first and so already exists when configHome() asks for its path.
    TemporaryXdgTree() : m_oldConfig(qgetenv("XDG_CONFIG_HOME")), m_oldData(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_CONFIG_HOME", configHome().toUtf8());
        qputenv("XDG_DATA_HOME", (m_dir.path() + QStringLiteral("/data")).toUtf8());
    }
    // The variables go back before the members are destroyed, so the environment no longer points
    // at the tree when the directory is deleted. A variable that was unset comes back as an empty
    // one.
    ~TemporaryXdgTree() {
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
        qputenv("XDG_DATA_HOME", m_oldData);
    }
    QString root() const { return m_dir.path(); }
    QString configHome() const { return m_dir.path() + QStringLiteral("/config"); }
    QString orvuConfigDir() const { return configHome() + QStringLiteral("/orvu"); }
    QString standardPath() const { return orvuConfigDir() + QStringLiteral("/standard.json"); }
    // Has to match the file that DemoMode::demoDefaults opens beside the standard one; the first
    // demo run test compares the two paths.
    QString demoSuitePath() const { return orvuConfigDir() + QStringLiteral("/app.quillet.orvu.demo.json"); }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldConfig;
    QByteArray m_oldData;
};

// What a preferences file holds on disk (a suite object of the file that is
// alive in this process reads the file again first).
QVariantMap readFile(const QString& path) {
    const auto suite = UserDefaults::atPath(path);
    suite->reload();
    return suite->snapshot();
}

// Keeps just the keys that demo mode sets and drops the others, such as accounts.order or a backup
// entry stored in the same file. Comparing the result with presentationSettings() therefore works
// whatever else the file holds, and for a freshly seeded file its size is 2.
QVariantMap presentationValuesIn(const QVariantMap& values) {
    QVariantMap found;
    for (const QString& key : DemoMode::presentationSettings().keys())
        if (values.contains(key)) found.insert(key, values.value(key));
    return found;
}

// ---- The launch decision --------------------------------------------------------

TEST(DemoModeDecision, OnlyTheExactFlagValueOrArgumentOrADemoBuildTurnsDemoModeOn) {
    struct Case {
        const char* name;
        QStringList arguments;
        // No value means the variable is missing, which is a different case from a variable that
        // is present but empty.
        std::optional<QString> environmentValue;
        bool buildFlag;
        bool expected;
    };
    // Both switches are matched whole: "1" counts but " 1" and "true" do not, and the argument
    // counts at a later position but not with "=1" or a longer name. The last row shows that the
    // variable can switch demo mode on but cannot switch a demo build off.
    const Case cases[] = {
        {"nothing", {"orvu"}, std::nullopt, false, false},
        {"variable 1", {"orvu"}, QStringLiteral("1"), false, true},
        {"variable true", {"orvu"}, QStringLiteral("true"), false, false},
        {"variable TRUE", {"orvu"}, QStringLiteral("TRUE"), false, false},
        {"variable 0", {"orvu"}, QStringLiteral("0"), false, false},
        {"variable empty", {"orvu"}, QStringLiteral(""), false, false},
        {"variable 1 with space", {"orvu"}, QStringLiteral(" 1"), false, false},
        {"argument", {"orvu", "--orvu-demo"}, std::nullopt, false, true},
        {"argument after others", {"orvu", "--verbose", "--orvu-demo"}, std::nullopt, false, true},
        {"argument with a value", {"orvu", "--orvu-demo=1"}, std::nullopt, false, false},
        {"argument inside another", {"orvu", "--orvu-demo-focus-plan"}, std::nullopt, false, false},
        {"build flag", {"orvu"}, std::nullopt, true, true},
        {"build flag beats variable 0", {"orvu"}, QStringLiteral("0"), true, true},
    };
    for (const Case& c : cases) {
        QProcessEnvironment environment;
        // An unrelated variable is present in each case, so the decision is made on a filled
        // environment even when the demo variable is missing.
        environment.insert(QStringLiteral("HOME"), QStringLiteral("/home/wren"));
        if (c.environmentValue) environment.insert(QStringLiteral("ORVU_DEMO_MODE"), *c.environmentValue);
        EXPECT_EQ(DemoMode::decide(c.arguments, environment, c.buildFlag), c.expected) << c.name;
    }
}

// ---- The demo clock ----------------------------------------------------------------

TEST(DemoModeClock, ReferenceDateIsThursdayFirstOfApril2027At0941Warsaw) {
    // The number counts seconds from the start of 2001 in UTC: 9586 days of 86400 seconds make
    // 828230400, and 7 hours 41 minutes add 27660, which gives 828258060.
    EXPECT_EQ(DemoMode::referenceDate(), Date(828258060));
    EXPECT_EQ(DemoMode::referenceDate().iso8601(), QStringLiteral("2027-04-01T07:41:00Z"));
    // The zone is named so that the result does not depend on the machine's own. Warsaw is on
    // summer time by 1 April, two hours ahead of UTC, so 07:41Z reads as 09:41.
    const GregorianCalendar warsaw(*TimeZone::named(QStringLiteral("Europe/Warsaw")),
                                   QStringLiteral("en_US"));
    const DateComponents fields =
        warsaw.components(CalendarComponent::Weekday | CalendarComponent::Hour | CalendarComponent::Minute,
                          DemoMode::referenceDate());
    // Weekdays count from Sunday as 1, which makes Thursday 5.
    EXPECT_EQ(fields.weekday, 5);  // Thursday
    EXPECT_EQ(fields.hour, 9);
    EXPECT_EQ(fields.minute, 41);
}

// The clock and the flag are taken by value because a coroutine copies such parameters into its
// frame. They stay alive while it is suspended, and the flag changes only after the sleep has
// ended.
QCoro::Task<void> sleepThenMark(std::shared_ptr<Clock> clock, Clock::Duration duration,
                                std::shared_ptr<bool> done) {
    co_await clock->sleep(duration);
    *done = true;
}

TEST(DemoModeClock, WallTimeStaysAtTheReferenceDateWhileSleepsTakeTheirRealMonotonicTime) {
    auto inner = std::make_shared<ManualClock>();
    const std::shared_ptr<Clock> clock = DemoMode::makeClock(inner, true);
    // In demo mode the caller gets a different clock object built around the inner one. The test
    // moves time on the inner clock and reads it through the outer one.
    ASSERT_NE(clock, inner);
    const Clock::Duration start = clock->monotonicNow();
    EXPECT_EQ(clock->now(), DemoMode::referenceDate());

    auto done = std::make_shared<bool>(false);
    auto sleeping = sleepThenMark(clock, 30s, done);
    // One second short of the sleep, so a clock that cut sleeps short would be caught here. The
    // next advance brings the total to exactly 30 s.
    inner->advance(29s);
    EXPECT_FALSE(*done) << "a 30 s sleep ended after 29 s";
    EXPECT_EQ(clock->now(), DemoMode::referenceDate());
    inner->advance(1s);
    // The flag is read straight after advance() with no event loop in between, so the sleeper has
    // to resume inside that call.
    EXPECT_TRUE(*done);
    EXPECT_EQ(clock->monotonicNow() - start, Clock::Duration(30s));
    EXPECT_EQ(clock->now(), DemoMode::referenceDate());

    int ticks = 0;
    clock->startTimer(10s, true, [&ticks] { ++ticks; });
    // A repeating 10 s timer is due at 10 s and 20 s within these 25 s, hence two ticks; the third
    // would come at 30 s.
    inner->advance(25s);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(clock->now(), DemoMode::referenceDate());
}

TEST(DemoModeClock, OutsideDemoModeTheInjectedClockIsUsedAsItIs) {
    auto inner = std::make_shared<ManualClock>();
    const std::shared_ptr<Clock> clock = DemoMode::makeClock(inner, false);
    // The pointers are compared, not the times: no wrapper may be put around the clock here. Wall
    // time then moves on with the inner clock, by 90 s in this test.
    EXPECT_EQ(clock, inner);
    inner->advance(90s);
    EXPECT_EQ(clock->now(), ManualClock::kDefaultStart.addingSeconds(90));
}

// ---- The demo people ---------------------------------------------------------------

TEST(DemoModePeople, ProfileLookupIgnoresCaseAndFindsNothingForUnknownAddresses) {
    const QString work = DemoMode::primaryAccountEmail();
    ASSERT_EQ(work, DemoMode::accountProfiles().front().email);
    struct Case {
        QString email;
        // No asset means that no profile may be found at all; the two expected fields are set or
        // left out together.
        std::optional<QString> expectedAsset;
        std::optional<QString> expectedEmail;
    };
    const QString domain = QString::fromLatin1(DemoMode::kMailDomain);
    // The queries in capitals have to return the address as stored, in lower case, not an echo of
    // the query. The last address has a known local part at another domain, so matching the part
    // before the @ is not enough.
    const Case cases[] = {
        {work.toUpper(), QStringLiteral("demo-wren"), work},
        {QStringLiteral("Ines@") + domain.toUpper(), QStringLiteral("demo-ines"),
         QStringLiteral("ines@") + domain},
        {QStringLiteral("wren.family@") + domain, QStringLiteral("demo-wren"),
         QStringLiteral("wren.family@") + domain},
        {QStringLiteral("nobody@") + domain, std::nullopt, std::nullopt},
        {QStringLiteral("wren@example.com"), std::nullopt, std::nullopt},
        {QString(), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto found = DemoMode::profile(c.email);
        EXPECT_EQ(found.has_value(), c.expectedAsset.has_value()) << c.email.toStdString();
        // A mismatch has already been reported by the line above; leaving here keeps the next two
        // lines from reading an optional that holds nothing.
        if (!found || !c.expectedAsset) continue;
        EXPECT_EQ(found->avatarAssetName, *c.expectedAsset) << c.email.toStdString();
        EXPECT_EQ(found->email, *c.expectedEmail) << c.email.toStdString();
    }
}

TEST(DemoModePeople, AccountsColleaguesAndContactsAreTheFixedCastAtAReservedDomain) {
    const QString at = QStringLiteral("@") + QString::fromLatin1(DemoMode::kMailDomain);
    // The .example ending is reserved by RFC 2606 for documentation, so no demo address can belong
    // to a real mailbox.
    ASSERT_TRUE(QString::fromLatin1(DemoMode::kMailDomain).endsWith(QStringLiteral(".example")));

    // Profiles are flattened to pairs in a vector, so the order counts as well as the content. The
    // first account is also the primary one, as the lookup test requires.
    std::vector<std::pair<QString, QString>> accounts;
    for (const auto& profile : DemoMode::accountProfiles())
        accounts.emplace_back(profile.email, profile.displayName);
    const std::vector<std::pair<QString, QString>> expectedAccounts = {
        {"wren" + at, "Work"}, {"wren.personal" + at, "Personal"}, {"wren.family" + at, "Family"}};
    EXPECT_EQ(accounts, expectedAccounts);

    std::vector<std::tuple<QString, QString, QString, QString>> people;
    // Only the path of the source URL is compared here; scheme and host are checked for all
    // profiles further down.
    for (const auto& profile : DemoMode::peopleProfiles())
        people.emplace_back(profile.email, profile.displayName, profile.avatarAssetName,
                            QUrl(profile.avatarSourceURL).path());
    const std::vector<std::tuple<QString, QString, QString, QString>> expectedPeople = {
        {"tobias" + at, "Tobias Grell", "demo-tobias", "/api/portraits/men/32.jpg"},
        {"ines" + at, "Ines Varga", "demo-ines", "/api/portraits/women/68.jpg"},
        {"caspar" + at, "Caspar Lindell", "demo-caspar", "/api/portraits/men/46.jpg"},
        {"bastian" + at, "Bastian Kerr", "demo-bastian", "/api/portraits/men/11.jpg"},
    };
    EXPECT_EQ(people, expectedPeople);

    for (const auto& profile : DemoMode::accountProfiles()) {
        EXPECT_EQ(profile.avatarAssetName, QStringLiteral("demo-wren"));
        EXPECT_EQ(QUrl(profile.avatarSourceURL).path(), QStringLiteral("/api/portraits/women/44.jpg"));
    }
    for (const auto& profile : DemoMode::allProfiles()) {
        // Stored addresses have to be lower case already, which is what the lookup test expects
        // back from a query in capitals.
        EXPECT_EQ(profile.email, profile.email.toLower());
        const QUrl source(profile.avatarSourceURL);
        EXPECT_EQ(source.scheme(), QStringLiteral("https"));
        EXPECT_TRUE(source.host().endsWith(QStringLiteral(".example"))) << source.host().toStdString();
    }

    // The first four contacts repeat the people profiles in the same order. The last two are
    // contacts only and have no profile in the list above.
    const std::vector<DemoMode::Contact> expectedContacts = {
        {"Tobias Grell", "tobias" + at},     {"Ines Varga", "ines" + at},
        {"Caspar Lindell", "caspar" + at},   {"Bastian Kerr", "bastian" + at},
        {"Greta Solberg", "g_solberg" + at}, {"Piet Lomax", "piet" + at},
    };
    EXPECT_EQ(DemoMode::contacts(), expectedContacts);
}

// ---- Avatars ----------------------------------------------------------------------
TEST(DemoAvatars, EveryDemoProfileAvatarLoadsFromTheBundledResources) {
    for (const DemoMode::AccountProfile& profile : DemoMode::allProfiles()) {
        const QImage image = DemoAvatars::image(profile.avatarAssetName);
        // Stops the test at a missing image, because the pixel checks below need a real one.
        ASSERT_FALSE(image.isNull()) << profile.avatarAssetName.toStdString();
        EXPECT_EQ(image.size(), QSize(256, 256)) << profile.avatarAssetName.toStdString();
        // Drawn, not blank: the disc's colour at the centre's left, transparency in a corner.
        EXPECT_EQ(image.pixelColor(24, 128).alpha(), 255) << profile.avatarAssetName.toStdString();
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << profile.avatarAssetName.toStdString();
    }
}

TEST(DemoAvatars, NamesOutsideTheSetGiveNoImage) {
    // The name has to be the exact asset name: a path step in front or a file ending behind gives
    // a null image, just as an unknown name does.
    for (const char* name : {"", "demo-nobody", "../demo-wren", "demo-wren.png"})
        EXPECT_TRUE(DemoAvatars::image(QString::fromLatin1(name)).isNull()) << name;
}

// ---- Presentation settings ---------------------------------------------------------

TEST(DemoModePresentation, SettingsHoldTheDemoValuesWithTheirTypes) {
    const QVariantMap& settings = DemoMode::presentationSettings();
    struct Case {
        const char* key;
        QVariant expected;
    };
    // Whole numbers are written as qint64 on purpose, since the type is compared too and a plain
    // int would not match.
    const Case cases[] = {
        {"appearanceMode", QStringLiteral("Light")},
        {"appLanguage", QString()},
        {"calendarViewMode", QStringLiteral("Week")},
        {"weekStartDay", qint64(2)},
        {"weekViewDays", qint64(7)},
        {"calendarHourHeight", qint64(60)},
        {"showWeekNumbers", true},
        {"menuBarShowDate", false},
        {"menuBarShowEventTitle", false},
        {"tasksShowUndated", false},
        {"tasksCompletedVisibility", QStringLiteral("hidden")},
        {"sidebarCollapsedSections", QString()},
        {"mainWindowShowsRightSidebar", true},
    };
    for (const Case& c : cases) {
        const QVariant value = settings.value(QString::fromLatin1(c.key));
        // The type needs its own check because QVariant treats numbers of different types as
        // equal: an int 2 equals a qint64 2.
        EXPECT_EQ(value.metaType(), c.expected.metaType()) << c.key;
        EXPECT_EQ(value, c.expected) << c.key;
    }
    // Other tests rely on this total. Adding or removing a setting also changes the 26 absent keys
    // of the demo run test and the 28 of the test without an application id.
    EXPECT_EQ(settings.size(), 28);
    for (auto it = settings.constBegin(); it != settings.constEnd(); ++it) {
        // Holds every setting to the three types used in the table above, including those that the
        // table does not list.
        const int type = it.value().metaType().id();
        EXPECT_TRUE(type == QMetaType::QString || type == QMetaType::LongLong || type == QMetaType::Bool)
            << it.key().toStdString();
    }

    // The layout is stored as one string, so it is parsed back with the same type the app uses.
    // This catches a stored text that no longer parses as well as a wrong widget order.
    const auto layout =
        RightSidebarLayout::fromRawValue(settings.value(QStringLiteral("rightSidebar.layout.v1")).toString());
    ASSERT_TRUE(layout.has_value());
    const std::vector<RightSidebarWidget> order = {RightSidebarWidget::agenda, RightSidebarWidget::tasks,
                                                   RightSidebarWidget::pomodoro};
    EXPECT_EQ(layout->visibleWidgets(), order);
    for (const auto& entry : layout->entries()) EXPECT_DOUBLE_EQ(entry.heightWeight(), 1.0);
}

TEST(DemoModePresentation, BackupKeyIsThePrefixAndTheApplicationId) {
    // Without an id only the prefix is left, trailing dot included; the test that applies the
    // settings without an id looks its entry up under exactly that key.
    EXPECT_EQ(DemoMode::backupKey(kApplicationId), QStringLiteral("presentationBackup.app.quillet.orvu"));
    EXPECT_EQ(DemoMode::backupKey(std::nullopt), QStringLiteral("presentationBackup."));
}

// The user's own state before a demo run: one presentation key set to a
// value of their own, the rest unset, plus a key demo mode never touches.
void seedUserPreferences(UserDefaults& standard) {
    standard.set(QStringLiteral("calendarViewMode"), QStringLiteral("Month"));
    // This is a presentation key as well, and its 1 differs from the demo's 2. Both seeded
    // presentation values differ from the demo's, so one that was not put back shows up.
    standard.set(QStringLiteral("weekStartDay"), qint64(1));
    standard.set(QStringLiteral("accounts.order"), QStringList{QStringLiteral("me@home.example")});
}

// Checks both halves of a restore: keys the user had are back with their values, and keys the user
// never set are gone again rather than left at a default. The size of 2 catches any of the other
// 26 demo values left behind.
void expectUserPreferencesBack(const QVariantMap& values) {
    EXPECT_EQ(values.value(QStringLiteral("calendarViewMode")), QVariant(QStringLiteral("Month")));
    EXPECT_EQ(values.value(QStringLiteral("weekStartDay")), QVariant(qint64(1)));
    EXPECT_FALSE(values.contains(QStringLiteral("showWeekNumbers")));
    EXPECT_EQ(presentationValuesIn(values).size(), 2) << "demo values left behind";
    EXPECT_EQ(values.value(QStringLiteral("accounts.order")).toList().size(), 1);
}

TEST(DemoModePresentation, DemoRunStoresTheDemoValuesAndANormalQuitPutsTheUsersBack) {
    TemporaryXdgTree xdg;
    std::function<void()> restoreOnQuit;
    {
        // The block lets go of the test's own pointers before the callback runs, so the callback
        // has to hold on to whatever it needs to restore the preferences.
        const auto standard = UserDefaults::atPath(xdg.standardPath());
        seedUserPreferences(*standard);
        const auto backup = DemoMode::demoDefaults(standard);
        ASSERT_EQ(backup->filePath(), xdg.demoSuitePath());
        // The last argument is called with the restore function. The test keeps that function
        // instead of tying it to a real quit, so it can look at the files in between and choose
        // when the quit happens.
        DemoMode::configureAtLaunch(true, standard, backup, kApplicationId,
                                    [&](std::function<void()> onQuit) { restoreOnQuit = std::move(onQuit); });
        ASSERT_TRUE(restoreOnQuit);
    }
    // On disk while the demo runs: the 28 demo values, and the user's in the backup.
    EXPECT_EQ(presentationValuesIn(readFile(xdg.standardPath())), DemoMode::presentationSettings());
    const QVariantMap backupEntry =
        readFile(xdg.demoSuitePath()).value(DemoMode::backupKey(kApplicationId)).toMap();
    // The backup covers more than the presentation keys, as accounts.order is in it too. The
    // string list is compared as a QVariantList because that is the form in which it comes back
    // from the file.
    EXPECT_EQ(
        backupEntry.value(QStringLiteral("present")).toMap(),
        (QVariantMap{{QStringLiteral("calendarViewMode"), QStringLiteral("Month")},
                     {QStringLiteral("weekStartDay"), qint64(1)},
                     {QStringLiteral("accounts.order"), QVariantList{QStringLiteral("me@home.example")}}}));
    // Presentation keys the user had not set are recorded by name, so that a restore knows to
    // remove them: 28 keys less the 2 seeded ones leaves 26.
    EXPECT_EQ(backupEntry.value(QStringLiteral("absent")).toList().size(), 26);

    restoreOnQuit();
    expectUserPreferencesBack(readFile(xdg.standardPath()));
    EXPECT_FALSE(readFile(xdg.demoSuitePath()).contains(DemoMode::backupKey(kApplicationId)));
}

// Whatever the demo run writes into the user's preferences goes back when it
// quits, not only the presentation keys: an alias typed in the demo's
// accounts settings, a changed order, a new key, a removed one.
TEST(DemoModePresentation, EveryPreferenceTheDemoRunWritesGoesBackWhenItQuits) {
    TemporaryXdgTree xdg;
    const auto standard = UserDefaults::atPath(xdg.standardPath());
    seedUserPreferences(*standard);
    standard->set(QStringLiteral("accountDisplayNames"), QByteArray(R"({"me@home.example":"Home"})"));
    // Taken before demo mode starts, so it holds exactly the state that has to come back.
    const QVariantMap before = standard->snapshot();
    std::function<void()> restoreOnQuit;
    DemoMode::configureAtLaunch(true, standard, DemoMode::demoDefaults(standard), kApplicationId,
                                [&](std::function<void()> onQuit) { restoreOnQuit = std::move(onQuit); });
    AccountAliasStore::setAliases({QStringLiteral("wren@old.example")},
                                  QStringLiteral("wren@orvu-demo.example"), *standard);
    // Together these writes cover a changed value, a removed key and a new one. Putting back only
    // the keys that still exist would miss the removed one, and putting back only old values would
    // leave the new one.
    standard->set(QStringLiteral("accounts.order"), QStringList{QStringLiteral("wren@orvu-demo.example")});
    standard->remove(QStringLiteral("accountDisplayNames"));
    standard->set(QStringLiteral("pomodoro.session"), QStringLiteral("{}"));
    ASSERT_TRUE(restoreOnQuit);
    restoreOnQuit();
    // The whole map is compared, so an extra key fails the test just as a missing or changed one
    // does.
    EXPECT_EQ(readFile(xdg.standardPath()), before);
}

// The widgets' files: the demo's own while it runs; the user's back, and the
// demo's gone, when it quits, or at the next launch after a run that was killed.
TEST(DemoModeSharedFiles, TheWidgetsFilesAreTheDemosOnlyWhileItRuns) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "quit");
        TemporaryXdgTree xdg;
        // The backup folder lies outside the shared folder, so the listing below does not pick it
        // up.
        const DemoMode::SharedFiles files{xdg.root() + QStringLiteral("/data/orvu/shared"),
                                          xdg.root() + QStringLiteral("/data/orvu/demo-backup/shared")};
        // The folder is created on each write, so the helper does not depend on whether demo mode
        // left it in place. A failed ASSERT here leaves only the lambda, not the test.
        const auto write = [&](const QString& name, const QByteArray& bytes) {
            QDir().mkpath(files.folder);
            QFile file(QDir(files.folder).filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        // Reads the folder into a map from name to content, hidden files included, so a stray file
        // fails the comparison as much as a changed one.
        const auto folder = [&] {
            QMap<QString, QByteArray> held;
            const QDir dir(files.folder);
            for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
                QFile file(dir.filePath(name));
                if (file.open(QIODevice::ReadOnly)) held.insert(name, file.readAll());
            }
            return held;
        };
        write(QStringLiteral("widget-events.json"), "user's events");
        write(QStringLiteral("group.json"), "user's group");
        const QMap<QString, QByteArray> before = folder();
        const auto standard = UserDefaults::atPath(xdg.standardPath());
        std::function<void()> restoreOnQuit;
        DemoMode::configureAtLaunch(
            true, standard, DemoMode::demoDefaults(standard), kApplicationId,
            [&](std::function<void()> onQuit) { restoreOnQuit = std::move(onQuit); }, files);
        // One file is overwritten, one is added and one is deleted, so a restore has to undo all
        // three kinds of change.
        write(QStringLiteral("widget-events.json"), "demo events");
        write(QStringLiteral("widget-focus.json"), "demo focus");
        QFile::remove(QDir(files.folder).filePath(QStringLiteral("group.json")));
        // Makes sure the demo really changed something; otherwise the comparison after the restore
        // would prove nothing.
        EXPECT_NE(folder(), before);
        // A kill is played here by not calling the stored callback. The next launch, with demo
        // mode off and an empty quit hook, then has to find the backup and restore from it by
        // itself.
        if (killed)
            DemoMode::configureAtLaunch(false, standard, DemoMode::demoDefaults(standard), kApplicationId, {},
                                        files);
        else
            restoreOnQuit();
        EXPECT_EQ(folder(), before);
        EXPECT_FALSE(QDir(files.backupFolder).exists());
    }
}

TEST(DemoModePresentation, ANormalLaunchWithoutBackupChangesNothing) {
    TemporaryXdgTree xdg;
    const auto standard = UserDefaults::atPath(xdg.standardPath());
    seedUserPreferences(*standard);
    const QVariantMap before = standard->snapshot();
    bool hookCalled = false;
    // With no demo run and no backup there is nothing to undo at quit, so the hook must not be
    // called at all.
    DemoMode::configureAtLaunch(false, standard, DemoMode::demoDefaults(standard), kApplicationId,
                                [&](std::function<void()>) { hookCalled = true; });
    EXPECT_EQ(standard->snapshot(), before);
    EXPECT_FALSE(hookCalled);
}

TEST(DemoModePresentation, WithoutAnApplicationIdEveryKeyIsAbsentAndRestoreRemovesThemAll) {
    TemporaryXdgTree xdg;
    const auto standard = UserDefaults::atPath(xdg.standardPath());
    seedUserPreferences(*standard);
    const auto backup = DemoMode::demoDefaults(standard);
    // Without an id the user's current values are not recorded: present stays empty and all 28
    // keys count as absent, including the two that the seed has set.
    DemoMode::applyPresentationSettings(DemoMode::presentationSettings(), standard, std::nullopt, backup);
    const QVariantMap entry =
        backup->dictionary(QStringLiteral("presentationBackup.")).value_or(QVariantMap());
    EXPECT_TRUE(entry.value(QStringLiteral("present")).toMap().isEmpty());
    EXPECT_EQ(entry.value(QStringLiteral("absent")).toList().size(), 28);

    DemoMode::restorePresentationSettings(standard, std::nullopt, backup);
    // The restore follows that record and removes every presentation key, so the user's Month and
    // 1 are gone too. accounts.order is not a presentation key and stays.
    EXPECT_TRUE(presentationValuesIn(standard->snapshot()).isEmpty());
    EXPECT_TRUE(standard->contains(QStringLiteral("accounts.order")));
    EXPECT_FALSE(backup->contains(QStringLiteral("presentationBackup.")));
}

TEST(DemoModePresentation, ABackupAlreadyInPlaceIsNeverOverwrittenByDemoValues) {
    TemporaryXdgTree xdg;
    const auto standard = UserDefaults::atPath(xdg.standardPath());
    seedUserPreferences(*standard);
    const auto backup = DemoMode::demoDefaults(standard);
    DemoMode::applyPresentationSettings(DemoMode::presentationSettings(), standard, kApplicationId, backup);
    const QVariant first = backup->object(DemoMode::backupKey(kApplicationId));
    // At this point the preferences already hold demo values. A second backup taken now would
    // record them as the user's own, and the restore below would bring back Week instead of Month.
    DemoMode::applyPresentationSettings(DemoMode::presentationSettings(), standard, kApplicationId, backup);
    EXPECT_EQ(backup->object(DemoMode::backupKey(kApplicationId)), first);
    DemoMode::restorePresentationSettings(standard, kApplicationId, backup);
    expectUserPreferencesBack(standard->snapshot());
}

TEST(DemoModePresentation, AnUnwritableDemoSuiteKeepsTheBackupInTheStandardPreferences) {
    struct Case {
        const char* name;
        // Called once the config folder exists and the user's preferences are seeded, but before
        // demoDefaults looks at the suite file.
        std::function<void(const TemporaryXdgTree&)> breakSuite;
        bool needsPermissions;  // root writes through permission bits
    };
    const Case cases[] = {
        {"a folder in the suite file's place",
         [](const TemporaryXdgTree& xdg) { ASSERT_TRUE(QDir().mkpath(xdg.demoSuitePath())); }, false},
        {"a read-only suite file",
         [](const TemporaryXdgTree& xdg) {
             QFile file(xdg.demoSuitePath());
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("{\"values\":{},\"version\":1}");
             file.close();
             ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner));
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Skips only this case, so the folder case is still tested when the suite runs as root.
        if (c.needsPermissions && geteuid() == 0) continue;
        TemporaryXdgTree xdg;
        const auto standard = UserDefaults::atPath(xdg.standardPath());
        seedUserPreferences(*standard);
        // Opening a QFile for writing does not create missing folders, so the read-only case needs
        // this one to exist first.
        ASSERT_TRUE(QDir().mkpath(xdg.orvuConfigDir()));
        c.breakSuite(xdg);

        const auto backup = DemoMode::demoDefaults(standard);
        // The very same object is expected, not a second one on the same file: backup and user
        // values then share one store.
        EXPECT_EQ(backup, standard);
        std::function<void()> restoreOnQuit;
        DemoMode::configureAtLaunch(true, standard, backup, kApplicationId,
                                    [&](std::function<void()> onQuit) { restoreOnQuit = std::move(onQuit); });
        EXPECT_EQ(presentationValuesIn(readFile(xdg.standardPath())), DemoMode::presentationSettings());
        // The backup now lies beside the demo values in one file, so the restore also has to take
        // its own entry out of the user's preferences, as the last check confirms.
        EXPECT_TRUE(readFile(xdg.standardPath()).contains(DemoMode::backupKey(kApplicationId)));
        ASSERT_TRUE(restoreOnQuit);
        restoreOnQuit();
        const QVariantMap after = readFile(xdg.standardPath());
        expectUserPreferencesBack(after);
        EXPECT_FALSE(after.contains(DemoMode::backupKey(kApplicationId)));
    }
}

TEST(DemoModePresentation, RemovingTheLegacyFlagLeavesEverythingElse) {
    TemporaryXdgTree xdg;
    const auto standard = UserDefaults::atPath(xdg.standardPath());
    standard->set(QStringLiteral("demoMode"), true);
    standard->set(QStringLiteral("calendarViewMode"), QStringLiteral("Day"));
    DemoMode::removeLegacyFlag(standard);
    // The whole file is compared, so it may hold nothing but the key that was kept. The second
    // call shows that the removal can be repeated when the flag is already gone.
    EXPECT_EQ(readFile(xdg.standardPath()),
              (QVariantMap{{QStringLiteral("calendarViewMode"), QStringLiteral("Day")}}));
    DemoMode::removeLegacyFlag(standard);  // nothing left to remove
    EXPECT_FALSE(standard->contains(QStringLiteral("demoMode")));
}

// ---- Real launches that are killed -------------------------------------------------

// One launch of the demo child program on the test's XDG tree.
class ChildLaunch {
public:
    ChildLaunch(const TemporaryXdgTree& xdg, bool demo, std::optional<QString> demoVariable = std::nullopt,
                QStringList extraArguments = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The child inherits the environment of the test run, where this variable might be set.
        // Removing it first means that only the demoVariable argument decides.
        environment.remove(QStringLiteral("ORVU_DEMO_MODE"));
        if (demoVariable) environment.insert(QStringLiteral("ORVU_DEMO_MODE"), *demoVariable);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), xdg.configHome());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), xdg.root() + QStringLiteral("/data"));
        m_process.setProcessEnvironment(environment);
        // Error output goes to the test's own, which leaves standard output to the lines that
        // readyLine() reads.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (demo) extraArguments.prepend(QStringLiteral("--orvu-demo"));
        test::endWithThisProgram(m_process);
        m_process.start(QStringLiteral(ORVU_DEMO_CHILD_PATH), extraArguments);
    }
    // Ends a child that is still running, for example when a failed ASSERT left the test early.
    // The tests declare the tree before the launch, so the child is gone before its folder is
    // deleted.
    ~ChildLaunch() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(test::scaledMs(10000));
        }
    }

    // The child's "ready ..." line, printed once its start-up configured demo mode.
    QString readyLine() {
        // The loop is needed because output may arrive in pieces, and waitForReadyRead can return
        // with only part of a line. The time limit counts for each wait, not for the whole line.
        // On a failure the returned text matches no expected line, so the caller's check fails and
        // shows the reason.
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(test::scaledMs(30000)))
                return QStringLiteral("<no line: ") + m_process.errorString() + ">";
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }
    void killHard() {
        // This signal cannot be caught, so the child has no chance to run its restore. The wait
        // that follows matters too: only after it are the files on disk final.
        m_process.kill();  // SIGKILL
        ASSERT_TRUE(m_process.waitForFinished(test::scaledMs(30000)));
        EXPECT_EQ(m_process.exitStatus(), QProcess::CrashExit);
    }
    // Waits for a child that ends on its own; true when it was killed.
    bool endedBySignal() {
        EXPECT_TRUE(m_process.waitForFinished(test::scaledMs(30000)));
        return m_process.exitStatus() == QProcess::CrashExit;
    }
    void quitNormally() {
        // The child takes its order to quit from standard input. Waiting for its end before
        // returning lets callers read the files after the restore has been written.
        m_process.write("quit\n");
        ASSERT_TRUE(m_process.waitForFinished(test::scaledMs(30000)));
        EXPECT_EQ(m_process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_process.exitCode(), 0);
    }

private:
    QProcess m_process;
};

const QString kDemoReady = QStringLiteral("ready demo=1 calendarViewMode=Week showWeekNumbers=true");
// The Month comes from seedUserPreferences, and the dash stands for a key that is not set, since
// the seed leaves showWeekNumbers out.
const QString kUserReady = QStringLiteral("ready demo=0 calendarViewMode=Month showWeekNumbers=-");

// Seeds the user's preferences on disk, runs a demo launch and kills it once
// the demo values are in place; returns the backup entry it left.
QVariant killADemoRun(const TemporaryXdgTree& xdg) {
    seedUserPreferences(*UserDefaults::atPath(xdg.standardPath()));
    ChildLaunch demo(xdg, true);
    // Waiting for this line makes sure the demo values are in place before the kill; an earlier
    // kill would test a half-finished start instead.
    EXPECT_EQ(demo.readyLine(), kDemoReady);
    demo.killHard();
    EXPECT_EQ(presentationValuesIn(readFile(xdg.standardPath())), DemoMode::presentationSettings());
    const QVariant backupEntry = readFile(xdg.demoSuitePath()).value(DemoMode::backupKey(kApplicationId));
    // Month in the backup shows that it was taken from the user's values and not from the demo's
    // Week. These are EXPECT checks because ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_EQ(backupEntry.toMap()
                  .value(QStringLiteral("present"))
                  .toMap()
                  .value(QStringLiteral("calendarViewMode")),
              QVariant(QStringLiteral("Month")));
    return backupEntry;
}

TEST(DemoModeKilledRun, TheNextNormalLaunchRestoresBeforeAnythingReadsAndDropsTheBackup) {
    TemporaryXdgTree xdg;
    killADemoRun(xdg);

    ChildLaunch normal(xdg, false);
    // The child reports its values once its start-up is done, so the user's Month here means that
    // the restore has already happened by then, not only at quit.
    EXPECT_EQ(normal.readyLine(), kUserReady);
    normal.quitNormally();
    expectUserPreferencesBack(readFile(xdg.standardPath()));
    EXPECT_FALSE(readFile(xdg.demoSuitePath()).contains(DemoMode::backupKey(kApplicationId)));
}

TEST(DemoModeKilledRun, ADemoLaunchAfterwardsKeepsTheFirstBackupAndRestoresItWhenItQuits) {
    TemporaryXdgTree xdg;
    const QVariant firstBackup = killADemoRun(xdg);
    // An invalid entry would equal a second missing one, so the comparison below means something
    // only when the first backup is really there.
    ASSERT_TRUE(firstBackup.isValid());

    ChildLaunch demoAgain(xdg, true);
    EXPECT_EQ(demoAgain.readyLine(), kDemoReady);
    // The second launch finds demo values in the preferences left by the kill. Keeping the first
    // entry unchanged is what lets its quit bring back the user's values.
    EXPECT_EQ(readFile(xdg.demoSuitePath()).value(DemoMode::backupKey(kApplicationId)), firstBackup);
    demoAgain.quitNormally();
    expectUserPreferencesBack(readFile(xdg.standardPath()));
    EXPECT_FALSE(readFile(xdg.demoSuitePath()).contains(DemoMode::backupKey(kApplicationId)));
}

TEST(DemoModeKilledRun, ARunKilledAtItsFirstDemoWriteAlreadyHasTheBackupOnDisk) {
    TemporaryXdgTree xdg;
    seedUserPreferences(*UserDefaults::atPath(xdg.standardPath()));
    {
        ChildLaunch demo(xdg, true, std::nullopt, {QStringLiteral("--die-at-first-write")});
        // Waits for the child to end by itself; no ready line is read, because the child dies
        // before its start-up is complete.
        ASSERT_TRUE(demo.endedBySignal());
    }
    const QVariantMap written = readFile(xdg.standardPath());
    // The user's two presentation values and the one demo value it died at.
    EXPECT_EQ(presentationValuesIn(written).size(), 3);
    // Proves the order of writing: the backup reaches the disk before the first demo value. The
    // other way round, a kill between the two would lose the user's value with no record of it.
    EXPECT_TRUE(readFile(xdg.demoSuitePath()).contains(DemoMode::backupKey(kApplicationId)));

    ChildLaunch normal(xdg, false);
    EXPECT_EQ(normal.readyLine(), kUserReady);
    normal.quitNormally();
    expectUserPreferencesBack(readFile(xdg.standardPath()));
}

TEST(DemoModeLaunch, TheProcessWideDecisionReadsTheLaunchArgumentsAndEnvironment) {
    struct Case {
        bool argument;
        std::optional<QString> variable;
        // Only the start of the line is compared, because no preferences are seeded here and the
        // values after it are not the subject.
        const char* expectedStart;
    };
    const Case cases[] = {
        {true, std::nullopt, "ready demo=1"},
        {false, QStringLiteral("1"), "ready demo=1"},
        {false, QStringLiteral("true"), "ready demo=0"},
        {false, std::nullopt, "ready demo=0"},
    };
    for (const Case& c : cases) {
        // Each case gets its own tree, so preferences or a backup from one launch cannot influence
        // the next.
        TemporaryXdgTree xdg;
        ChildLaunch launch(xdg, c.argument, c.variable);
        const QString line = launch.readyLine();
        EXPECT_TRUE(line.startsWith(QString::fromLatin1(c.expectedStart))) << line.toStdString();
        launch.quitNormally();
    }
}

}  // namespace
}  // namespace orvu
