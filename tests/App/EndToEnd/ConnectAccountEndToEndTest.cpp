// A fresh profile connects Google Calendar from the left sidebar, end to end:
// the real main-window scene, store bootstrap, start-up and sync manager over
// a store file in a temporary folder; the real AuthenticationService with its
// real loopback listener; the fake Google and fake OAuth servers on
// 127.0.0.1; a scripted browser in place of the desktop's, which follows the
// authorisation URL to the fake and delivers its redirect to the listener.
// Tokens go to the real keyring (gnome-keyring in scripts/test's D-Bus
// session; an in-memory keychain where no Secret Service runs, unless
// ORVU_REQUIRE_SECRET_SERVICE asks for the real one). The restart drops every
// object of the first run and builds them again over the same files and keyring.
//
// The committed screenshots come from
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests
//   --gtest_filter='ConnectAccountEndToEnd.*'
// (without the variable they go to a temporary folder).
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUuid>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtNetwork/QTcpServer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include "Accounts/GoogleAuthHarness.h"
#include "App/AppComposition.h"
#include "App/FakeGoogleLaunch.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Security/Keychain.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuGoogleAPI/KeychainManager.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/SyncManager.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/Coro.h"
#include "Support/FakeGoogle/FakeGoogleCalendar.h"
#include "Support/SecretService.h"
#include "orvu_Calendar/Accounts/AuthTokenProvider.h"
#include "orvu_Calendar/App/AppDelegate.h"
#include "orvu_Calendar/App/MainWindowScene.h"
#include "orvu_Calendar/App/RunApplication.h"
#include "orvu_Calendar/MainWindow/CalendarContentHost.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/Runtime/AppBootstrap.h"
#include "orvu_Calendar/Runtime/CommandLine.h"
#include "orvu_Calendar/Runtime/ServiceStartup.h"
#include "orvu_Calendar/Sidebars/AccountConnectFlow.h"
#include "orvu_Calendar/Sidebars/CalendarSidebarArea.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarListSidebar.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineModel.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineView.h"
#include "orvu_Calendar/Sidebars/SidebarConnectAccountState.h"
#include "orvu_Calendar/Sidebars/SignInWaitingDialog.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"

namespace orvu {
namespace {

using test::ScriptedBrowser;

// Wednesday 10 March 2027, 08:00 UTC (09:00 in Warsaw).
const Date kMorning = Date::fromUnixSeconds(1804665600);

bool useRealKeyring() {
    if (test::secretServiceReachable()) return true;
    if (qEnvironmentVariableIsSet("ORVU_REQUIRE_SECRET_SERVICE"))
        ADD_FAILURE() << "ORVU_REQUIRE_SECRET_SERVICE is set but no Secret Service is on the session bus";
    return false;
}

// What outlives a run: the fakes, the store and defaults files, the keyring.
struct Profile {
    QTemporaryDir folder;
    test::GoogleAuthHarness auth;
    test::FakeGoogleCalendar calendars{auth.google};
    QString storePath = folder.filePath("orvu/default.store");
    std::shared_ptr<UserDefaults> defaults = UserDefaults::atPath(folder.filePath("orvu/standard.json"));
    std::shared_ptr<Keychain> keychain;
    test::FakeGoogleOAuth::User user;

    Profile() {
        const QString unique = QUuid::createUuid().toString(QUuid::Id128).left(10);
        user = {"1090000" + unique.toStdString(), "connect-" + unique.toStdString() + "@example.com",
                "Connie Connect", "", ""};
        auth.oauth.setUser(user);
        auth.clock->setNow(kMorning);
        keychain = useRealKeyring() ? makeSystemKeychain() : std::shared_ptr<Keychain>(auth.keychain);
        // Every Google client of the run reads its hosts from the standard suite.
        UserDefaults::setStandardForTesting(defaults);
        auth.google.pointHostsAt(*defaults);
        // The account's calendar on Google, with this week's events.
        const std::string email = user.email;
        calendars.addCalendar(email, {{"summary", "Connie"}, {"primary", true}, {"accessRole", "owner"}});
        addEvent(email, "standup", "Team standup", kMorning.addingSeconds(3600));
        addEvent(email, "review", "Design review", kMorning.addingSeconds(6 * 3600));
        addEvent(email, "lunch", "Lunch with Ada", kMorning.addingSeconds(86400 + 3 * 3600));
    }

