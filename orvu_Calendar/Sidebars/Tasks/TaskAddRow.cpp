/*
 * Builds the inline task entry row and turns what the user enters into a new task. The entry lives
 * in a few members (due day, optional slot start, slot length, focus and failure flags, count of
 * running creations), and refresh() copies them to the controls, so handlers change a member and
 * then call it. Return in the field reaches submit(), which packs the entry into a Submission,
 * clears the row and starts the create() coroutine. create() works on its own copies, sends the
 * task along the demo or online route, may store it locally, and then reports back through
 * creationEnded() if the row still exists.
 */
#include "orvu_Calendar/Sidebars/Tasks/TaskAddRow.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTimeEdit>
#include <QtWidgets/QVBoxLayout>
#include <exception>

#include "OrvuCore/GoogleWire/GoogleTask.h"
#include "OrvuCore/Preferences/NewTaskList.h"
#include "OrvuCore/Preferences/TaskDisplayPreferences.h"
#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuGoogleAPI/GoogleTasksService.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/TaskScheduleStore.h"
#include "OrvuSync/TaskStore.h"
#include "orvu_Calendar/AppServices/Demo/DemoLocalWrites.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"
#include "orvu_Calendar/Inspector/Form/InspectorPopup.h"
#include "orvu_Calendar/Shared/SidebarTints.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"
#include "orvu_Calendar/Sidebars/Tasks/TasksWidgetModel.h"

namespace orvu {

namespace {

// Looks the text up in the "Tasks" translation context, the same one kFailureText is marked with
// in the header; a text marked under another context would come out untranslated.
QString tasksText(const char* text) {
    return QCoreApplication::translate("Tasks", text);
}

// Writes a colour for a style sheet with its alpha as a fraction to three decimals: red 0, green
// 122, blue 255 with alpha 128 gives "rgba(0,122,255,0.502)".
QString rgba(const QColor& color) {
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alphaF(), 0, 'f', 3);
}

QPushButton* makeChip(const QString& title, const QString& objectName, QWidget* parent) {
    auto* chip = new QPushButton(title, parent);
    chip->setObjectName(objectName);
    chip->setCheckable(true);
    // A mouse click must not take the keyboard focus from the title field. With an empty title and
    // no slot, the FocusOut would make optionsVisible() false and hide the chips in the middle of
    // the click.
    chip->setFocusPolicy(Qt::TabFocus);
    chip->setCursor(Qt::PointingHandCursor);
    return chip;
}

void styleChip(QPushButton* chip, bool selected, const AppTheme& theme) {
    // A checkable button flips itself when clicked, so the state is set again from the row's
    // members: clicking Today while it is already selected unchecks it, and the refresh checks it
    // again. The row listens to clicked, which setChecked() does not emit, so this cannot loop.
    chip->setChecked(selected);
    chip->setFont(theme.typography.font(12, QFont::Medium));
    const QColor fill = selected ? theme.palette.accent : SidebarTints::chipFill(theme);
    const QColor text = selected ? theme.palette.onAccent : theme.palette.textSecondary;
    chip->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 9px;"
                       " padding: 3px 7px; }")
            .arg(rgba(fill), rgba(text)));
    // Says the selected state in words for assistive technology, since on screen it is shown by
    // colour.
    chip->setAccessibleDescription(selected ? tasksText("Selected") : QString());
}

}  // namespace

