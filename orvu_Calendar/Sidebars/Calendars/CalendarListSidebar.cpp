/*
 * Builds the left sidebar's widgets and joins them to the window model, the preferences and the
 * store. A list that can scroll lies above a divider and the mini calendar, and a stack in the
 * scrolled part swaps the calendar list for the invitations pane. Data takes one path: reload
 * fetches records from the main context, hands them to the content object, and gives the outline
 * the list built from them. Preference changes, notifications and the content's own changes go
 * through scheduleReload, which folds a burst of them into one queued reload. Deleting a calendar
 * goes from the content to a confirmation box here, and back to the content once confirmed.
 */
#include "orvu_Calendar/Sidebars/Calendars/CalendarListSidebar.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QItemSelectionModel>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Preferences/CalendarDates.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"
#include "orvu_Calendar/Sidebars/CalendarSidebarArea.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarListContent.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineView.h"
#include "orvu_Calendar/Sidebars/Kit/MiniCalendarView.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {

namespace {

QString uiText(const char* text) {
    return QCoreApplication::translate("CalendarListSidebar", text);
}

}  // namespace

// The content must exist before the first reload at the end, and the outline, area and stack
// before the connections that use them. Most dependencies are passed on unchanged; the closures
// that capture this rely on m_content being owned by the sidebar.
CalendarListSidebar::CalendarListSidebar(Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_deps(std::move(dependencies)) {
    setObjectName(QStringLiteral("calendarListSidebar"));

    CalendarListContent::Dependencies content;
    content.defaults = m_deps.defaults;
    // The repository is asked from the model at each call, not stored, so a later change of it is
    // seen. Without a model the function stays empty.
    if (MainWindowModel* model = m_deps.model) content.repository = [model] { return model->repository(); };
    // A raw pointer is enough: m_deps shares ownership of the context and is declared before
    // m_content, so it is destroyed after it.
    content.modelContext = m_deps.mainContext.get();
    content.accounts = m_deps.accounts;
    content.displayName = m_deps.displayName;
    content.notifications = m_deps.notifications;
    content.container = m_deps.container;
    content.clock = m_deps.clock;
    content.demoModeActive = m_deps.demoModeActive;
    content.onDropEventOnCalendar = m_deps.onDropEventOnCalendar;
    content.onNewCalendar = [model = m_deps.model](const QString& account) {
        if (model) model->setNewCalendarAccount(account);
    };
    content.confirmDelete = [this](const std::shared_ptr<Calendar>& calendar) { confirmDelete(calendar); };
    content.openLink = m_deps.openLink;
    content.requestReschedule = m_deps.requestReschedule;
    content.forceSync = m_deps.forceSync;
    content.recordAction = m_deps.recordAction;
    content.writeVisibility = m_deps.writeVisibility;
    // The reload is queued, so the outline is not rebuilt while the action that reported the
    // change is still running.
    content.changed = [this] { scheduleReload(); };
    m_content = std::make_unique<CalendarListContent>(std::move(content));

    m_outline = new CalendarOutlineView;
    CalendarSidebarArea::Dependencies area;
    area.defaults = m_deps.defaults;
    area.demoModeActive = m_deps.demoModeActive;
    area.accounts = m_deps.accounts;
    // Read through this at each call; reload sets the flag before it refreshes the area.
    area.hasContent = [this] { return m_hasGroups; };
    area.connectAccount = [this] {
        if (m_deps.connectAccount) m_deps.connectAccount();
    };
    m_area = new CalendarSidebarArea(std::move(area), m_outline);

    m_upper = new QStackedWidget(this);
    m_upper->addWidget(m_area);
    auto* placeholder = new QLabel(uiText("Invitations"));
    placeholder->setObjectName(QStringLiteral("invitationsPlaceholder"));
    placeholder->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    placeholder->setContentsMargins(16, 12, 16, 12);
    m_invitations = placeholder;
    m_upper->addWidget(m_invitations);

    const Date now = m_deps.clock ? m_deps.clock->now() : Date();
    m_mini = new MiniCalendarView(m_deps.calendar, now);
    if (m_deps.model) m_mini->setSelectedDate(m_deps.model->selectedDate());
    // The week starts where the grids start it: the stored preference, else
    // the calendar's own first weekday.
    if (m_deps.defaults) {
        // Captures the bare defaults pointer because the connection below belongs to that same
        // object; a shared pointer there would keep the defaults alive through their own
        // connection. A missing preference gives 0.
        const auto applyWeekStart = [mini = m_mini, defaults = m_deps.defaults.get()] {
            mini->setWeekStartDay(
                defaults->integer(QString::fromLatin1(CalendarDates::weekStartDayKey)).value_or(0));
        };
        applyWeekStart();
        connect(m_deps.defaults.get(), &UserDefaults::changed, m_mini, [applyWeekStart](const QString& key) {
            if (key == QLatin1String(CalendarDates::weekStartDayKey)) applyWeekStart();
        });
    }

    m_divider = new QWidget;
    m_divider->setObjectName(QStringLiteral("calendarListDivider"));
    m_divider->setFixedHeight(1);
    auto* dividerRow = new QHBoxLayout;
    dividerRow->setContentsMargins(20, 0, 20, 0);
    dividerRow->addWidget(m_divider);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(0);
    // On a short window the list's part scrolls, so the mini calendar and
    // the list's controls stay whole instead of asking for more height.
    auto* upperScroll = new QScrollArea;
    upperScroll->setObjectName(QStringLiteral("calendarListUpperScroll"));
    upperScroll->setFrameShape(QFrame::NoFrame);
    upperScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The stack grows with the viewport, and scrolling starts only once the viewport is shorter
    // than the stack's minimum height.
    upperScroll->setWidgetResizable(true);
    upperScroll->setWidget(m_upper);
    upperScroll->setAutoFillBackground(false);
    upperScroll->viewport()->setAutoFillBackground(false);
    // Must come after setWidget, which turns this property on for the widget it receives.
    m_upper->setAutoFillBackground(false);
    // The list does not scroll itself: a row that becomes current (by the
    // keys, say) is scrolled into view here.
    connect(m_outline->selectionModel(), &QItemSelectionModel::currentChanged, upperScroll,
            [this, upperScroll](const QModelIndex& current) {
                // The current index becomes invalid when the outline has no current row, and then
                // there is nothing to scroll to.
                if (!current.isValid()) return;
                const QRect row = m_outline->visualRect(current);
                // visualRect answers in the outline's viewport coordinates, while ensureVisible
                // expects those of the scrolled widget, m_upper.
                const QPoint top = m_outline->viewport()->mapTo(m_upper, row.topLeft());
                // Aims at the row's middle with a margin of half its height plus one. A 32-pixel
                // row at y 100 gives the point 116 and margin 17, so 99 to 133 comes into view.
                upperScroll->ensureVisible(top.x(), top.y() + row.height() / 2, 0, row.height() / 2 + 1);
            });
    layout->addWidget(upperScroll, 1);
    layout->addLayout(dividerRow);
    auto* miniRow = new QVBoxLayout;
    miniRow->setContentsMargins(12, 0, 12, 6);
    miniRow->addWidget(m_mini);
    layout->addLayout(miniRow);

    if (MainWindowModel* model = m_deps.model) {
        // The model holds the selected date: a click in the mini calendar writes it there, and the
        // next connection brings changes from elsewhere back.
        connect(m_mini, &MiniCalendarView::daySelected, this, [model](Date day) { model->setSelectedDate(day); });
        connect(model, &MainWindowModel::selectedDateChanged, this,
                [this, model] { m_mini->setSelectedDate(model->selectedDate()); });
        connect(model, &MainWindowModel::sidebarModeChanged, this, [this] { followMode(); });
    }
    // No key is filtered here, so unrelated preferences cause a reload too; the pending flag keeps
    // a burst of them to one.
    if (m_deps.defaults)
        connect(m_deps.defaults.get(), &UserDefaults::changed, this, [this](const QString&) { scheduleReload(); });
    if (m_deps.notifications) {
        for (const char* name : {CalendarRepository::kCalendarDidMutate, CalendarListContent::kTasksDidChange})
            m_tokens.push_back(m_deps.notifications->addObserver(QString::fromLatin1(name),
                                                                 [this](const Notification&) { scheduleReload(); }));
    }
    // Fills the list first, so that the pane chosen by followMode already has its groups.
    reload();
    followMode();
}

// Drops the observer tokens first, while the members their callbacks use still exist.
CalendarListSidebar::~CalendarListSidebar() {
    m_tokens.clear();
}

// Null again once the box has closed and deleted itself, since m_deleteBox is a QPointer.
QMessageBox* CalendarListSidebar::deleteConfirmation() const {
    return m_deleteBox;
}

QWidget* CalendarListSidebar::upperPane() const {
    return m_upper->currentWidget();
}

// Null or the pane already in place changes nothing. The old pane is deleted later, from the event
// loop, so this may be called from one of its own handlers.
void CalendarListSidebar::setInvitationsPane(QWidget* pane) {
    if (!pane || pane == m_invitations) return;
    m_upper->removeWidget(m_invitations);
    m_invitations->deleteLater();
    m_invitations = pane;
    m_upper->addWidget(pane);
    // Removing the shown page makes the stack pick another one, so the page for the current mode
    // is chosen again.
    followMode();
}

// Without a model the calendar list is shown. The area is refreshed only when it is the visible
// page.
void CalendarListSidebar::followMode() {
    const bool invitations = m_deps.model && m_deps.model->sidebarMode() == LeftSidebarMode::invitations;
    m_upper->setCurrentWidget(invitations ? m_invitations : static_cast<QWidget*>(m_area));
    if (!invitations) m_area->refresh();
}

void CalendarListSidebar::setTheme(const AppTheme& theme) {
    m_outline->setTheme(theme);
    m_area->setTheme(theme);
    m_mini->setTheme(theme);
    QPalette divider = m_divider->palette();
    divider.setColor(QPalette::Window, theme.palette.border);
    m_divider->setPalette(divider);
    // A plain QWidget paints its Window colour only with this on, so the divider is not filled
    // before the first theme arrives.
    m_divider->setAutoFillBackground(true);
}

void CalendarListSidebar::scheduleReload() {
    if (m_reloadPending) return;
    m_reloadPending = true;
    // With this as the context object, a call still queued when the sidebar is destroyed is
    // dropped.
    QMetaObject::invokeMethod(this, [this] { reload(); }, Qt::QueuedConnection);
}

void CalendarListSidebar::reload() {
    // Cleared before the work, so a change reported during the reload queues another one instead
    // of being lost.
    m_reloadPending = false;
    CalendarListContent::Calendars calendars;
    CalendarListContent::TaskLists taskLists;
    // Without a context both lists stay empty and the outline is emptied, unlike a failed fetch.
    // Fetching into locals means that a failure of the second fetch leaves no half-updated
    // records.
    if (m_deps.mainContext) {
        try {
            calendars = m_deps.mainContext->fetch<Calendar>();
            taskLists = m_deps.mainContext->fetch<TaskList>();
        } catch (const std::exception&) {
            return;  // the list keeps what it shows
        }
    }
    m_content->setRecords(std::move(calendars), std::move(taskLists));
    CalendarOutlineList list = m_content->outlineList();
    // Taken before the list is moved into the outline, and before the refresh below, which may ask
    // hasContent.
    m_hasGroups = !list.groups.empty();
    m_outline->setList(std::move(list));
    m_area->refresh();
}

// One box at a time: a request made while another is open is ignored.
void CalendarListSidebar::confirmDelete(const std::shared_ptr<Calendar>& calendar) {
    if (!calendar || m_deleteBox) return;
    auto* box = new QMessageBox(QMessageBox::Warning, CalendarListContent::deleteTitle(*calendar),
                                CalendarListContent::deleteTitle(*calendar), QMessageBox::NoButton, window());
    box->setObjectName(QStringLiteral("deleteCalendarConfirmation"));
    box->setInformativeText(uiText("This permanently deletes the calendar and all its events for everyone it is "
                               "shared with. This can't be undone."));
    QPushButton* remove = box->addButton(uiText("Delete Calendar"), QMessageBox::DestructiveRole);
    remove->setObjectName(QStringLiteral("deleteCalendarButton"));
    box->addButton(QMessageBox::Cancel);
    box->setWindowModality(Qt::WindowModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The closure shares ownership of the calendar, so it stays valid while the box is open even
    // if a reload replaces the records. Cancel or Escape deletes nothing.
    connect(box, &QMessageBox::buttonClicked, this, [this, remove, calendar](QAbstractButton* clicked) {
        if (clicked == remove) m_content->deleteCalendar(calendar);
    });
    m_deleteBox = box;
    // Returns at once; the answer arrives through the connection above.
    box->open();
}

}  // namespace orvu