    ~Profile() { UserDefaults::setStandardForTesting(nullptr); }

    void addEvent(const std::string& calendar, const std::string& id, const std::string& title, Date start) {
        test::putHourEvent(calendars, calendar, id, title, start);
    }

    QString email() const { return QString::fromStdString(user.email); }

    AuthenticationService::Environment authEnvironment() {
        AuthenticationService::Environment environment = auth.environment();
        environment.defaults = defaults;
        environment.keychain = keychain;
        WebAuthenticator* web = &auth.authenticator;
        environment.cancelWebAuthentication = [web] { web->cancel(); };
        return environment;
    }

    // Removes what the run left in a real keyring.
    void forgetKeyringItems() {
        if (keychain == std::shared_ptr<Keychain>(auth.keychain)) return;
        try {
            test::run(KeychainManager(keychain).deleteToken(email()));
            test::run(OAuthSessionStore(keychain).remove(OAuthSessionStore::currentItemName(email())));
        } catch (const std::exception&) {
        }
    }
};

// One launch of the application over the profile.
struct AppRun : test::AppComposition {
    Profile& profile;
    std::shared_ptr<AuthenticationService> authentication;

    explicit AppRun(Profile& profile,
                    const std::function<void(AuthenticationService::Environment&)>& adjust = {})
        : profile(profile) {
        AuthenticationService::Environment environment = profile.authEnvironment();
        if (adjust) adjust(environment);
        authentication = AuthenticationService::create(std::move(environment));
        test::run(authentication->restoreAccountsFromKeychain());

        test::composeOverFakeGoogle(*this, profile.auth, profile.defaults, profile.storePath, authentication);
        EXPECT_EQ(bootstrap->state(), AppBootstrap::State::ready);
        window().resize(1440, 864);
        QApplication::setActiveWindow(&window());
        // Task B (the sidebar seed, and with an account the sync loop) after its settling delay.
        profile.auth.clock->advance(ServiceStartup::kSettleDelay);
        QApplication::processEvents();
    }
    ~AppRun() { release(); }

    CalendarSidebarArea* sidebar() const { return window().calendarSidebarArea(); }

    std::vector<QString> weekTitles() const { return test::shownEventTitles(window()); }
};

QString screenshotFolder(const QTemporaryDir& temporary) {
    const QByteArray target = qgetenv("ORVU_SCREENSHOT_DIR");
    const QString folder = target.isEmpty() ? temporary.path() : QString::fromLocal8Bit(target);
    QDir().mkpath(folder);
    return folder;
}

// The window with the waiting dialog over it, centred in its upper half as
// the desktop places a window-modal dialog.
QImage grab(QWidget& window, QWidget* dialog = nullptr) {
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    window.render(&image);
    if (dialog) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), QColor(0, 0, 0, 40));
        const QPoint at((window.width() - dialog->width()) / 2, window.height() / 4 - dialog->height() / 2);
        dialog->render(&painter, at);
    }
    return image;
}

QByteArray fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A port on 127.0.0.1 that nothing listens on.
quint16 deadPort() {
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// The texts a user can read in `widget` and what it holds.
QStringList shownTexts(QWidget& widget) {
    QStringList texts{widget.windowTitle()};
    for (QLabel* label : widget.findChildren<QLabel*>())
        if (label->isVisibleTo(&widget) && !label->text().isEmpty()) texts.append(label->text());
    for (QAbstractButton* button : widget.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&widget) && !button->text().isEmpty()) texts.append(button->text());
    return texts;
}

class ConnectAccountEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("Europe/Warsaw")));
        AppFontRegistry::shared().registerBundledFonts();
    }
    void TearDown() override { TimeZone::setCurrentForTesting(std::nullopt); }
};