// Sets the starting entry, builds the controls from top to bottom and wires them. The order
// matters at both ends: m_minutes must be set before the length popup is created from it, and
// setTheme() comes last because it and the refresh() it runs use nearly every control.
TaskAddRow::TaskAddRow(Dependencies dependencies, const AppTheme& theme, QWidget* parent)
    : QWidget(parent), m_dependencies(std::move(dependencies)), m_theme(theme) {
    setObjectName(QStringLiteral("taskAddRow"));
    m_due = now();
    m_minutes = preferredMinutes();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto* fieldRow = new QWidget(this);
    // setTheme() looks this widget up by name and its style sheet selects on the same name, so the
    // three places must change together. The same lookup applies to "taskAddPlus".
    fieldRow->setObjectName(QStringLiteral("taskAddField"));
    // A plain QWidget needs this attribute to paint the background its style sheet gives it.
    fieldRow->setAttribute(Qt::WA_StyledBackground);
    auto* fieldLine = new QHBoxLayout(fieldRow);
    fieldLine->setContentsMargins(8, 6, 8, 6);
    fieldLine->setSpacing(6);
    auto* plus = new QLabel(fieldRow);
    plus->setObjectName(QStringLiteral("taskAddPlus"));
    fieldLine->addWidget(plus);
    m_field = new QLineEdit(fieldRow);
    m_field->setObjectName(QStringLiteral("taskAddTitle"));
    m_field->setPlaceholderText(tasksText("Add a task"));
    m_field->setFrame(false);
    // Lets eventFilter() see Return and the focus changes before the field handles them.
    m_field->installEventFilter(this);
    fieldLine->addWidget(m_field, 1);
    auto* progress = new QProgressBar(fieldRow);
    // An empty range makes the bar a busy indicator, as a creation has no measurable progress.
    progress->setRange(0, 0);
    progress->setTextVisible(false);
    progress->setFixedSize(28, 6);
    m_progress = progress;
    fieldLine->addWidget(m_progress);
    column->addWidget(fieldRow);

    m_failure = new QLabel(tasksText(kFailureText), this);
    m_failure->setObjectName(QStringLiteral("taskAddFailure"));
    m_failure->setTextFormat(Qt::PlainText);
    column->addWidget(m_failure);

    m_chips = new QWidget(this);
    auto* chipLine = new QHBoxLayout(m_chips);
    chipLine->setContentsMargins(0, 0, 0, 0);
    chipLine->setSpacing(4);
    m_today = makeChip(tasksText("Today"), QStringLiteral("taskDueToday"), m_chips);
    m_tomorrow = makeChip(tasksText("Tomorrow"), QStringLiteral("taskDueTomorrow"), m_chips);
    m_noDate = makeChip(tasksText("No date"), QStringLiteral("taskDueNone"), m_chips);
    m_timeChip = makeChip(tasksText("Time"), QStringLiteral("taskTimeChip"), m_chips);
    for (QPushButton* chip : {m_today, m_tomorrow, m_noDate, m_timeChip}) chipLine->addWidget(chip);
    chipLine->addStretch(1);
    column->addWidget(m_chips);
    connect(m_today, &QPushButton::clicked, this, [this] { selectDue(now()); });
    connect(m_tomorrow, &QPushButton::clicked, this, [this] {
        const Date today = now();
        // Adds a calendar day rather than 24 hours, so the result is still tomorrow when the
        // clocks change. If the calendar gives no date, today is used.
        selectDue(m_dependencies.calendar.adding(CalendarComponent::Day, 1, today).value_or(today));
    });
    connect(m_noDate, &QPushButton::clicked, this, [this] { selectDue(std::nullopt); });
    connect(m_timeChip, &QPushButton::clicked, this, [this] { toggleTime(); });

    m_timeRow = new QWidget(this);
    auto* timeLine = new QHBoxLayout(m_timeRow);
    timeLine->setContentsMargins(1, 0, 0, 0);
    timeLine->setSpacing(8);
    m_timeField = new QTimeEdit(m_timeRow);
    m_timeField->setObjectName(QStringLiteral("taskSlotStart"));
    m_timeField->setDisplayFormat(
        TimeFormat::fieldPattern(m_dependencies.defaults ? TimeDisplayModes::current(*m_dependencies.defaults)
                                                         : TimeDisplayMode::system));
    m_timeField->setAccessibleName(tasksText("Time"));
    timeLine->addWidget(m_timeField);
    m_length = new InspectorLengthPopup(static_cast<int>(m_minutes), m_timeRow);
    m_length->setObjectName(QStringLiteral("taskSlotLength"));
    m_length->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    timeLine->addWidget(m_length);
    timeLine->addStretch(1);
    column->addWidget(m_timeRow);
    // Puts the edited hour and minute on the day m_time already has: a start of 14:30 on the 5th
    // edited to 9:15 becomes 9:15 on the 5th. If the calendar cannot make that time, the previous
    // start stays. Without a slot there is nothing to change.
    connect(m_timeField, &QTimeEdit::timeChanged, this, [this](QTime time) {
        if (!m_time) return;
        const Date day = m_dependencies.calendar.startOfDay(*m_time);
        if (const auto start = m_dependencies.calendar.dateBySettingHour(time.hour(), time.minute(), 0, day))
            m_time = *start;
    });
    connect(m_length, &InspectorLengthPopup::minutesChosen, this,
            [this](int minutes) { m_minutes = minutes; });

    // textEdited comes from the user's typing only, while textChanged also follows clear() and
    // setText(). That is why the failure message is dropped here: when creationEnded() puts a
    // title back, the message must stay.
    connect(m_field, &QLineEdit::textEdited, this, [this] {
        m_showsFailure = false;
        refresh();
    });
    connect(m_field, &QLineEdit::textChanged, this, [this] { refresh(); });
    setTheme(theme);
}

