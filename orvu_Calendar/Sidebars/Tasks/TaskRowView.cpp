/*
 * Draws one task as a row and turns clicks, menu choices and accessibility actions into calls of
 * the callbacks it was given. New state arrives through the row and look setters, and both lead to
 * a rebuild that recreates the chips and hover buttons from the stored row, group, time and look.
 * The row never changes its task itself; a change shows once a new state is set. Hover button,
 * menu entry and accessibility action for the focus command share one method, so they choose
 * between toggling and scheduling alike. Deletion alone goes through a question first.
 */
#include "orvu_Calendar/Sidebars/Tasks/TaskRowView.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAccessible>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAccessibleWidget>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuCore/Store/TaskDueLabel.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuUI/Theme/ColorValues.h"
#include "orvu_Calendar/Focus/Planning/FocusTimeSlot.h"
#include "orvu_Calendar/Shared/SidebarTints.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"
#include "orvu_Calendar/Sidebars/Kit/AgendaContext.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarActionButton.h"

namespace orvu {

namespace {

// Looks the text up in the "Tasks" translation context; Qt returns the source text itself when
// there is no translation.
QString tasksText(const char* text) {
    return QCoreApplication::translate("Tasks", text);
}

// The completion check: an open circle, or a filled accent check once done.
class TaskCheckButton : public QAbstractButton {
public:
    // The button is a fixed 18 by 18 while the icon inside follows the theme's text scale. It
    // takes focus by Tab but not by click, so checking a task with the mouse leaves the focus
    // where it was.
    TaskCheckButton(QWidget* parent) : QAbstractButton(parent) {
        setFixedSize(18, 18);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
    }
    // Keeps its own copy of the theme, because painting happens later than this call. The label
    // names what a click will do, not the present state.
    void setState(bool completed, const AppTheme& theme) {
        m_completed = completed;
        m_theme = theme;
        const QString label = completed ? tasksText("Mark as not done") : tasksText("Mark completed");
        setToolTip(label);
        setAccessibleName(label);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const double side = m_theme.typography.scaled(14);
        const QColor color = m_completed ? m_theme.palette.accent : m_theme.palette.textSecondary;
        const QIcon icon = symbolIcon(m_completed ? u"checkmark.circle.fill" : u"circle", side, color);
        // Centres the icon: at an unscaled side of 14 the margin is (18 - 14) / 2 = 2 on every
        // edge. The aligned rectangle then grows to whole pixels where scaling gives a fraction.
        const QRectF target((width() - side) / 2, (height() - side) / 2, side, side);
        icon.paint(&painter, target.toAlignedRect());
    }

private:
    bool m_completed = false;
    AppTheme m_theme = AppTheme::fallback();
};

// The row with its two named actions beside the widget's own.
class TaskRowAccessible : public QAccessibleWidget {
public:
    explicit TaskRowAccessible(TaskRowView* row) : QAccessibleWidget(row, QAccessible::ListItem) {}

    // The list is built from the row at the moment of asking, so the second name changes with the
    // task's placement and blocks.
    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() + row()->accessibleActionNames();
    }
    // The row gets the first try; a name it does not know goes on to the base class, which handles
    // the standard widget actions.
    void doAction(const QString& name) override {
        if (!row()->performAccessibleAction(name)) QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    TaskRowView* row() const { return static_cast<TaskRowView*>(widget()); }
};

// Qt offers each factory a class name and an object; null means "not mine" and lets it look
// further. The name must include the namespace, as the meta-object reports it, and the cast relies
// on that match.
QAccessibleInterface* taskRowAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("orvu::TaskRowView") && object && object->isWidgetType())
        return new TaskRowAccessible(static_cast<TaskRowView*>(object));
    return nullptr;
}

// The static initialiser runs on the first call alone, so constructing many rows installs the
// factory once.
void installTaskRowAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(taskRowAccessibleFactory);
        return true;
    }();
    (void)installed;
}

// Within six days either way the weekday is unambiguous, so 6 days ahead reads like "Tue". At 7
// days the weekday would be the same as today's, and the text becomes day and month, like "14
// Mar". The sign of `days` plays no part.
QString abbreviatedDay(Date day, int days, const GregorianCalendar& calendar, const QString& locale) {
    const QString skeleton = std::abs(days) > 6 ? QStringLiteral("dMMM") : QStringLiteral("EEE");
    return DateFormat::fromTemplate(skeleton, locale, calendar.timeZone()).format(day);
}

}  // namespace

