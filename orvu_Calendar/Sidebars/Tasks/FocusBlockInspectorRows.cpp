#include "orvu_Calendar/Sidebars/Tasks/FocusBlockInspectorRows.h"

#include <QtCore/QDateTime>
#include <QtCore/QLoggingCategory>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <exception>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/FocusLinkStore.h"
#include "orvu_Calendar/Focus/Planning/FocusScheduling.h"
#include "orvu_Calendar/Focus/Planning/FocusSuggestions.h"
#include "orvu_Calendar/Grids/FocusTile.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"
#include "orvu_Calendar/Inspector/Controller/EventInspectorController.h"
#include "orvu_Calendar/Inspector/Form/InspectorGridRow.h"
#include "orvu_Calendar/Inspector/Form/InspectorSection.h"
#include "orvu_Calendar/Shared/MenuEntry.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"
#include "orvu_Calendar/Sidebars/Tasks/TaskFocusActions.h"
#include "orvu_Calendar/TaskInspector/TaskInspectorController.h"
#include "orvu_Calendar/TaskInspector/TaskInspectorView.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/TaskListTint.h"

namespace orvu {

namespace {

QString text(const char* english) {
    return localized("FocusBlockInspectorRows", QString::fromUtf8(english));
}

const QLoggingCategory& category() {
    return log::category("FocusBlockInspectorRows");
}

// The focus orange of the toggle.
QColor focusOrange() {
    return QColor::fromRgbF(1.0f, 0.62f, 0.04f, 1.0f);
}

QString clock(Date date, const GregorianCalendar& calendar, TimeDisplayMode mode) {
    const DateComponents parts =
        calendar.components(CalendarComponent::Hour | CalendarComponent::Minute, date);
    return TimeFormat::clockTime(parts.hour.value_or(0), parts.minute.value_or(0),
                                 TimeDisplayModes::explicitMode(mode));
}

}  // namespace

// --- The event inspector's task row -------------------------------------------

std::optional<FocusBlockTaskRowModel::Task> FocusBlockTaskRowModel::load(const QString& eventID,
                                                                         ModelContext& context) {
    const std::shared_ptr<FocusLink> link = FocusLinkStore::link(eventID, context);
    if (!link || !link->taskGoogleID() || !link->taskListGoogleID()) return std::nullopt;
    const QString id =
        TaskItem::makeID(*link->taskGoogleID(), *link->taskListGoogleID(), link->accountEmail());
    try {
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field(QStringLiteral("id")) == id &&
                               Predicate::field(QStringLiteral("isDeleted")) == false;
        const auto found = context.fetch<TaskItem>(descriptor);
        if (found.empty()) return std::nullopt;
        return Task{found.front()->id(), found.front()->title()};
    } catch (const std::exception& error) {
        qCWarning(category()) << "A focus block's task could not be read:" << error.what();
        return std::nullopt;
    }
}

FocusBlockTaskRow::FocusBlockTaskRow(const QString& eventID, ModelContext* context,
                                     EventActionHandler* actions, NotificationCenter* center,
                                     const AppTheme& theme, QWidget* parent)
    : QWidget(parent), m_eventID(eventID), m_context(context), m_actions(actions), m_theme(theme) {
    setObjectName(QStringLiteral("focusBlockTaskRow"));
    auto* section = new InspectorSection;
    section->setTheme(theme);
    m_button = new QPushButton;
    m_button->setObjectName(QStringLiteral("focusBlockTaskButton"));
    m_button->setFlat(true);
    m_button->setCursor(Qt::PointingHandCursor);
    m_button->setToolTip(text("Open Task"));
    m_button->setFont(theme.typography.font(13, QFont::Normal));
    m_button->setLayoutDirection(Qt::RightToLeft);  // the chevron after the title
    m_button->setIcon(symbolIcon(u"chevron.right", 9, theme.palette.textSecondary));
    connect(m_button, &QPushButton::clicked, this, [this] {
        if (m_task && m_actions && m_actions->inspectTask()) m_actions->inspectTask()(m_task->id, false);
    });
    auto* row = new InspectorGridRow(text("Task"), m_button);
    row->setTheme(theme);
    section->addContent(row);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(section);
    NotificationCenter& notifications = center ? *center : NotificationCenter::defaultCenter();
    m_tasksObserver =
        notifications.addObserver(QString::fromLatin1(TaskChipActions::kTasksDidChangeNotification),
                                  [self = QPointer<FocusBlockTaskRow>(this)](const Notification&) {
                                      if (self) self->load();
                                  });
    load();
}

void FocusBlockTaskRow::setEventID(const QString& eventID) {
    if (eventID == m_eventID) return;
    m_eventID = eventID;
    load();
}

void FocusBlockTaskRow::load() {
    m_task = m_context && !m_eventID.isEmpty() ? FocusBlockTaskRowModel::load(m_eventID, *m_context)
                                               : std::nullopt;
    if (m_task) {
        const QString title = m_task->title.isEmpty() ? text("(No title)") : m_task->title;
        m_button->setText(menuTitle(title));  // the task's title as it is
        m_button->setAccessibleName(title);
    }
    setVisible(m_task.has_value());
}

InspectorSectionMaker focusBlockTaskRowMaker(NotificationCenter* center) {
    return [center](InspectorSectionEnvironment& environment, QWidget* parent) -> QWidget* {
        EventInspectorController* controller = environment.controller;
        if (!controller || !environment.modelContext) return nullptr;
        const QString eventID =
            !controller->isDraft() && controller->event() ? controller->event()->id() : QString();
        auto* row = new FocusBlockTaskRow(eventID, environment.modelContext, environment.actions, center,
                                          environment.theme.value_or(AppTheme::fallback()), parent);
        QObject::connect(controller, &EventInspectorController::draftCreated, row,
                         [row](const std::shared_ptr<Event>& event) {
                             if (event) row->setEventID(event->id());
                         });
        return row;
    };
}

// --- The task inspector's focus section ----------------------------------------

TaskFocusSectionModel::TaskFocusSectionModel(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies)) {}

