// The Google, Zoom and Microsoft account rows for a person to look at, over
// the demo accounts and one account without a picture, light and dark, at
// scales 1 and 2: ORVU_SCREENSHOT_DIR=docs/screenshots writes them to
// docs/screenshots/settings/accounts-rows-<light|dark>@<scale>x.png, and the
// same rows mid-work (renaming, removing, connecting) as accounts-rows-busy-*.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Preferences/GrantedScopeStore.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Security/InMemoryKeychain.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "Support/Coro.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Accounts/AccountRemovalController.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Accounts/OAuthConfiguration.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/Settings/Accounts/AccountRow.h"
#include "orvu_Calendar/Settings/Accounts/MeetingProviderRows.h"
#include "orvu_Calendar/Settings/SettingsSection.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"

namespace orvu {
namespace {

TEST(AccountRowsScreenshots, PictureInitialsReconnectAndConnectedAndUnconnectedProviders) {
    const auto defaults = UserDefaults::inMemory();
    AuthenticationService::Environment environment;
    environment.clock = std::make_shared<ManualClock>();
    environment.defaults = defaults;
    environment.keychain = makeInMemoryKeychain();
    environment.demoMode = true;
    const auto service = AuthenticationService::create(environment);
    service->applyDemoAccounts();
    const QString work = DemoMode::primaryAccountEmail();
    const QString personal = service->accounts().at(1);
    const QString mira = QStringLiteral("mira.tessel@") + QString::fromLatin1(DemoMode::kMailDomain);
    service->setDisplayName(QStringLiteral("Mira Tessel"), mira);
    // Work and Mira hold every scope; Personal lacks them and offers "Reconnect".
    GrantedScopeStore scopes(defaults);
    scopes.save(OAuthConfiguration::googleScope(), work);
    scopes.save(OAuthConfiguration::googleScope(), mira);
    AccountRemovalController removal;
    MeetingProviderBusy busy;

    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("settings"));
    const struct {
        const char* name;
        ColorScheme scheme;
    } shots[] = {{"light", ColorScheme::light}, {"dark", ColorScheme::dark}};
    for (const auto& shot : shots) {
        const AppTheme theme =
            AppTheme::resolve(AppThemeID::system, shot.scheme, AppFontFamily::system, AppTextScale::standard);
        QWidget page;
        page.setPalette(themedPalette(page.palette(), theme, theme.palette.canvas));
        page.setAutoFillBackground(true);
        page.setFixedWidth(520);
        auto* column = new QVBoxLayout(&page);
        column->setContentsMargins(20, 20, 20, 20);
        column->setSpacing(18);
        auto* google = new SettingsSection(QStringLiteral("Google"), &page);
        QList<AccountRow*> rows;
        for (const QString& account : {work, personal, mira}) {
            rows.append(new AccountRow(account, *service, removal));
            google->addRow(rows.back());
        }
        auto* zoom = new SettingsSection(QStringLiteral("Zoom Meetings"), &page);
        auto* microsoft = new SettingsSection(QStringLiteral("Microsoft Teams"), &page);
        QList<MeetingProviderRow*> providers;
        for (const QString& account : {work, personal}) {
            providers.append(new ZoomAccountRow(account, *service, busy));
            zoom->addRow(providers.back());
            providers.append(new MicrosoftAccountRow(account, *service, busy));
            microsoft->addRow(providers.back());
        }
        column->addWidget(google);
        column->addWidget(zoom);
        column->addWidget(microsoft);
        page.adjustSize();
        page.show();
        ASSERT_TRUE(test::spinUntil([&] {
            for (const MeetingProviderRow* row : providers)
                if (row->state() == MeetingProviderRow::State::loading) return false;
            return rows.at(0)->avatar()->image() && rows.at(1)->avatar()->image();
        }));
        EXPECT_FALSE(rows.at(2)->avatar()->image());
        EXPECT_TRUE(rows.at(1)->reconnectButton()->isVisible());
        EXPECT_FALSE(rows.at(0)->reconnectButton()->isVisible());
        EXPECT_EQ(providers.at(0)->state(), MeetingProviderRow::State::connected);
        EXPECT_EQ(providers.at(2)->state(), MeetingProviderRow::State::notConnected);
        QApplication::processEvents();
        const QString failed = test::saveAtScales(
            page, folder, QStringLiteral("accounts-rows-%1").arg(QString::fromLatin1(shot.name)));
        EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();

        // Mid-work: Mira renamed in place, Personal being removed, its Zoom connecting.
        rows.at(2)->toggleRename();
        removal.setRemovingAccountEmail(personal);
        busy.setZoomBusyAccount(personal);
        QApplication::processEvents();
        const QString busyFailed = test::saveAtScales(
            page, folder, QStringLiteral("accounts-rows-busy-%1").arg(QString::fromLatin1(shot.name)));
        EXPECT_TRUE(busyFailed.isEmpty()) << busyFailed.toStdString();
        removal.setRemovingAccountEmail(std::nullopt);
        busy.setZoomBusyAccount(std::nullopt);
    }
}

}  // namespace
}  // namespace orvu
