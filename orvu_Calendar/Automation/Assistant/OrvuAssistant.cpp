/*
 * Connects the assistant's calls to the entity queries, the event intents and the scripting
 * operations. The public methods are thin: each passes a copy of m_shared to a free coroutine,
 * whose frame then owns the state it needs even if the OrvuAssistant is destroyed meanwhile.
 * Queries obtain the repository through readyRepository(), while creating, updating and opening an
 * event wait through waitForIntentStore(), which changes the wording of failures. The remaining
 * intents call OrvuScripting directly and wrap its answer, with an optional sentence for the user,
 * in an AssistantIntentOutcome.
 */
#include "orvu_Calendar/Automation/Assistant/OrvuAssistant.h"

#include <QtCore/QCoreApplication>

#include "OrvuCore/Store/TaskItem.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/Automation/Assistant/AssistantCalendarQuery.h"
#include "orvu_Calendar/Automation/Assistant/AssistantConfirmationRequired.h"
#include "orvu_Calendar/Automation/Assistant/AssistantEventError.h"
#include "orvu_Calendar/Automation/Assistant/AssistantEventQuery.h"
#include "orvu_Calendar/Automation/Assistant/AssistantOpenEventIntent.h"
#include "orvu_Calendar/Automation/Assistant/AssistantTaskListQuery.h"
#include "orvu_Calendar/Automation/Assistant/AssistantTaskQuery.h"
#include "orvu_Calendar/Automation/Scripting/OrvuScripting.h"

namespace orvu {

// State held jointly by the OrvuAssistant and its running coroutines. Only the environment is
// owned; scripting is a plain pointer to an object that must live as long as it is used.
struct OrvuAssistant::Shared {
    const OrvuScripting* scripting = nullptr;
    Environment environment;

