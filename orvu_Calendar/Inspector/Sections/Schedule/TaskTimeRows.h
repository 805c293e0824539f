#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Theme/AppTheme.h"

class QLabel;
class QPushButton;
class QTimeEdit;

namespace orvu {

class Clock;
class UserDefaults;
class InspectorGridRow;
class InspectorLengthPopup;
class InspectorRemoveButton;
class PopoverHost;

// The local start time and length of a task, which Google Tasks does not
// keep: a "Time" row and, once a time is set, a "Length" row. The rows show
// what the caller gives them (setValues()) and report choices through `set` (a
// start and minutes) and `clear`; storing them is the caller's. Layouts:
// a linked focus block's time, read-only; "Add time" (09:00 of today on the
// clock); nothing for a read-only task without a time; or the time range with
// its picker popover, "Remove time" and the length popup. Main thread only.
//
// Object names: "taskAddTime", "taskTimeButton", "taskTimeText",
// "taskFocusBlockText", "taskRemoveTime", "taskLength".
class TaskTimeRows : public QWidget {
    Q_OBJECT

public:
    struct Actions {
        std::function<void(Date start, qint64 minutes)> set;
        std::function<void()> clear;
    };
    using FocusBlock = std::pair<Date, Date>;  // start, end (half-open)

    // `defaults`' "timeFormat" is the clock form of the times (none: the locale's).
    TaskTimeRows(std::shared_ptr<Clock> clock, std::shared_ptr<const UserDefaults> defaults, Actions actions,
                 QWidget* parent = nullptr);
    ~TaskTimeRows() override;

    void setValues(std::optional<Date> start, qint64 minutes, std::optional<FocusBlock> focusBlock,
                   bool canEdit);
    void setTheme(const AppTheme& theme);

    // "Add time": 09:00 of the clock's current day (now when that time cannot
    // be formed), with the current minutes.
    void addTime();
    // The time picker popover (editable layout only).
    void openPicker();
    PopoverHost* picker() const;
    QTimeEdit* pickerField() const;

    // "9:00 AM – 9:30 AM" in the device's zone, in the clock form `mode`.
    static QString rangeText(Date start, Date end, TimeDisplayMode mode);

private:
    void pickTime(const QTime& time);

    TimeDisplayMode timeMode() const;

    std::shared_ptr<Clock> m_clock;
    std::shared_ptr<const UserDefaults> m_defaults;
    Actions m_actions;
    AppTheme m_theme = AppTheme::fallback();
    std::optional<Date> m_start;
    qint64 m_minutes = 30;
    bool m_canEdit = false;

    InspectorGridRow* m_focusRow;
    QLabel* m_focusText;
    InspectorGridRow* m_addRow;
    QPushButton* m_add;
    InspectorGridRow* m_timeRow;
    QPushButton* m_timeButton;
    QLabel* m_timeText;
    InspectorRemoveButton* m_remove;
    InspectorGridRow* m_lengthRow;
    InspectorLengthPopup* m_length;
    QPointer<PopoverHost> m_picker;
    QPointer<QTimeEdit> m_pickerField;
};

}  // namespace orvu
