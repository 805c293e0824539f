#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuCore/Preferences/DefaultEventDuration.h"
#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "orvu_Calendar/Settings/SettingsAccountGroups.h"
#include "orvu_Calendar/Settings/SettingsStoreContext.h"

namespace orvu {

class AuthenticationService;
class Calendar;
class CalendarRepository;
class Clock;
class ModelContainer;
class ModelContext;
class SyncManager;
class UserDefaults;

// What the calendars settings pane edits: the calendar defaults and view
// preferences in the user defaults, the three per-calendar flags of the
// stored calendars ("Use in Orvu" is `showEvents`, then
// `showInMenuBar` and `notificationsEnabled`), the calendar's place in
// "agendaHiddenCalendarIDs", and the import of an account's Google Calendar
// settings.
//
// Preferences read as their control's default while absent; a setter writes
// only when the value differs from the one shown (so opening the pane, or
// choosing what it shows, writes nothing), and a stored value the pane does
// not offer is left alone until the user picks another.
//
// Calendars are read through a context of the model's own on the container
// `container` gives at each load (in their stored sort order, then by name),
// and read again on every store change the application announces. A read
// that fails keeps the calendars shown, says so, and is tried again
// (SettingsStoreContext::read). Turning a
// flag saves that one field. A failed save is logged, the context goes back
// to what the store holds (so the control shows the stored value) and none
// of the follow-ups runs. A saved flag is announced as a store change
// ("app.quillet.orvu.calendarDidMutate"). After a saved "Use" change the tray is refreshed
// and a reschedule with invitation reconciliation asked for, and, when it is
// on, one forced sync is started and left to run; "Menu Bar" refreshes the
// tray, "Alerts" asks for a plain reschedule, "Agenda" writes its key only.
//
// While active (the pane is shown), each real change of "timeFormat", whoever
// wrote it, asks for one widget appearance export.
//
// Main thread only.
class CalendarsSettingsModel : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kDefaultCalendarKey = "defaultCalendarID";
    static constexpr const char* kWeekViewDaysKey = "weekViewDays";
    static constexpr const char* kWeekStartDayKey = "weekStartDay";
    static constexpr const char* kKeepsTimelinePositionKey = "autoScrollToCurrentTime";
    static constexpr const char* kVisibleHoursKey = "calendarVisibleHours";
    static constexpr const char* kShowWeekNumbersKey = "showWeekNumbers";
    static constexpr const char* kDimsPastEventsKey = "dimPastEvents";
    static constexpr const char* kShowDeclinedEventsKey = "showDeclinedEvents";
    static constexpr const char* kCalendarDidMutate = "app.quillet.orvu.calendarDidMutate";
    static constexpr const char* kSyncFinished = "orvu.syncFinished";

    struct Environment : SettingsAccountRowSources {
        // The forced sync after a calendar is taken into use, and the
        // repository the import reads Google through; null: neither.
        SyncManager* syncManager = nullptr;
        // The follow-ups; an absent one is skipped.
        std::function<void()> refreshMenuBar;
        std::function<void(bool reconcileInvitations)> requestReschedule;
        std::function<void()> exportAppearance;
    };

    // The four switches of a calendar's row, in their column order.
    enum class Column { use, agenda, menuBar, alerts };

    struct AccountGroup {
        QString email;
        QString displayName;
        std::vector<std::shared_ptr<Calendar>> calendars;
    };

    explicit CalendarsSettingsModel(Environment environment, QObject* parent = nullptr);
    ~CalendarsSettingsModel() override;

    const Environment& environment() const { return m_env; }
    // Becoming active reads the calendars again; the appearance export
    // follows "timeFormat" only while active. Starts inactive.
    void setActive(bool active);

    // --- Calendars -----------------------------------------------------------

