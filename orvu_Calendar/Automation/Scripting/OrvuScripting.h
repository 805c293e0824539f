#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/QuickAdd/QuickAddService.h"

namespace orvu {

class Calendar;
class FreeBusyService;
class CalendarRepository;
class Event;
class ModelContainer;
class ModelContext;
class NotificationCenter;
class PomodoroService;
class SyncManager;
class UserDefaults;

// The one set of operations behind every automation entry (the session-bus
// interfaces and the command line): it waits until the store is open, works
// through the application's repository and sync manager, and answers with
// JSON text or throws a Failure whose message is finished text for the user.
//
// The application owns one instance and hands it the store once it is open:
//
//   OrvuScripting scripting(environment);
//   ...
//   scripting.configure(syncManager, container);  // the post-bootstrap step
//   const QString json = co_await scripting.listCalendars();
//
// Until configure() every store operation polls, every 0.1 s on the injected
// clock, for up to kStoreWait and then fails with Failure::notReady. The
// configuration lives in shared state that the running operations keep, so
// an instance may go while a call is suspended: that call ends with notReady.
//
// Main thread only: the repository, its main context and the pomodoro
// service live there. Operations suspend only while they sleep between polls
// and while a Google request or a parse runs.
class OrvuScripting {
public:
    static constexpr std::chrono::milliseconds kPollInterval{100};
    static constexpr std::chrono::seconds kStoreWait{20};
    static constexpr std::chrono::seconds kGoogleIdentifierWait{10};
    static constexpr const char* kOpenEventEditorWithSentence = "orvu.openEventEditorWithSentence";
    static constexpr const char* kTemporaryIDPrefix = "orvu-temp-";

    // A failure of an operation. message() is the text for the user (the
    // product word in lower case, typographic quotation marks), caseName()
    // the case in UpperCamelCase for the bus's error names ("NotReady").
    class Failure : public std::exception {
    public:
        enum class Case {
            noWritableCalendar,
            unparseable,
            eventNotFound,
            noConference,
            noTaskList,
            ambiguousTaskList,
            taskNotSaved,
            notReady,
            noAccount,
            taskListAccountRequired,
            unsupportedRecurrence,
            // An event the repository refused to store; the payload is its
            // own message when it gave one.
            notSaved,
            // An answer to an invitation other than accepted, declined or
            // tentative; the payload is the answer as given.
            unsupportedResponse,
            // A deletion of an event on a calendar the user can only read
            // (or that is not stored); the payload is the event's title.
            eventReadOnly,
            // An answer to an event none of whose guests is the user; the
            // payload is the event's title.
            notInvited,
            // A meeting link the desktop would not take; the payload is the
            // event's title.
            linkNotOpened,
        };

        static Failure noWritableCalendar(std::optional<QString> name = std::nullopt);
        static Failure unparseable(QString text);
        static Failure eventNotFound(QString identifier);
        static Failure noConference(QString title);
        static Failure noTaskList(std::optional<QString> nameOrIdentifier = std::nullopt);
        static Failure ambiguousTaskList(QString name);
        static Failure taskNotSaved(QString message);
        static Failure notReady();
        static Failure noAccount();
        static Failure taskListAccountRequired();
        static Failure unsupportedRecurrence();
        static Failure notSaved(std::optional<QString> message = std::nullopt);
        static Failure unsupportedResponse(QString response);
        static Failure eventReadOnly(QString title);
        static Failure notInvited(QString title);
        static Failure linkNotOpened(QString title);

        Case failureCase() const { return m_case; }
        const std::optional<QString>& payload() const { return m_payload; }
        const QString& message() const { return m_message; }
        QString caseName() const;
        const char* what() const noexcept override { return m_what.constData(); }

        bool operator==(const Failure& other) const {
            return m_case == other.m_case && m_payload == other.m_payload;
        }

    private:
        Failure(Case failureCase, std::optional<QString> payload, QString message);

        Case m_case;
        std::optional<QString> m_payload;
        QString m_message;
        QByteArray m_what;
    };