TEST_F(ConnectAccountEndToEnd, AFreshProfileConnectsSeesTheWeekAndKeepsTheAccountThroughARestart) {
    QTemporaryDir temporary;
    const QString shots = screenshotFolder(temporary);
    Profile profile;
    {
        AppRun run(profile);
        ASSERT_EQ(run.window().page(), MainWindow::Page::calendar);
        ASSERT_TRUE(run.sidebar()->isShowingConnectState());
        QAbstractButton* connect = run.sidebar()->connectState()->connectButton();
        EXPECT_EQ(connect->text(), QStringLiteral("Connect Google Calendar"));

        // The user leaves the browser tab: the dialog waits, Cancel ends the
        // sign-in and stores nothing.
        profile.auth.browser.setMode(ScriptedBrowser::Mode::Stop);
        connect->click();
        AccountConnectFlow& flow = run.scene->connectFlow();
        ASSERT_TRUE(flow.isRunning());
        ASSERT_TRUE(test::spinUntil([&] { return !profile.auth.browser.openedUrls().empty(); }));
        SignInWaitingDialog* dialog = flow.waitingDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
        // The program is "Orvu" wherever the window and the dialog name it.
        const QRegularExpression lowerCaseName(QStringLiteral("\\borvu\\b"));
        for (const QString& text : shownTexts(*dialog) + shownTexts(run.window()))
            EXPECT_FALSE(text.contains(lowerCaseName) || text.contains(QStringLiteral("Orvu Calendar")))
                << text.toStdString();
        EXPECT_TRUE(
            shownTexts(*dialog).join(QLatin1Char('\n')).contains(QStringLiteral("Orvu continues here")));
        profile.auth.browser.waitUntilIdle();
        QApplication::processEvents();
        ASSERT_TRUE(
            grab(run.window(), dialog).save(shots + QStringLiteral("/connect-waiting-for-sign-in.png")));

        std::optional<AccountConnectFlow::Outcome> outcome;
        QObject::connect(&flow, &AccountConnectFlow::finished, &flow,
                         [&](AccountConnectFlow::Outcome result, const QString&) { outcome = result; });
        dialog->cancelButton()->click();
        ASSERT_TRUE(test::spinUntil([&] { return outcome.has_value(); }));
        EXPECT_EQ(*outcome, AccountConnectFlow::Outcome::canceled);
        EXPECT_EQ(flow.waitingDialog(), nullptr);
        EXPECT_TRUE(run.authentication->accounts().isEmpty());
        EXPECT_FALSE(test::run(KeychainManager(profile.keychain).loadToken(profile.email())).has_value());
        EXPECT_TRUE(run.sidebar()->isShowingConnectState());

        // Again, and the browser follows through: the account is connected
        // and its first sync brings this week's events.
        outcome.reset();
        profile.auth.browser.setMode(ScriptedBrowser::Mode::Follow);
        connect->click();
        ASSERT_TRUE(test::spinUntil([&] { return outcome.has_value(); }));
        EXPECT_EQ(*outcome, AccountConnectFlow::Outcome::connected);
        EXPECT_EQ(run.authentication->accounts(), QStringList{profile.email()});
        EXPECT_FALSE(run.sidebar()->isShowingConnectState());
        const std::vector<QString> expected{"Design review", "Lunch with Ada", "Team standup"};
        ASSERT_TRUE(test::spinUntil([&] { return run.weekTitles() == expected; }))
            << run.weekTitles().size() << " events shown";
        // The page settles, and the flash of today's column runs out before the shot.
        run.profile.auth.clock->advance(std::chrono::milliseconds(500));
        ASSERT_TRUE(test::settleEvents());
        run.profile.auth.clock->advance(std::chrono::milliseconds(1500));
        ASSERT_TRUE(test::settleEvents());
        ASSERT_TRUE(grab(run.window()).save(shots + QStringLiteral("/connect-week-after-first-sync.png")));
    }

    // The tokens are in the keyring only: neither the defaults file nor the
    // store holds any token, code, verifier or secret the fakes handed out.
    QByteArray files = fileText(profile.defaults->filePath());
    for (const QString& name : QDir(QFileInfo(profile.storePath).absolutePath()).entryList(QDir::Files))
        files += fileText(QFileInfo(profile.storePath).absolutePath() + QLatin1Char('/') + name);
    ASSERT_FALSE(files.isEmpty());
    for (const std::string& secret : profile.auth.oauth.secrets())
        EXPECT_FALSE(files.contains(QByteArray::fromStdString(secret))) << "a secret outside the keyring";
    EXPECT_TRUE(test::run(KeychainManager(profile.keychain).loadToken(profile.email())).has_value());

    // A restart keeps the account: no connect state, the stored week, and
    // the sync loop runs for it again.
    {
        AppRun run(profile);
        EXPECT_TRUE(run.authentication->accounts().contains(profile.email()));
        EXPECT_FALSE(run.sidebar()->isShowingConnectState());
        const std::vector<QString> expected{"Design review", "Lunch with Ada", "Team standup"};
        EXPECT_TRUE(test::spinUntil([&] { return run.weekTitles() == expected; }));
        EXPECT_TRUE(run.syncManager->isLooping());
    }
    profile.forgetKeyringItems();
}

