#pragma once

#include <qcoro/qcorotask.h>

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Automation/Assistant/AssistantCreateEventIntent.h"
#include "orvu_Calendar/Automation/Assistant/AssistantIntentValues.h"
#include "orvu_Calendar/Automation/Assistant/AssistantUpdateEventIntent.h"
#include "orvu_Calendar/Automation/Assistant/OrvuEventSpan.h"

namespace orvu {

class CalendarRepository;
class Clock;
class OrvuScripting;

// The assistant's entry points as a front end (the session bus) calls them:
// each waits for the store through OrvuScripting (polling every 0.1 s, up to
// 20 s), runs on the main thread and answers compact JSON text (keys sorted,
// plain slashes, instants in UTC). The entity queries fail with the scripting
// failure notReady; the event intents give the intents' wording of the
// shared scripting failures (AssistantEventError) and throw
// AssistantConfirmationRequired for guests the caller did not confirm.
//
// A query takes identifiers, or a text, or neither (the suggestions).
//
//   OrvuAssistant assistant(scripting, environment);
//   const QString json = co_await assistant.createEvent(request, arguments.flag("confirmed"));
//
// Main thread. `scripting` must outlive this object; calls in flight keep
// what they need, so either may go while one waits.
class OrvuAssistant {
public:
    struct Environment {
        std::shared_ptr<Clock> clock;
        // The application's repository once the store is open; none before.
        std::function<CalendarRepository*()> repository;
        // The user's current calendar; none: GregorianCalendar::current().
        std::function<GregorianCalendar()> calendar;
        // The scheme of the application's own links (OrvuDeepLink::scheme).
        QString linkScheme = QStringLiteral("orvu");
        // Routes one of the application's own links in the running
        // application (shows the window and what the link names).
        std::function<void(const QUrl&)> openLink;
    };

    OrvuAssistant(const OrvuScripting& scripting, Environment environment);
    ~OrvuAssistant();

    QCoro::Task<QString> queryEvents(std::optional<QStringList> ids, std::optional<QString> text) const;
    QCoro::Task<QString> queryCalendars(std::optional<QStringList> ids, std::optional<QString> text) const;
    QCoro::Task<QString> queryTasks(QStringList ids) const;
    QCoro::Task<QString> queryTaskLists(std::optional<QStringList> ids, std::optional<QString> text) const;

    QCoro::Task<QString> createEvent(AssistantCreateEventIntent::Request request, bool confirmed) const;
    QCoro::Task<QString> updateEvent(AssistantUpdateEventIntent::Request request, bool confirmed) const;
    // Opens the event in the application; answers {"id", "opened": true}.
    QCoro::Task<QString> openEvent(QString eventID) const;

    // The intents over the scripting operations: each hands its values on
    // unchanged and its operation's failures unchanged (OrvuScripting::Failure).
    QCoro::Task<AssistantIntentOutcome> parseSentence(QString sentence, bool addImmediately,
                                                      std::optional<QString> calendarName) const;
    QCoro::Task<AssistantIntentOutcome> upcomingEvents(std::optional<Date> starting,
                                                       std::optional<Date> ending,
                                                       std::optional<qint64> limit,
                                                       bool conferencesOnly) const;
    QCoro::Task<AssistantIntentOutcome> joinConference(QString eventID) const;
    QCoro::Task<AssistantIntentOutcome> respondToEvent(QString eventID, OrvuRSVPResponse response) const;
    // One event only: a span of future or all, or an event of a series, fails
    // with unsupportedRecurrence, and an event on a calendar the user can only
    // read with eventReadOnly, before the confirmation is asked; without
    // `confirmed`, AssistantConfirmationRequired. Answers "{}".
    QCoro::Task<AssistantIntentOutcome> deleteEvent(QString eventID, std::optional<OrvuEventSpan> span,
                                                    std::optional<bool> notifyGuests, bool confirmed) const;
    QCoro::Task<AssistantIntentOutcome> list(OrvuListKind kind) const;

    // The task intents.
    struct AddTaskRequest {
        QString taskTitle;
        std::optional<Date> dueDate;
        std::optional<QString> listName;
        std::optional<QString> listID;  // Google's list id, with accountEmail
        std::optional<QString> accountEmail;
        std::optional<QString> notes;
    };
    QCoro::Task<AssistantIntentOutcome> addTask(AddTaskRequest request) const;

    // A Google task holds a title, notes and a due day only: a flag, images,
    // tags, links, a repeat rule, a location trigger or a section is refused
    // (taskNotSaved) before anything is saved.
    struct CreateTaskRequest {
        QString title;
        std::optional<QString> listID;  // an AssistantTaskListEntity id ("tasks.list.…")
        std::optional<QString> note;
        std::optional<bool> isFlagged;
        QStringList images;
        QStringList tags;
        QStringList urls;
        std::optional<Date> dueDate;  // its day in the user's calendar counts
        bool hasRecurrence = false;
        bool hasLocationTrigger = false;
        bool hasSection = false;
    };
    // Answers the new task's AssistantTaskEntity as JSON text.
    QCoro::Task<QString> createTask(CreateTaskRequest request) const;

    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
};

}  // namespace orvu
