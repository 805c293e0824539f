/*
 * Shows one task in a window-modal dialog and commits what the user changed in it. The constructor
 * builds and connects the widgets, then load() fills them and keeps the starting state in
 * m_loaded. On Save that state is compared with the widgets, the differences are written,
 * listeners are told, the sheet closes and the pending row is sent; a task newly completed then
 * brings up the prompt about its focus blocks. The stored task is fetched afresh for loading,
 * saving and deleting instead of being held while the sheet is open.
 */
#include "orvu_Calendar/TaskInspector/TaskEditorSheet.h"

#include <QtCore/QPointer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuUI/Theme/AccentButtonStyle.h"
#include "orvu_Calendar/AppServices/Demo/DemoLocalWrites.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"
#include "orvu_Calendar/TaskInspector/TaskDueDay.h"
#include "orvu_Calendar/TaskInspector/TaskEditCommit.h"
#include "orvu_Calendar/TaskInspector/TaskTitleControls.h"
#include "orvu_Calendar/ViewData/TaskChip.h"

namespace orvu {

namespace {

using P = Predicate;

const QLoggingCategory& lcTaskEditor() {
    return log::category("TaskEditor");
}

// The day a stored due date names: its year, month and day in UTC.
QDate dueDay(Date due) {
    // Reading in the local zone could shift the day: 00:00 UTC on the 5th is still 19:00 on the
    // 4th at five hours behind UTC.
    return taskDay(due, GregorianCalendar(TimeZone::utc()));
}

// The stored form of a picked day: 00:00 UTC of it.
std::optional<Date> storedDue(const QDate& day) {
    // Uses the same calendar as dueDay(), so a picked day comes back unchanged when it is next
    // loaded.
    return startOfTaskDay(day, GregorianCalendar(TimeZone::utc()));
}

// A section's header: its symbol and its name.
QWidget* sectionHeader(const QString& symbol, const QString& text, const AppTheme& theme) {
    // Made without a parent: the form layout it is added to passes it on to the sheet, which then
    // owns it.
    auto* header = new QWidget;
    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    const int size = static_cast<int>(theme.typography.scaledBaseSize(13));
    auto* icon = new QLabel;
    icon->setPixmap(symbolIcon(symbol, size, theme.palette.textSecondary).pixmap(size, size));
    auto* label = new QLabel(text);
    label->setFont(theme.typography.fontForBaseSize(13, QFont::Bold));
    layout->addWidget(icon);
    layout->addWidget(label);
    layout->addStretch();
    return header;
}

QFrame* divider(const AppTheme& theme) {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    const QColor& colour = theme.palette.border;
    line->setStyleSheet(QStringLiteral("background: rgba(%1, %2, %3, %4); border: none;")
                            .arg(colour.red())
                            .arg(colour.green())
                            .arg(colour.blue())
                            .arg(colour.alpha()));
    return line;
}

}  // namespace

QSize TaskEditorSheet::sheetSize(AppTextScale scale) {
    // The standard scale's multiplier is 0.9; the sheet grows with the text.
    const double factor =
        AppTextScales::multiplier(scale) / AppTextScales::multiplier(AppTextScale::standard);
    // The standard scale gives 420 by 460. A multiplier of 1.08 would make the factor 1.2 and the
    // sheet 504 by 552.
    return {static_cast<int>(std::lround(420 * factor)), static_cast<int>(std::lround(460 * factor))};
}

TaskEditorSheet::TaskEditorSheet(QString taskID, Dependencies dependencies, QWidget* parent)
    : QDialog(parent), m_taskID(std::move(taskID)), m_deps(std::move(dependencies)) {
    // deleteTask() goes through these actions; they share the sheet's clock, notification centre,
    // sender and demo mode.
    m_chipActions = std::make_unique<TaskChipActions>(TaskChipActions::Dependencies{
        .clock = m_deps.clock,
        .notificationCenter = m_deps.notificationCenter,
        .taskChanges = m_deps.sender,
        .postBlockPrompt = m_deps.postBlockPrompt,
        .demoMode = m_deps.demoMode,
    });
    setObjectName(QStringLiteral("taskEditorSheet"));
    setWindowTitle(tr("Task"));
    setWindowModality(Qt::WindowModal);
    const AppTheme& theme = m_deps.theme;
    const AppThemePalette& colors = theme.palette;
    setPalette(themedPalette(palette(), theme, colors.canvas));
    setAutoFillBackground(true);
    setFixedSize(sheetSize(theme.typography.textScale));
    const QFont body = theme.typography.fontForBaseSize(13, QFont::Normal);

    // Header: completion and title.
    const TaskTitleControls titleControls = TaskTitleControls::make(QStringLiteral("taskEditor"), theme);
    m_completion = titleControls.completion;
    m_title = titleControls.title;
    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 16, 16, 16);
    header->setSpacing(10);
    header->addWidget(m_completion);
    header->addWidget(m_title, 1);

