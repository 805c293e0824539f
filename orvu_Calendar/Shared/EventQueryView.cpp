/*
 * Feeds a calendar view with render data for the window around its date. Settings, shape and
 * accounts are folded into one text key; a new key, a new date, being shown, a retry or a forced
 * notification leads to refresh(), which passes a request to the CalendarQueryLoader. Its signals
 * come back through deliver(), which calls the sink only when data or revision changed. The loader
 * is created by the first refresh. While the view is hidden, changes are only stored, and
 * showEvent() fetches with the latest state.
 */
#include "orvu_Calendar/Shared/EventQueryView.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QPushButton>
#include <algorithm>

#include "OrvuCore/Preferences/RoutineSeriesSet.h"
#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Demo/LargeDatasetSeeder.h"
#include "orvu_Calendar/Services/InteractionMarks.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

// The fallback applies only while the key is unset; a stored false stays false even when the
// fallback is true.
bool preference(const UserDefaults& defaults, const char* key, bool fallback) {
    const QString name = QString::fromLatin1(key);
    return defaults.object(name).isValid() ? defaults.boolValue(name) : fallback;
}

QString text(const UserDefaults& defaults, const char* key) {
    return defaults.string(QString::fromLatin1(key)).value_or(QString());
}

// A sorted list of texts written as an array literal: ["a", "b"].
QString arrayLiteral(QStringList values) {
    // The accounts come from a QSet, which has no fixed order. Unsorted, the same set could yield
    // two different task keys and cause a needless fetch.
    values.sort();
    QStringList quoted;
    for (const auto& value : values) quoted.push_back(u'"' + value + u'"');
    return u'[' + quoted.join(QStringLiteral(", ")) + u']';
}

QString flag(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Any text other than "12h" and "24h" means the system's format.
TimeDisplayMode timeModeFrom(const QString& raw) {
    if (raw == QLatin1String("12h")) return TimeDisplayMode::twelveHour;
    if (raw == QLatin1String("24h")) return TimeDisplayMode::twentyFourHour;
    return TimeDisplayMode::system;
}

}  // namespace

EventQueryView::EventQueryView(Environment environment, QueryWindow::Shape shape, Date date, Deliver sink,
                               QWidget* parent)
    : QWidget(parent),
      m_environment(std::move(environment)),
      m_shape(std::move(shape)),
      m_date(date),
      m_deliver(std::move(sink)) {
    // Filled in before anything else, because taskKey() and the connections below dereference
    // both.
    if (!m_environment.defaults) m_environment.defaults = UserDefaults::standard();
    if (!m_environment.notifications) m_environment.notifications = &NotificationCenter::defaultCenter();

    m_retry = new QPushButton(QCoreApplication::translate("MainWindow", kRetryTitle), this);
    m_retry->setObjectName(QStringLiteral("calendarRetryButton"));
    m_retry->hide();
    connect(m_retry, &QPushButton::clicked, this, [this] { refresh(true); });

    // The starting point for keyMayHaveChanged(), which acts only on a difference from it.
    m_taskKey = taskKey();
    connect(m_environment.defaults.get(), &UserDefaults::changed, this, [this] { keyMayHaveChanged(); });

    NotificationCenter& center = *m_environment.notifications;
    // The notification center holds these callbacks, so each checks that the view still exists
    // before using it.
    QPointer<EventQueryView> self(this);
    const auto forced = [self](const Notification&) {
        if (self) self->forcedRefresh();
    };
    m_observers.push_back(center.addObserver(QString::fromLatin1(kCalendarDidMutate), forced, thread()));
    m_observers.push_back(center.addObserver(QString::fromLatin1(kLocaleDidChange), forced, thread()));
    m_observers.push_back(center.addObserver(QString::fromLatin1(kTimeZoneDidChange), forced, thread()));
    m_observers.push_back(center.addObserver(
        QString::fromLatin1(CalendarRenderEvent::kTimingPreviewNotification),
        [self](const Notification& notification) {
            if (self) self->handleTimingPreview(notification);
        },
        thread()));
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    // Makes up for a fetch put off while the application was inactive. If the view
                    // is hidden by now, the force is kept for the next show.
                    if (state == Qt::ApplicationActive && m_hasDeferredFetch) forcedRefresh();
                });
    }
    // Gives the sink empty data with revision 0 at once, so the content has something to draw
    // before the first load.
    deliver();
}

EventQueryView::~EventQueryView() = default;

QueryWindow::Shape EventQueryView::shapeFor(CalendarViewMode mode) {
    switch (mode) {
        case CalendarViewMode::day:
            return QueryWindow::Shape::day();
        case CalendarViewMode::week:
            return QueryWindow::Shape::week();
        case CalendarViewMode::month:
            return QueryWindow::Shape::month();
    }
    return QueryWindow::Shape::week();
}

void EventQueryView::followDate(const MainWindowModel& model) {
    // The model is captured by reference, which holds because Qt drops these connections when the
    // model is destroyed. setDate() ignores an unchanged date, so several signals for one move
    // cost one refresh.
    const auto follow = [this, &model] { setDate(model.dateInView()); };
    connect(&model, &MainWindowModel::selectedDateChanged, this, follow);
    connect(&model, &MainWindowModel::monthScrollDateChanged, this, follow);
    connect(&model, &MainWindowModel::viewModeChanged, this, follow);
    follow();
}

