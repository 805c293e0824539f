#include <QtCore/QObject>
#include <QtCore/QPointer>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/EventHelpers/ConferenceOpenURL.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/RecurrentScope.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuUI/Tiles/ConferenceLinkResolver.h"
#include "orvu_Calendar/AppServices/Demo/DemoLocalWrites.h"
#include "orvu_Calendar/Automation/Scripting/OrvuScripting.h"
#include "orvu_Calendar/Automation/Scripting/OrvuScriptingShared.h"
#include "orvu_Calendar/QuickAdd/OwnerFirstName.h"
#include "orvu_Calendar/QuickAdd/QuickAddService.h"
#include "orvu_Calendar/Services/ExternalLinks.h"

namespace orvu {

namespace {

using Failure = OrvuScripting::Failure;

constexpr qint64 kDefaultUpcomingLimit = 50;
constexpr double kUpcomingDefaultSpanSeconds = 604800;  // seven days of elapsed time, not calendar days

QString trimmedText(const QString& text) {
    return text::trimmed(text);
}

bool sameNameIgnoringCase(const QString& a, const QString& b) {
    return a.normalized(QString::NormalizationForm_C)
               .compare(b.normalized(QString::NormalizationForm_C), Qt::CaseInsensitive) == 0;
}

// The store access of a write: the configured repository and its main
// context, after the store wait.
struct WritableStore {
    std::shared_ptr<CalendarRepository> repository;
    ModelContext* context = nullptr;
};

QCoro::Task<WritableStore> requireWritableStore(std::shared_ptr<OrvuScripting::Shared> shared) {
    co_await waitForStoreOf(shared, OrvuScripting::kStoreWait);
    const auto repository = shared->configuration.repository;
    if (!repository) throw Failure::notReady();
    co_return WritableStore{repository, &repository->modelContext()};
}

// The main context of the configured repository, after the store wait.
QCoro::Task<WritableStore> readableStore(std::shared_ptr<OrvuScripting::Shared> shared) {
    return requireWritableStore(std::move(shared));
}

std::optional<QString> conferenceLinkOf(const Event& event) {
    if (const auto stored = event.conferenceLink(); stored && !stored->isEmpty()) return stored;
    return ConferenceLinkResolver::extract({event.eventDescription(), event.location()});
}

QCoro::Task<QString> createEventOf(std::shared_ptr<OrvuScripting::Shared> shared, QString sentence,
                                   bool addImmediately, std::optional<QString> calendarName);
QCoro::Task<QString> upcomingEventsOf(std::shared_ptr<OrvuScripting::Shared> shared,
                                      std::optional<Date> startDate, std::optional<Date> endDate,
                                      std::optional<qint64> limit, bool conferencesOnly);
QCoro::Task<QString> joinConferenceOf(std::shared_ptr<OrvuScripting::Shared> shared, QString identifier);
QCoro::Task<QString> respondOf(std::shared_ptr<OrvuScripting::Shared> shared, QString identifier,
                               QString response);
QCoro::Task<QString> deleteEventOf(std::shared_ptr<OrvuScripting::Shared> shared, QString identifier,
                                   bool notifyGuests);
QCoro::Task<QString> listCalendarsOf(std::shared_ptr<OrvuScripting::Shared> shared);
QCoro::Task<void> ensureSingleEventOf(std::shared_ptr<OrvuScripting::Shared> shared, QString identifier);
QCoro::Task<void> ensureDeletableEventOf(std::shared_ptr<OrvuScripting::Shared> shared, QString identifier);
QCoro::Task<bool> waitForGoogleIdentifierOf(std::shared_ptr<Clock> clock, std::shared_ptr<Event> event,
                                            Clock::Duration timeout);

// The quick-add service's reading of one sentence: the draft, or none when
// the sentence gives nothing the parser can read.
QCoro::Task<std::optional<EventDraft>> readSentence(std::shared_ptr<OrvuScripting::Shared> shared,
                                                    QString sentence,
                                                    std::vector<std::shared_ptr<Calendar>> calendars,
                                                    std::optional<QString> preferredCalendarID);

std::shared_ptr<Calendar> writableCalendarAmong(const std::optional<QString>& name,
                                                const std::vector<std::shared_ptr<Calendar>>& calendars,
                                                const std::function<QStringList()>& accounts) {
    std::vector<std::shared_ptr<Calendar>> editable;
    for (const auto& calendar : calendars)
        if (calendar && calendar->canEdit()) editable.push_back(calendar);
    if (name) {
        for (const auto& calendar : editable)
            if (sameNameIgnoringCase(calendar->name(), *name)) return calendar;
        throw Failure::noWritableCalendar(*name);
    }
    const QStringList connected = accounts ? accounts() : QStringList();
    if (connected.isEmpty()) throw Failure::noAccount();
    const QString& first = connected.front();
    std::shared_ptr<Calendar> firstOfAccount;
    for (const auto& calendar : editable) {
        if (calendar->accountEmail() != first) continue;
        if (calendar->isPrimary()) return calendar;
        if (!firstOfAccount) firstOfAccount = calendar;
    }
    if (firstOfAccount) return firstOfAccount;
    if (!editable.empty()) return editable.front();
    throw Failure::noWritableCalendar();
}

// Refuses, before anything changes, the deletion of an event whose calendar
// the user can only read or that is not stored: Google would refuse it
// later, after the event had left the window.
void refuseUndeletable(const Event& event, ModelContext& context) {
    FetchDescriptor descriptor;
    descriptor.predicate = Predicate::field(QStringLiteral("googleID")) == Value(event.calendarID());
    const auto calendar = OrvuScripting::eventCalendar(event, context.fetch<Calendar>(descriptor));
    if (!calendar || !calendar->canEdit()) throw Failure::eventReadOnly(event.title());
}

void requireSendingAccountOf(const OrvuScripting::Shared& shared, const Calendar& calendar) {
    // The demo run's writes stay in the store: no account needs to send them.
    if (shared.configuration.repository && WriteRoute::of(*shared.configuration.repository).isDemo()) return;
    const QStringList connected =
        shared.configuration.accounts ? shared.configuration.accounts() : QStringList();
    if (connected.isEmpty()) throw Failure::noAccount();
    const QString account = calendar.accountEmail().trimmed();
    for (const QString& address : connected)
        if (!account.isEmpty() && address.trimmed().compare(account, Qt::CaseInsensitive) == 0) return;
    throw Failure::noWritableCalendar(calendar.name());
}

QCoro::Task<QString> markLookedUp(QCoro::Task<QString> lookup, std::shared_ptr<bool> lookedUp) {
    QString name = co_await std::move(lookup);
    *lookedUp = true;
    co_return name;
}

}  // namespace

// ---- records ---------------------------------------------------------------

std::shared_ptr<Calendar> OrvuScripting::eventCalendar(
    const Event& event, const std::vector<std::shared_ptr<Calendar>>& calendars) {
    if (auto stored = event.calendar(); stored && stored->googleID() == event.calendarID()) return stored;
    std::shared_ptr<Calendar> first;
    for (const auto& calendar : calendars) {
        if (!calendar || calendar->googleID() != event.calendarID()) continue;
        if (calendar->canEdit()) return calendar;
        if (!first) first = calendar;
    }
    return first;
}

std::optional<QString> OrvuScripting::accountEmail(const Event& event,
                                                   const std::vector<std::shared_ptr<Calendar>>& calendars) {
    std::optional<QString> found;
    int matches = 0;
    for (const auto& calendar : calendars) {
        if (!calendar || calendar->googleID() != event.calendarID()) continue;
        ++matches;
        found = calendar->accountEmail();
    }
    if (matches != 1) return std::nullopt;
    return found;
}

json::Value OrvuScripting::eventRecord(const Event& event,
                                       const std::vector<std::shared_ptr<Calendar>>& calendars) {
    json::Value record = json::Value::object();
    record["id"] = event.id().toStdString();
    record["title"] = event.title().toStdString();
    record["start"] = isoText(event.startDate()).toStdString();
    record["end"] = isoText(event.endDate()).toStdString();
    record["isAllDay"] = event.isAllDay();
    record["calendarID"] = event.calendarID().toStdString();
    for (const auto& calendar : calendars) {
        if (!calendar || calendar->googleID() != event.calendarID()) continue;
        record["calendarName"] = calendar->name().toStdString();
        record["calendarColorHex"] = calendar->colorHex().toStdString();
        break;
    }
    json::putIfPresent(record, "accountEmail", accountEmail(event, calendars));
    json::putIfPresent(record, "location", event.location());
    json::putIfPresent(record, "conferenceLink", conferenceLinkOf(event));
    return record;
}

json::Value OrvuScripting::calendarRecord(const Calendar& calendar) {
    return json::Value{{"id", calendar.googleID().toStdString()},
                       {"name", calendar.name().toStdString()},
                       {"accountEmail", calendar.accountEmail().toStdString()},
                       {"colorHex", calendar.colorHex().toStdString()},
                       {"isPrimary", calendar.isPrimary()},
                       {"canEdit", calendar.canEdit()},
                       {"isVisible", calendar.isVisible()}};
}

std::shared_ptr<Event> OrvuScripting::findEvent(const QString& identifier, ModelContext& context) {
    FetchDescriptor descriptor;
    descriptor.predicate = Predicate::field(QStringLiteral("id")) == Value(identifier);
    descriptor.fetchLimit = 1;
    const auto events = context.fetch<Event>(descriptor);
    if (events.empty()) throw Failure::eventNotFound(identifier);
    return events.front();
}

void OrvuScripting::requireSendingAccount(const Calendar& calendar) const {
    requireSendingAccountOf(*m_shared, calendar);
}

std::shared_ptr<Calendar> OrvuScripting::writableCalendar(
    const std::optional<QString>& name, const std::vector<std::shared_ptr<Calendar>>& calendars) const {
    return writableCalendarAmong(name, calendars, m_shared->configuration.accounts);
}

QString OrvuScripting::responseFromCode(const std::optional<QString>& response) {
    if (!response) return QStringLiteral("accepted");
    if (*response == QLatin1String("RsvA")) return QStringLiteral("accepted");
    if (*response == QLatin1String("RsvD")) return QStringLiteral("declined");
    if (*response == QLatin1String("RsvT")) return QStringLiteral("tentative");
    return *response;
}

// ---- operations ------------------------------------------------------------

QCoro::Task<QString> OrvuScripting::createEvent(QString sentence, bool addImmediately,
                                                std::optional<QString> calendarName) const {
    return createEventOf(m_shared, std::move(sentence), addImmediately, std::move(calendarName));
}

QCoro::Task<QString> OrvuScripting::upcomingEvents(std::optional<Date> startDate, std::optional<Date> endDate,
                                                   std::optional<qint64> limit, bool conferencesOnly) const {
    return upcomingEventsOf(m_shared, startDate, endDate, limit, conferencesOnly);
}

QCoro::Task<QString> OrvuScripting::joinConference(QString eventIdentifier) const {
    return joinConferenceOf(m_shared, std::move(eventIdentifier));
}

QCoro::Task<QString> OrvuScripting::respond(QString eventIdentifier, QString response) const {
    return respondOf(m_shared, std::move(eventIdentifier), std::move(response));
}

QCoro::Task<QString> OrvuScripting::deleteEvent(QString identifier, bool notifyGuests) const {
    return deleteEventOf(m_shared, std::move(identifier), notifyGuests);
}

QCoro::Task<QString> OrvuScripting::listCalendars() const {
    return listCalendarsOf(m_shared);
}

QCoro::Task<void> OrvuScripting::ensureSingleEvent(QString identifier) const {
    return ensureSingleEventOf(m_shared, std::move(identifier));
}

QCoro::Task<void> OrvuScripting::ensureDeletableEvent(QString identifier) const {
    return ensureDeletableEventOf(m_shared, std::move(identifier));
}

QCoro::Task<bool> OrvuScripting::waitForGoogleIdentifier(std::shared_ptr<Event> event,
                                                         Clock::Duration timeout) const {
    return waitForGoogleIdentifierOf(m_shared->environment.clock, std::move(event), timeout);
}

namespace {

QCoro::Task<bool> waitForGoogleIdentifierOf(std::shared_ptr<Clock> clock, std::shared_ptr<Event> event,
                                            Clock::Duration timeout) {
    const Clock::Duration deadline = clock->monotonicNow() + timeout;
    for (;;) {
        if (clock->monotonicNow() >= deadline) co_return false;
        if (!event->id().startsWith(QLatin1String(OrvuScripting::kTemporaryIDPrefix))) co_return true;
        if (event->syncState() != SyncState::pending) co_return false;
        co_await clock->sleep(OrvuScripting::kPollInterval);
    }
}

QCoro::Task<std::optional<EventDraft>> readSentence(std::shared_ptr<OrvuScripting::Shared> shared,
                                                    QString sentence,
                                                    std::vector<std::shared_ptr<Calendar>> calendars,
                                                    std::optional<QString> preferredCalendarID) {
    const auto& environment = shared->environment;
    QuickAddService::Dependencies dependencies = environment.quickAdd;
    // The lookup of the first name is the parse's only wait: once it has
    // answered, the draft (or the failure) is published in the same turn.
    auto lookedUp = std::make_shared<bool>(false);
    QuickAddService::FirstNameLookup lookup = dependencies.firstName;
    if (!lookup) {
        if (dependencies.contacts && !shared->ownerNameReader)
            shared->ownerNameReader =
                std::make_shared<SerialQueue>(QStringLiteral("app.quillet.orvu.OwnerName"));
        lookup = [contacts = dependencies.contacts, reader = shared->ownerNameReader](
                     std::vector<std::shared_ptr<Calendar>> all, std::optional<QString> id) {
            return resolveOwnerFirstName(std::move(all), std::move(id), contacts, reader);
        };
    }
    dependencies.firstName = [lookup, lookedUp](std::vector<std::shared_ptr<Calendar>> all,
                                                std::optional<QString> id) {
        return markLookedUp(lookup(std::move(all), std::move(id)), lookedUp);
    };
    auto service = std::make_unique<QuickAddService>(std::move(dependencies));
    const std::shared_ptr<Clock> clock = environment.clock;
    const TimeZone zone = environment.timeZone ? environment.timeZone() : TimeZone::current();
    service->parse(sentence, clock->now(), zone, calendars, preferredCalendarID);
    const Clock::Duration deadline =
        clock->monotonicNow() + std::chrono::duration_cast<Clock::Duration>(OrvuScripting::kStoreWait);
    while (!service->lastError() && (!*lookedUp || service->isRefining())) {
        if (clock->monotonicNow() >= deadline) co_return std::nullopt;
        co_await clock->sleep(OrvuScripting::kPollInterval);
    }
    if (service->lastError()) co_return std::nullopt;
    std::optional<EventDraft> draft = service->partial().draft;
    co_return draft;
}

QCoro::Task<QString> createEventOf(std::shared_ptr<OrvuScripting::Shared> shared, QString sentence,
                                   bool addImmediately, std::optional<QString> calendarName) {
    const QString trimmed = trimmedText(sentence);
    if (trimmed.isEmpty()) throw Failure::unparseable(sentence);
    const WritableStore store = co_await requireWritableStore(shared);
    const auto& environment = shared->environment;

    if (!addImmediately) {
        if (environment.showMainWindow) environment.showMainWindow();
        if (environment.center)
            environment.center->post(QString::fromLatin1(OrvuScripting::kOpenEventEditorWithSentence),
                                     QVariantMap{{QStringLiteral("sentence"), trimmed}});
        co_return OrvuScripting::jsonText(
            json::Value{{"added", false}, {"opened", true}, {"sentence", trimmed.toStdString()}});
    }

    const auto calendars = store.context->fetch<Calendar>();
    const std::shared_ptr<Calendar> target =
        writableCalendarAmong(calendarName, calendars, shared->configuration.accounts);
    // Without an account that can send it the event would stay queued for
    // good: refused before the sentence is read.
    requireSendingAccountOf(*shared, *target);

    std::optional<QString> preferred;
    for (const auto& calendar : calendars)
        if (calendar->isPrimary()) {
            preferred = calendar->id();
            break;
        }
    if (!preferred) preferred = calendars.empty() ? QString() : calendars.front()->id();

    const std::optional<EventDraft> draft = co_await readSentence(shared, trimmed, calendars, preferred);
    if (!draft || !draft->startDate() || !draft->endDate()) throw Failure::unparseable(trimmed);
    if (!shared->isConfigured()) throw Failure::notReady();
    const auto repository = shared->configuration.repository;
    ModelContext& context = repository->modelContext();

    const std::shared_ptr<Clock> clock = environment.clock;
    const QString identifier = Event::makeTemporaryGoogleID();
    Event::Init init;
    init.id = identifier;
    init.googleEventID = identifier;
    init.calendarID = target->googleID();
    init.title = draft->title;
    init.startDate = *draft->startDate();
    init.endDate = *draft->endDate();
    init.isAllDay = draft->isAllDay;
    if (draft->location && !draft->location->isEmpty()) init.location = draft->location;
    init.syncState = SyncState::pending;
    init.lastModified = clock->now();
    auto event = std::make_shared<Event>(init);

    // The repository tells of a refusal through its failure notice only.
    std::optional<QString> refusal;
    NotificationCenter::Token refused = repository->notificationCenter().addObserver(
        QString::fromLatin1(CalendarRepository::kEventActionFailed), [&refusal](const Notification& notice) {
            if (!refusal) refusal = notice.userInfo.value(QStringLiteral("message")).toString();
        });
    repository->createEvent(event);
    if (!event->modelContext() || event->isDeleted()) throw Failure::notSaved(refusal);
    refused = {};

    const bool synced = co_await waitForGoogleIdentifierOf(
        clock, event, std::chrono::duration_cast<Clock::Duration>(OrvuScripting::kGoogleIdentifierWait));
    // A refused insert leaves the event failed, or takes it out of the store.
    // The script is told it was not saved, so it is not kept either: a retry
    // of the queued insert would otherwise add it behind the script's back,
    // beside the one a script that tries again makes.
    if (!synced &&
        (event->isDeleted() || !event->modelContext() || event->syncState() == SyncState::failed)) {
        if (!event->isDeleted() && event->modelContext())
            repository->deleteEvent(event, QStringLiteral("none"));
        throw Failure::notSaved();
    }
    qCInfo(log::category("Scripting")) << "Scripting created an event from a parsed sentence";

    json::Value record = OrvuScripting::eventRecord(*event, context.fetch<Calendar>());
    record["added"] = true;
    record["synced"] = synced;
    co_return OrvuScripting::jsonText(record);
}

QCoro::Task<QString> upcomingEventsOf(std::shared_ptr<OrvuScripting::Shared> shared,
                                      std::optional<Date> startDate, std::optional<Date> endDate,
                                      std::optional<qint64> limit, bool conferencesOnly) {
    const WritableStore store = co_await readableStore(shared);
    const Date now = shared->environment.clock->now();
    const Date windowStart = startDate.value_or(now);
    const Date windowEnd = endDate.value_or(now.addingSeconds(kUpcomingDefaultSpanSeconds));
    const qint64 count = !limit ? kDefaultUpcomingLimit : (*limit < 2 ? 1 : *limit);

    FetchDescriptor descriptor;
    descriptor.predicate = Predicate::field(QStringLiteral("endDate")) > Value(windowStart) &&
                           Predicate::field(QStringLiteral("startDate")) < Value(windowEnd);
    descriptor.sortBy = {SortDescriptor::forward(QStringLiteral("startDate"))};
    // Through the (endDate, startDate) index: the events still running at the
    // window's start, their starts tested inside the index, not a walk of
    // every earlier start.
    descriptor.indexedBy = {QStringLiteral("endDate"), QStringLiteral("startDate")};
    if (!conferencesOnly)
        descriptor.fetchLimit = count;
    else if (count <= std::numeric_limits<qint64>::max() / 10)
        descriptor.fetchLimit = count * 10;
    const auto events = store.context->fetch<Event>(descriptor);
    const auto calendars = store.context->fetch<Calendar>();

    json::Value records = json::Value::array();
    for (const auto& event : events) {
        if (qint64(records.size()) >= count) break;
        if (conferencesOnly && !conferenceLinkOf(*event)) continue;
        records.push_back(OrvuScripting::eventRecord(*event, calendars));
    }
    co_return OrvuScripting::jsonText(records);
}

QCoro::Task<QString> joinConferenceOf(std::shared_ptr<OrvuScripting::Shared> shared, QString identifier) {
    const WritableStore store = co_await readableStore(shared);
    const auto event = OrvuScripting::findEvent(identifier, *store.context);
    const std::optional<QString> link = conferenceLinkOf(*event);
    if (!link) throw Failure::noConference(event->title());
    const QUrl url(*link, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative()) throw Failure::noConference(event->title());

    const auto calendars = store.context->fetch<Calendar>();
    const QString account = OrvuScripting::accountEmail(*event, calendars).value_or(QString());
    const QUrl target = conferenceOpenURL(url, account, hasMeetingApplication);
    // Only a meeting address goes out: https (or mail), or a meeting
    // application's own link; anything a description could smuggle in is refused.
    if (!openableLink(target) && !isMeetingAppLink(target)) throw Failure::noConference(event->title());
    // What is known is that the desktop took the link; whether a meeting then
    // opened (a browser, a meeting application, or nothing at all) it does
    // not tell, so the answer claims no more.
    const LinkOpener opener = shared->environment.openUrl;
    if (!openMeetingLink(target, opener)) throw Failure::linkNotOpened(event->title());
    co_return OrvuScripting::jsonText(json::Value{{"conferenceLink", link->toStdString()},
                                                  {"handedToDesktop", true},
                                                  {"id", identifier.toStdString()},
                                                  {"title", event->title().toStdString()}});
}

QCoro::Task<QString> respondOf(std::shared_ptr<OrvuScripting::Shared> shared, QString identifier,
                               QString response) {
    // Google takes only these three answers; anything else would be refused
    // there after this call had reported success.
    if (response != QLatin1String("accepted") && response != QLatin1String("declined") &&
        response != QLatin1String("tentative"))
        throw Failure::unsupportedResponse(response);
    const WritableStore store = co_await requireWritableStore(shared);
    const auto event = OrvuScripting::findEvent(identifier, *store.context);
    const QString title = event->title();
    // Only an invitation has an answer: without the user among the guests
    // the answer would be sent for the calendar's account, which Google
    // refuses or adds as a guest nobody invited.
    if (!store.repository->selfAttendee(*event)) throw Failure::notInvited(title);
    store.repository->respondToEvent(event, response, RecurrentScope::thisEvent);
    co_return OrvuScripting::jsonText(json::Value{{"id", identifier.toStdString()},
                                                  {"response", response.toStdString()},
                                                  {"title", title.toStdString()}});
}

QCoro::Task<QString> deleteEventOf(std::shared_ptr<OrvuScripting::Shared> shared, QString identifier,
                                   bool notifyGuests) {
    const WritableStore store = co_await requireWritableStore(shared);
    const auto event = OrvuScripting::findEvent(identifier, *store.context);
    const QString title = event->title();
    refuseUndeletable(*event, *store.context);
    store.repository->deleteEvent(event, notifyGuests ? QStringLiteral("all") : QStringLiteral("none"));
    co_return OrvuScripting::jsonText(
        json::Value{{"deleted", true}, {"id", identifier.toStdString()}, {"title", title.toStdString()}});
}

QCoro::Task<QString> listCalendarsOf(std::shared_ptr<OrvuScripting::Shared> shared) {
    const WritableStore store = co_await readableStore(shared);
    FetchDescriptor descriptor;
    descriptor.sortBy = {SortDescriptor::forward(QStringLiteral("sortOrder"))};
    json::Value records = json::Value::array();
    for (const auto& calendar : store.context->fetch<Calendar>(descriptor))
        records.push_back(OrvuScripting::calendarRecord(*calendar));
    co_return OrvuScripting::jsonText(records);
}

QCoro::Task<void> ensureSingleEventOf(std::shared_ptr<OrvuScripting::Shared> shared, QString identifier) {
    const WritableStore store = co_await readableStore(shared);
    const auto event = OrvuScripting::findEvent(identifier, *store.context);
    if (event->recurrenceRule() || event->recurrenceLinesJSON() || event->recurringEventID())
        throw Failure::unsupportedRecurrence();
}

QCoro::Task<void> ensureDeletableEventOf(std::shared_ptr<OrvuScripting::Shared> shared, QString identifier) {
    const WritableStore store = co_await readableStore(shared);
    const auto event = OrvuScripting::findEvent(identifier, *store.context);
    refuseUndeletable(*event, *store.context);
}

}  // namespace

}  // namespace orvu
