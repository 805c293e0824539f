// The status, visibility and alerts sections over the model, offscreen.

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "EditorModelFixture.h"
#include "OrvuCore/Store/ReminderPreferences.h"
#include "orvu_Calendar/Editor/EditorAlertsSection.h"
#include "orvu_Calendar/Editor/EditorStatusSection.h"

namespace orvu::test {
namespace {

// Runs the alerts section over a new event's model. Each test starts with the calendar default in
// use and no custom alerts held, and requests for a custom reminder are only counted, so no dialog
// is needed.
class EditorAlertsSectionTest : public EditorSectionTest<EditorAlertsSection> {
protected:
    void SetUp() override {
        EditorModelTest::SetUp();
        // These app-wide alerts are written before the model and section exist. Tests that fall
        // back to them expect {30, 10}, because the section puts the list in descending order.
        ReminderPreferences::storeDefaultTimedAlertMinutes({10, 30}, *m_defaults);
        model = newModel(warsaw("2026-03-02T10:00:00"));
        model->load();
        // Set after load(), so whatever loading filled in does not leak into the tests.
        model->setUseDefaultReminder(true);
        model->setReminderMinutes({});
        EditorAlertsSection::Environment environment;
        environment.defaults = m_defaults;
        environment.showCustomReminder = [this] { ++customRequests; };
        section = std::make_unique<EditorAlertsSection>(*model, environment);
        section->show();
    }

    // Searches again on each call, so the result matches the rows that exist now and not those
    // from before a change.
    QList<QComboBox*> pickers() const { return section->findChildren<QComboBox*>(text("alert-picker")); }
    QAction* menuItem(qint64 minutes) const {
        // The check for valid data matters: an action without data would convert to 0 and be
        // mistaken for the alert of zero minutes. Returns null when no action carries the value.
        for (QAction* action : section->addMenu()->actions())
            if (action->data().isValid() && action->data().toLongLong() == minutes) return action;
        return nullptr;
    }
    // Emits the signal that precedes showing, so the menu refreshes its entries without a popup
    // being opened.
    void openMenu() { Q_EMIT section->addMenu()->aboutToShow(); }
    void settleQueued() { QCoreApplication::processEvents(); }
    // Reads the widget's own hidden flag, so the answer does not depend on whether its parents are
    // on screen.
    bool shows(const char* name) const { return !child(name)->isHidden(); }