    struct Environment {
        std::shared_ptr<Clock> clock;  // required
        // Where the task-list choice reads its default list ("orvu.tasks.defaultListID").
        std::shared_ptr<UserDefaults> defaults;
        // Where the quick add that opens the editor posts its sentence; none: nowhere.
        NotificationCenter* center = nullptr;
        // The pomodoro service the tray reads; none (or it gives none): the focus
        // operations fail with notReady and change nothing.
        std::function<PomodoroService*()> pomodoro;
        // Hands a meeting address that passed the checks to the desktop and
        // tells whether it took it; none: the desktop's handler.
        std::function<bool(const QUrl&)> openUrl;
        // Brings the main window to the front before the editor opens; none: nothing.
        std::function<void()> showMainWindow;
        // Demo mode's fixed present; absent outside demo mode.
        std::optional<Date> demoReferenceDate;
        // The zone sentences and days are read in; none: TimeZone::current().
        std::function<TimeZone()> timeZone;
        // The quick-add service's parser, first-name lookup and contacts; none:
        // the service's own (the sentence parser, the calendars' account names).
        QuickAddService::Dependencies quickAdd;
        // The free-time search's Google free/busy client; none: no Google query
        // (demo mode reads the store instead).
        std::shared_ptr<const FreeBusyService> freeBusy;
    };

    // What configure() installs; exposed so tests and the app can build one
    // without a sync manager.
    struct Configuration {
        std::shared_ptr<CalendarRepository> repository;
        std::shared_ptr<ModelContainer> container;
        std::function<QCoro::Task<void>()> taskAdded;  // asks for a sync cycle
        std::function<QStringList()> accounts;         // the connected accounts, in order
    };

    explicit OrvuScripting(Environment environment);
    ~OrvuScripting();
    OrvuScripting(const OrvuScripting&) = delete;
    OrvuScripting& operator=(const OrvuScripting&) = delete;

    // The repository of `syncManager`, its container, a task-added action
    // that asks `syncManager` for a sync cycle, and the repository's
    // accounts. A second call replaces the first. Main thread.
    void configure(SyncManager* syncManager, std::shared_ptr<ModelContainer> container);
    void configure(Configuration configuration);
    // Back to the state before configure(): waits fail with notReady again.
    void reset();
    bool isConfigured() const;

    // The container once the repository and the container are configured,
    // polling every kPollInterval; Failure::notReady once `timeout` has
    // passed (a zero timeout fails at once).
    QCoro::Task<std::shared_ptr<ModelContainer>> waitForStore(
        Clock::Duration timeout = std::chrono::duration_cast<Clock::Duration>(kStoreWait)) const;
    // notReady while the repository or the container is not configured, else
    // none: the tray's quick add consults it before it acts on a sentence.
    std::optional<Failure> writeBlockingFailure() const;
    // writeBlockingFailure()'s message, as the tray's quick add asks for it;
    // none once this instance is gone.
    std::function<std::optional<QString>()> writeReadiness() const;

    // Compact JSON text: keys sorted at every level, "/" not escaped. Absent
    // values are those never written (json::putIfPresent); an explicit null
    // stays. Throws json::EncodeError for a value without a JSON form.
    static QString jsonText(const json::Value& value);
    // An instant as results write it: ISO 8601 in UTC, whole seconds, "Z".
    static QString isoText(Date instant);

    // ---- events and calendars ----
    // Unless marked otherwise, each waits for the store first (kStoreWait) and
    // may fail with a Failure or an error of the store.

    // Quick add from a typed sentence. Not adding: posts
    // kOpenEventEditorWithSentence with the trimmed sentence and answers
    // {"added":false,"opened":true,"sentence":…}, creating nothing. Adding:
    // reads the sentence through the quick-add service, stores the event
    // through the repository on the chosen writable calendar, waits up to
    // kGoogleIdentifierWait for Google's id and answers the event record with
    // "added":true and "synced". An event the repository refuses, or whose
    // insert Google refuses within that wait, fails with notSaved.
    QCoro::Task<QString> createEvent(QString sentence, bool addImmediately,
                                     std::optional<QString> calendarName = std::nullopt) const;
    // The stored events overlapping [start, end) (now and now + 7 × 24 h when
    // absent), earliest first, at most `limit` (50 when absent, at least 1).
    QCoro::Task<QString> upcomingEvents(std::optional<Date> startDate, std::optional<Date> endDate,
                                        std::optional<qint64> limit, bool conferencesOnly) const;
    // Hands the event's meeting link (https or a meeting application's own
    // link only, else noConference) to the desktop and answers
    // {"conferenceLink", "handedToDesktop": true, "id", "title"}: whether a
    // meeting then opened is the desktop's to tell, so nothing claims it.
    // linkNotOpened when the desktop would not take the link.
    QCoro::Task<QString> joinConference(QString eventIdentifier) const;
    // Answers an invitation for this occurrence: "accepted", "declined" or
    // "tentative" (responseFromCode maps the codes); any other answer fails
    // with unsupportedResponse before anything is looked up, and an event
    // none of whose guests is the user (CalendarRepository::selfAttendee)
    // with notInvited before anything changes.
    QCoro::Task<QString> respond(QString eventIdentifier, QString response) const;
    // Deletes the event, mailing the guests when `notifyGuests`; an event the
    // user may not delete (ensureDeletableEvent) fails with eventReadOnly
    // before anything changes.
    QCoro::Task<QString> deleteEvent(QString identifier, bool notifyGuests) const;
    // Every stored calendar by its sort order.
    QCoro::Task<QString> listCalendars() const;
    // Fails with unsupportedRecurrence for an event of a series.
    QCoro::Task<void> ensureSingleEvent(QString identifier) const;
    // Fails with eventReadOnly unless the event's calendar (eventCalendar)
    // is one the user can write, as the window offers Delete only there.
    QCoro::Task<void> ensureDeletableEvent(QString identifier) const;

