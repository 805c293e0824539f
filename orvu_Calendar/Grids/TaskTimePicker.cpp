/*
 * Lets the user choose a start time and a length for a task and stores them as its local schedule.
 * The constructor fills the fields from the chip's placement or from defaults, start() and
 * durationMinutes() read them back, and set() writes the result, announces the change and closes.
 * m_initialStart links these steps, since it supplies both the time shown at first and the day of
 * the stored start. present() puts the picker in the same kind of popover as the detail card.
 */
#include "orvu_Calendar/Grids/TaskTimePicker.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTimeEdit>
#include <QtWidgets/QVBoxLayout>
#include <exception>

#include "OrvuCore/Preferences/TaskDisplayPreferences.h"
#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuSync/TaskScheduleStore.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"
#include "orvu_Calendar/Grids/TaskChipPopover.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"

namespace orvu {

namespace {
// Applied as it is, without the typography's scaling.
constexpr int kWidth = 280;
}  // namespace

// Nine in the morning on the day of `now`, or `now` itself when the calendar cannot produce that
// time.
Date TaskTimePicker::defaultStart(Date now, const GregorianCalendar& calendar) {
    return calendar.dateBySettingHour(9, 0, 0, calendar.startOfDay(now)).value_or(now);
}

TaskTimePicker::TaskTimePicker(TaskChip chip, Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_chip(std::move(chip)), m_dependencies(std::move(dependencies)) {
    const Date now = m_dependencies.clock ? m_dependencies.clock->now() : Date();
    // Kept beyond the constructor because the time field holds no date: start() later puts the
    // chosen hour and minute on this day.
    m_initialStart = m_chip.placement ? m_chip.placement->start : defaultStart(now, m_dependencies.calendar);
    const qint64 minutes = m_dependencies.defaults ? m_chip.currentLengthMinutes(*m_dependencies.defaults)
                                                   : TaskDisplayPreferences::defaultBlockMinutes;

    const AppTypography& type = m_dependencies.theme.typography;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(10);

    auto* title = new QLabel(taskChipText("Task time"), this);
    title->setFont(type.fontForBaseSize(12, QFont::DemiBold));
    layout->addWidget(title);

    auto* form = new QFormLayout;
    form->setContentsMargins(0, 0, 0, 0);
    m_time = new QTimeEdit(this);
    m_time->setObjectName(QStringLiteral("taskTimeStart"));
    m_time->setDisplayFormat(
        TimeFormat::fieldPattern(m_dependencies.defaults ? TimeDisplayModes::current(*m_dependencies.defaults)
                                                         : TimeDisplayMode::system));
    const DateComponents parts = m_dependencies.calendar.components(
        CalendarComponent::Hour | CalendarComponent::Minute, m_initialStart);
    m_time->setTime(QTime(parts.hour.value_or(9), parts.minute.value_or(0)));
    form->addRow(taskChipText("Starts"), m_time);

    m_length = new QComboBox(this);
    m_length->setObjectName(QStringLiteral("taskTimeLength"));
    bool listed = false;
    for (const TaskLengthChoice& choice : kTaskLengthChoices) {
        // The minutes travel as the item's data, which durationMinutes() reads back, so the
        // visible text can be translated freely.
        m_length->addItem(taskLengthText(choice.minutes), choice.minutes);
        listed = listed || choice.minutes == minutes;
    }
    if (!listed) {
        // A length of the task's own that is none of the choices stays
        // selectable, so Set without touching the menu keeps it.
        m_length->addItem(taskLengthText(minutes), static_cast<int>(minutes));
    }
    // The search goes by the stored minutes, not by the text. It finds an entry in either case: a
    // length of 37 minutes, if it is none of the choices, was just appended as the last item and
    // is preselected here.
    m_length->setCurrentIndex(m_length->findData(static_cast<int>(minutes)));
    form->addRow(taskChipText("Length"), m_length);
    layout->addLayout(form);

    auto* note =
        new QLabel(taskChipText("This time stays in Orvu. Google Tasks stores only the date, so the task "
                                "still shows as all-day everywhere else."),
                   this);
    note->setWordWrap(true);
    note->setFont(type.fontForBaseSize(10, QFont::Normal));
    note->setForegroundRole(QPalette::PlaceholderText);
    QPalette secondary = note->palette();
    secondary.setColor(QPalette::WindowText, m_dependencies.theme.palette.textSecondary);
    note->setPalette(secondary);
    layout->addWidget(note);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_cancel = new QPushButton(taskChipText("Cancel"), this);
    m_set = new QPushButton(taskChipText("Set"), this);
    m_set->setDefault(true);
    m_set->setAutoDefault(true);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_set);
    layout->addLayout(buttons);

    setFixedWidth(kWidth);
    connect(m_cancel, &QPushButton::clicked, this, &TaskTimePicker::cancel);
    connect(m_set, &QPushButton::clicked, this, &TaskTimePicker::set);
}

void TaskTimePicker::keyPressEvent(QKeyEvent* event) {
    // A popover is no dialog, so its default button needs this: Return
    // anywhere in the picker (the time field passes it on) sets.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Accepting the key keeps it from travelling on to the parent widget, which might act on
        // it as well.
        event->accept();
        set();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        cancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

PopoverHost* TaskTimePicker::present(TaskChip chip, Dependencies dependencies, QWidget* anchor,
                                     PopoverRegistry* registry) {
    if (!anchor) return nullptr;
    // Copied before `dependencies` is moved into the picker; the host is given this copy.
    const AppTheme theme = dependencies.theme;
    auto* picker = new TaskTimePicker(std::move(chip), std::move(dependencies));
    PopoverHost* host = presentAtChipView(
        picker, [picker](PresentationCloser closer) { picker->setCloser(std::move(closer)); }, theme, anchor,
        PopoverEdge::bottom, registry);
    // The anchor was checked above, so the picker has been adopted by the host and not deleted.
    // Focus is set after the host is shown, so typing goes straight to the time.
    picker->timeField()->setFocus();
    return host;
}

// Replaces the hour and minute of m_initialStart and sets the seconds to zero, keeping its day.
// With an initial start of 10:50 and 14:30 in the field, the result is 14:30:00 on the same day.
// If the calendar cannot form that time, the initial start is returned unchanged.
Date TaskTimePicker::start() const {
    const QTime time = m_time->time();
    return m_dependencies.calendar.dateBySettingHour(time.hour(), time.minute(), 0, m_initialStart)
        .value_or(m_initialStart);
}

qint64 TaskTimePicker::durationMinutes() const {
    return m_length->currentData().toInt();
}

// The fields are read first, then the task is fetched anew by its id. If there is no context or
// the task is no longer found, nothing is stored or announced and the picker just closes. A store
// that throws is the one case that leaves it open.
void TaskTimePicker::set() {
    const Date chosenStart = start();
    const qint64 minutes = durationMinutes();
    ModelContext* context = m_dependencies.context;
    if (context) {
        if (const auto task = TaskChipActions::fetchTaskItem(m_chip.id, *context)) {
            const Date now = m_dependencies.clock ? m_dependencies.clock->now() : Date();
            try {
                TaskScheduleStore::setSchedule(*task, chosenStart, minutes, *context, now);
            } catch (const std::exception& error) {
                // The store dropped the refused time: nothing is announced,
                // the user is told and the picker stays open with the choice.
                qCWarning(log::category("TaskChips")) << "The task time could not be stored:" << error.what();
                if (m_dependencies.notificationCenter) {
                    const QString title = m_chip.displayTitle();
                    // The message goes out as a notification, so whoever observes it presents the
                    // failure; the picker shows nothing itself.
                    m_dependencies.notificationCenter->post(
                        QString::fromLatin1(TaskChipActions::kActionFailedNotification),
                        {{QStringLiteral("title"), title},
                         {QStringLiteral("message"),
                          taskChipText("The time of \u201C%1\u201D could not be saved.").arg(title)}});
                }
                return;
            }
            // Reached only after setSchedule() returned without an exception, so observers that
            // reload on this notification find the new time. The explainer comes after it for the
            // same reason: it belongs to a time that was really set.
            if (m_dependencies.notificationCenter)
                m_dependencies.notificationCenter->post(
                    QString::fromLatin1(TaskChipActions::kTasksDidChangeNotification));
            if (m_dependencies.actions) m_dependencies.actions->showTaskTimeExplainerOnce();
        }
    }
    close();
}

// Leaves without reading the fields, so the task's stored time stays as it was.
void TaskTimePicker::cancel() {
    close();
}

void TaskTimePicker::close() {
    if (m_closer) m_closer();
}

}  // namespace orvu
