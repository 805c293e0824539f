// The Accounts pane over the demo accounts, its removal alert and its
// deletion alert, for a person to look at, light and dark, at scales 1 and
// 2. With ORVU_SCREENSHOT_DIR set the PNGs land in its settings/ folder,
// named "accounts-<what>-<light|dark>@<scale>x.png":
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_settings_tests
//   --gtest_filter='AccountsPaneScreenshots*'
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QScrollBar>

#include "App/Settings/SettingsWindowHost.h"
#include "OrvuCore/Preferences/GrantedScopeStore.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Security/InMemoryKeychain.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Accounts/AccountDeletionController.h"
#include "orvu_Calendar/Accounts/AccountRemovalController.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Accounts/OAuthConfiguration.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/Settings/Accounts/AccountsSettingsTab.h"
#include "orvu_Calendar/Settings/SettingsPanes.h"
#include "orvu_Calendar/Settings/SettingsWindow.h"

namespace orvu {
namespace {

// Draws a settings window and its message boxes into PNG files, and checks only that the needed
// widgets exist and that the files get written. Both tests make one pass per colour scheme, each
// with a new in-memory defaults store that the account service and the window are then built on.
// The first test takes one window through the pane, its scrolled end and two alerts in turn,
// dismissing each alert before it goes on. The second builds its service without a client so that
// the pane offers its form.
class AccountsPaneScreenshots : public ::testing::Test {
protected:
    void SetUp() override { AppFontRegistry::shared().registerBundledFonts(); }

    // Pending layout and paint events are delivered first, so the picture shows the widget's
    // current state. The helper answers with a string that is empty on success; a failure is only
    // an EXPECT, so the remaining pictures are still made.
    void save(QWidget& widget, const QString& name) {
        QApplication::processEvents();
        const QString failed = test::saveAtScales(widget, folder, name);
        EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
    }

    QTemporaryDir temporary;
    // Must stay below the temporary directory: members are initialised in the order of
    // declaration, and this one is computed from it.
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("settings"));
};

TEST_F(AccountsPaneScreenshots, ThePaneOverTheDemoAccountsAndItsTwoAlerts) {
    for (const char* scheme : {"light", "dark"}) {
        auto defaults = UserDefaults::inMemory();
        // The stored value is capitalised while the file names keep the lower-case scheme: "dark"
        // stores "Dark" and ends up in "accounts-pane-dark".
        defaults->set(QStringLiteral("appearanceMode"), QString::fromLatin1(scheme) == QLatin1String("dark")
                                                            ? QStringLiteral("Dark")
                                                            : QStringLiteral("Light"));
        AuthenticationService::Environment auth;
        auth.clock = std::make_shared<ManualClock>();
        auth.defaults = defaults;
        auth.keychain = makeInMemoryKeychain();
        // In demo mode the service has accounts from the start, so the test needs no sign-in.
        auth.demoMode = true;
        auth.clients.googleClientID = QStringLiteral("demo-google-client");
        auth.clients.googleClientSecret = QStringLiteral("demo-google-secret");
        auth.clients.zoomClientID = QStringLiteral("demozoomclient00000000");
        auth.clients.microsoftClientID = QStringLiteral("00000000-0000-4000-8000-000000000000");
        const auto service = AuthenticationService::create(auth);
        // The scope loop and the removal alert below need accounts to work on; an empty list ends
        // the whole test here, later schemes included.
        ASSERT_FALSE(service->accounts().isEmpty());
        // The demo accounts granted everything Orvu asks of Google.
        for (const QString& account : service->accounts())
            GrantedScopeStore(defaults).save(OAuthConfiguration::googleScope(), account);

        SettingsPaneServices services;
        services.defaults = defaults;
        // The provider hands out a null container, so the pane is drawn without a store.
        services.container = [] { return std::shared_ptr<ModelContainer>(); };
        services.authentication = service;
        const auto window = test::openSettingsWindow(services, SettingsTab::accounts);
        auto* pane = test::settingsPane<AccountsSettingsTab>(*window, SettingsTab::accounts);
        ASSERT_NE(pane, nullptr);
        const QString suffix = QString::fromLatin1(scheme);
        save(*window, QStringLiteral("accounts-pane-%1").arg(suffix));
        // The first save has already processed events, so the scroll range read here belongs to a
        // window that is laid out.
        pane->verticalScrollBar()->setValue(pane->verticalScrollBar()->maximum());
        save(*window, QStringLiteral("accounts-pane-end-%1").arg(suffix));

        // This only opens the question; nothing is removed unless it is confirmed. The reject()
        // below takes the cancelling way out, and the events after it let this alert finish before
        // the next one is asked for.
        pane->removal().requestRemoval(DemoMode::primaryAccountEmail());
        ASSERT_NE(pane->removalConfirmation(), nullptr);
        save(*pane->removalConfirmation(), QStringLiteral("accounts-removal-alert-%1").arg(suffix));
        pane->removalConfirmation()->reject();
        QApplication::processEvents();

        pane->deletion().requestConfirmation();
        ASSERT_NE(pane->deletionConfirmation(), nullptr);
        save(*pane->deletionConfirmation(), QStringLiteral("accounts-deletion-alert-%1").arg(suffix));
        pane->deletionConfirmation()->reject();
        // A plain processEvents() at this level leaves deleteLater() deletions waiting. Sending
        // them here, for all receivers, clears this pass's leftovers before the next scheme
        // begins.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// An installation without a packaged Google client: the pane offers the
// form for the user's own client under the Google accounts, here with an id
// typed (the secret field shows dots only).
TEST_F(AccountsPaneScreenshots, TheFormForTheUsersOwnGoogleClient) {
    QTemporaryDir home;
    QProcessEnvironment clients;
    // Both variables point into a new temporary home where neither directory is created, so a
    // client file of the machine running the test cannot hide the form.
    clients.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    clients.insert(QStringLiteral("XDG_CONFIG_DIRS"), home.filePath(QStringLiteral("system")));
    for (const char* scheme : {"light", "dark"}) {
        auto defaults = UserDefaults::inMemory();
        defaults->set(QStringLiteral("appearanceMode"), QString::fromLatin1(scheme) == QLatin1String("dark")
                                                            ? QStringLiteral("Dark")
                                                            : QStringLiteral("Light"));
        AuthenticationService::Environment auth;
        auth.clock = std::make_shared<ManualClock>();
        auth.defaults = defaults;
        auth.keychain = makeInMemoryKeychain();
        // No client is set in this environment, and demo mode is not asked for either.
        const auto service = AuthenticationService::create(auth);
        SettingsPaneServices services;
        services.defaults = defaults;
        services.authentication = service;
        services.clientEnvironment = clients;
        const auto window = test::openSettingsWindow(services, SettingsTab::accounts);
        auto* pane = test::settingsPane<AccountsSettingsTab>(*window, SettingsTab::accounts);
        ASSERT_NE(pane, nullptr);
        // The fields are picked by object name among all line edits of the pane. The names must
        // match the form's, since a field that is not matched stays as it was.
        for (auto* field : pane->findChildren<QLineEdit*>()) {
            if (field->objectName() == u"googleClientID")
                field->setText(QStringLiteral("123456789012-abc123def456.apps.googleusercontent.com"));
            if (field->objectName() == u"googleClientSecret")
                field->setText(QStringLiteral("GOCSPX-notarealsecret0"));
        }
        save(*window, QStringLiteral("accounts-own-google-client-%1").arg(QString::fromLatin1(scheme)));
    }
}

}  // namespace
}  // namespace orvu
