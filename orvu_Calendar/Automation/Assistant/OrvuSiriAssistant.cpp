#include "orvu_Calendar/Automation/Assistant/OrvuSiriAssistant.h"

#include <QtCore/QCoreApplication>

#include "OrvuCore/Store/TaskItem.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/Automation/Assistant/OrvuSiriCalendarQuery.h"
#include "orvu_Calendar/Automation/Assistant/OrvuSiriConfirmationRequired.h"
#include "orvu_Calendar/Automation/Assistant/OrvuSiriEventError.h"
#include "orvu_Calendar/Automation/Assistant/OrvuSiriEventQuery.h"
#include "orvu_Calendar/Automation/Assistant/OrvuSiriOpenEventIntent.h"
#include "orvu_Calendar/Automation/Assistant/OrvuSiriTaskListQuery.h"
#include "orvu_Calendar/Automation/Assistant/OrvuSiriTaskQuery.h"
#include "orvu_Calendar/Automation/Scripting/OrvuScripting.h"

namespace orvu {

struct OrvuSiriAssistant::Shared {
    const OrvuScripting* scripting = nullptr;
    Environment environment;

    GregorianCalendar calendar() const {
        return environment.calendar ? environment.calendar() : GregorianCalendar::current();
    }
    OrvuSiriEventIntentEnvironment intentEnvironment() const {
        return {environment.repository ? environment.repository() : nullptr, scripting, environment.clock,
                calendar()};
    }
};

namespace {

using Shared = OrvuSiriAssistant::Shared;

template <typename Entities>
QString jsonArray(const Entities& entities) {
    json::Value array = json::Value::array();
    for (const auto& entity : entities) array.push_back(entity.toJson());
    return OrvuScripting::jsonText(array);
}

// The repository's main context once the store is open; notReady otherwise.
QCoro::Task<CalendarRepository*> readyRepository(std::shared_ptr<Shared> shared) {
    co_await shared->scripting->waitForStore();
    CalendarRepository* repository =
        shared->environment.repository ? shared->environment.repository() : nullptr;
    if (!repository) throw OrvuScripting::Failure::notReady();
    co_return repository;
}

QCoro::Task<QString> queryEventsOf(std::shared_ptr<Shared> shared, std::optional<QStringList> ids,
                                   std::optional<QString> text) {
    CalendarRepository* repository = co_await readyRepository(shared);
    ModelContext& context = repository->modelContext();
    if (ids) co_return jsonArray(OrvuSiriEventQuery::entities(*ids, context));
    if (text) co_return jsonArray(OrvuSiriEventQuery::entitiesMatching(*text, context));
    co_return jsonArray(OrvuSiriEventQuery::suggestedEntities(shared->environment.clock->now(), context));
}

QCoro::Task<QString> queryCalendarsOf(std::shared_ptr<Shared> shared, std::optional<QStringList> ids,
                                      std::optional<QString> text) {
    CalendarRepository* repository = co_await readyRepository(shared);
    ModelContext& context = repository->modelContext();
    if (ids) co_return jsonArray(OrvuSiriCalendarQuery::entities(*ids, context));
    if (text) co_return jsonArray(OrvuSiriCalendarQuery::entitiesMatching(*text, context));
    co_return jsonArray(OrvuSiriCalendarQuery::suggestedEntities(context));
}

QCoro::Task<QString> queryTasksOf(std::shared_ptr<Shared> shared, QStringList ids) {
    CalendarRepository* repository = co_await readyRepository(shared);
    co_return jsonArray(OrvuSiriTaskQuery::entities(ids, repository->modelContext(), shared->calendar()));
}

QCoro::Task<QString> queryTaskListsOf(std::shared_ptr<Shared> shared, std::optional<QStringList> ids,
                                      std::optional<QString> text) {
    CalendarRepository* repository = co_await readyRepository(shared);
    ModelContext& context = repository->modelContext();
    if (ids) co_return jsonArray(OrvuSiriTaskListQuery::entities(*ids, context));
    if (text) co_return jsonArray(OrvuSiriTaskListQuery::entitiesMatching(*text, context));
    co_return jsonArray(OrvuSiriTaskListQuery::suggestedEntities(context));
}

// The intents' store wait: the scripting failures in the intents' wording.
QCoro::Task<void> waitForIntentStore(std::shared_ptr<Shared> shared) {
    try {
        co_await readyRepository(shared);
    } catch (const OrvuScripting::Failure&) {
        OrvuSiriEventError::rethrowTranslated(std::current_exception());
    }
}

QCoro::Task<QString> createEventOf(std::shared_ptr<Shared> shared, OrvuSiriCreateEventIntent::Request request,
                                   bool confirmed) {
    // Nothing that needs no store waits for it: the draft and the
    // confirmation come first.
    const OrvuSiriEventDraft draft = OrvuSiriCreateEventIntent::draft(request, shared->calendar());
    if (!draft.attendees.isEmpty() && !confirmed)
        throw OrvuSiriConfirmationRequired(OrvuSiriCreateEventIntent::confirmationDialog());
    co_await waitForIntentStore(shared);
    const auto entity =
        co_await OrvuSiriCreateEventIntent::perform(std::move(request), true, shared->intentEnvironment());
    co_return OrvuScripting::jsonText(entity.toJson());
}

QCoro::Task<QString> updateEventOf(std::shared_ptr<Shared> shared, OrvuSiriUpdateEventIntent::Request request,
                                   bool confirmed) {
    OrvuSiriEventChanges changes = OrvuSiriUpdateEventIntent::changes(request);
    if (changes.attendees && !confirmed)
        throw OrvuSiriConfirmationRequired(OrvuSiriUpdateEventIntent::confirmationDialog());
    co_await waitForIntentStore(shared);
    const auto entity = co_await OrvuSiriUpdateEventIntent::applyChanges(
        std::move(changes), request.eventID, request.span, shared->intentEnvironment());
    co_return OrvuScripting::jsonText(entity.toJson());
}

QCoro::Task<QString> openEventOf(std::shared_ptr<Shared> shared, QString eventID) {
    co_await waitForIntentStore(shared);
    CalendarRepository* repository = shared->environment.repository();
    OrvuSiriOpenEventIntent::perform(eventID, repository->modelContext(), shared->environment.linkScheme,
                                     shared->environment.openLink);
    co_return OrvuScripting::jsonText(json::Value{{"id", eventID.toStdString()}, {"opened", true}});
}

QString translated(const char* text) {
    return QCoreApplication::translate("OrvuAutomation", text);
}

QCoro::Task<OrvuSiriIntentOutcome> parseSentenceOf(std::shared_ptr<Shared> shared, QString sentence,
                                                   bool addImmediately, std::optional<QString> calendarName) {
    QString value =
        co_await shared->scripting->createEvent(std::move(sentence), addImmediately, std::move(calendarName));
    co_return OrvuSiriIntentOutcome{std::move(value), addImmediately
                                                          ? translated("Event added in orvu.")
                                                          : translated("Opened Quick Add in orvu.")};
}

QCoro::Task<OrvuSiriIntentOutcome> upcomingEventsOf(std::shared_ptr<Shared> shared,
                                                    std::optional<Date> starting, std::optional<Date> ending,
                                                    std::optional<qint64> limit, bool conferencesOnly) {
    QString value = co_await shared->scripting->upcomingEvents(starting, ending, limit, conferencesOnly);
    co_return OrvuSiriIntentOutcome{std::move(value), std::nullopt};
}

QCoro::Task<OrvuSiriIntentOutcome> joinConferenceOf(std::shared_ptr<Shared> shared, QString eventID) {
    QString value = co_await shared->scripting->joinConference(std::move(eventID));
    co_return OrvuSiriIntentOutcome{std::move(value), translated("Opening the meeting.")};
}

QCoro::Task<OrvuSiriIntentOutcome> respondToEventOf(std::shared_ptr<Shared> shared, QString eventID,
                                                    OrvuRSVPResponse response) {
    QString value =
        co_await shared->scripting->respond(std::move(eventID), OrvuSiriIntentValues::rawValue(response));
    co_return OrvuSiriIntentOutcome{std::move(value), translated("Response saved in orvu.")};
}

QCoro::Task<OrvuSiriIntentOutcome> deleteEventOf(std::shared_ptr<Shared> shared, QString eventID,
                                                 std::optional<OrvuEventSpan> span,
                                                 std::optional<bool> notifyGuests, bool confirmed) {
    if (span == OrvuEventSpan::future || span == OrvuEventSpan::all)
        throw OrvuScripting::Failure::unsupportedRecurrence();
    co_await shared->scripting->ensureSingleEvent(eventID);
    co_await shared->scripting->ensureDeletableEvent(eventID);
    if (!confirmed) throw OrvuSiriConfirmationRequired(translated("Delete this event from orvu?"));
    co_await shared->scripting->deleteEvent(std::move(eventID), notifyGuests.value_or(false));
    co_return OrvuSiriIntentOutcome{QStringLiteral("{}"), std::nullopt};
}

QCoro::Task<OrvuSiriIntentOutcome> listOf(std::shared_ptr<Shared> shared, OrvuListKind kind) {
    // Plain statements around each co_await: g++ 12 mishandles temporaries
    // of a conditional expression that holds one.
    QString value;
    if (kind == OrvuListKind::taskLists)
        value = co_await shared->scripting->listTaskLists();
    else
        value = co_await shared->scripting->listCalendars();
    co_return OrvuSiriIntentOutcome{std::move(value), std::nullopt};
}

QCoro::Task<OrvuSiriIntentOutcome> addTaskOf(std::shared_ptr<Shared> shared,
                                             OrvuSiriAssistant::AddTaskRequest request) {
    QString value = co_await shared->scripting->addTask(
        std::move(request.taskTitle), request.dueDate, std::move(request.listName), std::move(request.listID),
        std::move(request.accountEmail), std::move(request.notes));
    co_return OrvuSiriIntentOutcome{std::move(value), translated("Task added in orvu.")};
}

QCoro::Task<QString> createTaskOf(std::shared_ptr<Shared> shared,
                                  OrvuSiriAssistant::CreateTaskRequest request) {
    if (request.isFlagged.value_or(false) || !request.images.isEmpty() || !request.tags.isEmpty() ||
        !request.urls.isEmpty() || request.hasRecurrence || request.hasLocationTrigger || request.hasSection)
        throw OrvuScripting::Failure::taskNotSaved(translated(
            "orvu cannot add images, tags, URLs, flags, recurrence, sections, or location triggers to Google "
            "Tasks."));
    const GregorianCalendar calendar = shared->calendar();
    std::optional<OrvuSiriTaskEntity::Day> dueDay;
    std::optional<Date> due;
    if (request.dueDate) {
        const DateComponents parts = calendar.components(
            CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day, *request.dueDate);
        dueDay =
            OrvuSiriTaskEntity::Day{parts.year.value_or(0), parts.month.value_or(0), parts.day.value_or(0)};
        DateComponents day;
        day.year = parts.year;
        day.month = parts.month;
        day.day = parts.day;
        due = calendar.date(day);
    }
    std::optional<QString> listGoogleID, accountEmail;
    if (request.listID) {
        CalendarRepository* repository = co_await readyRepository(shared);
        const auto lists = OrvuSiriTaskListQuery::entities({*request.listID}, repository->modelContext());
        if (lists.isEmpty()) throw OrvuScripting::Failure::noTaskList(*request.listID);
        listGoogleID = lists.first().googleID;
        accountEmail = lists.first().accountEmail;
    }
    const QString saved = co_await shared->scripting->addTask(request.title, due, std::nullopt, listGoogleID,
                                                              accountEmail, request.note);
    const auto object = json::tryParse(saved.toUtf8());
    const auto member = [&](const char* key) -> std::optional<QString> {
        if (!object || !object->is_object() || !object->contains(key) || !(*object)[key].is_string())
            return std::nullopt;
        return QString::fromStdString((*object)[key].get<std::string>());
    };
    const auto id = member("id"), listID = member("listID"), account = member("accountEmail"),
               listName = member("listName");
    if (!id || !listID || !account || !listName)
        throw OrvuScripting::Failure::taskNotSaved(
            translated("The saved task could not be returned to Siri."));
    OrvuSiriTaskEntity entity;
    entity.list = OrvuSiriTaskListEntity::fromValues(*listName, *account, *listID);
    entity.id = TaskItem::makeID(*id, entity.list.googleID, entity.list.accountEmail);
    entity.title = request.title;
    entity.note = request.note;
    entity.dueDate = dueDay;
    co_return OrvuScripting::jsonText(entity.toJson());
}

}  // namespace

OrvuSiriAssistant::OrvuSiriAssistant(const OrvuScripting& scripting, Environment environment)
    : m_shared(std::make_shared<Shared>()) {
    m_shared->scripting = &scripting;
    m_shared->environment = std::move(environment);
}

OrvuSiriAssistant::~OrvuSiriAssistant() = default;

QCoro::Task<QString> OrvuSiriAssistant::queryEvents(std::optional<QStringList> ids,
                                                    std::optional<QString> text) const {
    return queryEventsOf(m_shared, std::move(ids), std::move(text));
}

QCoro::Task<QString> OrvuSiriAssistant::queryCalendars(std::optional<QStringList> ids,
                                                       std::optional<QString> text) const {
    return queryCalendarsOf(m_shared, std::move(ids), std::move(text));
}

QCoro::Task<QString> OrvuSiriAssistant::queryTasks(QStringList ids) const {
    return queryTasksOf(m_shared, std::move(ids));
}

QCoro::Task<QString> OrvuSiriAssistant::queryTaskLists(std::optional<QStringList> ids,
                                                       std::optional<QString> text) const {
    return queryTaskListsOf(m_shared, std::move(ids), std::move(text));
}

QCoro::Task<QString> OrvuSiriAssistant::createEvent(OrvuSiriCreateEventIntent::Request request,
                                                    bool confirmed) const {
    return createEventOf(m_shared, std::move(request), confirmed);
}

QCoro::Task<OrvuSiriIntentOutcome> OrvuSiriAssistant::parseSentence(
    QString sentence, bool addImmediately, std::optional<QString> calendarName) const {
    return parseSentenceOf(m_shared, std::move(sentence), addImmediately, std::move(calendarName));
}

QCoro::Task<OrvuSiriIntentOutcome> OrvuSiriAssistant::upcomingEvents(std::optional<Date> starting,
                                                                     std::optional<Date> ending,
                                                                     std::optional<qint64> limit,
                                                                     bool conferencesOnly) const {
    return upcomingEventsOf(m_shared, starting, ending, limit, conferencesOnly);
}

QCoro::Task<OrvuSiriIntentOutcome> OrvuSiriAssistant::joinConference(QString eventID) const {
    return joinConferenceOf(m_shared, std::move(eventID));
}

QCoro::Task<OrvuSiriIntentOutcome> OrvuSiriAssistant::respondToEvent(QString eventID,
                                                                     OrvuRSVPResponse response) const {
    return respondToEventOf(m_shared, std::move(eventID), response);
}

QCoro::Task<OrvuSiriIntentOutcome> OrvuSiriAssistant::deleteEvent(QString eventID,
                                                                  std::optional<OrvuEventSpan> span,
                                                                  std::optional<bool> notifyGuests,
                                                                  bool confirmed) const {
    return deleteEventOf(m_shared, std::move(eventID), span, notifyGuests, confirmed);
}

QCoro::Task<OrvuSiriIntentOutcome> OrvuSiriAssistant::list(OrvuListKind kind) const {
    return listOf(m_shared, kind);
}

QCoro::Task<OrvuSiriIntentOutcome> OrvuSiriAssistant::addTask(AddTaskRequest request) const {
    return addTaskOf(m_shared, std::move(request));
}

QCoro::Task<QString> OrvuSiriAssistant::createTask(CreateTaskRequest request) const {
    return createTaskOf(m_shared, std::move(request));
}

QCoro::Task<QString> OrvuSiriAssistant::openEvent(QString eventID) const {
    return openEventOf(m_shared, std::move(eventID));
}

QCoro::Task<QString> OrvuSiriAssistant::updateEvent(OrvuSiriUpdateEventIntent::Request request,
                                                    bool confirmed) const {
    return updateEventOf(m_shared, std::move(request), confirmed);
}

}  // namespace orvu
