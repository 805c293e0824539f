// The keys that close the settings window, over the composed application
// of the demo and of a profile signed in to the fake Google, with the
// application's key monitor installed, pressed as the desktop delivers them
// (to the window that has the keyboard).
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>

#include "App/ProfileWindow.h"
#include "App/Settings/SettingsWindowHost.h"
#include "Support/ScreenGeometry.h"
#include "Support/SettleEvents.h"
#include "orvu_Calendar/Settings/Accounts/AccountRow.h"
#include "orvu_Calendar/Settings/Accounts/AccountsSettingsTab.h"
#include "orvu_Calendar/Settings/General/GeneralSettingsTab.h"

namespace orvu {
namespace {

using test::ProfileWindow;
using test::WindowProfile;

class SettingsWindowKeys : public ::testing::TestWithParam<WindowProfile> {
protected:
    test::ScreenGeometry screen{QRect(0, 0, 1920, 1080)};
    ProfileWindow shown{GetParam()};
    std::unique_ptr<SettingsWindow> settings;

    void SetUp() override {
        ASSERT_TRUE(shown.showsEvent()) << "the profile never came to rest";
        SettingsPaneServices panes;
        panes.defaults = shown.defaults;
        panes.authentication = shown.authentication;
        panes.notifications = &shown.app.center;
        panes.syncManager = shown.app.syncManager.get();
        panes.clock = shown.clock;
        panes.container = [this]() -> std::shared_ptr<ModelContainer> {
            return shown.app.bootstrap->container();
        };
        settings = std::make_unique<SettingsWindow>(test::settingsEnvironment(panes));
    }

    // Settings opened on `tab`, the window with the keyboard.
    void open(SettingsTab tab) {
        settings->open(SettingsTabs::rawValue(tab), &shown.window());
        QApplication::setActiveWindow(settings.get());
        ASSERT_TRUE(test::spinUntil([&] { return QApplication::activeWindow() == settings.get(); }));
        ASSERT_TRUE(test::settleEvents());
    }
};

// Settings stayed open on Escape and on Ctrl+W, which close the desktop's
// other windows: both close it, and the main window stays.
TEST_P(SettingsWindowKeys, EscapeAndCtrlWCloseSettings) {
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Case& c :
         {Case{"Escape", Qt::Key_Escape, Qt::NoModifier}, Case{"Ctrl+W", Qt::Key_W, Qt::ControlModifier}}) {
        for (const SettingsTab tab : {SettingsTab::general, SettingsTab::accounts}) {
            open(tab);
            ASSERT_TRUE(settings->isVisible());
            ProfileWindow::press(c.key, c.modifiers);
            EXPECT_FALSE(settings->isVisible())
                << c.what << " on " << SettingsTabs::rawValue(tab).toStdString();
            EXPECT_TRUE(shown.window().isVisible()) << c.what << " closed the main window";
        }
    }
}

// Escape first ends what Settings holds open: an open drop-down closes, a
// sheet closes, a rename being typed is dropped (the name stays); only the
// next Escape closes the window.
TEST_P(SettingsWindowKeys, EscapeFirstClosesADropDownASheetOrARenameInsideSettings) {
    open(SettingsTab::general);
    auto* general = test::settingsPane<GeneralSettingsTab>(*settings, SettingsTab::general);
    ASSERT_NE(general, nullptr);
    QComboBox* theme = general->themePicker();
    ASSERT_NE(theme, nullptr);
    const QString chosen = theme->currentText();
    theme->setFocus();
    theme->showPopup();
    ASSERT_TRUE(test::spinUntil([&] { return theme->view()->isVisible(); }));
    ProfileWindow::press(Qt::Key_Escape);
    EXPECT_FALSE(theme->view()->isVisible()) << "the drop-down stayed open";
    EXPECT_TRUE(settings->isVisible()) << "Escape in the drop-down closed Settings";
    EXPECT_EQ(theme->currentText().toStdString(), chosen.toStdString());

    general->showSidebarSheet();
    QPointer<QDialog> sheet = general->sidebarSheet();
    ASSERT_NE(sheet, nullptr);
    QApplication::setActiveWindow(sheet);
    ASSERT_TRUE(test::spinUntil([&] { return QApplication::activeWindow() == sheet.data(); }));
    ProfileWindow::press(Qt::Key_Escape);
    EXPECT_TRUE(test::spinUntil([&] { return !sheet || !sheet->isVisible(); })) << "the sheet stayed";
    EXPECT_TRUE(settings->isVisible()) << "Escape in the sheet closed Settings";

    open(SettingsTab::accounts);
    auto* accounts = test::settingsPane<AccountsSettingsTab>(*settings, SettingsTab::accounts);
    ASSERT_NE(accounts, nullptr);
    const QString email = shown.authentication->accounts().value(0);
    ASSERT_FALSE(email.isEmpty());
    auto* row = qobject_cast<AccountRow*>(accounts->accountRow(email));
    ASSERT_NE(row, nullptr);
    const QString name = shown.authentication->displayName(email);
    row->toggleRename();
    ASSERT_TRUE(row->isEditingName());
    ASSERT_TRUE(test::spinUntil([&] { return QApplication::focusWidget() == row->nameEdit(); }));
    QTest::keyClicks(row->nameEdit(), QStringLiteral("Someone else"));
    ProfileWindow::press(Qt::Key_Escape);
    EXPECT_FALSE(row->isEditingName()) << "Escape left the rename open";
    EXPECT_EQ(shown.authentication->displayName(email).toStdString(), name.toStdString());
    EXPECT_TRUE(settings->isVisible()) << "Escape in the rename closed Settings";
    ProfileWindow::press(Qt::Key_Escape);
    EXPECT_FALSE(settings->isVisible()) << "the next Escape left Settings open";
}

INSTANTIATE_TEST_SUITE_P(Profiles, SettingsWindowKeys,
                         ::testing::Values(WindowProfile::demo, WindowProfile::signedIn),
                         [](const ::testing::TestParamInfo<WindowProfile>& info) {
                             return std::string(test::profileName(info.param));
                         });

}  // namespace
}  // namespace orvu