// Builds the lasting parts (check, title, chip line, hover line) and leaves their content to
// `rebuild`. `actions` must not be null, since it is dereferenced unchecked; the single callbacks
// inside may be empty.
TaskRowView::TaskRowView(TasksWidgetModel::TaskRow row, TaskGroup group, Date now, Look look,
                         std::shared_ptr<const Actions> actions, QWidget* parent)
    : QWidget(parent),
      m_row(std::move(row)),
      m_group(group),
      m_now(now),
      m_look(std::move(look)),
      m_actions(std::move(actions)) {
    installTaskRowAccessibleFactory();
    setObjectName(QStringLiteral("taskRow"));
    setAttribute(Qt::WA_Hover);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(4, 3, 4, 3);
    line->setSpacing(7);
    auto* check = new TaskCheckButton(this);
    m_check = check;
    // The check passes the row on and does not flip its own look; that follows when the changed
    // row comes back through `setRow`.
    connect(m_check, &QAbstractButton::clicked, this, [this] {
        if (m_actions->toggle) m_actions->toggle(m_row);
    });
    line->addWidget(m_check, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout();
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("taskTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    m_title->setMinimumWidth(40);
    // With the horizontal size hint ignored, a long title wraps in the width the row has instead
    // of forcing the sidebar wider; the minimum of 40 keeps it from vanishing.
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    column->addWidget(m_title);
    m_chips = new QWidget(this);
    m_chipLine = new QHBoxLayout(m_chips);
    m_chipLine->setContentsMargins(0, 0, 0, 0);
    m_chipLine->setSpacing(4);
    column->addWidget(m_chips);
    m_hoverActions = new QWidget(this);
    m_hoverActions->setObjectName(QStringLiteral("taskHoverActions"));
    m_hoverLine = new QHBoxLayout(m_hoverActions);
    m_hoverLine->setContentsMargins(0, 0, 0, 0);
    m_hoverLine->setSpacing(6);
    column->addWidget(m_hoverActions);
    line->addLayout(column, 1);
    rebuild();
}

TaskRowView::~TaskRowView() = default;

void TaskRowView::setRow(TasksWidgetModel::TaskRow row, TaskGroup group, Date now) {
    // An unchanged state keeps the present buttons and chips alive. The time counts as state too,
    // because the caption and the block text depend on it, so a new `now` alone causes a rebuild.
    if (row == m_row && group == m_group && now == m_now) return;
    m_row = std::move(row);
    m_group = group;
    m_now = now;
    rebuild();
}

// Rebuilds without comparing, unlike `setRow`.
void TaskRowView::setLook(Look look) {
    m_look = std::move(look);
    rebuild();
}

// A caption needs a due date and an open task. Of the groups, overdue tasks say since when and
// later ones name their day; the others return nothing and so show no caption chip.
std::optional<TaskRowView::Caption> TaskRowView::caption(const TasksWidgetModel::TaskRow& row,
                                                         TaskGroup group, Date now,
                                                         const GregorianCalendar& calendar,
                                                         const QString& locale) {
    if (!row.due || row.isCompleted) return std::nullopt;
    switch (group) {
        case TaskGroup::catchUp:
            return Caption{overdueSinceLabel(*row.due, now, calendar, locale),
                           QStringLiteral("clock.arrow.circlepath"), SidebarChip::Tone::caution};
        case TaskGroup::later: {
            const int days = taskDayOffset(*row.due, now, calendar);
            // The offset in days picks the format, while the day printed is the due date's local
            // day in the given calendar.
            return Caption{abbreviatedDay(TaskDueLabel::localDay(*row.due, calendar), days, calendar, locale),
                           QString(), SidebarChip::Tone::neutral};
        }
        case TaskGroup::today:
        case TaskGroup::tomorrow:
        case TaskGroup::noDate:
            return std::nullopt;
    }
    return std::nullopt;
}

// Gives start and end joined by an en dash, with the weekday in front when the block starts on
// another day than `now`: "14:00–14:30" for today, "Tue 14:00–14:30" for a later day. Just the
// start is compared, so a block that begins today and runs past midnight gets no weekday.
QString TaskRowView::nextBlockText(const FocusScheduleRequest::Existing& block, Date now,
                                   const GregorianCalendar& calendar, const QString& locale,
                                   TimeDisplayMode mode) {
    // Settled once before formatting, so that both ends of the range use the same clock style.
    const TimeDisplayMode explicitMode = TimeDisplayModes::explicitMode(mode);
    auto clock = [&](Date date) {
        const DateComponents parts =
            calendar.components(CalendarComponent::Hour | CalendarComponent::Minute, date);
        return TimeFormat::clockTime(parts.hour.value_or(0), parts.minute.value_or(0), explicitMode);
    };
    QString text = clock(block.start) + QChar(0x2013) + clock(block.end);
    if (!calendar.isDateInSameDay(block.start, now))
        text =
            DateFormat::fromTemplate(QStringLiteral("EEE"), locale, calendar.timeZone()).format(block.start) +
            QLatin1Char(' ') + text;
    return text;
}

// A task with a next block is offered a move, any other a first booking. `scheduleRequest` follows
// the same field, which keeps label and request in step.
QString TaskRowView::scheduleLabel(const TasksWidgetModel::TaskRow& row) {
    return row.nextBlock ? tasksText("Move…") : tasksText("Schedule…");
}

// Non-empty block IDs for the day mean the toggle is on, the same test that picks the filled moon
// in `rebuild`.
QString TaskRowView::focusLabel(const TasksWidgetModel::TaskRow& row) {
    return row.focusDayBlockIDs.isEmpty() ? tasksText("Focus on This Task") : tasksText("Stop Focus Block");
}

FocusScheduleRequest TaskRowView::scheduleRequest(const TasksWidgetModel::TaskRow& row) {
    FocusScheduleRequest request;
    request.id = QUuid::createUuid();
    request.task = FocusBlockTask{row.googleID, row.listGoogleID, row.title};
    request.accountEmail = row.accountEmail;
    // Left empty for a task without a next block, which makes the request a new booking rather
    // than a move.
    request.moving = row.nextBlock;
    return request;
}

QWidget* TaskRowView::nextBlockChip() const {
    return m_chips->findChild<QWidget*>(QStringLiteral("nextBlockChip"));
}

// Brings every visible part in line with the stored state. The check, the title and the containers
// are updated in place; chips and hover buttons are thrown away and made anew. It can run inside a
// click on one of those buttons, when a callback reloads the rows, which is why they are freed
// with `deleteLater` and not at once.
void TaskRowView::rebuild() {
    const AppTheme& theme = m_look.theme;
    const bool open = !m_row.isCompleted;
    static_cast<TaskCheckButton*>(m_check)->setState(m_row.isCompleted, theme);

    QFont titleFont = theme.typography.font(13, QFont::Normal);
    titleFont.setStrikeOut(!open);
    m_title->setFont(titleFont);
    m_title->setText(m_row.chip.displayTitle());
    QPalette titlePalette = m_title->palette();
    titlePalette.setColor(QPalette::WindowText,
                          open ? theme.palette.textPrimary : theme.palette.textSecondary);
    m_title->setPalette(titlePalette);
    // Caps the title at two lines plus 2 pixels of slack: with a line spacing of 16 that is 34.
    // Text beyond that is cut off.
    m_title->setMaximumHeight(QFontMetrics(titleFont).lineSpacing() * 2 + 2);

    // Taking items until none is left also removes the stretch from the last round; otherwise
    // stretches would pile up with each rebuild. Deleting the layout item does not delete its
    // widget, hence the separate step for it.
    while (QLayoutItem* item = m_chipLine->takeAt(0)) {
        // Hidden at once: until it is freed it would still draw beside its successor.
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    m_caption = caption(m_row, m_group, m_now, m_look.calendar, m_look.locale);
    if (m_caption) {
        auto* chip =
            new SidebarChip({m_caption->text, m_caption->symbol, {}, {}, m_caption->tone}, theme, m_chips);
        chip->setObjectName(QStringLiteral("captionChip"));
        m_chipLine->addWidget(chip);
    }
    if (m_row.nextBlock) {
        const QString text =
            nextBlockText(*m_row.nextBlock, m_now, m_look.calendar, m_look.locale, m_look.timeMode);
        auto* chip = new SidebarChip(
            {text, QStringLiteral("moon.fill"), focusAccentColor(), {}, SidebarChip::Tone::neutral}, theme,
            m_chips);
        chip->setObjectName(QStringLiteral("nextBlockChip"));
        chip->setAccessibleName(tasksText("Focus block ") + text);
        m_chipLine->addWidget(chip);
    }
    m_chipLine->addStretch(1);
    // An empty chip line is hidden so that it takes no height or spacing under the title.
    m_chips->setVisible(m_caption || m_row.nextBlock);

    while (QLayoutItem* item = m_hoverLine->takeAt(0)) {
        // Hidden at once: until it is freed it would still draw beside its successor.
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    // The old buttons are already due for deletion, so the pointers are cleared before the
    // conditions below, which may create no successor.
    m_startNow = nullptr;
    m_focusAction = nullptr;
    if (open && m_look.canStartNow && m_actions->startNow) {
        m_startNow = new SidebarActionButton(tasksText("Start Now"), QStringLiteral("play.fill"),
                                             focusAccentColor(), theme, m_hoverActions);
        connect(m_startNow, &QAbstractButton::clicked, this, [this] { m_actions->startNow(m_row); });
        m_hoverLine->addWidget(m_startNow);
    }
    // A placed task gets the toggle and an unplaced one the schedule button, never both. The
    // toggle appears disabled when its callback is missing, whereas a missing schedule callback
    // leaves the button out.
    if (open && m_row.chip.placement) {
        m_focusAction = new SidebarActionButton(
            tasksText("Focus"),
            m_row.focusDayBlockIDs.isEmpty() ? QStringLiteral("moon") : QStringLiteral("moon.fill"),
            focusAccentColor(), theme, m_hoverActions);
        m_focusAction->setToolTip(focusLabel(m_row));
        m_focusAction->setEnabled(static_cast<bool>(m_actions->toggleFocusBlock));
    } else if (open && m_actions->schedule) {
        m_focusAction = new SidebarActionButton(
            scheduleLabel(m_row),
            m_row.nextBlock ? QStringLiteral("calendar.badge.clock") : QStringLiteral("calendar.badge.plus"),
            AgendaContext::systemBlue(), theme, m_hoverActions);
    }
    if (m_focusAction) {
        m_focusAction->setObjectName(QStringLiteral("taskFocusAction"));
        // One connection serves both kinds of button, as `runFocusAction` looks at the placement
        // again when clicked.
        connect(m_focusAction, &QAbstractButton::clicked, this, [this] { runFocusAction(); });
        m_hoverLine->addWidget(m_focusAction);
    }
    m_hoverLine->addStretch(1);
    // The hover state outlives a rebuild, so a reload under a resting pointer keeps the new
    // buttons in view. `setHovering` uses the same condition; change the two together.
    m_hoverActions->setVisible(m_hovering && open && (m_startNow || m_focusAction));

    // Setting a null effect makes Qt delete the present one. A completed row that already has its
    // fade keeps it, so repeated rebuilds do not create new effects.
    if (open) {
        setGraphicsEffect(nullptr);
    } else if (!graphicsEffect()) {
        auto* fade = new QGraphicsOpacityEffect(this);
        fade->setOpacity(kCompletedOpacity);
        setGraphicsEffect(fade);
    }
    setAccessibleName(m_row.chip.displayTitle());
    update();
}

QStringList TaskRowView::accessibleActionNames() const {
    return {tasksText("Start Now"), m_row.chip.placement ? focusLabel(m_row) : scheduleLabel(m_row)};
}

// The name is compared with the labels of the present state, so one remembered from before a
// change may no longer match. True means the name was recognised, even when the task's state let
// nothing happen; that stops the caller from handing it to the base class.
bool TaskRowView::performAccessibleAction(const QString& name) {
    const QStringList names = accessibleActionNames();
    if (name == names[0]) {
        if (!m_row.isCompleted && m_look.canStartNow && m_actions->startNow) m_actions->startNow(m_row);
        return true;
    }
    if (name == names[1]) {
        runFocusAction();
        return true;
    }
    return false;
}

// Common end of the hover button, the menu entry and the accessibility action. It checks
// completion and callbacks itself, because the accessibility path arrives without having done so.
void TaskRowView::runFocusAction() {
    if (m_row.isCompleted) return;
    if (m_row.chip.placement) {
        if (m_actions->toggleFocusBlock) m_actions->toggleFocusBlock(m_row);
    } else if (m_actions->schedule) {
        // The anchor is the button when it can be seen; from the menu or an accessibility tool it
        // may be hidden, and the row itself then serves.
        m_actions->schedule(scheduleRequest(m_row), m_focusAction && m_focusAction->isVisible()
                                                        ? static_cast<QWidget*>(m_focusAction)
                                                        : this);
    }
}

// Conditions are judged now, but the handlers run later. They therefore hold a guarded pointer and
// read the row's state when triggered, so a row that is gone does nothing and a reloaded one acts
// on its new data. The callbacks tested here need no second test, since `m_actions` is set in the
// constructor alone.
QList<MenuEntry> TaskRowView::menuEntries() {
    QList<MenuEntry> entries;
    const bool open = !m_row.isCompleted;
    const Actions& actions = *m_actions;
    const TasksWidgetModel::TaskRow row = m_row;
    QPointer<TaskRowView> self(this);
    if (open && m_look.canStartNow && actions.startNow)
        entries.append(MenuEntry::action(tasksText("Start Now"), QStringLiteral("play.fill"), [self] {
            if (self) self->m_actions->startNow(self->m_row);
        }));
    if (open && row.chip.placement && actions.toggleFocusBlock)
        entries.append(MenuEntry::action(focusLabel(row), QStringLiteral("moon.fill"), [self] {
            if (self) self->runFocusAction();
        }));
    if (open && !row.chip.placement && actions.schedule)
        entries.append(MenuEntry::action(scheduleLabel(row), QString(), [self] {
            if (self) self->runFocusAction();
        }));
    if (row.nextBlock && actions.openBlock)
        entries.append(MenuEntry::action(tasksText("Open Block"), QString(), [self] {
            // The next block is tested again because a reload while the menu is open may have
            // taken it away.
            if (self && self->m_row.nextBlock) self->m_actions->openBlock(*self->m_row.nextBlock);
        }));
    entries.append(
        MenuEntry::action(open ? tasksText("Mark Done") : tasksText("Mark as not done"), QString(), [self] {
            if (self && self->m_actions->toggle) self->m_actions->toggle(self->m_row);
        }));
    entries.append(MenuEntry::separator());
    if (actions.edit)
        entries.append(MenuEntry::action(tasksText("Edit"), QStringLiteral("pencil"), [self] {
            if (self) self->m_actions->edit(self->m_row);
        }));
    if (actions.setTime)
        entries.append(
            MenuEntry::action(row.chip.placement ? tasksText("Change time…") : tasksText("Set time…"),
                              QStringLiteral("clock"), [self] {
                                  if (self) self->m_actions->setTime(self->m_row, self);
                              }));
    if (actions.openInGoogleTasks) {
        MenuEntry open =
            MenuEntry::action(tasksText("Open in Google Tasks"), QStringLiteral("arrow.up.right"), [self] {
                if (self) self->m_actions->openInGoogleTasks(self->m_row);
            });
        // A missing refusal callback and an empty answer both leave the entry enabled; a text
        // disables it and becomes the reason shown.
        if (const auto refusal =
                actions.openInGoogleTasksRefusal ? actions.openInGoogleTasksRefusal(row) : std::nullopt) {
            open.isEnabled = false;
            open.disabledReason = *refusal;
        }
        entries.append(open);
    }
    entries.append(MenuEntry::separator());
    MenuEntry remove = MenuEntry::action(tasksText("Delete task"), QStringLiteral("trash"), [self] {
        if (self) self->confirmDelete();
    });
    remove.isDestructive = true;
    entries.append(remove);
    return entries;
}

// Returns at once with the question open; the answer arrives through the button's signal. While
// one is showing, a further call does nothing.
void TaskRowView::confirmDelete() {
    if (m_confirmation) return;
    auto* box = new QMessageBox(QMessageBox::Warning, tasksText("Delete this task?"),
                                tasksText("Delete this task?"), QMessageBox::NoButton, this);
    box->setObjectName(QStringLiteral("deleteTaskConfirmation"));
    box->setTextFormat(Qt::PlainText);
    QPushButton* remove = box->addButton(tasksText("Delete task"), QMessageBox::DestructiveRole);
    remove->setObjectName(QStringLiteral("confirmDeleteTask"));
    QPushButton* cancel = box->addButton(tasksText("Cancel"), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelDeleteTask"));
    // Return picks Cancel, so deleting takes a deliberate choice of the other button.
    box->setDefaultButton(cancel);
    // Closing frees the box, which clears the guarded `m_confirmation` and lets the question be
    // asked again.
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(remove, &QAbstractButton::clicked, this, [self = QPointer<TaskRowView>(this)] {
        if (self && self->m_actions->deleteTask) self->m_actions->deleteTask(self->m_row);
    });
    m_confirmation = box;
    box->open();
}

// Just switches visibility and repaints; the buttons exist already from the last `rebuild`, so
// moving the pointer creates nothing.
void TaskRowView::setHovering(bool hovering) {
    if (m_hovering == hovering) return;
    m_hovering = hovering;
    m_hoverActions->setVisible(m_hovering && !m_row.isCompleted && (m_startNow || m_focusAction));
    update();
}

// Paints the rounded fill behind the child widgets while hovered; otherwise the row leaves its
// background alone.
void TaskRowView::paintEvent(QPaintEvent*) {
    if (!m_hovering) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 5, 5);
    painter.fillPath(path, SidebarTints::softFill(m_look.theme));
}

void TaskRowView::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    setHovering(true);
}

void TaskRowView::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    setHovering(false);
}

// `popup` returns immediately, so the menu cannot live on the stack and frees itself on closing.
// Accepting the event keeps it from passing on to the parent widget.
void TaskRowView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = buildMenu(menuEntries(), this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

}  // namespace orvu