// The ticks of the sidebar's calendar rows by title.
std::map<QString, bool> calendarTicks(const MainWindow& window) {
    std::map<QString, bool> ticks;
    CalendarOutlineModel* outline = window.calendarListSidebar()->outline()->outlineModel();
    for (int g = 0; g < outline->rowCount(); ++g) {
        const QModelIndex group = outline->index(g, 0);
        for (int r = 0; r < outline->rowCount(group); ++r)
            if (const CalendarOutlineRow* row = outline->row(outline->index(r, 0, group));
                row && row->calendarID)
                ticks[row->title] = row->isOn;
    }
    return ticks;
}

std::string ticksText(const std::map<QString, bool>& ticks) {
    std::string text;
    for (const auto& [title, on] : ticks) text += title.toStdString() + (on ? " on; " : " off; ");
    return text;
}

const CalendarOutlineRow* calendarRow(const MainWindow& window, const QString& title) {
    CalendarOutlineModel* outline = window.calendarListSidebar()->outline()->outlineModel();
    for (int g = 0; g < outline->rowCount(); ++g) {
        const QModelIndex group = outline->index(g, 0);
        for (int r = 0; r < outline->rowCount(group); ++r)
            if (const CalendarOutlineRow* row = outline->row(outline->index(r, 0, group));
                row && row->calendarID && row->title == title)
                return row;
    }
    return nullptr;
}

// The calendars of a newly connected account arrive ticked as the user
// ticked them in Google's own list; a tick changed in Orvu afterwards
// stays through the next sync, which reads Google's list again.
TEST_F(ConnectAccountEndToEnd, CalendarsSelectedInGooglesListArriveTickedAndKeepTheUsersLaterChoice) {
    Profile profile;
    profile.calendars.addCalendar("team@group.example",
                                  {{"summary", "Team"}, {"selected", true}, {"accessRole", "writer"}});
    profile.calendars.addCalendar("holidays@group.example",
                                  {{"summary", "Holidays"}, {"accessRole", "reader"}});
    profile.calendars.addCalendar(
        "muted@group.example",
        {{"summary", "Muted"}, {"selected", true}, {"hidden", true}, {"accessRole", "reader"}});
    // The profile's own keychain: accounts other runs left in a real keyring
    // stay out of the window, whose sidebar must offer to connect.
    profile.keychain = std::shared_ptr<Keychain>(profile.auth.keychain);
    AppRun run(profile);
    ASSERT_TRUE(run.sidebar()->isShowingConnectState());
    profile.auth.browser.setMode(ScriptedBrowser::Mode::Follow);
    std::optional<AccountConnectFlow::Outcome> outcome;
    QObject::connect(&run.scene->connectFlow(), &AccountConnectFlow::finished, &run.scene->connectFlow(),
                     [&](AccountConnectFlow::Outcome result, const QString&) { outcome = result; });
    run.sidebar()->connectState()->connectButton()->click();
    ASSERT_TRUE(test::spinUntil([&] { return outcome.has_value(); }));
    ASSERT_EQ(*outcome, AccountConnectFlow::Outcome::connected);

    const std::map<QString, bool> first{
        {"Connie", true}, {"Holidays", false}, {"Muted", false}, {"Team", true}};
    ASSERT_TRUE(test::spinUntil([&] { return calendarTicks(run.window()) == first; }))
        << ticksText(calendarTicks(run.window()));

    // In Orvu the user unticks Team and ticks Holidays; the next sync reads
    // Google's list, which still says otherwise, and changes neither tick.
    const auto listReads = [&] {
        return profile.auth.google.server()
            .requests("GET", test::FakeGoogleCalendar::kCalendarListPath)
            .size();
    };
    const std::size_t readsBefore = listReads();
    for (const char* title : {"Team", "Holidays"}) {
        const CalendarOutlineRow* row = calendarRow(run.window(), QString::fromLatin1(title));
        ASSERT_NE(row, nullptr) << title;
        row->toggle();
    }
    const std::map<QString, bool> chosen{
        {"Connie", true}, {"Holidays", true}, {"Muted", false}, {"Team", false}};
    ASSERT_TRUE(test::spinUntil([&] { return calendarTicks(run.window()) == chosen; }));
    // That sync may find another one under way and give way to it: the
    // next sync cycle reads the list then.
    ASSERT_TRUE(test::spinUntil([&] {
        if (run.syncManager->isBusy()) {
            profile.auth.clock->advance(std::chrono::milliseconds(100));
            return false;
        }
        if (listReads() > readsBefore) return true;
        static_cast<void>(run.syncManager->forceSync());
        return false;
    }));
    ASSERT_TRUE(test::settleEvents());
    EXPECT_FALSE(test::spinUntil([&] { return calendarTicks(run.window()) != chosen; },
                                 std::chrono::milliseconds(500)))
        << "a tick changed after the sync";
    profile.forgetKeyringItems();
}

