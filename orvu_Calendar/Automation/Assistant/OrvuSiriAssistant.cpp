#include "orvu_Calendar/Automation/Assistant/OrvuSiriAssistant.h"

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

QCoro::Task<QString> OrvuSiriAssistant::openEvent(QString eventID) const {
    return openEventOf(m_shared, std::move(eventID));
}

QCoro::Task<QString> OrvuSiriAssistant::updateEvent(OrvuSiriUpdateEventIntent::Request request,
                                                    bool confirmed) const {
    return updateEventOf(m_shared, std::move(request), confirmed);
}

}  // namespace orvu
