// The Accounts tab as the application builds it: a settings window whose
// panes come from fillSettingsPanes over the real account service and store.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include "App/Settings/SettingsWindowHost.h"
#include "Support/LogCapture.h"
#include "orvu_Calendar/Accounts/AccountRemovalController.h"
#include "orvu_Calendar/Settings/Accounts/AccountRow.h"
#include "orvu_Calendar/Settings/Accounts/GoogleClientForm.h"
#include "orvu_Calendar/Settings/SettingsPanes.h"
#include "orvu_Calendar/Settings/SettingsWindow.h"
#include "orvu_Calendar/Sidebars/AccountConnectFlow.h"
#include "tests/App/Settings/Accounts/AccountsPaneHarness.h"

namespace orvu {
namespace {

TEST(AccountsPaneWindow, TheAccountsTabShowsTheRowsAndRemovesAnAccountThroughItsAlert) {
    test::AccountsPaneHarness harness({test::ada(), test::grace()});
    harness.seedCalendar(QStringLiteral("ada@example.com"), "ada-work", 2);
    SettingsPaneServices services;
    services.defaults = harness.world.defaults;
    services.container = [container = harness.container] { return container; };
    services.authentication = harness.auth;
    services.notifications = &harness.center;
    services.accountsRepository = [repository = harness.repository] { return repository; };
    services.forgetAccountRooms = [rooms = harness.rooms](const QString& account) { rooms->clear(account); };
    bool reconciles = false;
    services.requestReschedule = [&harness, &reconciles](bool reconcileInvitations) {
        ++harness.reschedules;
        reconciles = reconcileInvitations;
    };
    services.refreshMenuBar = [&harness] { ++harness.trayRefreshes; };
    const auto window = test::openSettingsWindow(services, SettingsTab::accounts);

    auto* pane = test::settingsPane<AccountsSettingsTab>(*window, SettingsTab::accounts);
    ASSERT_NE(pane, nullptr);
    auto* ada = qobject_cast<AccountRow*>(pane->accountRow(QStringLiteral("ada@example.com")));
    ASSERT_NE(ada, nullptr);
    EXPECT_TRUE(ada->isVisible());
    EXPECT_TRUE(pane->accountRow(QStringLiteral("grace@example.com"))->isVisible());

    QTest::mouseClick(ada->trashButton(), Qt::LeftButton);
    QMessageBox* alert = pane->removalConfirmation();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->isVisible());
    QPushButton* remove = alert->findChild<QPushButton*>(QStringLiteral("confirmRemoveAccount"));
    ASSERT_NE(remove, nullptr);
    QTest::mouseClick(remove, Qt::LeftButton);
    ASSERT_TRUE(test::settle([&] { return !pane->removal().removingAccountEmail(); }));

    EXPECT_EQ(harness.auth->accounts(), QStringList{QStringLiteral("grace@example.com")});
    EXPECT_EQ(harness.storedEvents("ada-work"), 0);
    EXPECT_EQ(pane->accountRow(QStringLiteral("ada@example.com")), nullptr);
    EXPECT_EQ(harness.reschedules, 1);
    EXPECT_TRUE(reconciles) << "the invitations are brought in line too";
    EXPECT_EQ(harness.trayRefreshes, 1);
    EXPECT_EQ(harness.refreshPosts, 1);
}

// Add Account ended in silence when Google could not be reached (the log
// said "Adding an account ended without a new account"), while the
// sidebar's Connect on the same profile said why. The pane says it now, in
// the sidebar's words, which are a user's: no address, no raw error. The
// next sign-in clears it.
TEST(AccountsPaneWindow, AnAddAccountThatCannotReachGoogleSaysWhyInTheSidebarsWords) {
    test::AccountsPaneHarness harness;
    harness.world.oauth.setUser(test::linus());
    SettingsPaneServices services;
    services.defaults = harness.world.defaults;
    services.authentication = harness.auth;
    services.notifications = &harness.center;
    const auto window = test::openSettingsWindow(services, SettingsTab::accounts);
    auto* pane = test::settingsPane<AccountsSettingsTab>(*window, SettingsTab::accounts);
    ASSERT_NE(pane, nullptr);
    const auto failure = [pane] { return pane->findChild<QLabel*>(QStringLiteral("addAccountFailure")); };
    EXPECT_FALSE(failure() && failure()->isVisible());
    // While "offline", Google's token endpoint closes every connection, as an
    // unreachable Google does.
    auto offline = std::make_shared<bool>(true);
    harness.world.oauth.server().route("POST", "/token").guard([offline](const test::RecordedRequest&) {
        return *offline ? std::optional<test::Reply>(test::Reply::reset()) : std::nullopt;
    });

    QTest::mouseClick(pane->addAccountButton(), Qt::LeftButton);
    ASSERT_TRUE(test::settle([&] { return failure() && failure()->isVisible(); }))
        << "Add Account said nothing; token requests: "
        << harness.world.oauth.server().requests("POST", "/token").size();
    const QString said = failure()->text();
    EXPECT_EQ(said,
              QStringLiteral("Your computer seems to be offline. Check your internet connection, then try "
                             "again."));
    EXPECT_TRUE(harness.auth->accounts().isEmpty());
    for (const QString& detail : {QStringLiteral("127.0.0.1"), QStringLiteral("http"),
                                  QString::number(harness.world.oauth.server().port())})
        EXPECT_FALSE(said.contains(detail)) << said.toStdString();

    // The sidebar's Connect on the same profile, with Google as unreachable.
    AccountConnectFlow flow({harness.auth, nullptr, {}});
    std::optional<QString> connectSaid;
    QObject::connect(&flow, &AccountConnectFlow::finished, &flow,
                     [&](AccountConnectFlow::Outcome, const QString& message) { connectSaid = message; });
    flow.connectAccount();
    ASSERT_TRUE(test::settle([&] { return connectSaid.has_value(); }));
    EXPECT_EQ(said, *connectSaid);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("AccountConnectFailure")) top->close();

