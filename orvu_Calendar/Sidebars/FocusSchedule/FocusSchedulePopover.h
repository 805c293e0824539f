#pragma once

#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>
#include <memory>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Sidebars/FocusSchedule/FocusSchedulePopoverModel.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace orvu {

class InspectorGridRow;
class InspectorSwatchTitle;
class InspectorValue;

// The schedule popover's content: the heading, "Duration" as segments,
// "When" as radio buttons over the offered slots and "Other time…" (with a
// "Starts" picker), the calendar picker (or the moved block's calendar), the
// block type, the shared "Start Pomodoro automatically" switch, "Cancel"
// (Escape) and the confirm button (Return), enabled only while the model
// can schedule. It binds the model and holds no state of its own; it is
// 330 points wide at the standard text size and follows the text scale.
//
// Object names: "focusScheduleTitle", "focusScheduleDuration<minutes>",
// "focusScheduleSlot<index>", "focusScheduleOther", "focusScheduleStarts",
// "focusScheduleCalendar", "focusScheduleCalendarFixed", "focusScheduleType",
// "focusSchedulePomodoro", "focusScheduleCancel", "focusScheduleConfirm".
//
// Main thread only. It owns its model.
class FocusSchedulePopover : public QWidget {
    Q_OBJECT

public:
    FocusSchedulePopover(std::unique_ptr<FocusSchedulePopoverModel> model, const AppTheme& theme,
                         QWidget* parent = nullptr);
    ~FocusSchedulePopover() override;

    FocusSchedulePopoverModel& model() const { return *m_model; }
    // The width for a text scale: 330 at `standard`, rounded to whole points.
    static int widthFor(const AppTypography& typography);

    QPushButton* confirmButton() const { return m_confirm; }
    QPushButton* cancelButton() const { return m_cancel; }
    QComboBox* calendarPicker() const { return m_calendarPicker; }
    // The text the closed calendar picker shows.
    QString calendarPickerFace() const;
    QDateTimeEdit* startsPicker() const { return m_starts; }
    QList<QRadioButton*> whenButtons() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void refresh();
    void rebuildWhen();
    void rebuildCalendars();
    void confirm();

    std::unique_ptr<FocusSchedulePopoverModel> m_model;
    AppTheme m_theme;
    QLabel* m_title = nullptr;
    QButtonGroup* m_durations = nullptr;
    QWidget* m_whenBox = nullptr;
    QVBoxLayout* m_whenLayout = nullptr;
    QButtonGroup* m_when = nullptr;
    QStringList m_whenLabels;
    InspectorGridRow* m_startsRow = nullptr;
    QDateTimeEdit* m_starts = nullptr;
    QComboBox* m_calendarPicker = nullptr;
    InspectorSwatchTitle* m_fixedCalendar = nullptr;
    QStringList m_calendarEntries;
    InspectorValue* m_type = nullptr;
    QCheckBox* m_pomodoro = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_confirm = nullptr;
    bool m_loaded = false;
};

}  // namespace orvu