void TaskFocusSectionModel::setTask(const TaskRef& task,
                                    const std::optional<TaskScheduleStore::Placement>& placement,
                                    bool canEdit) {
    const bool same = task.googleID == m_task.googleID && task.listGoogleID == m_task.listGoogleID &&
                      task.title == m_task.title && placement == m_placement && canEdit == m_canEdit;
    m_task = task;
    m_placement = placement;
    m_canEdit = canEdit;
    const std::vector<TaskFocusBlock> before = m_blocks;
    reload();
    if (!same && before == m_blocks) Q_EMIT changed();
}

void TaskFocusSectionModel::reload() {
    std::vector<TaskFocusBlock> blocks;
    if (m_deps.context && !m_task.googleID.isEmpty()) {
        const QSet<QString> accounts =
            m_deps.connectedAccounts ? m_deps.connectedAccounts() : QSet<QString>();
        try {
            blocks = FocusLinkStore::taskFocusBlocks(m_task.googleID, m_task.listGoogleID, std::nullopt,
                                                     accounts, *m_deps.context);
        } catch (const std::exception& error) {
            // The blocks shown stay until a read succeeds (the next change).
            qCWarning(category()) << "A task's focus blocks could not be read:" << error.what();
            return;
        }
    }
    if (blocks == m_blocks) return;
    m_blocks = std::move(blocks);
    Q_EMIT changed();
}

Date TaskFocusSectionModel::now() const {
    return m_deps.clock ? m_deps.clock->now() : Date::fromQDateTime(QDateTime::currentDateTimeUtc());
}