    int customRequests = 0;
};

TEST_F(EditorAlertsSectionTest, FiveAlertsHideAddAlertAndRemovingOneBringsItBack) {
    model->setUseDefaultReminder(false);
    model->setReminderMinutes({60, 30, 15, 10, 5});
    EXPECT_EQ(pickers().size(), 5);
    EXPECT_FALSE(shows("add-alert"));
    // Rows follow the order of the list, so index 2 is the 15-minute alert and exactly that value
    // must be gone afterwards.
    section->findChildren<QPushButton*>(text("alert-remove"))[2]->click();
    settleQueued();
    EXPECT_EQ(model->reminderMinutes(), (QList<int>{60, 30, 10, 5}));
    EXPECT_TRUE(shows("add-alert"));
}

TEST_F(EditorAlertsSectionTest, TogglingOffSeedsTheCalendarDefaultOnlyWhenEmpty) {
    struct Case {
        const char* name;
        std::optional<qint64> calendarMinutes;
        QList<int> held;
        QList<int> expected;
    };
    // With nothing held, switching the default off copies the calendar's 45 minutes. A calendar
    // with no value or with zero gives the app's {30, 10} instead. If {120} is already held, it is
    // kept and the calendar's 45 is ignored.
    for (const Case& c :
         {Case{"calendar's own", 45, {}, {45}}, Case{"unset: app default", std::nullopt, {}, {30, 10}},
          Case{"zero: app default", 0, {}, {30, 10}},
          Case{"earlier custom alerts come back", 45, {120}, {120}}}) {
        primary->setNotificationMinutesBefore(c.calendarMinutes);
        model->setUseDefaultReminder(true);
        model->setReminderMinutes(c.held);
        child<QCheckBox>("use-calendar-default")->click();
        EXPECT_FALSE(model->useDefaultReminder()) << c.name;
        EXPECT_EQ(model->reminderMinutes(), c.expected) << c.name;
        EXPECT_TRUE(shows("custom-alerts-caption")) << c.name;
        EXPECT_EQ(pickers().size(), c.expected.size()) << c.name;
    }
    // The last case left {120} in the model. Turning the default back on hides those alerts but
    // does not clear them.
    child<QCheckBox>("use-calendar-default")->click();
    EXPECT_TRUE(model->useDefaultReminder());
    EXPECT_EQ(model->reminderMinutes(), QList<int>{120}) << "turning it on changes nothing";
    EXPECT_FALSE(shows("custom-alerts-caption"));
}

TEST_F(EditorAlertsSectionTest, AddingAPresetWhileDefaultReplacesHiddenAlerts) {
    model->setReminderMinutes({2880});  // hidden custom alerts
    openMenu();
    // The hidden 2880 is dropped and the list starts from the alerts in force, {30, 10}. Adding 0
    // then gives {30, 10, 0}, so the user keeps what was being shown.
    menuItem(0)->trigger();
    EXPECT_FALSE(model->useDefaultReminder());
    EXPECT_EQ(model->reminderMinutes(), (QList<int>{30, 10, 0}));
    // The menu is prepared a second time because which presets are disabled depends on the list as
    // it is now.
    openMenu();
    EXPECT_FALSE(menuItem(10)->isEnabled()) << "a preset in the list is disabled";
    EXPECT_TRUE(menuItem(5)->isEnabled());
    section->addMenu()->findChild<QAction*>(text("add-alert-custom"))->trigger();
    EXPECT_EQ(customRequests, 1);
}

TEST_F(EditorAlertsSectionTest, RowPickerOffersPresetsWithItsOwnValueAndMergesRows) {
    model->setUseDefaultReminder(false);
    // 90 is not among the presets, so its own row must offer it as an extra entry, sorted in
    // between 120 and 60. Without it the picker could not show its current value.
    model->setReminderMinutes({90, 10});
    auto* first = pickers()[0];
    QList<qint64> offered;
    for (int i = 0; i < first->count(); ++i) offered.append(first->itemData(i).toLongLong());
    EXPECT_EQ(offered, (QList<qint64>{2880, 1440, 120, 90, 60, 30, 15, 10, 5, 1, 0}));
    EXPECT_EQ(first->currentText(), ReminderPreferences::label(90));

    const int ten = first->findData(qint64(10));
    first->setCurrentIndex(ten);
    // QComboBox emits activated only for a choice made by the user, so setting the index in code
    // is not enough and the signal is sent by hand. Queued work then runs before the model is
    // read.
    Q_EMIT first->activated(ten);
    settleQueued();
    EXPECT_EQ(model->reminderMinutes(), QList<int>{10}) << "picking a held value merges the rows";

    section->removeAlert(10);
    // Removing the last alert leaves an empty custom list, which is a valid state of its own and
    // does not bring the calendar default back.
    EXPECT_TRUE(model->reminderMinutes().isEmpty());
    EXPECT_FALSE(model->useDefaultReminder()) << "the toggle stays off";
    EXPECT_TRUE(shows("custom-alerts-caption"));
    EXPECT_TRUE(shows("add-alert"));
}

// A picture of status, visibility and custom alerts for a person to look at:
// written only when ORVU_EDITOR_SHOTS names a directory.
TEST_F(EditorAlertsSectionTest, Screenshot) {
    const QString directory = qEnvironmentVariable("ORVU_EDITOR_SHOTS");
    if (directory.isEmpty()) GTEST_SKIP() << "ORVU_EDITOR_SHOTS not set";
    model->setUseDefaultReminder(false);
    model->setReminderMinutes({1440, 90, 10});
    EditorStatusSection status(*model, AppTheme::fallback());
    QWidget page;
    auto* column = new QVBoxLayout(&page);
    column->addWidget(&status);
    section->setParent(&page);
    column->addWidget(section.get());
    page.resize(420, page.sizeHint().height());
    page.show();
    QCoreApplication::processEvents();
    // Sized again after the events have run, because the height the page asks for can change once
    // the rows have been laid out at their real width.
    page.resize(page.width(), page.sizeHint().height());
    QCoreApplication::processEvents();
    EXPECT_TRUE(page.grab().save(directory + text("/alerts.png")));
    // Both sections have other owners, a unique_ptr and the stack, but adding them to the page
    // made them its children. The page is destroyed first and would delete them, so they are
    // detached before the scope ends.
    section->setParent(nullptr);
    status.setParent(nullptr);
}

// Adds nothing to the model fixture; the section is built inside the test, after the model has
// loaded.
class EditorStatusSectionTest : public EditorModelTest {};

TEST_F(EditorStatusSectionTest, PickersWriteTheStoredValuesBothWays) {
    auto model = newModel(warsaw("2026-03-02T10:00:00"));
    model->load();
    EditorStatusSection section(*model, AppTheme::fallback());
    auto* status = section.findChild<QComboBox*>(text("status-picker"));
    auto* visibility = section.findChild<QComboBox*>(text("visibility-picker"));
    struct Case {
        QComboBox* picker;
        const char* label;
        const char* value;
        // A pointer to the getter to check, so one loop serves both pickers: transparency for the
        // status, visibility for the other.
        const QString& (EventEditorModel::*read)() const;
    };
    for (const Case& c : {Case{status, "Free", "transparent", &EventEditorModel::transparency},
                          Case{status, "Busy", "opaque", &EventEditorModel::transparency},
                          Case{visibility, "Private", "private", &EventEditorModel::visibility},
                          Case{visibility, "Public", "public", &EventEditorModel::visibility},
                          Case{visibility, "Default visibility", "default", &EventEditorModel::visibility}}) {
        const int index = c.picker->findText(text(c.label));
        ASSERT_GE(index, 0) << c.label;
        c.picker->setCurrentIndex(index);
        // As with a user's choice, activated is what makes the section write to the model; "Free"
        // is then stored as "transparent".
        Q_EMIT c.picker->activated(index);
        EXPECT_EQ(((*model).*c.read)(), text(c.value)) << c.label;
    }
    // The other direction: a change made in the model must appear in the picker with no user
    // action.
    model->setTransparency(text("transparent"));
    EXPECT_EQ(status->currentText(), text("Free"));
    model->setVisibility(text("private"));
    EXPECT_EQ(visibility->currentText(), text("Private"));
}

}  // namespace
}  // namespace orvu::test