    // Form: due day, details, list.
    m_hasDue = new QCheckBox(tr("Add a date"));
    m_hasDue->setObjectName(QStringLiteral("taskEditorHasDue"));
    m_hasDue->setFont(body);
    m_due = new QDateEdit;
    m_due->setObjectName(QStringLiteral("taskEditorDue"));
    m_due->setCalendarPopup(true);
    m_due->setDisplayFormat(QStringLiteral("d MMM yyyy"));
    m_due->setFont(body);
    m_dueHint =
        new QLabel(tr("Google Tasks stores the date only. Give the task a time in Orvu from its "
                      "chip in the grid."));
    m_dueHint->setWordWrap(true);
    m_dueHint->setFont(theme.typography.fontForBaseSize(11, QFont::Normal));
    // Starts from the label's own palette so that its text colour is the one role that changes.
    QPalette secondary = m_dueHint->palette();
    secondary.setColor(QPalette::WindowText, colors.textSecondary);
    m_dueHint->setPalette(secondary);
    m_notes = new QPlainTextEdit;
    m_notes->setObjectName(QStringLiteral("taskEditorNotes"));
    m_notes->setPlaceholderText(tr("Details"));
    m_notes->setFont(body);
    // Room for three to eight lines plus 12 pixels: a line spacing of 16 allows 60 to 140.
    // Measured from the font, so it follows the text scale.
    const int line = QFontMetrics(body).lineSpacing();
    m_notes->setMinimumHeight(line * 3 + 12);
    m_notes->setMaximumHeight(line * 8 + 12);
    // A widget of its own, not a bare layout, so that load() can hide label and list name
    // together.
    m_listRow = new QWidget;
    auto* listLayout = new QHBoxLayout(m_listRow);
    listLayout->setContentsMargins(0, 0, 0, 0);
    auto* listLabel = new QLabel(tr("List"));
    listLabel->setFont(body);
    m_list = new QLabel;
    m_list->setObjectName(QStringLiteral("taskEditorList"));
    m_list->setFont(body);
    listLayout->addWidget(listLabel);
    listLayout->addStretch();
    listLayout->addWidget(m_list);

    auto* form = new QVBoxLayout;
    form->setContentsMargins(16, 12, 16, 12);
    form->setSpacing(8);
    form->addWidget(sectionHeader(QStringLiteral("calendar"), tr("Due"), theme));
    form->addWidget(m_hasDue);
    form->addWidget(m_due);
    form->addWidget(m_dueHint);
    form->addSpacing(6);
    form->addWidget(sectionHeader(QStringLiteral("text.alignleft"), tr("Details"), theme));
    form->addWidget(m_notes);
    form->addSpacing(6);
    form->addWidget(m_listRow);
    form->addStretch();

    // Footer.
    m_delete = new QPushButton(tr("Delete"));
    m_delete->setObjectName(QStringLiteral("taskEditorDelete"));
    // Push buttons in a QDialog are auto-default, and a focused one would take Return. Switching
    // that off here and on Cancel leaves Return to Save.
    m_delete->setAutoDefault(false);
    QPalette destructive = m_delete->palette();
    destructive.setColor(QPalette::ButtonText, colors.danger);
    m_delete->setPalette(destructive);
    m_cancel = new QPushButton(tr("Cancel"));
    m_cancel->setAutoDefault(false);
    m_save = new QPushButton(tr("Save"));
    m_save->setObjectName(QStringLiteral("taskEditorSave"));
    m_save->setDefault(true);
    const AccentButtonStyle accent = AccentButtonStyle::forTheme(theme);
    // Fill and label colour are applied together or not at all, so a label colour never lands on a
    // fill it was not paired with.
    if (accent.fill && accent.label) {
        QPalette prominent = m_save->palette();
        prominent.setColor(QPalette::Button, *accent.fill);
        prominent.setColor(QPalette::ButtonText, *accent.label);
        m_save->setPalette(prominent);
    }
    for (QPushButton* button : {m_delete, m_cancel, m_save}) button->setFont(body);
    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(16, 10, 16, 10);
    footer->addWidget(m_delete);
    footer->addStretch();
    footer->addWidget(m_cancel);
    footer->addWidget(m_save);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(header);
    layout->addWidget(divider(theme));
    layout->addLayout(form, 1);
    layout->addWidget(divider(theme));
    layout->addLayout(footer);

