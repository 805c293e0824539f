#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuCore/EventHelpers/ConferenceOpenURL.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Popovers/EventPopoverController.h"
#include "orvu_Calendar/Services/ExternalLinks.h"
#include "orvu_Calendar/Shared/RightSidebarEnvironment.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaDayModel.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaLayouts.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaServices.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaTexts.h"
#include "orvu_Calendar/ViewData/CalendarQueryLoader.h"

class QClipboard;
class QLabel;

namespace orvu {

class PomodoroService;
class Calendar;
class CalendarSnapshotView;
class EventActionHandler;
class EventQueryView;
class ModelContainer;
class ModelContext;
class PopoverRegistry;
class SidebarHeightReader;
class SidebarStoreRead;
class UserDefaults;
class WallClockTimer;
struct CalendarRenderData;

// The agenda widget of the right sidebar: what now, what next. It runs the
// agenda's event query ("sidebar_agenda_query", today and tomorrow, without
// the calendars listed in "agendaHiddenCalendarIDs") over the store's
// calendars, and shows each result in the layout its height calls for:
// large from 300 points, medium from the text scale's threshold (190 at
// standard), collapsed below.
//
// The day model is rebuilt from values only (the last query result, the
// calendars, the minute, the time format, the accounts, the pomodoro clock,
// the focus links) on every query result, at every whole minute and at once
// after a wake from suspend (WallClockTimer), and when the pomodoro clock
// changes; the rows keep their widgets across refreshes. Today moves on
// "orvu.calendarDayChanged". Focus links are read at each query result and
// day change, not at each minute. In demo mode today and now are the demo's
// fixed date.
//
// Main thread only. The services in Dependencies must outlive the widget.
//
//   AgendaWidget::Dependencies deps;
//   deps.container = container; deps.clock = clock; ...
//   auto* agenda = new AgendaWidget(std::move(deps), slot);
//   agenda->setEnvironment(environment);
class AgendaWidget : public QWidget, public RightSidebarHostedView {
    Q_OBJECT
public:
    static constexpr const char* kHiddenCalendarsKey = "agendaHiddenCalendarIDs";

    struct Dependencies {
        std::shared_ptr<ModelContainer> container;   // the query's and the calendar snapshot's reads
        std::shared_ptr<ModelContext> modelContext;  // main-thread reads (live events, focus links)
        std::shared_ptr<Clock> clock;
        std::shared_ptr<UserDefaults> defaults;       // the standard suite when none
        NotificationCenter* notifications = nullptr;  // the default center when none
        PopoverRegistry* popovers = nullptr;
        EventActionHandler* actions = nullptr;
        EventPopoverController::ContentFactory eventCard;
        // The connected accounts (the large debug data set's own while that store is open).
        std::function<QStringList()> accounts;
        std::function<GregorianCalendar()> calendar;  // the user's current calendar when empty
        std::function<bool()> isApplicationActive;    // the application's state when empty
        std::optional<Date> demoReferenceDate;        // demo mode: the fixed present
        // The application's timer; its running phase shows as the focus
        // session (none, or once it is gone: no phase runs).
        PomodoroService* pomodoro = nullptr;
        QClipboard* clipboard = nullptr;
        LinkOpener openLink;
        MeetingAppLookup hasMeetingApplication;
        // Opens the focus-scheduling popover for a free stretch.
        std::function<void(const AgendaFocusRequest& request, QWidget* anchor)> scheduleFocus;
        AppTheme theme = AppTheme::fallback();
        // The responsiveness recorder's hooks for the agenda's query (each may be empty).
        CalendarQueryLoader::Recorders recorders;
    };

    explicit AgendaWidget(Dependencies dependencies, QWidget* parent = nullptr);
    ~AgendaWidget() override;

    // Adopts the theme, the actions and the store context of the sidebar.
    void setEnvironment(const RightSidebarEnvironment& environment) override;
    // The medium layout's threshold at the theme's text size.
    double rowsMinimumHeight() const override;
    const AppTheme& theme() const { return m_deps.theme; }

    Date today() const { return m_today; }
    const AgendaDayModel& model() const { return m_model; }
    AgendaLayoutKind layoutKind() const;
    AgendaLayout* agendaLayout() const { return m_layout; }
    EventQueryView* query() const { return m_query; }
    CalendarSnapshotView* calendarSnapshot() const { return m_snapshot; }
    // How many times the day model was built.
    int refreshCount() const { return m_refreshCount; }
    // Shown while the focus blocks could not be read (their marks are the
    // last ones read until a read succeeds).
    QLabel* readNotice() const { return m_readNotice; }
    static QString readFailedText();

    // Builds the model again from the last values, at the clock's minute.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    GregorianCalendar currentCalendar() const;
    Date present() const;
    void makeServices();
    void readFocusLinks();
    void moveToToday();
    void heightChanged(double height);
    void placeLayout(AgendaLayoutKind kind);
    QSet<QString> hiddenCalendarIDs() const;

    Dependencies m_deps;
    std::shared_ptr<const AgendaServices> m_services;
    QPointer<PomodoroService> m_pomodoro;
    CalendarSnapshotView* m_snapshot = nullptr;
    EventQueryView* m_query = nullptr;
    SidebarHeightReader* m_host = nullptr;
    QLabel* m_readNotice = nullptr;
    std::unique_ptr<SidebarStoreRead> m_reads;
    QPointer<AgendaLayout> m_layout;
    std::unique_ptr<WallClockTimer> m_minutes;
    std::vector<NotificationCenter::Token> m_observers;
    std::shared_ptr<const CalendarRenderData> m_data;
    std::vector<std::shared_ptr<Calendar>> m_calendars;
    QHash<QString, bool> m_focusLinks;
    Date m_today;
    double m_height = 0;
    TimeDisplayMode m_builtTimeMode = TimeDisplayMode::system;
    AgendaDayModel m_model;
    int m_refreshCount = 0;
};

}  // namespace orvu