    // Reads the calendars again; a read that fails keeps those read before
    // (SettingsStoreContext::read) and readFailed() says so.
    void loadCalendars();
    const std::vector<std::shared_ptr<Calendar>>& calendars() const { return m_calendars; }
    bool readFailed() const { return m_store.readFailed(); }
    // What the pane says while readFailed().
    static QString readFailedText();
    // The calendars both editable and visible, in list order.
    std::vector<std::shared_ptr<Calendar>> editableCalendars() const;
    // The calendars that match `filter` by account, in the panes' order of
    // accounts (settingsAccountGroups); an account with none gives no group.
    std::vector<AccountGroup> accountGroups(const QString& filter = {}) const;
    // Whether the calendar's name, or else its account's e-mail, contains
    // `filter` as typed, case ignored; an empty filter matches everything.
    static bool matchesFilter(const Calendar& calendar, const QString& filter);

    bool flag(Column column, const Calendar& calendar) const;
    // "Use" is fixed for a primary calendar; the other three while the
    // calendar is not in use.
    static bool isFlagEnabled(Column column, const Calendar& calendar);
    // Writes the switch and runs its follow-ups; false when nothing was
    // written (the same value, a disabled switch, or a failed save).
    bool setFlag(Column column, bool on, const std::shared_ptr<Calendar>& calendar);

    // --- Preferences ---------------------------------------------------------

    QString defaultCalendarID() const;
    DefaultEventDuration defaultEventDuration() const;
    qint64 weekViewDays() const;
    qint64 weekStartDay() const;
    TimeDisplayMode timeFormat() const;
    qint64 visibleHours() const;
    // Booleans by key, with the pane's default for each.
    bool boolean(const char* key) const;
    static bool booleanDefault(const char* key);

    void setDefaultCalendarID(const QString& googleID);
    void setDefaultEventDuration(DefaultEventDuration duration);
    void setWeekViewDays(qint64 days);
    void setWeekStartDay(qint64 day);
    void setTimeFormat(TimeDisplayMode mode);
    void setVisibleHours(qint64 hours);
    void setBoolean(const char* key, bool on);

    // The note under the zone rows while the account's Google Calendar zone
    // is set and is not the desktop's zone; none otherwise.
    std::optional<QString> timeZoneMismatchNote() const;

    // --- Import from Google ----------------------------------------------------

    static QString importFailedText();
    // The account whose Google settings were applied last, else the
    // repository's first account; none without either.
    std::optional<QString> googleImportAccount() const;
    bool isImporting() const { return m_importing; }
    const std::optional<QString>& importError() const { return m_importError; }
    bool canImport() const { return !m_importing && googleImportAccount().has_value(); }
    // Reads the account's settings from Google and applies them over the
    // local choices; a failure shows importFailedText() and writes nothing.
    // Without an account or a repository, nothing happens.
    void importGoogleSettings();

Q_SIGNALS:
    // The calendars were read again, or the accounts that group them changed.
    void calendarsChanged();
    // One calendar's switches may show other values.
    void calendarChanged(const QString& calendarID);
    // A preference of the pane was written, by anyone.
    void preferenceChanged(const QString& key);
    void importStateChanged();

private:
    static QCoro::Task<void> runImport(QPointer<CalendarsSettingsModel> self,
                                       std::shared_ptr<CalendarRepository> repository, QString account,
                                       std::shared_ptr<UserDefaults> defaults);
    void preferenceWritten(const QString& key);
    ModelContext* context();
    qint64 integer(const char* key, qint64 fallback) const;
    void setInteger(const char* key, qint64 value, qint64 shown);

    Environment m_env;
    SettingsStoreContext m_store;
    std::vector<std::shared_ptr<Calendar>> m_calendars;
    std::vector<NotificationCenter::Token> m_observers;
    TimeDisplayMode m_seenTimeFormat = TimeDisplayMode::system;
    bool m_active = false;
    bool m_shownBefore = false;
    bool m_announcing = false;
    bool m_importing = false;
    std::optional<QString> m_importError;
};

}  // namespace orvu