TaskAddRow::~TaskAddRow() = default;

// The row's single source of the current time, so Today, Tomorrow and the suggested slot agree
// with the injected clock. Without a clock it is a default-constructed Date.
Date TaskAddRow::now() const {
    return m_dependencies.clock ? m_dependencies.clock->now() : Date();
}

qint64 TaskAddRow::preferredMinutes() const {
    return m_dependencies.defaults ? TaskDisplayPreferences::blockMinutes(*m_dependencies.defaults)
                                   : TaskDisplayPreferences::defaultBlockMinutes;
}

// Keeps the theme before refreshing, because refresh() styles the chips from m_theme and not from
// the argument. Safe to call again whenever the theme changes, as nothing is created here except
// the plus pixmap.
void TaskAddRow::setTheme(const AppTheme& theme) {
    m_theme = theme;
    findChild<QWidget*>(QStringLiteral("taskAddField"))
        ->setStyleSheet(QStringLiteral("#taskAddField { background: %1; border-radius: 7px; }")
                            .arg(rgba(SidebarTints::faintFill(theme))));
    auto* plus = findChild<QLabel*>(QStringLiteral("taskAddPlus"));
    const double side = theme.typography.scaled(11);
    plus->setPixmap(symbolIcon(u"plus", side, theme.palette.textSecondary).pixmap(QSize(side, side)));
    m_field->setFont(theme.typography.font(13, QFont::Normal));
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; color: %1; }")
                               .arg(rgba(theme.palette.textPrimary)));
    QPalette palette = m_field->palette();
    palette.setColor(QPalette::PlaceholderText, theme.palette.textSecondary);
    m_field->setPalette(palette);
    m_failure->setFont(theme.typography.font(11, QFont::Normal));
    QPalette failurePalette = m_failure->palette();
    failurePalette.setColor(QPalette::WindowText, theme.palette.danger);
    m_failure->setPalette(failurePalette);
    m_length->setTheme(theme);
    refresh();
}

void TaskAddRow::setShowsOptions(bool shows) {
    if (m_showsOptions == shows) return;
    m_showsOptions = shows;
    refresh();
}

// Affects later submits only: a creation already running holds its own copy of the dependencies.
void TaskAddRow::setTasksService(std::function<std::shared_ptr<GoogleTasksService>(const QString&)> service) {
    m_dependencies.tasksService = std::move(service);
}

void TaskAddRow::setRequestSync(std::function<QCoro::Task<void>()> requestSync) {
    m_dependencies.requestSync = std::move(requestSync);
}

QString TaskAddRow::title() const {
    return m_field->text();
}

// The slot counts as well as focus and text, so the options stay visible when the user moves from
// an empty title field into the time or length control.
bool TaskAddRow::optionsVisible() const {
    return m_showsOptions && (m_fieldFocused || !m_field->text().isEmpty() || m_time.has_value());
}

QString TaskAddRow::failureMessage() const {
    return m_showsFailure ? tasksText(kFailureText) : QString();
}

// A slot needs a due day, so choosing "No date" also drops the start time; refresh() then hides
// the Time chip and the time row.
void TaskAddRow::selectDue(std::optional<Date> day) {
    m_due = day;
    if (!day) m_time.reset();
    refresh();
}

// Adds a slot at a suggested start or removes the present one. The length returns to the preferred
// one either way, so a length chosen for a removed slot does not carry over to the next.
void TaskAddRow::toggleTime() {
    if (m_time)
        m_time.reset();
    else
        m_time = TasksWidgetModel::nextHalfHour(now(), m_dependencies.calendar);
    m_minutes = preferredMinutes();
    refresh();
}

// Returns the entry to its starting state. clearFocus() and clear() each trigger a refresh() while
// only part of the state is reset; the last call settles what is shown. Creations under way and
// the failure flag are left alone.
void TaskAddRow::reset() {
    m_fieldFocused = false;
    if (m_field->hasFocus()) m_field->clearFocus();
    m_field->clear();
    m_due = now();
    m_time.reset();
    m_minutes = preferredMinutes();
    refresh();
}

