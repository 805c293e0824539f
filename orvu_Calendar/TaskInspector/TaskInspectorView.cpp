/*
 * Builds the sidebar form of one stored task and keeps its widgets in step with a
 * TaskInspectorController. A user's edit goes from a widget's signal to a controller setter; the
 * controller's own signals then lead to the refresh and rebuild methods, which copy its values
 * back into the widgets. Construction depends on its order: the task is fetched, the controller
 * made from it, the form built, and only then are the controller's signals connected. If the task
 * isn't found, the controller and the form's widgets stay null. Closing, hiding and destroying the
 * view each flush the controller, so typed text doesn't have to wait out its pause.
 */
#include "orvu_Calendar/TaskInspector/TaskInspectorView.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuFoundation/Undo/UndoManager.h"
#include "OrvuUI/Theme/AppThemePalette.h"
#include "orvu_Calendar/AppServices/Demo/DemoLocalWrites.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"
#include "orvu_Calendar/Inspector/Form/InspectorDeleteFooter.h"
#include "orvu_Calendar/Inspector/Form/InspectorGridRow.h"
#include "orvu_Calendar/Inspector/Form/InspectorHeader.h"
#include "orvu_Calendar/Inspector/Form/InspectorPopup.h"
#include "orvu_Calendar/Inspector/Form/InspectorRemoveButton.h"
#include "orvu_Calendar/Inspector/Form/InspectorSection.h"
#include "orvu_Calendar/Inspector/Form/InspectorValue.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/TaskTimeRows.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"
#include "orvu_Calendar/TaskInspector/TaskDueDay.h"
#include "orvu_Calendar/TaskInspector/TaskInspectorController.h"
#include "orvu_Calendar/TaskInspector/TaskTitleControls.h"
#include "orvu_Calendar/ViewData/TaskListTint.h"

namespace orvu {

namespace {

// Made anew at each call and never kept, so a day is worked out in whatever zone
// TimeZone::current() gives at that moment.
GregorianCalendar currentCalendar() {
    return GregorianCalendar(TimeZone::current());
}

// This and localStart() are the two directions between a due instant and the QDate the picker
// works with. Both must go through the same calendar, or a day picked and shown again could shift
// by one.
QDate localDate(Date day) {
    return taskDay(day, currentCalendar());
}

std::optional<Date> localStart(const QDate& date) {
    return startOfTaskDay(date, currentCalendar());
}

// The list's colour dot: a 10-point circle inset by one point, never tinted.
QIcon listDot(const QString& listID, const UserDefaults* defaults) {
    QColor colour = defaults ? TaskListTint::brand(listID, *defaults) : QColor();
    // A default-constructed QColor is invalid, so this fallback covers missing defaults as well as
    // a list for which no valid tint comes back.
    if (!colour.isValid()) colour = QColor(0x3F, 0x51, 0xB5);
    // 20 pixels at a ratio of 2 make 10 points, and the painter then works in points: the ellipse
    // from 1 to 9 leaves one point free on each side. The ratio has to be set before the painter
    // starts, and the fill is needed because a new pixmap's contents are undefined.
    QPixmap dot(20, 20);
    dot.setDevicePixelRatio(2);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(1, 1, 8, 8));
    return QIcon(dot);
}

}  // namespace

TaskInspectorView::TaskInspectorView(const InspectedTask& task, Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_deps(std::move(dependencies)), m_task(task) {
    setObjectName(QStringLiteral("taskInspector"));
    // Made before the controller, which gets a raw pointer to it. The header declares the two
    // members in the same order, so on destruction the controller goes first and its pointer stays
    // valid to the end.
    m_chipActions = std::make_unique<TaskChipActions>(TaskChipActions::Dependencies{
        .clock = m_deps.clock,
        .notificationCenter = m_deps.notificationCenter,
        .defaults = m_deps.defaults,
        .taskChanges = m_deps.sender,
        .postBlockPrompt = m_deps.postBlockPrompt,
        .demoMode = m_deps.demoMode,
    });
    // Without a context there is no lookup, and the view takes the same path as for a task that
    // isn't found.
    const auto item = m_deps.context ? TaskChipActions::fetchTaskItem(task.taskID, *m_deps.context) : nullptr;
    if (!item) {
        // Nothing to inspect: the host closes the pane.
        close();
        // From here on the controller and the widget pointers stay null. The host hears of it only
        // from the event loop, so onClose doesn't run inside this constructor.
        return;
    }
    m_controller =
        std::make_unique<TaskInspectorController>(item, TaskInspectorController::Dependencies{
                                                            .context = m_deps.context,
                                                            .clock = m_deps.clock,
                                                            .notificationCenter = m_deps.notificationCenter,
                                                            .sender = m_deps.sender,
                                                            .chipActions = m_chipActions.get(),
                                                            .defaults = m_deps.defaults,
                                                            .demoMode = m_deps.demoMode,
                                                            .undoManager = m_deps.undoManager,
                                                        });
    // Must come before the connections below: their handlers write to widgets that build()
    // creates. For the same reason build() fills the form itself at its end.
    build();
    connect(m_controller.get(), &TaskInspectorController::fieldsChanged, this, [this] { refreshFields(); });
    connect(m_controller.get(), &TaskInspectorController::statusChanged, this, [this] { refreshStatus(); });
    // A change of the task's time and a change of its focus blocks both lead to rebuildDue(),
    // because the time rows show either one or the other.
    connect(m_controller.get(), &TaskInspectorController::scheduleChanged, this, [this] { rebuildDue(); });
    connect(m_controller.get(), &TaskInspectorController::focusBlocksChanged, this, [this] { rebuildDue(); });
    // The new id is stored before the host is told, so m_task already names the moved task while
    // onRetarget runs. The list row is rebuilt because its title comes from the stored task's
    // list.
    connect(m_controller.get(), &TaskInspectorController::retargeted, this, [this](const QString& id) {
        m_task.taskID = id;
        rebuildList();
        if (m_deps.onRetarget) m_deps.onRetarget(id);
    });
    if (UndoManager* undo = m_deps.undoManager) {
        TaskInspectorController* controller = m_controller.get();
        // As holder, the controller tells the undo manager of typing that no step covers yet:
        // unfiledEdit names the step while a commit is waiting and gives nullopt otherwise, and
        // fileEdit turns that typing into a commit. The callbacks hold a raw controller pointer,
        // so the destructor has to clear the holder before the controller is destroyed.
        undo->setHolder(controller,
                        {.unfiledEdit = [controller]() -> std::optional<QString> {
                             if (!controller->hasPendingCommit()) return std::nullopt;
                             return QString::fromLatin1(TaskInspectorController::kEditTaskActionName);
                         },
                         .fileEdit = [controller] { controller->flush(); },
                         .holdsSteps = {}});
    }
    // Leaving a text field commits what it holds.
    m_focusConnection = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* from, QWidget* to) {
        if (!m_controller || from == to) return;
        if ((from == m_title || from == m_notes) && m_controller->hasPendingCommit()) m_controller->flush();
    });
    // Deferred because the caller doesn't have the view yet, let alone shown it. With m_title as
    // the timer's context, the call is dropped if the field is destroyed first.
    if (task.focusTitleToken && isEditable())
        QTimer::singleShot(0, m_title, [title = m_title] { title->setFocus(); });
}

TaskInspectorView::~TaskInspectorView() {
    // Cut by hand and first: Qt would drop this connection only in ~QObject, after the members are
    // gone, while child widgets that lose the focus on the way could still set off the handler,
    // which reads m_controller.
    disconnect(m_focusConnection);
    if (!m_controller) return;
    if (m_deps.undoManager) m_deps.undoManager->clearHolder(m_controller.get());
    // Flushed here, while the form still exists, because signals sent during the commit reach
    // refresh methods that write to its widgets.
    m_controller->flush();
}

// Takes over the request and may move the focus; the controller stays with the task it was made
// for. The tokens have to be compared before m_task is overwritten, or the new one would be
// compared with itself. The same token passed twice therefore moves the focus only once.
void TaskInspectorView::setInspected(const InspectedTask& task) {
    const bool newToken = task.focusTitleToken && task.focusTitleToken != m_task.focusTitleToken;
    m_task = task;
    if (newToken && m_title && isEditable()) m_title->setFocus();
}

// False also when there is no controller, so callers needn't check for one first.
bool TaskInspectorView::isEditable() const {
    return m_controller && m_controller->isLive();
}

void TaskInspectorView::close() {
    if (m_closed) return;
    // Set before the flush, because a commit can emit statusChanged, and refreshStatus() may then
    // call close() again. The flag ends that second call at once and keeps onClose to a single
    // run.
    m_closed = true;
    if (m_controller) m_controller->flush();
    // The host removes this view: not while the click or key that closes it is handled.
    QTimer::singleShot(0, this, [this] {
        if (m_deps.onClose) m_deps.onClose();
    });
}

// Creates the widgets once, without parents; the layouts and the scroll area take ownership as
// they are added. Later changes go through the refresh methods, and only the due and list rows are
// ever replaced.
void TaskInspectorView::build() {
    const AppTheme& theme = m_deps.theme;
    setPalette(themedPalette(palette(), theme, theme.palette.canvas));
    setAutoFillBackground(true);
    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("taskInspectorForm"));
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(3, 12, 14, 14);
    column->setSpacing(0);

    m_header = new InspectorHeader(
        tr("Task"), m_controller->saveStatus(), [this] { m_controller->retry(); }, [this] { close(); });
    m_header->setTheme(theme);
    column->addWidget(m_header);
    column->addSpacing(InspectorHeader::kInsetBelow);

    // Title row: the completion button sits in the title's leading inset.
    auto* titleRow = new QWidget;
    auto* titleLayout = new QHBoxLayout(titleRow);
    titleLayout->setContentsMargins(0, 4, 0, 4);
    titleLayout->setSpacing(8);
    const TaskTitleControls titleControls = TaskTitleControls::make(QStringLiteral("taskInspector"), theme);
    m_completion = titleControls.completion;
    m_title = titleControls.title;
    titleLayout->addWidget(m_completion, 0, Qt::AlignTop);
    titleLayout->addWidget(m_title, 1);
    column->addWidget(titleRow);
    connect(m_completion, &QToolButton::clicked, this, [this] {
        // The controller's field decides the direction, and the result is checked against
        // committed(), not fields(): a completion that didn't get that far asks nothing, and
        // neither does marking the task as not done.
        const bool completing = !m_controller->fields().isCompleted;
        m_controller->setCompleted(completing);
        // Once the completion is recorded, the task's upcoming blocks are asked about.
        if (completing && m_controller->committed().isCompleted && m_deps.postBlockPrompt && m_deps.context) {
            const TaskChip chip = TaskChip::make(*m_controller->item(), *m_deps.context, currentCalendar());
            m_deps.postBlockPrompt(
                TaskChipActions::BlockPromptKind::completed, chip, std::nullopt, *m_deps.context,
                m_deps.clock ? m_deps.clock->now() : Date::fromQDateTime(QDateTime::currentDateTimeUtc()));
        }
    });
    // textEdited fires for the user's typing but not for setText(), so refreshFields() can fill
    // the title without starting a commit.
    connect(m_title, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_controller->setTitle(text); });
    connect(m_title, &QLineEdit::returnPressed, this, [this] {
        m_controller->flush();
        m_title->clearFocus();
    });

    m_dueSection = new InspectorSection;
    m_dueSection->setTheme(theme);
    column->addWidget(m_dueSection);
    // A holder of its own keeps the due row's place: rebuildDue() deletes and adds the row in
    // here, while the time rows below it stay where they are.
    m_dueHolder = new QWidget;
    auto* dueHolder = new QVBoxLayout(m_dueHolder);
    dueHolder->setContentsMargins(0, 0, 0, 0);
    dueHolder->setSpacing(0);
    m_dueSection->addContent(m_dueHolder);
    // The task's local time on its due day: one set of rows for the view's
    // life, so a choice made in its picker never outlives the rows.
    m_timeRows = new TaskTimeRows(
        m_deps.clock, m_deps.defaults,
        TaskTimeRows::Actions{
            .set = [this](Date start, qint64 minutes) { m_controller->setTime(start, minutes); },
            .clear = [this] { m_controller->clearTime(); },
        });
    m_timeRows->setObjectName(QStringLiteral("taskInspectorTimeRows"));
    m_timeRows->setTheme(theme);
    m_dueSection->addContent(m_timeRows);

    // The task's focus blocks are planned elsewhere; their section fills this slot.
    m_focusSlot = new QWidget;
    m_focusSlot->setObjectName(QStringLiteral("taskInspectorFocusSlot"));
    m_focusSlot->hide();
    column->addWidget(m_focusSlot);

    m_listSection = new InspectorSection;
    m_listSection->setTheme(theme);
    column->addWidget(m_listSection);

    m_notesSection = new InspectorSection(tr("Notes"));
    m_notesSection->setTheme(theme);
    m_notes = new QPlainTextEdit;
    m_notes->setObjectName(QStringLiteral("taskInspectorNotes"));
    m_notes->setPlaceholderText(tr("Add notes"));
    m_notes->setFont(theme.typography.font(13, QFont::Normal));
    // The notes grow from two to eight lines, then scroll. With a line spacing of 16 the limits
    // are 16 * 2 + 12 = 44 and 16 * 8 + 12 = 140.
    const int line = QFontMetrics(m_notes->font()).lineSpacing();
    m_notes->setMinimumHeight(line * 2 + 12);
    m_notes->setMaximumHeight(line * 8 + 12);
    m_notesSection->addContent(m_notes);
    column->addWidget(m_notesSection);
    connect(m_notes, &QPlainTextEdit::textChanged, this, [this] {
        // Unlike the title's textEdited, textChanged also fires when the text is set by code. The
        // comparison lets only text that the controller doesn't hold yet count as an edit.
        if (m_notes->toPlainText() != m_controller->fields().notes)
            m_controller->setNotes(m_notes->toPlainText());
    });

    m_delete = new InspectorDeleteFooter(tr("Delete Task…"), [this] { confirmDelete(); });
    m_delete->setTheme(theme);
    column->addWidget(m_delete);
    column->addStretch();

    m_scroll = new QScrollArea;
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidget(form);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);

    refreshFields();
    refreshStatus();
}

void TaskInspectorView::refreshFields() {
    if (!m_controller) return;
    const TaskInspectorController::Fields& fields = m_controller->fields();
    const bool editable = isEditable();
    // setText() would move the cursor to the end and drop the field's own undo history, so it is
    // left out when the text already matches, as it does after ordinary typing.
    if (m_title->text() != fields.title) m_title->setText(fields.title);
    m_title->setReadOnly(!editable);
    QFont titleFont = m_title->font();
    titleFont.setStrikeOut(fields.isCompleted);
    m_title->setFont(titleFont);
    const AppTheme& theme = m_deps.theme;
    const int size = static_cast<int>(theme.typography.scaled(16));
    m_completion->setIcon(
        fields.isCompleted ? symbolIcon(QStringLiteral("checkmark.circle.fill"), size, theme.palette.accent)
                           : symbolIcon(QStringLiteral("circle"), size, theme.palette.textSecondary));
    m_completion->setIconSize(QSize(size, size));
    const QString completionText = fields.isCompleted ? tr("Mark as not done") : tr("Mark completed");
    m_completion->setToolTip(completionText);
    m_completion->setAccessibleName(completionText);
    m_completion->setEnabled(editable);
    // While the notes have the focus their text isn't replaced, so a change from elsewhere can't
    // pull it away under the cursor. The blocker is needed because text can read back differently
    // from how it was set (a CRLF comes back as a single newline), and the textChanged handler
    // would then take the refresh for an edit.
    if (m_notes->toPlainText() != fields.notes && !m_notes->hasFocus()) {
        const QSignalBlocker quiet(m_notes);
        m_notes->setPlainText(fields.notes);
    }
    m_notes->setReadOnly(!editable);
    // An empty notes section is useful only as a place to type, so a task that can't be edited
    // shows it only when there are notes.
    m_notesSection->setVisible(editable || !fields.notes.isEmpty());
    m_delete->setEnabled(editable);
    rebuildDue();
    rebuildList();
}

void TaskInspectorView::refreshStatus() {
    if (!m_controller || !m_header) return;
    m_header->setStatus(m_controller->saveStatus());
    // A task that has left its store closes the pane from here. This can hold for several status
    // changes in a row; close() acts on the first.
    if (!m_controller->item()->modelContext() || m_controller->item()->isDeleted()) close();
}

// Replaces the whole due row, since its control differs by case: without a due day an "Add a date"
// button, or "None" when read-only; with one a date button and a remove button, or the plain date
// when read-only. The time rows are kept and only get new values.
void TaskInspectorView::rebuildDue() {
    if (!m_controller) return;
    const AppTheme& theme = m_deps.theme;
    delete m_dueRow;
    m_dueRow = nullptr;
    const bool editable = isEditable();
    const std::optional<Date> due = m_controller->fields().due;
    QWidget* control = nullptr;
    if (!due) {
        if (editable) {
            auto* add = new QPushButton(tr("Add a date"));
            add->setObjectName(QStringLiteral("taskInspectorAddDate"));
            // setDue() takes any instant of the day, so the clock's current time is enough to mean
            // today.
            connect(add, &QPushButton::clicked, this,
                    [this] { m_controller->setDue(m_deps.clock ? m_deps.clock->now() : Date()); });
            control = add;
        } else {
            control = new InspectorValue(tr("None"));
        }
    } else {
        control = new QWidget;
        auto* row = new QHBoxLayout(control);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        row->addStretch();
        const GregorianCalendar calendar = currentCalendar();
        // The zone must be the one the due day was made in, because the value is that day's local
        // start. Midnight of 6 March in Berlin is 23:00 on 5 March in UTC, and formatting it in
        // UTC would show the day before.
        const QString text =
            DateFormat::fromTemplate(QStringLiteral("EEEdMMM"), calendar.locale(), calendar.timeZone())
                .format(*due);
        if (editable) {
            auto* date = new QToolButton;
            date->setObjectName(QStringLiteral("taskInspectorDueDate"));
            date->setText(text);
            date->setAutoRaise(true);
            date->setFont(theme.typography.font(13, QFont::Normal));
            connect(date, &QToolButton::clicked, this, [this, date, due] {
                // The picker writes the chosen day and commits once it closes.
                auto* popup = new QCalendarWidget(this);
                popup->setWindowFlags(Qt::Popup);
                popup->setAttribute(Qt::WA_DeleteOnClose);
                popup->setSelectedDate(localDate(*due));
                popup->move(date->mapToGlobal(QPoint(0, date->height())));
                connect(popup, &QCalendarWidget::clicked, popup, [this, popup](const QDate& day) {
                    // With WA_DeleteOnClose, closing only schedules the deletion, so the popup
                    // lasts until this handler has returned. Its parent is the view and not the
                    // date button, so it doesn't go down with the row when setDue() leads to a
                    // rebuild.
                    popup->close();
                    m_controller->setDue(localStart(day));
                });
                popup->show();
            });
            row->addWidget(date);
            auto* remove =
                new InspectorRemoveButton(tr("Remove date"), [this] { m_controller->setDue(std::nullopt); });
            remove->setTheme(theme);
            row->addWidget(remove);
        } else {
            auto* value = new InspectorValue(text);
            value->setTheme(theme);
            row->addWidget(value);
        }
    }
    auto* dueRow = new InspectorGridRow(tr("Due"), control);
    dueRow->setTheme(theme);
    m_dueRow = dueRow;
    m_dueHolder->layout()->addWidget(m_dueRow);

    // The time rows exist only while the task has a due day.
    m_timeRows->setVisible(due.has_value());
    // The hidden time rows keep their last values; they get new ones at the first rebuild with a
    // due day.
    if (!due) return;
    std::optional<TaskTimeRows::FocusBlock> focusBlock;
    if (const auto block = m_controller->focusBlock(m_deps.clock ? m_deps.clock->now() : Date()))
        focusBlock = TaskTimeRows::FocusBlock{block->start, block->end};
    const auto placed = m_controller->placement();
    // No placement means no time is set, and the rows get nullopt for the start. The duration is
    // passed either way.
    m_timeRows->setValues(placed ? std::optional<Date>(placed->start) : std::nullopt,
                          m_controller->durationMinutes(), focusBlock, editable);
}

void TaskInspectorView::rebuildList() {
    if (!m_controller) return;
    const AppTheme& theme = m_deps.theme;
    delete m_listRow;
    m_listRow = nullptr;
    m_listControl = nullptr;
    const std::optional<QString> current = m_controller->currentListTitle();
    // Without a title for the stored task's list the whole section is hidden, and listControl()
    // stays null.
    m_listSection->setVisible(current.has_value());
    if (!current) return;
    const QString listID = m_controller->fields().listID;
    const auto lists = m_controller->availableLists();
    QWidget* control = nullptr;
    // The popup needs a task that can be edited, a second list to move to and a write route that
    // allows moves. If one of these is lacking, the list's title is shown as a plain label.
    if (isEditable() && lists.size() > 1 && WriteRoute(m_deps.demoMode).movesTasksBetweenLists()) {
        auto* popup = new InspectorPopup(tr("List"));
        popup->setObjectName(QStringLiteral("taskInspectorList"));
        popup->setTheme(theme);
        for (const auto& list : lists)
            popup->addOption(list->title(), list->googleID(), true,
                             listDot(list->googleID(), m_deps.defaults.get()));
        popup->setSelection(listID);
        // currentListTitle() follows the stored task, while listID comes from the form. While a
        // move from "Home" to "Work" waits to be sent, the first still says "Home", so the loop
        // looks up the form's list and shows "Work". If no list has that id, the stored title
        // stays.
        QString face = *current;
        for (const auto& list : lists)
            if (list->googleID() == listID) face = list->title();
        popup->setFace(face, listDot(listID, m_deps.defaults.get()));
        connect(popup, &InspectorPopup::chosen, this,
                [this](const QVariant& value) { m_controller->moveToList(value.toString()); });
        control = popup;
    } else {
        auto* value = new QLabel;
        value->setObjectName(QStringLiteral("taskInspectorList"));
        value->setText(*current);
        value->setAccessibleName(*current);
        applyInspectorRowValueStyle(value, theme);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        control = value;
    }
    auto* row = new InspectorGridRow(tr("List"), control);
    row->setTheme(theme);
    // The face shows the whole title: the row has room for it.
    if (auto* popup = qobject_cast<InspectorPopup*>(control)) {
        // The width is the title's, the icon's and 40 for the rest of the button: a title 70 wide
        // with an icon 10 wide asks for at least 120.
        popup->setMinimumWidth(popup->fontMetrics().horizontalAdvance(popup->face()) +
                               popup->iconSize().width() + 40);
        popup->setFace(popup->face(), popup->icon());
    }
    m_listSection->addContent(row);
    m_listRow = row;
    m_listControl = control;
}

void TaskInspectorView::confirmDelete() {
    if (!isEditable()) return;
    // The question quotes the form's title, which can include typing that hasn't been committed
    // yet.
    auto* question = new QMessageBox(QMessageBox::Warning, tr("Delete this task?"),
                                     m_controller->fields().title, QMessageBox::NoButton, this);
    question->setWindowModality(Qt::WindowModal);
    question->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* remove = question->addButton(tr("Delete task"), QMessageBox::DestructiveRole);
    question->addButton(tr("Cancel"), QMessageBox::RejectRole);
    connect(question, &QMessageBox::buttonClicked, this, [this, remove](QAbstractButton* button) {
        // Cancel and Escape end here and leave the task as it is.
        if (button != remove) return;
        m_controller->deleteTask();
        // Deleting may already have closed the view through refreshStatus(); this call then does
        // nothing.
        close();
    });
    // open() returns at once, so the answer arrives later through buttonClicked. The box is a
    // child of the view and is destroyed with it if the view goes first.
    question->open();
}

// Gets the keys that the focused child leaves unhandled. Escape isn't passed on to the base class,
// so the event stays accepted and doesn't travel further up to the host.
void TaskInspectorView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Also covers the case where the sidebar or window is hidden without the view being closed. A view
// whose task wasn't found can be hidden too, hence the check.
void TaskInspectorView::hideEvent(QHideEvent* event) {
    if (m_controller) m_controller->flush();
    QWidget::hideEvent(event);
}

std::function<QWidget*(const InspectedTask& task, QWidget* parent)> makeTaskInspector(
    std::function<TaskInspectorView::Dependencies()> dependencies) {
    // The provider is called once for each inspector made, so a new one gets the theme and
    // callbacks of that moment. With an empty provider the default dependencies have no context:
    // the view finds no task and stays without a form.
    return [dependencies = std::move(dependencies)](const InspectedTask& task, QWidget* parent) -> QWidget* {
        return new TaskInspectorView(task, dependencies ? dependencies() : TaskInspectorView::Dependencies{},
                                     parent);
    };
}

void updateTaskInspector(QWidget* inspector, const InspectedTask& task) {
    // qobject_cast gives null for a null pointer and for a pane of another kind, and the call then
    // does nothing.
    if (auto* view = qobject_cast<TaskInspectorView*>(inspector)) view->setInspected(task);
}

}  // namespace orvu
