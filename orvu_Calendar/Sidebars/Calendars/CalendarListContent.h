#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/Date.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineList.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarVisibilityChanges.h"

namespace orvu {

class Calendar;
class CalendarRepository;
class CalendarWrites;
class ModelContainer;
class ModelContext;
class NotificationCenter;
class SerialQueue;
class TaskList;
class UserDefaults;

// The calendar list of the left sidebar as values: the groups and rows of
// the outline built from the calendars, task lists, signed-in accounts and
// the list's preferences, and every action a row, a header, a drag or a
// context menu starts. Groups per account in the saved account order (owned,
// then other calendars; the first account's other group always, with the
// Birthdays row), then the task lists, then the calendars without an
// account. Removed calendars (isVisible false) and those of accounts that
// are not signed in are listed nowhere. Main thread only; the closures it
// hands out capture this object, which outlives the outline it feeds.
class CalendarListContent {
public:
    static constexpr const char* kDefaultCalendarKey = "defaultCalendarID";
    static constexpr const char* kAccountOrderKey = "calendarSidebarAccountOrder.v1";
    static constexpr const char* kShowBirthdaysKey = "showBirthdayEvents";
    static constexpr const char* kTasksDidChange = "orvu.tasksDidChange";
    static constexpr const char* kSettingsPage = "https://calendar.google.com/calendar/r/settings/calendar/";

    struct Dependencies {
        std::shared_ptr<UserDefaults> defaults;
        std::function<std::shared_ptr<CalendarRepository>()> repository;  // may give null
        ModelContext* modelContext = nullptr;                             // saves local edits
        std::function<QStringList()> accounts;                            // the service's order
        std::function<QString(const QString& account)> displayName;       // empty: the e-mail
        NotificationCenter* notifications = nullptr;
        // Event blocking reads here, with a context of its own, on `reader`
        // (one of its own, made at the first blocking, when absent).
        std::shared_ptr<ModelContainer> container;
        std::shared_ptr<SerialQueue> reader;
        std::shared_ptr<Clock> clock;
        // Blocking picks the events that have not ended by demo mode's fixed
        // date instead of the clock's.
        bool demoModeActive = false;
        std::function<void(const QString& eventID, const std::shared_ptr<Calendar>&)> onDropEventOnCalendar;
        std::function<void(const QString& account)> onNewCalendar;
        std::function<void(const std::shared_ptr<Calendar>&)> confirmDelete;
        std::function<bool(const QUrl&)> openLink;
        std::function<void()> requestReschedule;
        std::function<QCoro::Task<void>()> forceSync;
        std::function<void(const QString&)> recordAction;
        // Replaces the repository's visibility write (tests).
        std::function<QCoro::Task<void>(std::shared_ptr<Calendar>, bool)> writeVisibility;
        // Told after a change that no store notification announces.
        std::function<void()> changed;
    };

    explicit CalendarListContent(Dependencies dependencies);
    ~CalendarListContent();

    using Calendars = std::vector<std::shared_ptr<Calendar>>;
    using TaskLists = std::vector<std::shared_ptr<TaskList>>;
    void setRecords(Calendars calendars, TaskLists taskLists);
    const Calendars& calendars() const { return m_calendars; }

    std::vector<CalendarOutlineGroup> outlineGroups();
    CalendarOutlineList outlineList();

    // Saved e-mails that are signed in, in saved order, then the other
    // signed-in e-mails in their own order; each once.
    static QStringList orderedAccounts(const QStringList& signedIn, const QStringList& saved);
    static QString scope(const QString& account, const QString& role);
    static QString rowID(const QString& scope, const QString& googleID);
    // The calendar's page on the fixed host, its id one encoded path segment.
    static QUrl settingsURL(const QString& googleID);
    // "Delete “Name”?" with the stored name.
    static QString deleteTitle(const Calendar& calendar);

    void setSection(const QString& groupID, bool expanded);
    void moveAccount(const QString& account, const std::optional<QString>& before);
    void toggleBirthdays();
    void toggleTaskList(const std::shared_ptr<TaskList>& list);
    // A calendar's name, colour (a palette colour's id and its hex) and, once
    // confirmed, its deletion: told to Google through the repository, or in
    // demo mode kept in the store alone (nothing is sent).
    void rename(const std::shared_ptr<Calendar>& calendar, const QString& text);
    void setColor(const std::shared_ptr<Calendar>& calendar, const QString& colorID, const QString& hex);
    void deleteCalendar(const std::shared_ptr<Calendar>& calendar);
    bool moveCalendar(const QString& googleID, const std::shared_ptr<Calendar>& before,
                      const Calendars& group, const QString& scope);
    bool moveCalendarToEnd(const QString& googleID, const Calendars& group, const QString& scope);
    // Both are saved at once and reach every view that draws events.
    void removeFromList(const std::shared_ptr<Calendar>& calendar);
    void showRemovedCalendars();
    void setTaskListColor(const std::optional<QString>& hex, const std::shared_ptr<TaskList>& list);
    void blockEvents(const std::shared_ptr<Calendar>& source, const std::shared_ptr<Calendar>& target);
    // The blocking run under way, for tests and the owner.
    QCoro::Task<int> blockEventsNow(std::shared_ptr<Calendar> source, std::shared_ptr<Calendar> target);

    std::vector<SidebarMenuEntry> calendarMenu(const std::shared_ptr<Calendar>& calendar);
    std::vector<SidebarMenuEntry> taskListMenu(const std::shared_ptr<TaskList>& list,
                                               const QString& currentHex);

    CalendarVisibilityChanges& visibility() { return m_visibility; }

private:
    static QCoro::Task<void> writeThrough(std::shared_ptr<CalendarRepository> repository,
                                          std::shared_ptr<Calendar> calendar, bool shown);
    QString text(const char* key, const QString& fallback = {}) const;
    // The writes of calendars, to Google or in demo mode to the main context.
    CalendarWrites writes() const;
    Calendars accountCalendars(const QString& account, bool owned) const;
    Calendars orderedGroup(Calendars calendars, const QString& scope) const;
    CalendarOutlineRow calendarRow(const std::shared_ptr<Calendar>& calendar, const Calendars& group,
                                   const QString& scope);
    CalendarOutlineRow taskListRow(const std::shared_ptr<TaskList>& list);
    void saveManualOrder(const Calendars& ordered, const QString& scope);
    // Saves the main context; on failure runs `restore`, saves it, and
    // reports `what` on the repository. False when the save failed.
    bool saveOrRestore(const std::function<void()>& restore, const QString& what);
    void changed();
    // Tells every view that draws events that the calendars it shows
    // changed ("app.quillet.orvu.calendarDidMutate"): a change of a
    // calendar's listing, or of its events' visibility made without a
    // repository (the repository announces its own).
    void announceShownCalendars();

    Dependencies m_deps;
    Calendars m_calendars;
    TaskLists m_taskLists;
    CalendarVisibilityChanges m_visibility;
};

}  // namespace orvu
