#pragma once

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/ViewData/CalendarQueryLoader.h"
#include "orvu_Calendar/ViewData/MainWindowItems.h"
#include "orvu_Calendar/ViewData/QueryWindow.h"

class QPushButton;

namespace orvu {

class AuthenticationService;
class MainWindowModel;
class ModelContainer;
class UserDefaults;

// How a calendar surface (the main window's day, week or month page, the
// right sidebar's agenda) gets the events it shows. It turns the date in
// view, the surface's shape and the user's display preferences into a read
// request and a fetch window, keeps one CalendarQueryLoader for its life
// (created by the first load), and hands the loader's render data for the
// window, with the loader's revision, to its content through `deliver`
// (only when either changed). While the last read failed it shows the button
// "Calendar could not refresh. Retry" over the bottom of its content.
//
// When it loads: when first shown and whenever the task key (shape and
// preferences) changes, and when the date changes, without force; after
// "app.quillet.orvu.calendarDidMutate", a locale or system time-zone change,
// the retry button, and activation of the application after a deferred load,
// with force. While the application is not active and a loader exists, a
// load is not made: the running work is cancelled, the content gets what the
// loader holds for the new window (a page read ahead, else empty data, never
// the window it left) and one forced load is made at the next activation. "orvuCalendarTimingPreview" with a
// render event shows that event at its previewed times. Hiding cancels the running work and keeps the last
// result; while hidden nothing loads, and a forced reason that arrived meanwhile makes the next showing load
// with force.
//
// Main thread only.
//
//   auto* query = new EventQueryView(environment, QueryWindow::Shape::week(), model.selectedDate(),
//                                    EventQueryView::deliverTo(weekView));
//   query->setContentWidget(weekView);
class EventQueryView : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kRetryTitle =
        QT_TRANSLATE_NOOP("MainWindow", "Calendar could not refresh. Retry");
    static constexpr int kRetryMargin = 8;
    static constexpr const char* kCalendarDidMutate = "app.quillet.orvu.calendarDidMutate";
    static constexpr const char* kLocaleDidChange = "NSCurrentLocaleDidChangeNotification";
    static constexpr const char* kTimeZoneDidChange = TimeZone::kSystemTimeZoneDidChange;

    // Preference keys of the standard defaults that shape the request.
    static constexpr const char* kShowBirthdaysKey = "showBirthdayEvents";
    static constexpr const char* kShowDeclinedKey = "showDeclinedEvents";
    static constexpr const char* kShowPendingKey = "showPendingInvitations";
    static constexpr const char* kTimeFormatKey = "timeFormat";
    static constexpr const char* kDefaultCalendarKey = "defaultCalendarID";
    static constexpr const char* kShowsTravelKey = "calendar.showsTravelTimeBlocks";
    static constexpr const char* kRoutineSeriesKey = "routineSeriesIDs";

    struct Environment {
        std::shared_ptr<ModelContainer> container;
        std::shared_ptr<UserDefaults> defaults;       // the standard suite when none
        NotificationCenter* notifications = nullptr;  // the default center when none
        // The account e-mails whose answers filter declined and pending
        // events: the signed-in Google accounts (the large debug data set's
        // own while that store is open). Call accountsChanged() when they change.
        std::function<QStringList()> accounts;
        // Whether the application is the active one; the application's state when empty.
        std::function<bool()> isApplicationActive;
        // The user's current calendar (zone, locale, first weekday); the system's when empty.
        std::function<GregorianCalendar()> calendar;
        CalendarQueryLoader::Recorders recorders;
    };

    using Deliver = std::function<void(std::shared_ptr<const CalendarRenderData> data, quint64 revision)>;

    EventQueryView(Environment environment, QueryWindow::Shape shape, Date date, Deliver deliver,
                   QWidget* parent = nullptr);
    ~EventQueryView() override;

    // A page that takes its render data through setRenderData(data).
    template <typename Page>
    static Deliver deliverTo(Page* page) {
        return [guarded = QPointer<Page>(page)](std::shared_ptr<const CalendarRenderData> data, quint64) {
            if (guarded) guarded->setRenderData(std::move(data));
        };
    }

    // The main window's calendar surface in a view mode.
    static QueryWindow::Shape shapeFor(CalendarViewMode mode);
    // The date in view follows the model's dateInView(). The model must
    // outlive this view.
    void followDate(const MainWindowModel& model);

    // The widget that draws the data; it fills this view, under the retry button.
    void setContentWidget(QWidget* content);
    QWidget* contentWidget() const { return m_content; }

    Date date() const { return m_date; }
    void setDate(Date date);
    const QueryWindow::Shape& shape() const { return m_shape; }
    void setShape(QueryWindow::Shape shape);
    // The request's accounts follow the service's signed-in accounts, or the
    // large data set's own while that store is open. The service must
    // outlive this view.
    void followAccounts(const AuthenticationService& service, bool largeDebugStore);
    // The account list may have changed: loads when the task key did.
    void accountsChanged();

    QString taskKey() const;
    QueryWindow::Window fetchWindow() const;
    std::vector<QueryWindow::Window> prefetchWindows() const;
    QString queryID() const;
    CalendarEventReader::Request makeRequest() const;

    // Null until the first load.
    CalendarQueryLoader* loader() const { return m_loader.get(); }
    bool hasDeferredFetch() const { return m_hasDeferredFetch; }
    QPushButton* retryButton() const { return m_retry; }
    // What was last handed to the content.
    const std::shared_ptr<const CalendarRenderData>& data() const { return m_data; }
    quint64 revision() const { return m_revision; }

    // Asks the loader for the current request (see the class comment for
    // the inactive and hidden cases).
    void refresh(bool force);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool isApplicationActive() const;
    GregorianCalendar currentCalendar() const;
    QueryWindow::WeekSettings weekSettings() const;
    QSet<QString> visibleAccounts() const;
    void keyMayHaveChanged();
    void forcedRefresh();
    void deliver();
    void updateRetryButton();
    void placeRetryButton();
    void handleTimingPreview(const Notification& notification);

    Environment m_environment;
    QueryWindow::Shape m_shape;
    Date m_date;
    Deliver m_deliver;
    QWidget* m_content = nullptr;
    QPushButton* m_retry = nullptr;
    std::unique_ptr<CalendarQueryLoader> m_loader;
    bool m_hasDeferredFetch = false;
    bool m_forceWhenShown = false;
    QString m_taskKey;
    std::shared_ptr<const CalendarRenderData> m_data;
    quint64 m_revision = 0;
    bool m_delivered = false;
    std::vector<NotificationCenter::Token> m_observers;
};

}  // namespace orvu
