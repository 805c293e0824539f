/*
 * Stacks the banners, the header and the calendar body from top to bottom and wires one
 * EventQueryView between the model and the content host. The model's signals drive it from there:
 * a new view mode reshapes the query and swaps the page, while a new date asks the sync manager to
 * cover that date. Query results go straight to the host through a callback, so the column keeps
 * no event data itself. The only state that changes after construction is the id of the pending
 * scroll timer.
 */
#include "orvu_Calendar/MainWindow/CalendarColumn.h"

#include <QtCore/QPointer>
#include <QtWidgets/QVBoxLayout>

#include "OrvuSync/SyncManager.h"
#include "orvu_Calendar/MainWindow/CalendarContentHost.h"
#include "orvu_Calendar/Shared/EventQueryView.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {

namespace {

// Both arguments are taken by value because callers drop the task: the coroutine's own copies
// outlast the calling function.
QCoro::Task<void> ensureSynced(QPointer<SyncManager> manager, Date date) {
    if (!manager) co_return;
    QCoro::Task<void> sync = manager->ensureDateSynced(date);
    co_await sync;
}

}  // namespace

CalendarColumn::CalendarColumn(Environment environment, MainWindowModel& model, CalendarContentHost* content,
                               QWidget* parent)
    : QWidget(parent),
      m_env(std::move(environment)),
      m_notifications(m_env.notifications ? m_env.notifications : &NotificationCenter::defaultCenter()),
      m_model(model),
      m_content(content) {
    setObjectName(QStringLiteral("calendarColumn"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // Each factory may be absent or return null, and the column then has no such strip. The order
    // of the addWidget calls is the order on screen.
    if (m_env.makeConnectivityBanners)
        if (QWidget* banners = m_env.makeConnectivityBanners(this)) m_layout->addWidget(banners);
    if (m_env.makeDateHeader) {
        m_header = m_env.makeDateHeader(this);
        if (m_header) m_layout->addWidget(m_header);
    }
    m_body = new QWidget(this);
    auto* bodyLayout = new QVBoxLayout(m_body);
    bodyLayout->setContentsMargins(4, 0, 4, 0);
    bodyLayout->setSpacing(0);
    EventQueryView::Environment query;
    query.container = m_env.container;
    query.defaults = m_env.defaults;
    query.notifications = m_notifications;
    query.accounts = m_env.accounts;
    query.recorders = m_env.recorders;
    // Held weakly by both query callbacks: once the host is gone, the calendar falls back to the
    // environment's and arriving data is dropped.
    QPointer<CalendarContentHost> host = m_content;
    // The pages' calendar, so the query counts days in the zone they show.
    query.calendar = [host, calendar = m_env.calendar] { return host ? host->calendar() : calendar; };
    m_query = new EventQueryView(
        std::move(query), EventQueryView::shapeFor(m_model.viewMode()), queryDate(),
        [host](std::shared_ptr<const CalendarRenderData> data, quint64 revision) {
            if (host) host->setData(std::move(data), revision);
        },
        m_body);
    m_query->setContentWidget(m_content);
    m_query->followDate(m_model);
    bodyLayout->addWidget(m_query);
    m_layout->addWidget(m_body, 1);
    // The overlay is a child of the body but in no layout, so it must be raised over the query
    // view added before it.
    if (m_env.makeStatusOverlay) {
        m_overlay = m_env.makeStatusOverlay(m_body);
        if (m_overlay) m_overlay->raise();
    }
    // The signals report later changes only, so the header's first visibility is set by hand.
    viewModeChanged();

    connect(&m_model, &MainWindowModel::viewModeChanged, this, [this] { viewModeChanged(); });
    connect(&m_model, &MainWindowModel::selectedDateChanged, this, [this] { selectedDateChanged(); });
    connect(&m_model, &MainWindowModel::monthScrollDateChanged, this, [this] { monthScrollDateChanged(); });
}

CalendarColumn::~CalendarColumn() {
    // The timer's callback captures `this`, so it must not fire after the column is gone.
    if (m_monthScrollTimer && m_env.clock) m_env.clock->cancelTimer(*m_monthScrollTimer);
}

Date CalendarColumn::queryDate() const {
    return m_model.dateInView();
}

void CalendarColumn::viewModeChanged() {
    if (m_query) m_query->setShape(EventQueryView::shapeFor(m_model.viewMode()));
    if (m_content) m_content->followViewMode();
    // Day mode brings its own large header.
    if (m_header) m_header->setVisible(m_model.viewMode() != CalendarViewMode::day);
}

void CalendarColumn::selectedDateChanged() {
    if (m_env.quietLaunch || !m_env.syncManager) return;
    static_cast<void>(ensureSynced(m_env.syncManager, m_model.selectedDate()));
}

void CalendarColumn::monthScrollDateChanged() {
    // Each scroll restarts the wait: changes at 0, 0.3 and 0.5 s sync only the last month, at 0.9
    // s. A cleared date cancels the wait and starts none.
    if (m_monthScrollTimer && m_env.clock) m_env.clock->cancelTimer(*m_monthScrollTimer);
    m_monthScrollTimer.reset();
    const std::optional<Date> date = m_model.monthScrollDate();
    if (!date || m_env.quietLaunch || !m_env.syncManager || !m_env.clock) return;
    m_monthScrollTimer = m_env.clock->startTimer(kMonthScrollDebounce, false, [this, day = *date] {
        m_monthScrollTimer.reset();
        static_cast<void>(ensureSynced(m_env.syncManager, day));
    });
}

}  // namespace orvu