std::vector<TaskFocusBlock> TaskFocusSectionModel::sameDayBlocks() const {
    std::vector<TaskFocusBlock> sameDay;
    if (!m_placement) return sameDay;
    const GregorianCalendar calendar = GregorianCalendar::current();
    for (const TaskFocusBlock& block : m_blocks)
        if (calendar.isDateInSameDay(block.start, m_placement->start)) sameDay.push_back(block);
    return sameDay;
}

std::optional<TaskFocusBlock> TaskFocusSectionModel::nextBlock() const {
    // The store's pick falls back to the latest block when all are over; that one is no next block.
    const std::optional<TaskFocusBlock> next = FocusLinkStore::nextFocusBlock(m_blocks, now());
    if (!next || !(next->end > now())) return std::nullopt;
    return next;
}

QString TaskFocusSectionModel::toggleHelp() const {
    return isFocusOn() ? text("Stop Focus Block") : text("Focus on This Task");
}

QString TaskFocusSectionModel::blockMeta(const TaskFocusBlock& block) const {
    const GregorianCalendar calendar = GregorianCalendar::current();
    const TimeDisplayMode mode =
        m_deps.defaults ? TimeDisplayModes::current(*m_deps.defaults) : TimeDisplayMode::system;
    QStringList parts{
        FocusScheduling::dayLabel(block.start, now(), calendar),
        clock(block.start, calendar, mode) + QStringLiteral("\u2013") + clock(block.end, calendar, mode)};
    if (block.isPrivate) parts << text("Private");
    return parts.join(QStringLiteral(" \u00B7 "));
}

QColor TaskFocusSectionModel::tileColor() const {
    QColor color = m_deps.defaults ? TaskListTint::brand(m_task.listGoogleID, *m_deps.defaults) : QColor();
    return color.isValid() ? color : QColor(0x00, 0x7A, 0xFF);
}

void TaskFocusSectionModel::setFocus(bool on) {
    if (!m_deps.context) return;
    const std::shared_ptr<CalendarRepository> repository = m_deps.repository ? m_deps.repository() : nullptr;
    TaskFocusActions actions(TaskFocusActions::Dependencies{
        .clock = m_deps.clock,
        .connectedAccounts = m_deps.connectedAccounts,
        .isWorkspaceAccount = m_deps.isWorkspaceAccount,
        .center = m_deps.center,
    });
    TasksWidgetModel::TaskRow row;
    row.googleID = m_task.googleID;
    row.listGoogleID = m_task.listGoogleID;
    row.accountEmail = m_task.accountEmail;
    row.title = m_task.title;
    row.chip.placement = m_placement;
    if (on) {
        if (m_placement && repository && sameDayBlocks().empty())
            actions.toggleFocusBlock(row, *m_deps.context, repository);
    } else {
        // Every block of the day goes, one already over too: the toggle reads off after.
        for (const TaskFocusBlock& block : sameDayBlocks()) row.focusDayBlockIDs << block.eventID;
        if (!row.focusDayBlockIDs.isEmpty() && repository)
            actions.toggleFocusBlock(row, *m_deps.context, repository);
    }
    reload();
    Q_EMIT changed();  // the toggle shows the stored state again, also when nothing was written
}

void TaskFocusSectionModel::removeBlock(const TaskFocusBlock& block) {
    const std::shared_ptr<CalendarRepository> repository = m_deps.repository ? m_deps.repository() : nullptr;
    if (!repository || !m_deps.context) return;
    FocusScheduling::removeBlocks({block.eventID}, *m_deps.context, *repository);
    reload();
}

void TaskFocusSectionModel::openBlock(const TaskFocusBlock& block) const {
    NotificationCenter& center = m_deps.center ? *m_deps.center : NotificationCenter::defaultCenter();
    center.post(AppNotificationNames::openEventInApp,
                {{AppNotificationNames::eventIDKey, block.eventID},
                 {AppNotificationNames::dateKey, QVariant::fromValue(block.start)},
                 {AppNotificationNames::keepsViewModeKey, true}});
}