    // Asks for the calendar at each call instead of keeping one, so a changed time zone or setting
    // reaches the next request.
    GregorianCalendar calendar() const {
        return environment.calendar ? environment.calendar() : GregorianCalendar::current();
    }
    // Reads the repository at the moment of the call, so build this after the store wait; before
    // that the repository may still be null.
    AssistantEventIntentEnvironment intentEnvironment() const {
        return {environment.repository ? environment.repository() : nullptr, scripting, environment.clock,
                calendar()};
    }
};

namespace {

using Shared = OrvuAssistant::Shared;

// Works for any list whose elements have toJson(). Starting from an explicit array makes an empty
// result the text of an empty array, not null.
template <typename Entities>
QString jsonArray(const Entities& entities) {
    json::Value array = json::Value::array();
    for (const auto& entity : entities) array.push_back(entity.toJson());
    return OrvuScripting::jsonText(array);
}

// The repository's main context once the store is open; notReady otherwise.
QCoro::Task<CalendarRepository*> readyRepository(std::shared_ptr<Shared> shared) {
    // The wait comes first because the environment has no repository to give until the store is
    // open.
    co_await shared->scripting->waitForStore();
    CalendarRepository* repository =
        shared->environment.repository ? shared->environment.repository() : nullptr;
    // Covers both a missing callback and one that still returns null after the wait, so callers
    // get a non-null pointer.
    if (!repository) throw OrvuScripting::Failure::notReady();
    co_return repository;
}

// Identifiers win over text when both are given. An empty identifier list still counts as given:
// it looks up nothing and does not fall back to the suggestions.
QCoro::Task<QString> queryEventsOf(std::shared_ptr<Shared> shared, std::optional<QStringList> ids,
                                   std::optional<QString> text) {
    CalendarRepository* repository = co_await readyRepository(shared);
    ModelContext& context = repository->modelContext();
    if (ids) co_return jsonArray(AssistantEventQuery::entities(*ids, context));
    if (text) co_return jsonArray(AssistantEventQuery::entitiesMatching(*text, context));
    // The time is read after the store wait, which can last seconds, so the suggestions match the
    // moment of the answer.
    co_return jsonArray(AssistantEventQuery::suggestedEntities(shared->environment.clock->now(), context));
}

// Same precedence as for events, but the suggestions do not depend on the time.
QCoro::Task<QString> queryCalendarsOf(std::shared_ptr<Shared> shared, std::optional<QStringList> ids,
                                      std::optional<QString> text) {
    CalendarRepository* repository = co_await readyRepository(shared);
    ModelContext& context = repository->modelContext();
    if (ids) co_return jsonArray(AssistantCalendarQuery::entities(*ids, context));
    if (text) co_return jsonArray(AssistantCalendarQuery::entitiesMatching(*text, context));
    co_return jsonArray(AssistantCalendarQuery::suggestedEntities(context));
}

// Tasks can be looked up by identifier only, so there is no text search and no suggestion branch.
QCoro::Task<QString> queryTasksOf(std::shared_ptr<Shared> shared, QStringList ids) {
    CalendarRepository* repository = co_await readyRepository(shared);
    co_return jsonArray(AssistantTaskQuery::entities(ids, repository->modelContext(), shared->calendar()));
}

// Chooses between identifiers, text and suggestions in the same order as the event query.
QCoro::Task<QString> queryTaskListsOf(std::shared_ptr<Shared> shared, std::optional<QStringList> ids,
                                      std::optional<QString> text) {
    CalendarRepository* repository = co_await readyRepository(shared);
    ModelContext& context = repository->modelContext();
    if (ids) co_return jsonArray(AssistantTaskListQuery::entities(*ids, context));
    if (text) co_return jsonArray(AssistantTaskListQuery::entitiesMatching(*text, context));
    co_return jsonArray(AssistantTaskListQuery::suggestedEntities(context));
}

// The intents' store wait: the scripting failures in the intents' wording.
QCoro::Task<void> waitForIntentStore(std::shared_ptr<Shared> shared) {
    try {
        // The pointer is dropped on purpose: this is only the wait, and callers fetch the
        // repository again from the environment.
        co_await readyRepository(shared);
    } catch (const OrvuScripting::Failure&) {
        // Only scripting failures are reworded; other exceptions pass through this function
        // unchanged.
        AssistantEventError::rethrowTranslated(std::current_exception());
    }
}

QCoro::Task<QString> createEventOf(std::shared_ptr<Shared> shared,
                                   AssistantCreateEventIntent::Request request, bool confirmed) {
    // Nothing that needs no store waits for it: the draft and the
    // confirmation come first.
    const AssistantEventDraft draft = AssistantCreateEventIntent::draft(request, shared->calendar());
    // Tests for entries, unlike updateEventOf(), which tests for presence: a new event with an
    // empty guest list has nobody to notify, whereas an update with one removes guests.
    if (!draft.attendees.isEmpty() && !confirmed)
        throw AssistantConfirmationRequired(AssistantCreateEventIntent::confirmationDialog());
    co_await waitForIntentStore(shared);
    // Passes true because the confirmation was settled above, either given or not needed. The
    // draft served only that check; perform() receives the request itself.
    const auto entity =
        co_await AssistantCreateEventIntent::perform(std::move(request), true, shared->intentEnvironment());
    co_return OrvuScripting::jsonText(entity.toJson());
}

QCoro::Task<QString> updateEventOf(std::shared_ptr<Shared> shared,
                                   AssistantUpdateEventIntent::Request request, bool confirmed) {
    // Validation and confirmation need no store, so a request refused here fails at once instead
    // of after the wait.
    AssistantEventChanges changes = AssistantUpdateEventIntent::changes(request);
    if (changes.attendees && !confirmed)
        throw AssistantConfirmationRequired(AssistantUpdateEventIntent::confirmationDialog());
    co_await waitForIntentStore(shared);
    // Calls applyChanges() rather than perform(), as the change set is already built and the
    // confirmation already checked.
    const auto entity = co_await AssistantUpdateEventIntent::applyChanges(
        std::move(changes), request.eventID, request.span, shared->intentEnvironment());
    co_return OrvuScripting::jsonText(entity.toJson());
}

QCoro::Task<QString> openEventOf(std::shared_ptr<Shared> shared, QString eventID) {
    co_await waitForIntentStore(shared);
    // Not null here: the wait above would have thrown if the callback were missing or had returned
    // none.
    CalendarRepository* repository = shared->environment.repository();
    AssistantOpenEventIntent::perform(eventID, repository->modelContext(), shared->environment.linkScheme,
                                      shared->environment.openLink);
    // Reached only when perform() did not throw, so "opened" is true in every answer and a failure
    // arrives as an exception.
    co_return OrvuScripting::jsonText(json::Value{{"id", eventID.toStdString()}, {"opened", true}});
}

// For texts shown to the user; Qt returns the English source text when no translation is
// installed.
QString translated(const char* text) {
    return QCoreApplication::translate("OrvuAutomation", text);
}

// The sentence for the user is chosen only after createEvent() succeeded, so a failure cannot come
// with a success message. With addImmediately it says the event was added, otherwise that Quick
// Add was opened.
QCoro::Task<AssistantIntentOutcome> parseSentenceOf(std::shared_ptr<Shared> shared, QString sentence,
                                                    bool addImmediately,
                                                    std::optional<QString> calendarName) {
    QString value =
        co_await shared->scripting->createEvent(std::move(sentence), addImmediately, std::move(calendarName));
    co_return AssistantIntentOutcome{std::move(value), addImmediately
                                                           ? translated("Event added in Orvu.")
                                                           : translated("Opened Quick Add in Orvu.")};
}

// Absent bounds and an absent limit are passed on as absent; no defaults are filled in here. The
// outcome has no sentence, since the value itself is the answer.
QCoro::Task<AssistantIntentOutcome> upcomingEventsOf(std::shared_ptr<Shared> shared,
                                                     std::optional<Date> starting, std::optional<Date> ending,
                                                     std::optional<qint64> limit, bool conferencesOnly) {
    QString value = co_await shared->scripting->upcomingEvents(starting, ending, limit, conferencesOnly);
    co_return AssistantIntentOutcome{std::move(value), std::nullopt};
}

// The scripting call returns before the text is made, so a meeting that cannot be joined ends in
// its failure instead.
QCoro::Task<AssistantIntentOutcome> joinConferenceOf(std::shared_ptr<Shared> shared, QString eventID) {
    QString value = co_await shared->scripting->joinConference(std::move(eventID));
    co_return AssistantIntentOutcome{std::move(value), translated("Opening the meeting.")};
}

QCoro::Task<AssistantIntentOutcome> respondToEventOf(std::shared_ptr<Shared> shared, QString eventID,
                                                     OrvuRSVPResponse response) {
    // The scripting operation takes the response as text, so the enum value is converted to its
    // raw form first.
    QString value =
        co_await shared->scripting->respond(std::move(eventID), AssistantIntentValues::rawValue(response));
    co_return AssistantIntentOutcome{std::move(value), translated("Response saved in Orvu.")};
}

// The order matters: everything that can refuse the deletion runs before the confirmation, so the
// user is not asked about an event that cannot be deleted anyway.
QCoro::Task<AssistantIntentOutcome> deleteEventOf(std::shared_ptr<Shared> shared, QString eventID,
                                                  std::optional<OrvuEventSpan> span,
                                                  std::optional<bool> notifyGuests, bool confirmed) {
    // A missing span compares unequal to both values and passes. A span of all is refused even for
    // an event that does not repeat, since this test runs before the event is looked at.
    if (span == OrvuEventSpan::future || span == OrvuEventSpan::all)
        throw OrvuScripting::Failure::unsupportedRecurrence();
    // eventID is copied into both checks and moved only into the deletion, its last use.
    co_await shared->scripting->ensureSingleEvent(eventID);
    co_await shared->scripting->ensureDeletableEvent(eventID);
    if (!confirmed) throw AssistantConfirmationRequired(translated("Delete this event from Orvu?"));
    // Guests are notified only on an explicit request; leaving the option out means no
    // notification.
    co_await shared->scripting->deleteEvent(std::move(eventID), notifyGuests.value_or(false));
    co_return AssistantIntentOutcome{QStringLiteral("{}"), std::nullopt};
}

QCoro::Task<AssistantIntentOutcome> listOf(std::shared_ptr<Shared> shared, OrvuListKind kind) {
    // Plain statements around each co_await: g++ 12 mishandles temporaries
    // of a conditional expression that holds one.
    QString value;
    // Every kind other than taskLists ends in the calendar list, so a kind added to the enum needs
    // its own branch here.
    if (kind == OrvuListKind::taskLists)
        value = co_await shared->scripting->listTaskLists();
    else
        value = co_await shared->scripting->listCalendars();
    co_return AssistantIntentOutcome{std::move(value), std::nullopt};
}

QCoro::Task<AssistantIntentOutcome> addTaskOf(std::shared_ptr<Shared> shared,
                                              OrvuAssistant::AddTaskRequest request) {
    // The list is passed as the caller named it, by name or by Google's id with its account.
    // createTaskOf() differs: it takes an entity id and resolves it first.
    QString value = co_await shared->scripting->addTask(
        std::move(request.taskTitle), request.dueDate, std::move(request.listName), std::move(request.listID),
        std::move(request.accountEmail), std::move(request.notes));
    co_return AssistantIntentOutcome{std::move(value), translated("Task added in Orvu.")};
}

// Refuses what Google Tasks cannot hold, reduces the due date to a day, resolves the list, saves
// through addTask(), and then builds the entity from the request and the reply.
QCoro::Task<QString> createTaskOf(std::shared_ptr<Shared> shared, OrvuAssistant::CreateTaskRequest request) {
    // An explicit isFlagged of false is accepted like a missing one; only true is refused.
    if (request.isFlagged.value_or(false) || !request.images.isEmpty() || !request.tags.isEmpty() ||
        !request.urls.isEmpty() || request.hasRecurrence || request.hasLocationTrigger || request.hasSection)
        throw OrvuScripting::Failure::taskNotSaved(translated(
            "Orvu cannot add images, tags, URLs, flags, recurrence, sections, or location triggers to Google "
            "Tasks."));
    // One calendar serves both steps below, so splitting the date and rebuilding it use the same
    // time zone.
    const GregorianCalendar calendar = shared->calendar();
    std::optional<AssistantTaskEntity::Day> dueDay;
    std::optional<Date> due;
    if (request.dueDate) {
        // Keeps the day as the user sees it and drops the time: 14 March 17:30 becomes the day
        // 2025, 3, 14 if the year is 2025. dueDay goes into the answer and due, rebuilt from those
        // three parts, into the store.
        const DateComponents parts = calendar.components(
            CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day, *request.dueDate);
        dueDay =
            AssistantTaskEntity::Day{parts.year.value_or(0), parts.month.value_or(0), parts.day.value_or(0)};
        DateComponents day;
        day.year = parts.year;
        day.month = parts.month;
        day.day = parts.day;
        due = calendar.date(day);
    }
    std::optional<QString> listGoogleID, accountEmail;
    // The store is needed at this point only to resolve a list. Without one, both values stay
    // absent and addTask() settles the list.
    if (request.listID) {
        CalendarRepository* repository = co_await readyRepository(shared);
        const auto lists = AssistantTaskListQuery::entities({*request.listID}, repository->modelContext());
        // An identifier that matches no stored list fails before anything is saved, instead of
        // putting the task on some other list.
        if (lists.isEmpty()) throw OrvuScripting::Failure::noTaskList(*request.listID);
        // Both values come from the same entity, because a Google list id is used together with
        // its account.
        listGoogleID = lists.first().googleID;
        accountEmail = lists.first().accountEmail;
    }
    const QString saved = co_await shared->scripting->addTask(request.title, due, std::nullopt, listGoogleID,
                                                              accountEmail, request.note);
    const auto object = json::tryParse(saved.toUtf8());
    // Gives none when the reply is not a JSON object, lacks the key, or holds something other than
    // a string there, so the single test below covers all these cases.
    const auto member = [&](const char* key) -> std::optional<QString> {
        if (!object || !object->is_object() || !object->contains(key) || !(*object)[key].is_string())
            return std::nullopt;
        return QString::fromStdString((*object)[key].get<std::string>());
    };
    const auto id = member("id"), listID = member("listID"), account = member("accountEmail"),
               listName = member("listName");
    // The task is already saved at this point, which is why the message says so. A caller that
    // simply repeats the request would go through addTask() a second time.
    if (!id || !listID || !account || !listName)
        throw OrvuScripting::Failure::taskNotSaved(
            translated("The task was saved, but Orvu could not hand it back to the automation."));
    AssistantTaskEntity entity;
    // The list is taken from the reply, not the request, so the answer names the list actually
    // used even when the caller gave none.
    entity.list = AssistantTaskListEntity::fromValues(*listName, *account, *listID);
    // Builds the same form of identifier that AssistantTaskQuery::decodeTaskID() reads, so the
    // caller can pass it to queryTasks() later.
    entity.id = TaskItem::makeID(*id, entity.list.googleID, entity.list.accountEmail);
    // Title, note and due day repeat the request; the reply is used only for the identifier and
    // the list.
    entity.title = request.title;
    entity.note = request.note;
    entity.dueDate = dueDay;
    co_return OrvuScripting::jsonText(entity.toJson());
}

}  // namespace

// Keeps the address of scripting, not a copy, and takes over the environment.
OrvuAssistant::OrvuAssistant(const OrvuScripting& scripting, Environment environment)
    : m_shared(std::make_shared<Shared>()) {
    m_shared->scripting = &scripting;
    m_shared->environment = std::move(environment);
}

// Releases only this object's reference to the shared state; coroutines still waiting hold their
// own.
OrvuAssistant::~OrvuAssistant() = default;

// Not a coroutine itself, like the other forwarding methods here: nothing in the running call
// refers to this object, only to the shared state.
QCoro::Task<QString> OrvuAssistant::queryEvents(std::optional<QStringList> ids,
                                                std::optional<QString> text) const {
    return queryEventsOf(m_shared, std::move(ids), std::move(text));
}

QCoro::Task<QString> OrvuAssistant::queryCalendars(std::optional<QStringList> ids,
                                                   std::optional<QString> text) const {
    return queryCalendarsOf(m_shared, std::move(ids), std::move(text));
}

QCoro::Task<QString> OrvuAssistant::queryTasks(QStringList ids) const {
    return queryTasksOf(m_shared, std::move(ids));
}

QCoro::Task<QString> OrvuAssistant::queryTaskLists(std::optional<QStringList> ids,
                                                   std::optional<QString> text) const {
    return queryTaskListsOf(m_shared, std::move(ids), std::move(text));
}

// The request is moved into the coroutine's own parameter, so the caller's arguments need not
// outlive this call.
QCoro::Task<QString> OrvuAssistant::createEvent(AssistantCreateEventIntent::Request request,
                                                bool confirmed) const {
    return createEventOf(m_shared, std::move(request), confirmed);
}

QCoro::Task<AssistantIntentOutcome> OrvuAssistant::parseSentence(QString sentence, bool addImmediately,
                                                                 std::optional<QString> calendarName) const {
    return parseSentenceOf(m_shared, std::move(sentence), addImmediately, std::move(calendarName));
}

QCoro::Task<AssistantIntentOutcome> OrvuAssistant::upcomingEvents(std::optional<Date> starting,
                                                                  std::optional<Date> ending,
                                                                  std::optional<qint64> limit,
                                                                  bool conferencesOnly) const {
    return upcomingEventsOf(m_shared, starting, ending, limit, conferencesOnly);
}

QCoro::Task<AssistantIntentOutcome> OrvuAssistant::joinConference(QString eventID) const {
    return joinConferenceOf(m_shared, std::move(eventID));
}

QCoro::Task<AssistantIntentOutcome> OrvuAssistant::respondToEvent(QString eventID,
                                                                  OrvuRSVPResponse response) const {
    return respondToEventOf(m_shared, std::move(eventID), response);
}

// confirmed matters only once the span and event checks have passed; a refused deletion fails the
// same way with or without it.
QCoro::Task<AssistantIntentOutcome> OrvuAssistant::deleteEvent(QString eventID,
                                                               std::optional<OrvuEventSpan> span,
                                                               std::optional<bool> notifyGuests,
                                                               bool confirmed) const {
    return deleteEventOf(m_shared, std::move(eventID), span, notifyGuests, confirmed);
}

QCoro::Task<AssistantIntentOutcome> OrvuAssistant::list(OrvuListKind kind) const {
    return listOf(m_shared, kind);
}

QCoro::Task<AssistantIntentOutcome> OrvuAssistant::addTask(AddTaskRequest request) const {
    return addTaskOf(m_shared, std::move(request));
}

// Unlike addTask(), answers the entity's JSON text directly, without an outcome or a sentence for
// the user.
QCoro::Task<QString> OrvuAssistant::createTask(CreateTaskRequest request) const {
    return createTaskOf(m_shared, std::move(request));
}

QCoro::Task<QString> OrvuAssistant::openEvent(QString eventID) const {
    return openEventOf(m_shared, std::move(eventID));
}

// Leaving confirmed false is harmless for requests that do not touch the guests; they run without
// asking.
QCoro::Task<QString> OrvuAssistant::updateEvent(AssistantUpdateEventIntent::Request request,
                                                bool confirmed) const {
    return updateEventOf(m_shared, std::move(request), confirmed);
}

}  // namespace orvu
