#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <optional>

#include "OrvuCore/Store/ReminderIntervalUnit.h"
#include "orvu_Calendar/Inspector/Form/InspectorSection.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/ScheduleSectionContext.h"

class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace orvu {

class PopoverHost;

// The "Alerts" section of a regular event: the calendar's default alerts,
// the event's own list (each with a remove button while the event may be
// edited) or "No alert", and the "plus" menu that adds one: the presets,
// "Custom…" (a popover taking any amount up to four weeks) and "Use calendar
// default". The menu is gone while the event may not be edited or holds five
// alerts of its own. Every choice commits at once through the controller;
// the list keeps the model's order (the editor model tidies it, largest
// first). The typed amount and unit stay for the next opening of the
// popover. Main thread only.
//
// Object names: "addAlertMenu" (the plus button), "alertList"; in the
// popover "customAlertAmount", "customAlertUnit", "customAlertAdd",
// "customAlertCancel".
class InspectorAlertsSection : public InspectorSection {
    Q_OBJECT

public:
    explicit InspectorAlertsSection(ScheduleSectionContext context, QWidget* parent = nullptr);
    ~InspectorAlertsSection() override;

    void setTheme(const AppTheme& theme);

    // The typed amount in minutes: spaces and tabs around it ignored, read
    // whole as a 64-bit count with an optional sign, times the unit, within
    // 0 ... 40320; none for anything else (overflow included).
    static std::optional<qint64> customAlertMinutes(const QString& amount, ReminderIntervalUnit unit);

    QToolButton* addAlertButton() const { return m_add; }
    QMenu* addAlertMenu() const { return m_menu; }
    // The rows' texts, top to bottom.
    QStringList alertTexts() const;

    void openCustomAlert();
    // Adds the typed alert and closes the popover; keeps it open and adds
    // nothing while the amount is not a valid alert.
    void commitCustomAlert();
    PopoverHost* customAlertPopover() const;

private:
    void rebuildMenu();
    void rebuildList();
    void refreshAddButton();
    void refresh();

    // The amount and unit typed last (the form state keeps them for the form's life).
    QString customAmount() const;
    ReminderIntervalUnit customUnit() const;

    ScheduleSectionContext m_context;

    QToolButton* m_add;
    QMenu* m_menu;
    QWidget* m_list;
    QVBoxLayout* m_listLayout;
    QPointer<PopoverHost> m_popover;
    QPointer<QLineEdit> m_amountField;
    QPointer<QComboBox> m_unitField;
    QPointer<QPushButton> m_addButton;
};

}  // namespace orvu
