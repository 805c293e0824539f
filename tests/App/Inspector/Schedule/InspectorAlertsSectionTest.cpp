/*
 * Checks how a typed amount becomes alert minutes and how the alerts section changes an event's
 * reminders. The amount cases call the static conversion without a window. The other tests store
 * an event, inspect it, show the section and then work through its buttons, its menu or its
 * popover. After a change they settle and compare the rows, the controller's model and the number
 * of sends counted for that event. The helpers read the menu through a shared section pointer, so
 * a test has to set it first.
 */
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include "OrvuCore/Store/ReminderPreferences.h"
#include "ScheduleSectionFixture.h"
#include "orvu_Calendar/Inspector/Form/InspectorRemoveButton.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/InspectorAlertRow.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/InspectorAlertsSection.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"

namespace orvu::test {
namespace {

using Unit = ReminderIntervalUnit;

// The limit is the same length in each unit: 28 days x 24 x 60, 672 hours x 60 and 40320 minutes
// all give 40320. One step more in any unit is refused, as 29 days would be 41760. Zero is
// accepted as the lower end.
TEST(InspectorCustomAlert, AmountsReadWholeWithinFourWeeks) {
    struct Case {
        const char* amount;
        Unit unit;
        std::optional<qint64> minutes;
    };
    // The two huge amounts test overflow. The first is the largest qint64, which can be read but
    // not multiplied by the minutes of a day; the second does not fit a qint64 at all. Both must
    // give no value rather than a wrapped number.
    const Case cases[] = {
        {" 3 ", Unit::hours, 180},
        {"\t5\t", Unit::minutes, 5},
        {"0", Unit::minutes, 0},
        {"+15", Unit::minutes, 15},
        {"28", Unit::days, 40320},
        {"672", Unit::hours, 40320},
        {"40320", Unit::minutes, 40320},
        {"29", Unit::days, std::nullopt},
        {"673", Unit::hours, std::nullopt},
        {"40321", Unit::minutes, std::nullopt},
        {"1.5", Unit::hours, std::nullopt},
        {"-1", Unit::minutes, std::nullopt},
        {"+", Unit::minutes, std::nullopt},
        {"", Unit::minutes, std::nullopt},
        {"  ", Unit::minutes, std::nullopt},
        {"ten", Unit::minutes, std::nullopt},
        {"3\n", Unit::minutes, std::nullopt},  // only spaces and tabs are trimmed
        {"9223372036854775807", Unit::days, std::nullopt},
        {"9223372036854775808", Unit::minutes, std::nullopt},
    };
    // The message puts the amount in quotes, so that a failing case made of blanks can still be
    // told apart.
    for (const Case& c : cases)
        EXPECT_EQ(InspectorAlertsSection::customAlertMinutes(text(c.amount), c.unit), c.minutes)
            << "\"" << c.amount << "\" " << c.unit.rawValue().toStdString();
}

class InspectorAlerts : public ScheduleSectionTest {
protected:
    // No list leaves the event on its calendar's default, an empty list means no alert at all, and
    // a filled list holds the event's own alerts. The section shows a different text for the first
    // two.
    std::shared_ptr<Event> withAlerts(const char* googleID, const std::optional<QList<int>>& minutes) {
        auto event = storeEvent(timed(googleID, warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00")));
        event->setReminderMinutes(minutes);
        mainContext->save();
        return event;
    }
    // Set from show in each test. The two helpers below use it without a null check, so they must
    // not be called before that.
    InspectorAlertsSection* section = nullptr;
    QStringList menuTexts(bool enabledOnly = false) {
        // Qt sends this signal just before a menu opens. The tests do not open the menu, so they
        // send it themselves to give the section its chance to bring the entries up to date.
        Q_EMIT section->addAlertMenu()->aboutToShow();
        QStringList texts;
        for (QAction* action : section->addAlertMenu()->actions())
            if (!action->isSeparator() && (!enabledOnly || action->isEnabled())) texts.append(action->text());
        return texts;
    }
    // Looks the entry up again on each call, so its enabled state is that of a menu about to open
    // now. It returns null when no text matches, and callers that trigger the result directly rely
    // on the entry being there.
    QAction* menuAction(const QString& title) {
        Q_EMIT section->addAlertMenu()->aboutToShow();
        for (QAction* action : section->addAlertMenu()->actions())
            if (action->text() == title) return action;
        return nullptr;
    }
};

TEST_F(InspectorAlerts, FiveAlertsHideThePlusMenuAndRemovingOneBringsItBack) {
    inspect(withAlerts("five", QList<int>{60, 30, 15, 10, 5}));
    section = show<InspectorAlertsSection>();
    EXPECT_FALSE(section->addAlertButton()->isVisibleTo(window.get()));
    EXPECT_EQ(section->alertTexts().size(), 5);
    auto rows = window->findChildren<InspectorAlertRow*>();
    ASSERT_FALSE(rows.isEmpty());
    InspectorAlertRow* tenMinutes = nullptr;
    // The row is found by its label for 10 minutes, not by its position, so the test does not
    // depend on the order in which findChildren returns rows.
    for (InspectorAlertRow* row : rows)
        if (row->text() == ReminderPreferences::label(10)) tenMinutes = row;
    ASSERT_NE(tenMinutes, nullptr);
    EXPECT_EQ(tenMinutes->removeButton()->accessibleName(), text("Remove ") + ReminderPreferences::label(10));
    tenMinutes->removeButton()->click();
    QApplication::processEvents();
    settle();
    // The remaining alerts keep their order, and the single click makes exactly one send.
    EXPECT_EQ(controller->model().reminderMinutes(), (QList<int>{60, 30, 15, 5}));
    EXPECT_EQ(sendsFor("five"), 1);
    EXPECT_TRUE(section->addAlertButton()->isVisibleTo(window.get()));
}

TEST_F(InspectorAlerts, ThePlusMenuOffersPresetsCustomAndTheCalendarDefault) {
    inspect(withAlerts("dflt", std::nullopt));
    section = show<InspectorAlertsSection>();
    EXPECT_EQ(section->alertTexts(), QStringList{text("Calendar default")});
    // On the calendar default every preset is open and there is no way back to it.
    EXPECT_EQ(menuTexts(true).size(), 11);
    EXPECT_FALSE(menuTexts().contains(text("Use calendar default")));

    // Choosing a preset takes the event off the default. The check asks that 30 is among the
    // alerts, not that it is the only one.
    menuAction(ReminderPreferences::label(30))->trigger();
    settle();
    EXPECT_FALSE(controller->model().useDefaultReminder());
    EXPECT_TRUE(controller->model().reminderMinutes().contains(30));
    EXPECT_EQ(sendsFor("dflt"), 1);
    // An alert that is already set is disabled in the menu, which keeps a preset from being added
    // twice.
    EXPECT_FALSE(menuAction(ReminderPreferences::label(30))->isEnabled());
    ASSERT_NE(menuAction(text("Use calendar default")), nullptr);

    menuAction(text("Use calendar default"))->trigger();
    settle();
    EXPECT_TRUE(controller->model().useDefaultReminder());
    EXPECT_EQ(section->alertTexts(), QStringList{text("Calendar default")});
    EXPECT_EQ(sendsFor("dflt"), 2);
}

TEST_F(InspectorAlerts, TheCustomPopoverAddsOnlyAValidAmountAndKeepsWhatWasTyped) {
    inspect(withAlerts("cust", QList<int>{}));
    section = show<InspectorAlertsSection>();
    EXPECT_EQ(section->alertTexts(), QStringList{text("No alert")});
    section->openCustomAlert();
    ASSERT_TRUE(section->customAlertPopover() && section->customAlertPopover()->isOpen());
    // The popover may be deleted once it closes, so it is held in a QPointer. The check after the
    // click accepts either a null pointer or a popover that is no longer open.
    QPointer<PopoverHost> popover = section->customAlertPopover();
    auto* amount = popover->findChild<QLineEdit*>(QStringLiteral("customAlertAmount"));
    auto* unit = popover->findChild<QComboBox*>(QStringLiteral("customAlertUnit"));
    auto* add = popover->findChild<QPushButton*>(QStringLiteral("customAlertAdd"));
    EXPECT_EQ(amount->text(), text("10"));
    amount->setText(text("1.5"));
    EXPECT_FALSE(add->isEnabled());
    // This calls the commit directly and so goes round the disabled button: the commit has to
    // check the amount itself and leave the popover open.
    section->commitCustomAlert();  // Return with a refused amount
    EXPECT_TRUE(popover->isOpen());
    // The blanks stay in the field and are dropped only by the conversion, so 3 hours becomes 3 x
    // 60 = 180 minutes, while the reopened popover still shows the text as typed.
    amount->setText(text(" 3 "));
    unit->setCurrentIndex(unit->findData(text("hours")));
    EXPECT_TRUE(add->isEnabled());
    add->click();
    EXPECT_FALSE(popover && popover->isOpen());
    settle();
    EXPECT_EQ(controller->model().reminderMinutes(), QList<int>{180});
    EXPECT_EQ(sendsFor("cust"), 1);

    QApplication::processEvents();
    section->openCustomAlert();
    auto* reopened = section->customAlertPopover();
    EXPECT_EQ(reopened->findChild<QLineEdit*>(QStringLiteral("customAlertAmount"))->text(), text(" 3 "));
    EXPECT_EQ(reopened->findChild<QComboBox*>(QStringLiteral("customAlertUnit"))->currentData().toString(),
              text("hours"));
    // The same value again closes the popover and changes nothing.
    reopened->findChild<QPushButton*>(QStringLiteral("customAlertAdd"))->click();
    settle();
    EXPECT_EQ(controller->model().reminderMinutes(), QList<int>{180});
    EXPECT_EQ(sendsFor("cust"), 1);
}

TEST_F(InspectorAlerts, AnEventThatCannotBeEditedHasNoMenuAndNoRemoveButtons) {
    // The right to edit comes from the calendar's access role, so it is changed and saved before
    // the event is inspected.
    primary->setAccessRole(QStringLiteral("reader"));
    mainContext->save();
    inspect(withAlerts("ro", QList<int>{10}));
    section = show<InspectorAlertsSection>();
    EXPECT_FALSE(section->addAlertButton()->isVisibleTo(window.get()));
    EXPECT_EQ(section->alertTexts(), QStringList{ReminderPreferences::label(10)});
    // findChildren also returns hidden widgets, so an empty list means that no remove button was
    // made, not just that none can be seen.
    EXPECT_TRUE(window->findChildren<InspectorRemoveButton*>().isEmpty());
}

}  // namespace
}  // namespace orvu::test
