// The auto-decline section of focus time and out of office, offscreen.

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

#include "EditorModelFixture.h"
#include "orvu_Calendar/Editor/EditorAutoDeclineSection.h"

namespace orvu::test {
namespace {

using Kind = EditorAutoDeclineSection::Kind;

class EditorAutoDeclineSectionTest : public EditorModelTest {
protected:
    std::unique_ptr<EventEditorModel> statusModel(EventEditorEventType type) {
        auto model = newModel(warsaw("2026-03-02T10:00:00"), std::nullopt, false, type);
        model->load();
        return model;
    }
    template <typename T = QWidget>
    static T* child(QWidget& section, const char* name) {
        return section.findChild<T*>(QString::fromLatin1(name));
    }
    static QString mode(const EventEditorModel& model, Kind kind) {
        return kind == Kind::focusTime ? model.focusTimeAutoDeclineMode()
                                       : model.outOfOfficeAutoDeclineMode();
    }
};

// Switching on stores the kind's own mode both ways: whatever was chosen
// before the switch went off.
TEST_F(EditorAutoDeclineSectionTest, SwitchStoresEachKindsDeclineValueBothWays) {
    struct Case {
        const char* name;
        EventEditorEventType type;
        Kind kind;
        const char* onMode;
        const char* otherMode;
        const char* message;
    };
    for (const Case& c : {Case{"focus time", EventEditorEventType::focusTime, Kind::focusTime,
                               "declineOnlyNewConflictingInvitations", "declineAllConflictingInvitations",
                               "Declined because I need to focus"},
                          Case{"out of office", EventEditorEventType::outOfOffice, Kind::outOfOffice,
                               "declineAllConflictingInvitations", "declineOnlyNewConflictingInvitations",
                               "Declined because I am out of office"}}) {
        auto model = statusModel(c.type);
        EditorAutoDeclineSection section(*model, c.kind, AppTheme::fallback());
        section.show();
        auto* toggle = child<QCheckBox>(section, "auto-decline-switch");
        const QString on = text(c.onMode);
        const QString other = text(c.otherMode);
        EXPECT_TRUE(toggle->isChecked()) << c.name;
        EXPECT_TRUE(child<QRadioButton>(section, ("decline-" + std::string(c.onMode)).c_str())->isChecked())
            << c.name;
        EXPECT_EQ(child<QLineEdit>(section, "decline-message")->text(), text(c.message)) << c.name;

        child<QRadioButton>(section, ("decline-" + std::string(c.otherMode)).c_str())->click();
        EXPECT_EQ(mode(*model, c.kind), other) << c.name;
        toggle->click();
        EXPECT_EQ(mode(*model, c.kind), text("declineNone")) << c.name;
        EXPECT_TRUE(child(section, "auto-decline-details")->isHidden()) << c.name;
        toggle->click();
        EXPECT_EQ(mode(*model, c.kind), on) << c.name;
        EXPECT_FALSE(child(section, "auto-decline-details")->isHidden()) << c.name;
        EXPECT_EQ(child<QLineEdit>(section, "decline-message")->text(), text(c.message))
            << "the message stays";

        // A stored mode that is neither choice still counts as on.
        if (c.kind == Kind::focusTime)
            model->setFocusTimeAutoDeclineMode(text("declineOther"));
        else
            model->setOutOfOfficeAutoDeclineMode(text("declineOther"));
        EXPECT_TRUE(toggle->isChecked()) << c.name;
        EXPECT_EQ(child<QCheckBox>(section, "do-not-disturb") != nullptr, c.kind == Kind::focusTime)
            << c.name;
    }
}

TEST_F(EditorAutoDeclineSectionTest, MessageAndDoNotDisturbWriteTheModel) {
    auto model = statusModel(EventEditorEventType::focusTime);
    EditorAutoDeclineSection section(*model, Kind::focusTime, AppTheme::fallback());
    auto* message = child<QLineEdit>(section, "decline-message");
    message->selectAll();
    message->del();
    EXPECT_EQ(model->focusTimeDeclineMessage(), QString()) << "an empty message is kept as empty text";
    message->insert(text("Heads down"));
    EXPECT_EQ(model->focusTimeDeclineMessage(), text("Heads down"));
    auto* dnd = child<QCheckBox>(section, "do-not-disturb");
    const bool before = model->focusTimeDoNotDisturb();
    EXPECT_EQ(dnd->isChecked(), before);
    dnd->click();
    EXPECT_EQ(model->focusTimeDoNotDisturb(), !before);
}

}  // namespace
}  // namespace orvu::test
