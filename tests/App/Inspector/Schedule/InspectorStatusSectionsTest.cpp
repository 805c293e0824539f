#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtTest/QTest>

#include "ScheduleSectionFixture.h"
#include "orvu_Calendar/Inspector/Form/InspectorPopup.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/InspectorAutoDeclineSection.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/InspectorWorkingLocationSection.h"

namespace orvu::test {
namespace {

class InspectorStatus : public ScheduleSectionTest {
protected:
    std::shared_ptr<Event> statusEvent(const char* googleID, const char* type) {
        auto init = timed(googleID, warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
        init.eventType = QString::fromLatin1(type);
        init.focusTimeAutoDeclineMode = QStringLiteral("declineNone");
        init.outOfOfficeAutoDeclineMode = QStringLiteral("declineNone");
        init.googleStatusPropertiesHydrated = true;
        return storeEvent(init);
    }
};

TEST_F(InspectorStatus, SwitchingDecliningOnStartsFromTheKindsOwnModeAndOffKeepsTheMessage) {
    struct Case {
        const char* type;
        const char* mode;
        const char* label;
        bool doNotDisturb;
    };
    const Case cases[] = {
        {"focusTime", "declineOnlyNewConflictingInvitations", "Only new meetings", true},
        {"outOfOffice", "declineAllConflictingInvitations", "New and existing meetings", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const std::string googleID = std::string("d-") + c.type;
        inspect(statusEvent(googleID.c_str(), c.type));
        show<InspectorAutoDeclineSection>();
        EXPECT_FALSE(shown("declineMode"));
        EXPECT_EQ(shown("doNotDisturb"), c.doNotDisturb);  // with declining off too
        child<QCheckBox>("declineMeetings")->click();
        settle();
        const bool focus = controller->model().isFocusTime();
        EXPECT_EQ(focus ? controller->model().focusTimeAutoDeclineMode()
                        : controller->model().outOfOfficeAutoDeclineMode(),
                  text(c.mode));
        EXPECT_EQ(child<InspectorPopup>("declineMode")->face(), text(c.label));
        EXPECT_EQ(sendsFor(googleID), 1);

        auto* message = child<QLineEdit>("declineMessage");
        ASSERT_TRUE(shown("declineMessage"));
        message->selectAll();
        QTest::keyClicks(message, "Heads down");
        EXPECT_EQ(sendsFor(googleID), 1);  // typing waits for the pause
        pass(std::chrono::seconds(5));
        EXPECT_EQ(sendsFor(googleID), 2);

        child<QCheckBox>("declineMeetings")->click();
        settle();
        EXPECT_FALSE(shown("declineMode"));
        EXPECT_FALSE(shown("declineMessage"));
        EXPECT_EQ(focus ? controller->model().focusTimeDeclineMessage()
                        : controller->model().outOfOfficeDeclineMessage(),
                  text("Heads down"));
        closeInspector();
    }
}

TEST_F(InspectorStatus, OneSectionFollowsADraftSwitchedBetweenFocusTimeAndOutOfOffice) {
    inspectDraft(warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
    controller->setEventType(EventEditorEventType::focusTime);
    auto* section = show<InspectorAutoDeclineSection>();
    EXPECT_TRUE(shown("doNotDisturb"));
    controller->setEventType(EventEditorEventType::outOfOffice);
    EXPECT_EQ(window->findChild<InspectorAutoDeclineSection*>(), section);
    EXPECT_FALSE(shown("doNotDisturb"));
    EXPECT_EQ(child<QCheckBox>("declineMeetings")->isChecked(), controller->model().outOfOfficeDeclinesMeetings());
    // Return in a draft's decline message saves it at once.
    if (!child<QCheckBox>("declineMeetings")->isChecked()) child<QCheckBox>("declineMeetings")->click();
    EXPECT_TRUE(shown("declineMessage"));
    EXPECT_EQ(form->fieldWidget(EventInspectorFormField::statusText), child("declineMessage"));
}

TEST_F(InspectorStatus, WorkingLocationChipsKeepEachKindsName) {
    auto init = timed("wl", warsaw("2026-03-02T00:00:00"), warsaw("2026-03-03T00:00:00"));
    init.eventType = QStringLiteral("workingLocation");
    init.workingLocationType = QStringLiteral("officeLocation");
    init.workingLocationOfficeLabel = QStringLiteral("HQ");
    init.googleStatusPropertiesHydrated = true;
    init.isAllDay = true;
    inspect(storeEvent(init));
    show<InspectorWorkingLocationSection>();
    EXPECT_TRUE(child<QPushButton>("workingLocation-officeLocation")->isChecked());
    EXPECT_EQ(child<QLineEdit>("officeName")->text(), text("HQ"));
    child<QPushButton>("workingLocation-officeLocation")->click();  // the chosen kind again
    settle();
    EXPECT_EQ(sendsFor("wl"), 0);
    child<QPushButton>("workingLocation-customLocation")->click();
    EXPECT_TRUE(shown("locationName"));
    EXPECT_FALSE(shown("officeName"));
    auto* place = child<QLineEdit>("locationName");
    QTest::keyClicks(place, "Cafe");
    QTest::keyClick(place, Qt::Key_Return);
    settle();
    EXPECT_EQ(sendsFor("wl"), 1);
    EXPECT_EQ(controller->committed().workingLocationCustomLabel, text("Cafe"));
    child<QPushButton>("workingLocation-officeLocation")->click();
    EXPECT_EQ(child<QLineEdit>("officeName")->text(), text("HQ"));
}

TEST_F(InspectorStatus, SectionsOfAnItemThatCannotBeEditedTakeNoInput) {
    primary->setAccessRole(QStringLiteral("reader"));
    mainContext->save();
    inspect(statusEvent("ro", "focusTime"));
    show<InspectorAutoDeclineSection>();
    EXPECT_FALSE(child("declineMeetings")->isEnabled());
}

}  // namespace
}  // namespace orvu::test