    // Support for the event intents (main thread, no store wait).
    static std::shared_ptr<Event> findEvent(const QString& identifier, ModelContext& context);
    // The calendar a new event goes to: the editable one of that name (case
    // ignored), else the first account's primary or first editable calendar,
    // else any editable one. noWritableCalendar / noAccount otherwise.
    std::shared_ptr<Calendar> writableCalendar(const std::optional<QString>& name,
                                               const std::vector<std::shared_ptr<Calendar>>& calendars) const;
    // Refuses, before anything is stored, a new event on a calendar no
    // connected account can send: noAccount while no account is connected,
    // noWritableCalendar (with the calendar's name) while only others are.
    // A repository that commits locally (demo mode) sends nothing and needs
    // no account.
    void requireSendingAccount(const Calendar& calendar) const;
    // True once the event's id is no longer temporary; false when its sync
    // state leaves pending first or `timeout` passes. Polls every kPollInterval.
    QCoro::Task<bool> waitForGoogleIdentifier(std::shared_ptr<Event> event, Clock::Duration timeout) const;

    static json::Value eventRecord(const Event& event,
                                   const std::vector<std::shared_ptr<Calendar>>& calendars);
    static json::Value calendarRecord(const Calendar& calendar);
    // The stored calendar an event belongs to: its calendar relationship when
    // that names its calendar id, else, among `calendars`, the records of its
    // Google calendar id (one per connected account that sees the calendar):
    // the first the user can write, else the first; none when no record has
    // the id.
    static std::shared_ptr<Calendar> eventCalendar(const Event& event,
                                                   const std::vector<std::shared_ptr<Calendar>>& calendars);
    // The account of the one calendar holding the event's calendar id; none
    // for zero or several.
    static std::optional<QString> accountEmail(const Event& event,
                                               const std::vector<std::shared_ptr<Calendar>>& calendars);
    // "RsvA", "RsvD", "RsvT" as their answers, none as "accepted", any other
    // text unchanged (respond() then refuses what Google would).
    static QString responseFromCode(const std::optional<QString>& response);

    // ---- tasks, focus and free time ----

    // Adds a Google task to the list chosen by id and account, by name (and
    // account), or the default list; then asks for a sync cycle.
    QCoro::Task<QString> addTask(QString title, std::optional<Date> dueDate, std::optional<QString> listName,
                                 std::optional<QString> listID, std::optional<QString> accountEmail,
                                 std::optional<QString> notes) const;
    QCoro::Task<QString> listTaskLists() const;
    // The pomodoro operations: no store wait, main thread, synchronous.
    QString startFocus(std::optional<qint64> minutes) const;
    QString stopFocus() const;
    json::Value focusStatus() const;

    struct FreeTimeRequest {
        std::optional<qint64> lasting;    // minutes, default 30, at least 5
        std::optional<qint64> daysAhead;  // days counting today, default 5, at least 1
        std::optional<qint64> fromHour;   // default 9, within 0…23
        std::optional<qint64> toHour;     // default 17, at most 24, after fromHour
    };
    // {"slots":[{"end","start"}…],"text":…} over the switched-on calendars,
    // from now (demo mode: the demo reference date).
    QCoro::Task<QString> findFreeTime(FreeTimeRequest request) const;

    const Environment& environment() const;

    // The environment and configuration every running operation keeps
    // (OrvuScriptingShared.h); internal to the operations.
    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
};

}  // namespace orvu