// Does nothing for a blank title or without a context. The list is settled before anything is
// cleared, so when none is found, or the lists cannot be read, the typed text stays in the field.
void TaskAddRow::submit() {
    const QString title = m_field->text().trimmed();
    if (title.isEmpty() || !m_context) return;
    std::shared_ptr<TaskList> list;
    try {
        FetchDescriptor descriptor;
        descriptor.sortBy = {
            SortDescriptor::forward(QStringLiteral("title"), SortDescriptor::Comparison::LocalizedStandard)};
        const auto lists = m_context->fetch<TaskList>(descriptor);
        // Without preferences no list is chosen, and the submit ends at the check below.
        if (m_dependencies.defaults) list = NewTaskList::forNewTasks(lists, *m_dependencies.defaults);
    } catch (const std::exception& error) {
        qCWarning(log::category("TasksWidget")) << "Task lists could not be read:" << error.what();
    }
    if (!list) return;
    // Must be taken before reset(), which clears the title, due day, start and length it copies.
    Submission submission{title, list->googleID(), list->accountEmail(), m_due, std::nullopt};
    if (m_due && m_time) submission.schedule = std::pair<Date, qint64>(*m_time, m_minutes);
    reset();
    // reset() keeps the message of an earlier failure, so a new attempt clears it here.
    m_showsFailure = false;
    // A counter rather than a flag, since creations may overlap: after two quick submits it is 2,
    // and the progress bar hides only when both have ended.
    ++m_adding;
    refresh();
    // Not awaited: submit() returns while the creation goes on. The arguments are taken by value,
    // so they live as long as the coroutine does.
    create(QPointer<TaskAddRow>(this), std::move(submission), m_context, m_dependencies);
}

// Gives a failed entry back without overwriting newer input. If "Buy milk" fails while the field
// is empty, its title, day and slot return; if the user has already typed "Call", that stays and
// only the message appears.
void TaskAddRow::creationEnded(const Submission& submission, bool succeeded) {
    if (!succeeded) {
        if (m_field->text().isEmpty()) {
            m_field->setText(submission.title);
            m_due = submission.due;
            m_time = submission.schedule ? std::optional<Date>(submission.schedule->first) : std::nullopt;
            if (submission.schedule) m_minutes = submission.schedule->second;
        }
        m_showsFailure = true;
    }
    refresh();
}