TEST_F(ConnectAccountEndToEnd, ASignInThatCannotStartOrReachGoogleSaysSoInPlainWords) {
    QTemporaryDir temporary;
    const QString shots = screenshotFolder(temporary);
    const QString notSetUp = QStringLiteral(
        "This copy of Orvu has no Google sign-in set up yet. To connect Google Calendar, add your own "
        "Google client in Settings › Accounts.");
    const QString offline =
        QStringLiteral("Your computer seems to be offline. Check your internet connection, then try again.");
    const quint16 nobody = deadPort();
    const struct Case {
        const char* name;
        std::function<void(AuthenticationService::Environment&)> adjust;
        QString message;
        const char* screenshot;
    } cases[] = {
        {"no Google client",
         [](AuthenticationService::Environment& environment) {
             environment.clients.googleClientID.clear();
             environment.clients.googleClientSecret.clear();
         },
         notSetUp, "sidebar-connect-no-google-sign-in"},
        {"nothing listens where sign-in starts",
         [nobody](AuthenticationService::Environment& environment) {
             environment.google.issuer = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(nobody));
         },
         offline, "sidebar-connect-offline"},
        {"Google refuses the sign-in's first request",
         {},
         QStringLiteral("Orvu couldn’t finish connecting your Google account. Please try again."),
         "sidebar-connect-refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Profile profile;
        if (!c.adjust)
            profile.auth.oauth.server()
                .route("GET", "/\\.well-known/openid-configuration")
                .enqueue(test::Reply::json(
                    400, R"({"error": "invalid_request", "error_description": "Bad request to )"
                         R"(accounts.google.com/.well-known/openid-configuration"})"));
        // Nothing is stored by a sign-in that never reaches Google: the
        // profile's own keychain keeps accounts other runs left in a real
        // keyring out of the window.
        profile.keychain = std::shared_ptr<Keychain>(profile.auth.keychain);
        AppRun run(profile, c.adjust);
        ASSERT_TRUE(run.sidebar()->isShowingConnectState());
        AccountConnectFlow& flow = run.scene->connectFlow();
        std::optional<AccountConnectFlow::Outcome> outcome;
        QObject::connect(&flow, &AccountConnectFlow::finished, &flow,
                         [&](AccountConnectFlow::Outcome result, const QString&) { outcome = result; });
        run.sidebar()->connectState()->connectButton()->click();
        ASSERT_TRUE(test::spinUntil([&] { return outcome.has_value(); }));
        EXPECT_EQ(*outcome, AccountConnectFlow::Outcome::failed);
        EXPECT_TRUE(profile.auth.browser.openedUrls().empty());
        QApplication::processEvents();

        auto* failure = run.window().findChild<QMessageBox*>(QStringLiteral("AccountConnectFailure"));
        ASSERT_NE(failure, nullptr);
        EXPECT_TRUE(failure->isVisible());
        EXPECT_EQ(failure->text().toStdString(), c.message.toStdString());
        EXPECT_TRUE(run.sidebar()->isShowingConnectState());
        const QString host = profile.auth.oauth.origin().host();
        QStringList texts = shownTexts(*failure);
        texts += shownTexts(run.window());
        for (const QString& text : texts)
            for (const QString& developerWord :
                 {QStringLiteral("ORVU_"), QStringLiteral("/"), QStringLiteral("http"), host,
                  QStringLiteral("oauth-clients")})
                EXPECT_FALSE(text.contains(developerWord)) << text.toStdString();
        EXPECT_TRUE(
            grab(run.window(), failure)
                .save(shots + QLatin1Char('/') + QLatin1String(c.screenshot) + QStringLiteral(".png")));
        failure->button(QMessageBox::Ok)->click();
    }
}

}  // namespace
}  // namespace orvu
