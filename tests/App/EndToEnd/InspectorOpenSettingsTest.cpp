// The inspector's "Contacts access is off" explanation in the real main
// window: its "Open Settings" asks for the settings window's General tab,
// which holds the contacts switch.
#include "App/Inspector/Shell/InspectorWindowFixture.h"
#include "orvu_Calendar/Inspector/Form/InspectorFormState.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"

namespace orvu::test {
namespace {

using InspectorOpenSettings = InspectorWindowTest;

TEST_F(InspectorOpenSettings, TheContactsExplanationOpensSettingsOnGeneral) {
    auto meeting = storeMeeting("meeting-1");
    makeWindow();
    inspect(meeting);
    QStringList tabs;
    const NotificationCenter::Token watch =
        center.addObserver(AppCommandNames::openSettings, [&tabs](const Notification& posted) {
            tabs.append(posted.userInfo.value(QStringLiteral("tab")).toString());
        });
    form().state().setShowsContactsSettingsExplanation(true);
    pump();
    QMessageBox* box = shownBox("inspectorContactsAccess");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(tabs.isEmpty());
    QAbstractButton* open = button(box, QStringLiteral("Open Settings"));
    ASSERT_NE(open, nullptr);
    open->click();
    pump();
    EXPECT_EQ(tabs, QStringList{QStringLiteral("general")});
}

}  // namespace
}  // namespace orvu::test