    // A sign-in that reaches Google clears what the last one said.
    *offline = false;
    QTest::mouseClick(pane->addAccountButton(), Qt::LeftButton);
    ASSERT_TRUE(test::settle([&] { return !harness.auth->accounts().isEmpty(); }));
    ASSERT_TRUE(
        test::settle([&] { return pane->accountRow(QStringLiteral("linus@example.com")) != nullptr; }));
    EXPECT_FALSE(failure() && failure()->isVisible());
}

// An installation without a packaged Google client (no file, no
// environment) used to leave Add Account disabled for good. The Accounts tab
// takes the user's own client: Google's forms only, written into the user's
// own file (0600, its other settings kept), and Add Account signs in at once,
// without a restart. The secret is never shown back or logged.
TEST(AccountsPaneWindow, WithoutAPackagedClientTheUsersOwnGoogleClientEnablesAddAccountAtOnce) {
    QTemporaryDir home;
    QProcessEnvironment clients;
    clients.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    clients.insert(QStringLiteral("XDG_CONFIG_DIRS"), home.filePath(QStringLiteral("system")));
    const QString file = home.filePath(QStringLiteral("config/orvu/oauth-clients.json"));
    const QString folder = home.filePath(QStringLiteral("config/orvu"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The user's folder as the user left it; saving leaves its mode alone.
    constexpr auto folderMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(folder, folderMode));
    {
        QFile existing(file);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write(R"({"zoomClientID": "my-zoom-client"})");
        existing.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    test::AccountsPaneHarness harness;
    AuthenticationService::Environment environment = harness.world.environment();
    environment.clients = OAuthClientSettings::load(clients);
    ASSERT_FALSE(environment.clients.hasGoogle());
    const auto service = AuthenticationService::create(environment);
    harness.world.oauth.setUser(test::linus());
    test::LogCapture log;

    SettingsPaneServices services;
    services.defaults = harness.world.defaults;
    services.authentication = service;
    services.notifications = &harness.center;
    services.clientEnvironment = clients;
    const auto window = test::openSettingsWindow(services, SettingsTab::accounts);
    auto* pane = test::settingsPane<AccountsSettingsTab>(*window, SettingsTab::accounts);
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(pane->addAccountButton()->isEnabled());
    EXPECT_FALSE(pane->addAccountButton()->toolTip().isEmpty());
    GoogleClientForm* form = pane->googleClientForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->clientSecretField()->echoMode(), QLineEdit::Password);

    // Only Google's forms can be saved; what is wrong with one typed is said
    // under the fields (a disabled button's tooltip alone left it unsaid).
    const QString id = QString::fromLatin1(test::FakeGoogleOAuth::kClientId);
    const QString secret = QString::fromLatin1(test::FakeGoogleOAuth::kClientSecret);
    const QString idHint = QStringLiteral("A client ID ends in “.apps.googleusercontent.com”.");
    const QString secretHint = QStringLiteral("A client secret is 16 to 128 letters, digits, “-” and “_”.");
    const auto hint = [form] { return form->findChild<QLabel*>(QStringLiteral("googleClientHint")); };
    struct Case {
        QString id, secret;
        bool saves;
        QString says;  // empty: nothing
    };
    const Case cases[] = {
        {QString(), QString(), false, QString()},  // nothing typed yet
        {id, QString(), false, QString()},         // the secret still to come
        {QStringLiteral("my-client"), secret, false, idHint},
        {QStringLiteral("12345-abc.apps.example.com"), secret, false, idHint},
        {id, QStringLiteral("short"), false, secretHint},
        {id, QStringLiteral("has spaces in it and is long"), false, secretHint},
        {QStringLiteral("  ") + id + QStringLiteral(" "), secret, true, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.toStdString() + " " + c.secret.toStdString());
        form->clientIDField()->setText(c.id);
        form->clientSecretField()->setText(c.secret);
        EXPECT_EQ(form->saveButton()->isEnabled(), c.saves);
        if (c.says.isEmpty()) {
            EXPECT_FALSE(hint() && hint()->isVisible());
        } else {
            ASSERT_NE(hint(), nullptr);
            EXPECT_TRUE(hint()->isVisible());
            EXPECT_EQ(hint()->text(), c.says);
        }
    }
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(test::settle([&] { return pane->googleClientForm() == nullptr; })) << "the form stays";

    // The user's own file, private, with what it held before.
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0755u) << "the user's folder changed its mode";
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QJsonObject members = QJsonDocument::fromJson(saved.readAll()).object();
    EXPECT_EQ(members.value(QStringLiteral("googleClientID")).toString(), id);
    EXPECT_EQ(members.value(QStringLiteral("googleClientSecret")).toString(), secret);
    EXPECT_EQ(members.value(QStringLiteral("zoomClientID")).toString(), QStringLiteral("my-zoom-client"));

    // Add Account now signs in through Google, in this same run.
    ASSERT_TRUE(pane->addAccountButton()->isEnabled());
    QTest::mouseClick(pane->addAccountButton(), Qt::LeftButton);
    ASSERT_TRUE(test::settle([&] { return !service->accounts().isEmpty(); }));
    EXPECT_EQ(service->accounts(), QStringList{QStringLiteral("linus@example.com")});
    ASSERT_TRUE(
        test::settle([&] { return pane->accountRow(QStringLiteral("linus@example.com")) != nullptr; }));
    EXPECT_FALSE(log.text().contains(secret)) << "the secret reached the log";
}

