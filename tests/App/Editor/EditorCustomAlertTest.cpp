// The custom alert entry over the model, offscreen.

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "EditorModelFixture.h"
#include "OrvuCore/Store/ReminderPreferences.h"
#include "orvu_Calendar/Editor/EditorCustomAlert.h"

namespace orvu::test {
namespace {

class EditorCustomAlertTest : public EditorModelTest {
protected:
    void SetUp() override {
        EditorModelTest::SetUp();
        ReminderPreferences::storeDefaultTimedAlertMinutes({30}, *m_defaults);
        model = newModel(warsaw("2026-03-02T10:00:00"));
        model->load();
        alert = std::make_unique<EditorCustomAlert>(*model);
    }
    void TearDown() override {
        alert.reset();
        model.reset();
        EditorModelTest::TearDown();
    }
    void enter(const QString& amount, const char* unit) {
        alert->show();
        auto* field = alert->findChild<QLineEdit*>(text("custom-alert-amount"));
        field->setText(amount);
        auto* units = alert->findChild<QComboBox*>(text("custom-alert-unit"));
        units->setCurrentIndex(units->findData(text(unit)));
    }
    void press(const char* name) { alert->findChild<QPushButton*>(text(name))->click(); }

    std::unique_ptr<EventEditorModel> model;
    std::unique_ptr<EditorCustomAlert> alert;
};

TEST_F(EditorCustomAlertTest, AddTakesAmountsUpToFourWeeksAndDropsTheRest) {
    struct Case {
        QString amount;
        const char* unit;
        std::optional<int> added;
    };
    for (const Case& c :
         {Case{text("10"), "minutes", 10}, Case{text("2"), "hours", 120}, Case{text("2"), "days", 2880},
          Case{text("28"), "days", 40320}, Case{text("672"), "hours", 40320}, Case{text("0"), "hours", 0},
          Case{text("+5"), "minutes", 5}, Case{text("29"), "days", std::nullopt},
          Case{text("673"), "hours", std::nullopt}, Case{text("-5"), "minutes", std::nullopt},
          Case{text(" 5"), "minutes", std::nullopt}, Case{text("5 "), "minutes", std::nullopt},
          Case{text("5.5"), "minutes", std::nullopt}, Case{text("five"), "minutes", std::nullopt},
          Case{QString(), "minutes", std::nullopt},
          Case{text("9223372036854775807"), "days", std::nullopt}}) {
        model->setUseDefaultReminder(false);
        model->setReminderMinutes({});
        enter(c.amount, c.unit);
        press("custom-alert-add");
        EXPECT_FALSE(alert->isVisible()) << "closes in every case: " << c.amount.toStdString();
        EXPECT_EQ(model->reminderMinutes(), c.added ? QList<int>{*c.added} : QList<int>{})
            << c.amount.toStdString() << " " << c.unit;
    }
}

TEST_F(EditorCustomAlertTest, DefaultAlertsBecomeExplicitAndCancelKeepsTheAmount) {
    model->setUseDefaultReminder(true);
    enter(text("15"), "minutes");
    press("custom-alert-add");
    EXPECT_FALSE(model->useDefaultReminder());
    EXPECT_EQ(model->reminderMinutes(), (QList<int>{30, 15}));

    enter(text("3"), "hours");
    press("custom-alert-cancel");
    EXPECT_FALSE(alert->isVisible());
    EXPECT_EQ(model->reminderMinutes(), (QList<int>{30, 15}));
    alert->show();
    EXPECT_EQ(alert->findChild<QLineEdit*>(text("custom-alert-amount"))->text(), text("3"));
    EXPECT_EQ(alert->findChild<QComboBox*>(text("custom-alert-unit"))->currentData().toString(),
              text("hours"));
}

}  // namespace
}  // namespace orvu::test