    // The click flips a flag and redraws the icon; the task itself is untouched until save() reads
    // the flag.
    connect(m_completion, &QToolButton::clicked, this, [this] {
        m_isCompleted = !m_isCompleted;
        refreshCompletion();
    });
    connect(m_title, &QLineEdit::textChanged, this, [this] { refreshSave(); });
    // Unticking merely hides the picker. Its date survives, so ticking again brings the same day
    // back, and save() ignores it while the box is off.
    connect(m_hasDue, &QCheckBox::toggled, this, [this](bool on) {
        m_due->setVisible(on);
        m_dueHint->setVisible(on);
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(m_save, &QPushButton::clicked, this, [this] { save(); });
    connect(m_delete, &QPushButton::clicked, this, [this] { deleteTask(); });

    // The day offered when a date is added to a task that has none. It must come before load(),
    // which replaces it with the task's own due day.
    m_due->setDate(dueDay(m_deps.clock ? m_deps.clock->now() : Date()));
    load();
    // Still needed after load(), which draws no completion icon. An empty title also leaves the
    // line edit unchanged, so no textChanged would arrive to switch Save off.
    refreshCompletion();
    refreshSave();
    m_title->setFocus();
}

TaskEditorSheet::~TaskEditorSheet() = default;

// Looks the task up by id, and gives null without a context; callers have to expect null, since
// the task can vanish while the sheet is open.
std::shared_ptr<TaskItem> TaskEditorSheet::fetchTask() const {
    if (!m_deps.context) return nullptr;
    return TaskChipActions::fetchTaskItem(m_taskID, *m_deps.context);
}

void TaskEditorSheet::load() {
    const auto task = fetchTask();
    // The list row stays hidden unless the lookup at the end finds a list to name.
    m_listRow->setVisible(false);
    if (!task) {
        // m_loaded stays empty on this path, which later makes save() return without writing.
        m_hasDue->setChecked(false);
        m_due->setVisible(false);
        m_dueHint->setVisible(false);
        return;
    }
    // The task as its unsent writes make it: Save changes only what the
    // user changes here.
    m_loaded = TaskEditCommit::wantedState(*m_deps.context, *task);
    m_title->setText(m_loaded->title);
    m_notes->setPlainText(m_loaded->notes);
    m_hasDue->setChecked(m_loaded->due.has_value());
    if (m_loaded->due) m_due->setDate(dueDay(*m_loaded->due));
    // Set by hand because `toggled` fires only on a change: a box that was off and stays off would
    // leave the picker and hint showing.
    m_due->setVisible(m_hasDue->isChecked());
    m_dueHint->setVisible(m_hasDue->isChecked());
    m_isCompleted = m_loaded->status == QLatin1String(TaskItem::kStatusCompleted);
    try {
        // Matches the account along with the list id, so a list of another account is not picked
        // up. A lookup that throws costs the list row and nothing else.
        const auto lists = m_deps.context->fetch<TaskList>(
            FetchDescriptor{P::field("googleID") == task->taskListGoogleID() &&
                            P::field("accountEmail") == task->accountEmail()});
        if (!lists.empty()) {
            m_list->setText(lists.front()->title());
            m_listRow->setVisible(true);
        }
    } catch (const std::exception&) {
    }
}

void TaskEditorSheet::refreshCompletion() {
    const AppTheme& theme = m_deps.theme;
    const int size = static_cast<int>(theme.typography.scaled(18));
    m_completion->setIcon(
        m_isCompleted ? symbolIcon(QStringLiteral("checkmark.circle.fill"), size, theme.palette.accent)
                      : symbolIcon(QStringLiteral("circle"), size, theme.palette.textSecondary));
    m_completion->setIconSize(QSize(size, size));
    // The icon shows the present state, the tooltip what a click would do.
    m_completion->setToolTip(m_isCompleted ? tr("Mark as not done") : tr("Mark completed"));
}

void TaskEditorSheet::refreshSave() {
    // Only spaces and tabs count as blank here; the saved title is trimmed whole.
    QString title = m_title->text();
    while (!title.isEmpty() && (title.front() == u' ' || title.front() == u'\t')) title.remove(0, 1);
    m_save->setEnabled(!m_isSaving && !title.isEmpty());
}

void TaskEditorSheet::save() {
    // The button's state doubles as the rule for whether a save may run: the title is not blank
    // and no earlier save has gone through.
    if (!m_save->isEnabled()) return;
    const auto task = fetchTask();
    if (!task || !m_deps.clock || !m_loaded) return;
    // Each field the user left as loaded keeps the loaded value exactly, so
    // only the changed ones are written and sent.
    const TaskEditCommit::TaskState& from = *m_loaded;
    // Starts as a full copy, so a field skipped below equals `from` and write() leaves it alone.
    TaskEditCommit::TaskState wanted = from;
    const QString title = m_title->text().trimmed();
    // Both sides are trimmed for the comparison. A loaded title with a trailing space that the
    // user did not touch keeps that space and does not count as an edit; the notes follow the same
    // rule.
    if (title != from.title.trimmed()) wanted.title = title;
    const QString notes = m_notes->toPlainText().trimmed();
    if (notes != from.notes.trimmed()) wanted.notes = notes;
    const QString status =
        QString::fromLatin1(m_isCompleted ? TaskItem::kStatusCompleted : TaskItem::kStatusNeedsAction);
    // Compares completed or not, rather than the strings, so a loaded status with some other value
    // survives when the box was not clicked.
    if (m_isCompleted != (from.status == QLatin1String(TaskItem::kStatusCompleted))) wanted.status = status;
    const std::optional<QDate> pickedDay =
        m_hasDue->isChecked() ? std::optional<QDate>(m_due->date()) : std::nullopt;
    const std::optional<QDate> loadedDay = from.due ? std::optional<QDate>(dueDay(*from.due)) : std::nullopt;
    // Days are compared, not instants. A due date stored as 09:00 UTC on the 5th keeps its time
    // while the picker still says the 5th, and becomes 00:00 UTC only when another day is picked.
    // An unticked box clears the date.
    if (pickedDay != loadedDay) wanted.due = pickedDay ? storedDue(*pickedDay) : std::nullopt;
    QString rowID;
    try {
        // confirmedState() is an argument, so it is evaluated before write() changes the task it
        // may have to read.
        rowID = TaskEditCommit::write(*m_deps.context, *task, from, wanted,
                                      TaskEditCommit::confirmedState(*m_deps.context, *task), *m_deps.clock,
                                      WriteRoute(m_deps.demoMode));
    } catch (const std::exception& error) {
        // Nothing was written: the sheet stays open with the edit.
        qCWarning(lcTaskEditor()) << "A task edit could not be saved:" << error.what();
        if (m_deps.notificationCenter)
            m_deps.notificationCenter->post(
                QString::fromLatin1(TaskChipActions::kActionFailedNotification),
                {{QStringLiteral("title"), wanted.title},
                 {QStringLiteral("message"),
                  tr("\u201C%1\u201D could not be saved, so nothing was sent to Google.")
                      .arg(wanted.title)}});
        return;
    }
    // Reached only after a successful write: Save goes off so that a second trigger cannot commit
    // again. The failure path returns earlier and leaves it usable for another try.
    m_isSaving = true;
    refreshSave();
    if (m_deps.notificationCenter)
        m_deps.notificationCenter->post(QString::fromLatin1(TaskChipActions::kTasksDidChangeNotification));
    // With WA_DeleteOnClose the dialog is deleted later through the event loop, so the members
    // used below still exist.
    accept();
    // Sent after the local save and the close, so the user does not wait for the network.
    TaskEditCommit::send(m_deps.sender, rowID, wanted.title, m_deps.notificationCenter);
    // Done now: the task's upcoming focus blocks are asked about once the sheet is gone.
    if (m_deps.postBlockPrompt && wanted.status != from.status &&
        wanted.status == QLatin1String(TaskItem::kStatusCompleted))
        if (const auto saved = fetchTask())
            m_deps.postBlockPrompt(
                TaskChipActions::BlockPromptKind::completed,
                TaskChip::make(*saved, *m_deps.context, GregorianCalendar(TimeZone::current())), std::nullopt,
                *m_deps.context, m_deps.clock->now());
}

void TaskEditorSheet::deleteTask() {
    const auto task = fetchTask();
    if (!task) return;
    // The chip is built while the task is at hand, and it is what the delete works from.
    const TaskChip chip = TaskChip::make(*task, *m_deps.context, GregorianCalendar(TimeZone::current()));
    // Closes without calling save(), so edits made in the sheet are dropped along with the task.
    accept();
    m_chipActions->deleteTaskChip(chip, *m_deps.context);
}

TaskEditorOpener TaskEditorSheet::opener(std::function<Dependencies()> dependencies, QWidget* parent) {
    // `dependencies` is a function called at each opening, so a sheet gets the values of that
    // moment, not those from when the opener was made. The QPointer turns null when the window is
    // destroyed, and the opener then does nothing.
    return
        [dependencies = std::move(dependencies), window = QPointer<QWidget>(parent)](const QString& taskID) {
            if (!window || !dependencies) return;
            auto* sheet = new TaskEditorSheet(taskID, dependencies(), window);
            // open() returns at once and nobody keeps the pointer, so closing has to free the
            // sheet; otherwise closed sheets would pile up until the window goes.
            sheet->setAttribute(Qt::WA_DeleteOnClose);
            sheet->open();
        };
}

}  // namespace orvu
