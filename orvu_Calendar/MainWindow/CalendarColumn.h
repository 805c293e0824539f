#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/ViewData/CalendarQueryLoader.h"

class QVBoxLayout;

namespace orvu {

class CalendarContentHost;
class EventQueryView;
class MainWindowModel;
class ModelContainer;
class SyncManager;
class UserDefaults;

// The column between the sidebars: the date header (week and month only),
// the calendar content fed by the window's one event query (shaped for the
// view mode: one day, the week, or the continuous month), and the status
// overlay above it. A change of the view mode reshapes the query first and
// then has the content show the new mode's page, so that page starts from
// the data of its own window. Around it hang the reactions that keep the
// synced range in step with the date in view: a new selected date at once,
// a scrolled month once it stayed for 0.4 s.
//
// Sync work is left alone in a quiet run (demo mode, unit tests, the large
// debug store). Main thread only; the debounce runs on the injected clock.
class CalendarColumn : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kMonthScrollDebounce{400};

    struct Environment {
        std::shared_ptr<Clock> clock;
        NotificationCenter* notifications = nullptr;  // the default centre when null
        SyncManager* syncManager = nullptr;
        bool quietLaunch = false;
        // What the event query reads: the store, the display preferences,
        // the signed-in accounts and the user's calendar.
        std::shared_ptr<ModelContainer> container;
        std::shared_ptr<UserDefaults> defaults;
        std::function<QStringList()> accounts;
        GregorianCalendar calendar;
        // The offline and rate-limit strips above the header (none: no strips).
        std::function<QWidget*(QWidget* parent)> makeConnectivityBanners;
        // The date header of week and month mode (none: no header).
        std::function<QWidget*(QWidget* parent)> makeDateHeader;
        // The status overlay drawn over the calendar, which places itself
        // in the parent it is given (none: no overlay).
        std::function<QWidget*(QWidget* parent)> makeStatusOverlay;
        // The responsiveness recorder's hooks for the query (each may be empty).
        CalendarQueryLoader::Recorders recorders;
    };

    CalendarColumn(Environment environment, MainWindowModel& model, CalendarContentHost* content,
                   QWidget* parent = nullptr);
    ~CalendarColumn() override;

    CalendarContentHost* content() const { return m_content; }
    EventQueryView* query() const { return m_query; }
    QWidget* dateHeader() const { return m_header; }
    QWidget* statusOverlay() const { return m_overlay; }

    // The date the event query is centred on: the scrolled month when set,
    // else the selected date.
    Date queryDate() const;

private:
    void viewModeChanged();
    void selectedDateChanged();
    void monthScrollDateChanged();

    Environment m_env;
    NotificationCenter* m_notifications;
    MainWindowModel& m_model;
    CalendarContentHost* m_content;
    EventQueryView* m_query = nullptr;
    QVBoxLayout* m_layout = nullptr;
    QWidget* m_header = nullptr;
    QWidget* m_body = nullptr;
    QWidget* m_overlay = nullptr;
    std::optional<Clock::TimerId> m_monthScrollTimer;
};

}  // namespace orvu