void EventQueryView::setContentWidget(QWidget* content) {
    if (m_content == content) return;
    // The view owns its content: a replaced widget is deleted once control is back in the event
    // loop. Null is allowed and leaves the view without content.
    if (m_content) m_content->deleteLater();
    m_content = content;
    if (m_content) {
        m_content->setParent(this);
        m_content->setGeometry(rect());
        m_content->show();
    }
    // The new content would otherwise lie on top of the button and cover it.
    m_retry->raise();
}

void EventQueryView::setDate(Date date) {
    if (m_date == date) return;
    m_date = date;
    // The date is not part of the task key, so it triggers the refresh itself. A hidden view only
    // stores it.
    if (isVisible()) refresh(false);
}

void EventQueryView::setShape(QueryWindow::Shape shape) {
    if (m_shape == shape) return;
    m_shape = std::move(shape);
    keyMayHaveChanged();
}

void EventQueryView::followAccounts(const AuthenticationService& service, bool largeDebugStore) {
    if (largeDebugStore) {
        m_environment.accounts = [] { return LargeDatasetSeeder::accountEmails(); };
    } else {
        // The service is captured by reference and asked again for each key and request, so it
        // must outlive this view.
        m_environment.accounts = [&service] { return service.accounts(); };
        connect(&service, &AuthenticationService::accountsChanged, this, [this] { keyMayHaveChanged(); });
    }
    keyMayHaveChanged();
}

void EventQueryView::accountsChanged() {
    keyMayHaveChanged();
}

void EventQueryView::keyMayHaveChanged() {
    QString key = taskKey();
    // Any change in the defaults leads here; comparing keys keeps unrelated settings from starting
    // a fetch.
    if (key == m_taskKey) return;
    m_taskKey = std::move(key);
    if (isVisible()) refresh(false);
}

void EventQueryView::forcedRefresh() {
    // A hidden view does not fetch; it remembers the force, and showEvent() passes it on.
    if (isVisible())
        refresh(true);
    else
        m_forceWhenShown = true;
}

bool EventQueryView::isApplicationActive() const {
    // A function in the environment takes precedence over the real application state.
    if (m_environment.isApplicationActive) return m_environment.isApplicationActive();
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

GregorianCalendar EventQueryView::currentCalendar() const {
    return m_environment.calendar ? m_environment.calendar() : GregorianCalendar::current();
}

QueryWindow::WeekSettings EventQueryView::weekSettings() const {
    return QueryWindow::WeekSettings::read(*m_environment.defaults);
}

QSet<QString> EventQueryView::visibleAccounts() const {
    QSet<QString> accounts;
    if (m_environment.accounts)
        for (const auto& account : m_environment.accounts()) accounts.insert(account.toLower());
    return accounts;
}

// Joins the inputs of a fetch into one text, so a change in any of them can be found by
// comparison. A setting newly read by makeRequest() has to be added here too, or changing it will
// not fetch again. An unset windowDays is written as -1.
QString EventQueryView::taskKey() const {
    const UserDefaults& defaults = *m_environment.defaults;
    const QueryWindow::WeekSettings week = weekSettings();
    const QSet<QString> accounts = visibleAccounts();
    const QStringList parts{
        QString::number(m_shape.windowMonths),
        QString::number(m_shape.windowDays.value_or(-1)),
        QString::number(m_shape.visibleDays),
        flag(m_shape.continuousMonths),
        flag(preference(defaults, kShowBirthdaysKey, true)),
        flag(preference(defaults, kShowDeclinedKey, true)),
        flag(preference(defaults, kShowPendingKey, true)),
        arrayLiteral(QStringList(m_shape.excludedCalendarIDs.begin(), m_shape.excludedCalendarIDs.end())),
        text(defaults, kTimeFormatKey),
        text(defaults, kDefaultCalendarKey),
        flag(preference(defaults, kShowsTravelKey, true)),
        text(defaults, kRoutineSeriesKey),
        QString::number(week.weekViewDays),
        QString::number(week.weekStartDay),
        arrayLiteral(QStringList(accounts.begin(), accounts.end())),
    };
    return parts.join(u'|');
}

QueryWindow::Window EventQueryView::fetchWindow() const {
    return QueryWindow::fetchWindow(m_shape, m_date, weekSettings(), currentCalendar());
}

std::vector<QueryWindow::Window> EventQueryView::prefetchWindows() const {
    return QueryWindow::prefetchWindows(m_shape, m_date, weekSettings(), currentCalendar());
}

QString EventQueryView::queryID() const {
    return QueryWindow::queryID(m_shape);
}

CalendarEventReader::Request EventQueryView::makeRequest() const {
    const UserDefaults& defaults = *m_environment.defaults;
    CalendarEventReader::Request request;
    // Taken once and used for the window as well, so both parts of the request follow the same
    // calendar.
    request.calendar = currentCalendar();
    request.window = QueryWindow::fetchWindow(m_shape, m_date, weekSettings(), request.calendar);
    request.showBirthdays = preference(defaults, kShowBirthdaysKey, true);
    request.showDeclined = preference(defaults, kShowDeclinedKey, true);
    request.showPending = preference(defaults, kShowPendingKey, true);
    request.accounts = visibleAccounts();
    request.defaultCalendarID = text(defaults, kDefaultCalendarKey);
    request.showsTravel = preference(defaults, kShowsTravelKey, true);
    request.timeMode = TimeDisplayModes::explicitMode(timeModeFrom(text(defaults, kTimeFormatKey)));
    request.excludedCalendarIDs = m_shape.excludedCalendarIDs;
    request.routineSeriesIDs = RoutineSeriesSet::fromStored(text(defaults, kRoutineSeriesKey)).members();
    // Only the agenda lists it; the calendar's pages (and the months they
    // read ahead) would hold a copy of each event per day for nothing.
    request.agenda = queryID() == QLatin1String(QueryWindow::kSidebarAgendaQuery);
    return request;
}

void EventQueryView::refresh(bool force) {
    // An inactive application fetches nothing more once a loader exists; the very first load still
    // runs, so a view opened in the background gets its data.
    if (!isApplicationActive() && m_loader) {
        m_loader->reset();
        m_hasDeferredFetch = true;
        // The content moves on with the date or shape at once, with what the
        // loader holds for the new window (a page read ahead, or nothing),
        // never with the data of the window it left.
        deliver();
        return;
    }
    // This fetch settles both the one put off while inactive and the one put off while hidden.
    m_hasDeferredFetch = false;
    m_forceWhenShown = false;
    if (!m_loader) {
        m_loader = std::make_unique<CalendarQueryLoader>(m_environment.container, m_environment.recorders);
        // Connected before load(), so a signal sent during that call is not missed.
        connect(m_loader.get(), &CalendarQueryLoader::revisionChanged, this, [this] { deliver(); });
        connect(m_loader.get(), &CalendarQueryLoader::failedChanged, this, [this] { updateRetryButton(); });
    }
    m_loader->load(makeRequest(), prefetchWindows(), queryID(), force,
                   QueryWindow::switchWindows(m_shape, m_date, currentCalendar()));
    // Shows at once what the loader already holds for the new window, without waiting for a
    // revision change.
    deliver();
    updateRetryButton();
}

void EventQueryView::deliver() {
    auto data = m_loader ? m_loader->renderData(fetchWindow()) : CalendarQueryLoader::emptyData();
    const quint64 revision = m_loader ? m_loader->revision() : 0;
    // m_delivered lets the very first delivery through, even if it equals the initial fields.
    if (m_delivered && data == m_data && revision == m_revision) return;
    m_delivered = true;
    // Stored before the sink is called, so a sink that leads back here finds the new state and
    // does not receive the same data twice.
    m_data = std::move(data);
    m_revision = revision;
    if (m_deliver) m_deliver(m_data, m_revision);
    // The launch's wait ends once the week shows its first read.
    if (m_revision > 0 && queryID() == QLatin1String(QueryWindow::kWeekQuery))
        InteractionMarks::endAtNextFrame(QStringLiteral("launch.first_week"));
}

void EventQueryView::updateRetryButton() {
    const bool failed = m_loader && m_loader->failed();
    if (failed) {
        // Placed before it is shown, since the text or font may have changed its size since the
        // last resize.
        placeRetryButton();
        m_retry->raise();
    }
    m_retry->setVisible(failed);
}

void EventQueryView::placeRetryButton() {
    const QSize size = m_retry->sizeHint();
    // Centred, kRetryMargin above the bottom edge: in a view 800 wide, a button 100 wide starts at
    // x = 350.
    m_retry->setGeometry((width() - size.width()) / 2, height() - size.height() - kRetryMargin, size.width(),
                         size.height());
}

void EventQueryView::handleTimingPreview(const Notification& notification) {
    const QVariant value =
        notification.userInfo.value(QString::fromLatin1(CalendarRenderEvent::kTimingPreviewEventKey));
    // Ignored before the first load, when there is no data to adjust, and when the payload is not
    // exactly a CalendarRenderEvent.
    if (!m_loader || value.metaType() != QMetaType::fromType<CalendarRenderEvent>()) return;
    m_loader->update(value.value<CalendarRenderEvent>(), makeRequest());
}

void EventQueryView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Every show refreshes, because hideEvent() reset the loader and date or key may have changed
    // meanwhile.
    refresh(m_forceWhenShown);
}

void EventQueryView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Reset but kept, so its connections remain and the next show can use it again.
    if (m_loader) m_loader->reset();
}

void EventQueryView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The content has no layout, so it is fitted by hand; a new size does not fetch.
    if (m_content) m_content->setGeometry(rect());
    placeRetryButton();
}

void EventQueryView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Without a loader nothing has been fetched yet, and the first refresh reads the new locale's
    // settings anyway.
    if (event->type() == QEvent::LocaleChange && m_loader) forcedRefresh();
}

}  // namespace orvu