namespace {

// Stores `created` as a new task of the submission's list, with the
// submission's slot when it has one, in one save, and tells the views.
// Throws when the store refuses it.
void storeCreated(const GoogleTask& created, const TaskAddRow::Submission& submission, ModelContext& context,
                  const TaskAddRow::Dependencies& dependencies) {
    auto item = std::make_shared<TaskItem>(
        created.id, submission.listGoogleID, submission.accountEmail, QString(), std::nullopt,
        QString::fromLatin1(TaskItem::kStatusNeedsAction), std::nullopt, std::nullopt, false, false,
        std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    // The item joins the context before the schedule is set, so task and slot can go into the
    // store together.
    context.insert(item);
    applyGoogleTask(created, *item);
    if (submission.schedule) {
        TaskScheduleStore::setSchedule(*item, submission.schedule->first, submission.schedule->second,
                                       context, dependencies.clock ? dependencies.clock->now() : Date());
    } else {
        try {
            context.save();
        } catch (...) {
            // Takes the unsaved item out of the context again, so a later save of something else
            // does not write it; the error still goes on to create().
            context.rollback();
            throw;
        }
    }
    // Posted only once the store has accepted the task, so observers that read again find it.
    NotificationCenter& center =
        dependencies.notifications ? *dependencies.notifications : NotificationCenter::defaultCenter();
    center.post(QString::fromLatin1(TaskChipActions::kTasksDidChangeNotification));
    if (submission.schedule && dependencies.showTaskTimeExplainerOnce)
        dependencies.showTaskTimeExplainerOnce();
}

}  // namespace

// Runs apart from the row, which may be destroyed at any co_await; hence the QPointer is tested
// again after each one. Failures of the insert, the store and the sync are caught separately, so
// one does not skip the steps after it.
QCoro::Task<void> TaskAddRow::create(QPointer<TaskAddRow> row, Submission submission,
                                     std::shared_ptr<ModelContext> context, Dependencies dependencies) {
    const WriteRoute route(dependencies.demoMode);
    bool succeeded = false;
    try {
        auto insert = route.insertTask(
            [&dependencies, account = submission.accountEmail] {
                return dependencies.tasksService ? dependencies.tasksService(account) : nullptr;
            },
            submission.listGoogleID, submission.title, std::nullopt, submission.due);
        const GoogleTask created = co_await std::move(insert);
        // Set before the store step, which can take it back. Online without a slot it stays true
        // and the store is not touched; online with a slot the store refuses, it is still true;
        // with the store as the only home, a refusal makes it false.
        succeeded = true;
        // The store takes it now when the calendar is to show its slot before
        // the next sync, or when it is the task's only home.
        if (context && (submission.schedule || route.storeHoldsTheOnlyCopy())) {
            try {
                storeCreated(created, submission, *context, dependencies);
            } catch (const std::exception& error) {
                // Signed in Google has the task: the sync after this brings
                // it in, without the time the store refused.
                succeeded = !route.storeHoldsTheOnlyCopy();
                qCWarning(log::category("TasksWidget"))
                    << "A new task and its time could not be stored:" << error.what();
            }
        } else if (route.storeHoldsTheOnlyCopy()) {
            // Reached when there is no context although the store is the task's only home: it was
            // kept nowhere, so it counts as failed.
            succeeded = false;
        }
    } catch (const std::exception& error) {
        qCWarning(log::category("TasksWidget")) << "A new task could not be created:" << error.what();
    }
    // Reported before the sync, so the user sees a failure without waiting for it.
    if (row) row->creationEnded(submission, succeeded);
    // A demo task is nowhere but in the store: no sync has it to bring in.
    if (!route.isDemo() && dependencies.requestSync) {
        try {
            co_await dependencies.requestSync();
        } catch (const std::exception& error) {
            qCWarning(log::category("TasksWidget")) << "The sync after a new task failed:" << error.what();
        }
    }
    if (row) {
        // Counted down only after the sync returns, so the progress bar covers both the creation
        // and the sync that follows.
        row->m_adding = std::max(row->m_adding - 1, 0);
        row->refresh();
    }
}

// Brings every control in line with the members and changes none of them, so it may run at any
// time and repeatedly.
void TaskAddRow::refresh() {
    const bool shows = optionsVisible();
    m_chips->setVisible(shows);
    const Date today = now();
    const GregorianCalendar& calendar = m_dependencies.calendar;
    const Date tomorrow = calendar.adding(CalendarComponent::Day, 1, today).value_or(today);
    // Compared by calendar day, not by instant: a due date taken at 9:12 still lights Today at
    // 17:40.
    styleChip(m_today, m_due && calendar.isDateInSameDay(*m_due, today), m_theme);
    styleChip(m_tomorrow, m_due && calendar.isDateInSameDay(*m_due, tomorrow), m_theme);
    styleChip(m_noDate, !m_due, m_theme);
    styleChip(m_timeChip, m_time.has_value(), m_theme);
    m_timeChip->setIcon(symbolIcon(u"clock", m_theme.typography.scaled(10),
                                   m_time ? m_theme.palette.onAccent : m_theme.palette.textSecondary));
    m_timeChip->setVisible(m_due.has_value());
    m_timeRow->setVisible(shows && m_due && m_time);
    if (m_time) {
        const DateComponents parts =
            calendar.components(CalendarComponent::Hour | CalendarComponent::Minute, *m_time);
        // Without the blocker, setTime() would emit timeChanged and the handler would write m_time
        // back from the field during a mere refresh.
        const QSignalBlocker blocker(m_timeField);
        m_timeField->setTime(QTime(parts.hour.value_or(0), parts.minute.value_or(0)));
    }
    m_length->setMinutes(static_cast<int>(m_minutes));
    m_progress->setVisible(m_adding > 0);
    m_failure->setVisible(m_showsFailure);
}

// Gets the Escape that the focused child control leaves unhandled. Accepting it keeps it from
// going on to the parent widgets.
void TaskAddRow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        reset();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TaskAddRow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        // Return (and Enter) is the field's own: it adds the task and goes
        // no further, where the window's Return would edit the selected event.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            submit();
            // True stops the event here, so neither the field nor its parents see the key.
            return true;
        }
    }
    if (watched == m_field && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // Only noted, not consumed: the event still goes on to the field, which needs it for its
        // cursor and selection.
        m_fieldFocused = event->type() == QEvent::FocusIn;
        refresh();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvu
