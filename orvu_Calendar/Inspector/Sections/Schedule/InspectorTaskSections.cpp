#include "orvu_Calendar/Inspector/Sections/Schedule/InspectorTaskSections.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "orvu_Calendar/Inspector/Form/InspectorGridRow.h"
#include "orvu_Calendar/Inspector/Form/InspectorPopup.h"
#include "orvu_Calendar/Inspector/Form/InspectorRemoveButton.h"
#include "orvu_Calendar/Inspector/Form/InspectorSection.h"
#include "orvu_Calendar/Inspector/Form/InspectorSwatchTitle.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/ScheduleRows.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/TaskTimeRows.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/ViewData/TaskListTint.h"

namespace orvu {

namespace {

using Field = EventEditorModel::Field;

constexpr int kNotesMaximumLines = 8;

}  // namespace

InspectorTaskSections::InspectorTaskSections(ScheduleSectionContext context, QWidget* parent)
    : QWidget(parent), m_context(std::move(context)) {
    setObjectName(QStringLiteral("inspectorTaskSections"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_dueSection = new InspectorSection(std::nullopt, this);
    auto* dueControl = new QWidget(m_dueSection);
    auto* dueLayout = new QHBoxLayout(dueControl);
    dueLayout->setContentsMargins(0, 0, 0, 0);
    m_addDate = new QPushButton(tr("Add a date"), dueControl);
    m_addDate->setObjectName(QStringLiteral("taskAddDate"));
    connect(m_addDate, &QPushButton::clicked, this, [this] {
        if (m_context.controller) m_context.controller->model().setTaskHasDue(true);
    });
    m_dueButtons = new QWidget(dueControl);
    auto* buttons = new QHBoxLayout(m_dueButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(6);
    m_dueButton = new QPushButton(m_dueButtons);
    m_dueButton->setObjectName(QStringLiteral("taskDueButton"));
    m_dueButton->setFlat(true);
    m_dueButton->setCursor(Qt::PointingHandCursor);
    connect(m_dueButton, &QPushButton::clicked, this, &InspectorTaskSections::openDuePicker);
    m_removeDate = new InspectorRemoveButton(
        tr("Remove date"),
        [this] {
            if (m_context.controller) m_context.controller->model().setTaskHasDue(false);
        },
        m_dueButtons);
    m_removeDate->setObjectName(QStringLiteral("taskRemoveDate"));
    buttons->addWidget(m_dueButton);
    buttons->addWidget(m_removeDate);
    dueLayout->addWidget(m_addDate);
    dueLayout->addWidget(m_dueButtons);
    m_dueRow = scheduleRow(tr("Due"), dueControl, m_dueSection);
    m_dueSection->addContent(m_dueRow);

    TaskTimeRows::Actions actions;
    actions.set = [this](Date start, qint64 minutes) {
        EventInspectorController* controller = m_context.controller;
        if (!controller) return;
        EventEditorModel& model = controller->model();
        model.setTaskTime(start);
        if (model.taskMinutes() != minutes) model.setTaskMinutes(minutes);
    };
    actions.clear = [this] {
        if (m_context.controller) m_context.controller->model().setTaskTime(std::nullopt);
    };
    m_time = new TaskTimeRows(m_context.clock, m_context.defaults, std::move(actions), m_dueSection);
    m_dueSection->addContent(m_time);
    column->addWidget(m_dueSection);

    m_listSection = new InspectorSection(std::nullopt, this);
    m_list = new InspectorPopup(tr("List"), m_listSection);
    m_list->setObjectName(QStringLiteral("taskList"));
    connect(m_list, &InspectorPopup::chosen, this, [this](const QVariant& value) {
        if (m_context.controller) m_context.controller->model().setTaskListID(value.toString());
    });
    m_listRow = scheduleRow(tr("List"), m_list, m_listSection);
    m_listSection->addContent(m_listRow);
    column->addWidget(m_listSection);

    m_notesSection = new InspectorSection(tr("Notes"), this);
    m_notes = new QPlainTextEdit(m_notesSection);
    m_notes->setObjectName(QStringLiteral("taskNotes"));
    m_notes->setPlaceholderText(tr("Add notes"));
    m_notes->setAccessibleName(tr("Notes"));
    m_notes->setTabChangesFocus(true);
    connect(m_notes, &QPlainTextEdit::textChanged, this, [this] {
        if (m_context.controller) m_context.controller->model().setTaskNotes(m_notes->toPlainText());
    });
    m_notesSection->addContent(m_notes);
    column->addWidget(m_notesSection);

    if (EventInspectorController* controller = m_context.controller) {
        connect(&controller->model(), &EventEditorModel::changed, this, [this](Field field) {
            switch (field) {
                case Field::taskHasDue:
                case Field::taskDue:
                case Field::taskTime:
                case Field::taskMinutes:
                case Field::taskNotes:
                    refresh();
                    break;
                case Field::taskListID:
                case Field::selectedEventType:
                    refreshLists();
                    break;
                default:
                    break;
            }
        });
        connect(controller, &EventInspectorController::canEditChanged, this, &InspectorTaskSections::refresh);
    }
    setTheme(m_context.theme);
}

InspectorTaskSections::~InspectorTaskSections() {
    if (m_duePicker) m_duePicker->deleteLater();
}

void InspectorTaskSections::setTheme(const AppTheme& theme) {
    m_context.theme = theme;
    for (InspectorSection* section : {m_dueSection, m_listSection, m_notesSection}) section->setTheme(theme);
    m_dueRow->setTheme(theme);
    m_listRow->setTheme(theme);
    m_list->setTheme(theme);
    m_removeDate->setTheme(theme);
    m_time->setTheme(theme);
    m_addDate->setFont(theme.typography.font(12, QFont::Normal));
    m_dueButton->setFont(theme.typography.font(13, QFont::Normal));
    m_notes->setFont(theme.typography.font(12, QFont::Normal));
    const QFontMetrics metrics(m_notes->font());
    m_notes->setMinimumHeight(metrics.lineSpacing() + 12);
    m_notes->setMaximumHeight(metrics.lineSpacing() * kNotesMaximumLines + 12);
    refresh();
    refreshLists();
}

void InspectorTaskSections::openDuePicker() {
    EventInspectorController* controller = m_context.controller;
    if (!controller || (m_duePicker && m_duePicker->isOpen())) return;
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(12, 12, 12, 12);
    auto* field = new QDateEdit(content);
    field->setObjectName(QStringLiteral("taskDuePickerField"));
    field->setAccessibleName(tr("Due"));
    field->setCalendarPopup(true);
    field->setFont(m_context.theme.typography.font(13, QFont::Normal));
    field->setDate(scheduleDay(controller->model().taskDue(), GregorianCalendar::current()));
    layout->addWidget(field);
    // Each pick goes to the model at once; the task is saved with the draft.
    connect(field, &QDateEdit::dateChanged, this, &InspectorTaskSections::chooseDueDay);
    m_dueField = field;

    m_duePicker = new PopoverHost(m_context.popovers);
    m_duePicker->setTheme(m_context.theme);
    m_duePicker->setContent(content);
    connect(m_duePicker, &PopoverHost::closed, this, [this] {
        if (m_context.form) m_context.form->setShowsTaskDuePicker(false);
    });
    if (m_context.form) m_context.form->setShowsTaskDuePicker(true);
    const QRect anchor(m_dueButton->mapToGlobal(QPoint(0, 0)), m_dueButton->size());
    m_duePicker->showFor(anchor, PopoverEdge::leading, screen());
}

void InspectorTaskSections::chooseDueDay(const QDate& day) {
    EventInspectorController* controller = m_context.controller;
    if (!controller || !day.isValid()) return;
    EventEditorModel& model = controller->model();
    model.setTaskDue(schedulePickedDay(model.taskDue(), day, GregorianCalendar::current()));
}

void InspectorTaskSections::refresh() {
    EventInspectorController* controller = m_context.controller;
    if (!controller) return;
    const EventEditorModel& model = controller->model();
    const bool hasDue = model.taskHasDue();
    m_addDate->setVisible(!hasDue);
    m_dueButtons->setVisible(hasDue);
    m_dueButton->setText(DateFormat::fromTemplate(QStringLiteral("EEEdMMM"), QString(), TimeZone::current())
                             .format(model.taskDue()));
    m_time->setVisible(hasDue);
    m_time->setValues(model.taskTime(), model.taskMinutes(), std::nullopt, controller->canEdit());
    if (m_notes->toPlainText() != model.taskNotes()) {
        const QSignalBlocker blocker(m_notes);
        m_notes->setPlainText(model.taskNotes());
    }
}

void InspectorTaskSections::refreshLists() {
    EventInspectorController* controller = m_context.controller;
    if (!controller) return;
    const EventEditorModel& model = controller->model();
    m_list->clearOptions();
    QString face;
    QColor faceColor = m_context.theme.palette.textSecondary;
    for (const auto& list : model.taskLists()) {
        const QColor color = m_context.defaults ? TaskListTint::brand(list->googleID(), *m_context.defaults)
                                                : QColor(Qt::blue);
        m_list->addOption(list->title(), list->id(), true, inspectorColorDotIcon(color));
        if (list->id() == model.taskListID()) {
            face = list->title();
            faceColor = color;
        }
    }
    m_list->setSelection(model.taskListID());
    m_list->setFace(face, inspectorColorDotIcon(faceColor));
}

PopoverHost* InspectorTaskSections::duePicker() const {
    return m_duePicker;
}

QDateEdit* InspectorTaskSections::duePickerField() const {
    return m_dueField;
}

}  // namespace orvu
