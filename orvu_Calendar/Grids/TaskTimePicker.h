#pragma once

#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <utility>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Popovers/PresentationCloser.h"
#include "orvu_Calendar/ViewData/TaskChip.h"

class QComboBox;
class QPushButton;
class QTimeEdit;

namespace orvu {

class Clock;
class PopoverHost;
class PopoverRegistry;
class ModelContext;
class NotificationCenter;
class TaskChipActions;
class UserDefaults;

// The popover content in which the user gives a task its local start and
// length: a time field, a menu of five lengths (a current length that is
// none of them is offered as its own entry, so Set keeps it), Cancel and Set
// (the default button: Return sets). Set stores the time on the task's
// schedule row (its due day is untouched, nothing goes to Google), posts
// "orvu.tasksDidChange", announces the explainer once and closes; a task
// no longer stored only closes. A time the store refuses is dropped from the
// context, told with "app.quillet.orvu.eventActionFailed" and not announced;
// the picker stays open with the choice. Cancel stores nothing. Main thread.
class TaskTimePicker : public QWidget {
    Q_OBJECT

public:
    struct Dependencies {
        ModelContext* context = nullptr;
        std::shared_ptr<Clock> clock;  // "now" (the demo clock in demo mode)
        std::shared_ptr<UserDefaults> defaults;
        NotificationCenter* notificationCenter = nullptr;
        TaskChipActions* actions = nullptr;  // for the explainer
        GregorianCalendar calendar = GregorianCalendar::current();
        AppTheme theme = AppTheme::fallback();
    };

    TaskTimePicker(TaskChip chip, Dependencies dependencies, QWidget* parent = nullptr);

    void setCloser(PresentationCloser closer) { m_closer = std::move(closer); }

    // The picker in a popover host at `anchor` (a chip view), deleted once
    // closed; null without an anchor.
    static PopoverHost* present(TaskChip chip, Dependencies dependencies, QWidget* anchor,
                                PopoverRegistry* registry = nullptr);

    // 09:00 of the current day, or now when that time cannot be formed.
    static Date defaultStart(Date now, const GregorianCalendar& calendar);

    Date start() const;
    qint64 durationMinutes() const;

    QTimeEdit* timeField() const { return m_time; }
    QComboBox* lengthMenu() const { return m_length; }
    QPushButton* setButton() const { return m_set; }
    QPushButton* cancelButton() const { return m_cancel; }

    void set();
    void cancel();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void close();

    TaskChip m_chip;
    Dependencies m_dependencies;
    Date m_initialStart;
    QTimeEdit* m_time;
    QComboBox* m_length;
    QPushButton* m_set;
    QPushButton* m_cancel;
    PresentationCloser m_closer;
};

}  // namespace orvu
