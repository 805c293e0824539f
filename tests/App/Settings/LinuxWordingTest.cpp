#include <gtest/gtest.h>

#include "orvu_Calendar/Editor/EditorPermissionPrompts.h"
#include "orvu_Calendar/Runtime/AppKeepAlive.h"
#include "orvu_Calendar/Settings/LinuxWording.h"
#include "orvu_Calendar/Settings/SettingsTab.h"
#include "orvu_Calendar/Shared/SettingsRows.h"

namespace orvu {
namespace {

TEST(LinuxWording, FindsTheOtherPlatformsTermsAsWholeWordsInAnyCase) {
    struct Case {
        const char* text;
        QStringList found;
    };
    const Case cases[] = {
        {"Enable it in System Settings.", {"System Settings"}},
        {"People saved on this Mac.", {"this Mac", "Mac"}},
        {"Keep the icon in the Dock", {"Dock"}},
        {"Show Orvu in the Menu Bar", {"menu bar"}},
        {"Renderer: SwiftUI", {"SwiftUI"}},
        {"Macintosh docking stations and macaroni", {}},
        {"People saved on this computer, in the tray, in your desktop's settings.", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LinuxWording::otherPlatformTermsIn(QString::fromUtf8(c.text)), c.found) << c.text;
}

// Every text shown that names a part of the desktop uses this desktop's word.
TEST(LinuxWording, TheLandedTextsNameNoPartOfAnotherPlatform) {
    const EditorPermissionTexts& editor = EditorPermissionTexts::shared();
    QStringList texts = {editor.contactsRowTitle,
                         editor.contactsRowDetail,
                         editor.locationRowTitle,
                         editor.locationRowDetail,
                         editor.continueButton,
                         editor.reviewSettingsButton,
                         editor.contactsAlertTitle,
                         editor.contactsAlertMessage,
                         editor.locationAlertTitle,
                         editor.locationAlertMessage,
                         editor.openSettingsButton,
                         editor.notNowButton,
                         QString::fromLatin1(AppKeepAlive::kReason),
                         SyncedSettingsRows::switchTitle(),
                         SyncedSettingsRows::switchHelp()};
    for (const SettingsTab tab : SettingsTabs::allCases) texts.append(SettingsTabs::label(tab));
    for (const QString& text : texts)
        EXPECT_EQ(LinuxWording::otherPlatformTermsIn(text), QStringList()) << text.toStdString();
    for (const LinuxWording::Term& term : LinuxWording::terms())
        EXPECT_EQ(LinuxWording::otherPlatformTermsIn(QString::fromUtf8(term.here)), QStringList())
            << term.here;

    // The shared settings-sync rows say what the list says.
    EXPECT_EQ(SyncedSettingsRows::switchTitle(), LinuxWording::settingsSyncSwitch());
    EXPECT_EQ(LinuxWording::standardRenderer(), QStringLiteral("Standard"));
    EXPECT_EQ(LinuxWording::experimentalRenderer(), QStringLiteral("Experimental"));
}

}  // namespace
}  // namespace orvu