// A file of the user's that cannot be read as one (not a JSON object) is
// left as it is: nothing is written, the form says so in plain words.
TEST(AccountsPaneWindow, AClientFileThatCannotBeReadIsKeptAndTheFormSaysSo) {
    QTemporaryDir home;
    QProcessEnvironment clients;
    clients.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    clients.insert(QStringLiteral("XDG_CONFIG_DIRS"), home.filePath(QStringLiteral("system")));
    const QString file = home.filePath(QStringLiteral("config/orvu/oauth-clients.json"));
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("config/orvu"))));
    const QByteArray unreadable = "googleClientID = mine\n";
    {
        QFile existing(file);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write(unreadable);
        existing.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    test::AccountsPaneHarness harness;
    AuthenticationService::Environment environment = harness.world.environment();
    environment.clients = OAuthClientSettings::load(clients);
    const auto service = AuthenticationService::create(environment);
    AccountsSettingsTab::Environment paneEnvironment = harness.paneEnvironment();
    paneEnvironment.authentication = service;
    paneEnvironment.clientEnvironment = clients;
    AccountsSettingsTab pane(paneEnvironment);
    pane.show();
    GoogleClientForm* form = pane.googleClientForm();
    ASSERT_NE(form, nullptr);
    form->clientIDField()->setText(QString::fromLatin1(test::FakeGoogleOAuth::kClientId));
    form->clientSecretField()->setText(QString::fromLatin1(test::FakeGoogleOAuth::kClientSecret));
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(pane.googleClientForm(), form);
    EXPECT_TRUE(form->errorLabel()->isVisible());
    EXPECT_FALSE(form->errorLabel()->text().contains(QStringLiteral("/")));
    EXPECT_FALSE(service->clientSettings().hasGoogle());
    EXPECT_FALSE(pane.addAccountButton()->isEnabled());
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), unreadable);
}

}  // namespace
}  // namespace orvu