TaskFocusSection::TaskFocusSection(TaskFocusSectionModel* model, const AppTheme& theme, QWidget* parent)
    : QWidget(parent), m_model(model), m_theme(theme) {
    setObjectName(QStringLiteral("taskFocusSection"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    connect(m_model, &TaskFocusSectionModel::changed, this, [this] { rebuild(); });
    rebuild();
}

void TaskFocusSection::rebuild() {
    if (m_section) {
        // The click that changed the blocks may still be delivered to a button of the old rows.
        layout()->removeWidget(m_section);
        m_section->hide();
        m_section->deleteLater();
    }
    m_section = nullptr;
    m_toggle = nullptr;
    m_tile = nullptr;
    m_open = nullptr;
    m_remove = nullptr;
    setVisible(m_model->isShown());
    if (!m_model->isShown()) return;
    m_section = new InspectorSection;
    m_section->setTheme(m_theme);
    const bool canEdit = m_model->canEdit();

    if (m_model->placement()) {
        const bool on = m_model->isFocusOn();
        m_toggle = new QToolButton;
        m_toggle->setObjectName(QStringLiteral("taskFocusToggle"));
        m_toggle->setCheckable(true);
        m_toggle->setChecked(on);
        m_toggle->setText(text("Focus"));
        m_toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        m_toggle->setIcon(symbolIcon(on ? u"moon.fill" : u"moon", 11, on ? Qt::white : focusOrange()));
        m_toggle->setToolTip(m_model->toggleHelp());
        m_toggle->setAccessibleName(text("Focus"));
        m_toggle->setEnabled(canEdit);
        m_toggle->setFont(m_theme.typography.font(11, QFont::Medium));
        const QColor orange = focusOrange();
        m_toggle->setStyleSheet(
            on ? QStringLiteral("QToolButton { background: %1; color: white; border: 1px solid %1;"
                                " border-radius: 5px; padding: 2px 8px; }")
                     .arg(orange.name())
               : QStringLiteral("QToolButton { background: transparent; color: %1; border: 1px solid %1;"
                                " border-radius: 5px; padding: 2px 8px; }")
                     .arg(orange.name()));
        connect(m_toggle, &QToolButton::clicked, this,
                [model = m_model](bool checked) { model->setFocus(checked); });
        auto* holder = new QWidget;
        auto* holderLayout = new QHBoxLayout(holder);
        holderLayout->setContentsMargins(0, 0, 0, 0);
        holderLayout->addStretch();
        holderLayout->addWidget(m_toggle);
        auto* row = new InspectorGridRow(text("Focus"), holder);
        row->setTheme(m_theme);
        m_section->addContent(row);
    }

    if (const std::optional<TaskFocusBlock> next = m_model->nextBlock()) {
        const TaskFocusBlock block = *next;
        auto* row = new QWidget;
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 2, 0, 2);
        rowLayout->setSpacing(6);
        m_tile = new QPushButton;
        m_tile->setObjectName(QStringLiteral("taskFocusTile"));
        m_tile->setFlat(true);
        m_tile->setToolTip(text("Open Block"));
        m_tile->setAccessibleName(text("Open Block"));
        m_tile->setCursor(Qt::PointingHandCursor);
        m_tile->setStyleSheet(
            QStringLiteral("QPushButton { border: none; padding: 0; background: transparent; }"));
        auto* tile = new FocusTile(FocusTile::Inputs{text("Focus block"), m_model->blockMeta(block),
                                                     m_model->tileColor(), false, std::nullopt},
                                   m_theme);
        tile->setObjectName(QStringLiteral("taskFocusTileContent"));
        tile->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* tileLayout = new QVBoxLayout(m_tile);
        tileLayout->setContentsMargins(0, 0, 0, 0);
        tileLayout->addWidget(tile);
        m_tile->setMinimumHeight(tile->sizeHint().height());
        m_tile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(m_tile, &QPushButton::clicked, this, [model = m_model, block] { model->openBlock(block); });
        rowLayout->addWidget(m_tile, 1);

        const auto iconButton = [this](const char* name, QStringView symbol, const QString& label) {
            auto* button = new QToolButton;
            button->setObjectName(QString::fromLatin1(name));
            button->setAutoRaise(true);
            button->setIcon(symbolIcon(symbol, 11, m_theme.palette.textSecondary));
            button->setToolTip(label);
            button->setAccessibleName(label);
            return button;
        };
        m_open = iconButton("taskFocusOpen", u"arrow.up.right", text("Open Block"));
        connect(m_open, &QToolButton::clicked, this, [model = m_model, block] { model->openBlock(block); });
        rowLayout->addWidget(m_open);
        m_remove = iconButton("taskFocusRemove", u"xmark", text("Remove Block"));
        m_remove->setEnabled(canEdit);
        connect(m_remove, &QToolButton::clicked, this,
                [model = m_model, block] { model->removeBlock(block); });
        rowLayout->addWidget(m_remove);
        m_section->addContent(row);
    }
    layout()->addWidget(m_section);
}

TaskFocusSection* installTaskFocusSection(TaskInspectorView& inspector,
                                          TaskFocusSectionModel::Dependencies dependencies,
                                          const AppTheme& theme) {
    TaskInspectorController* controller = inspector.controller();
    QWidget* slot = inspector.focusSlot();
    if (!controller || !slot) return nullptr;
    ModelContext* context = dependencies.context;
    NotificationCenter* center = dependencies.center;
    auto* model = new TaskFocusSectionModel(std::move(dependencies));
    auto* section = new TaskFocusSection(model, theme);
    model->setParent(section);
    auto* layout = slot->layout() ? slot->layout() : new QVBoxLayout(slot);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(section);
    slot->show();

    const QPointer<TaskInspectorController> watched(controller);
    const auto follow = [model, watched] {
        if (!watched) return;
        const auto& item = watched->item();
        if (!item) return;
        TaskFocusSectionModel::TaskRef task{item->googleID(), item->taskListGoogleID(), item->accountEmail(),
                                            item->title()};
        model->setTask(task, watched->isLive() ? watched->placement() : std::nullopt, watched->isLive());
    };
    follow();
    // The controller's blocks are the section's, so the time rows show the task's next one.
    const auto share = [model, watched] {
        if (watched) watched->setFocusBlocks(model->blocks());
    };
    share();
    QObject::connect(model, &TaskFocusSectionModel::changed, section, share);
    QObject::connect(controller, &TaskInspectorController::scheduleChanged, section, follow);
    QObject::connect(controller, &TaskInspectorController::fieldsChanged, section, follow);
    QObject::connect(controller, &TaskInspectorController::statusChanged, section, follow);
    // Blocks made or removed anywhere (the grid, the tasks widget, Google) show here too.
    struct Observers : QObject {
        NotificationCenter::Token tasks;
        ObservationToken events;
        ObservationToken links;
    };
    auto* observers = new Observers;
    observers->setParent(section);
    NotificationCenter& notifications = center ? *center : NotificationCenter::defaultCenter();
    observers->tasks = notifications.addObserver(
        QString::fromLatin1(TaskChipActions::kTasksDidChangeNotification),
        [section = QPointer<TaskFocusSection>(section), follow](const Notification&) {
            if (section) follow();
        });
    if (context) {
        try {
            const auto reload = [model = QPointer<TaskFocusSectionModel>(model)](const EntityChange&) {
                if (model) model->reload();
            };
            observers->events = context->observe<Event>(reload);
            observers->links = context->observe<FocusLink>(reload);
        } catch (const std::exception& error) {
            qCWarning(category()) << "A task's focus blocks cannot be followed:" << error.what();
        }
    }
    return section;
}

}  // namespace orvu
