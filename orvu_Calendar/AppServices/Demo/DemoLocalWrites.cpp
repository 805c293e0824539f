#include "orvu_Calendar/AppServices/Demo/DemoLocalWrites.h"

#include <QtCore/QLoggingCategory>
#include <algorithm>
#include <stdexcept>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Text/Uuid.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuGoogleAPI/GoogleTasksService.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/TaskStore.h"
#include "OrvuSync/TaskSyncCoordinator.h"

namespace orvu {

namespace {

const QLoggingCategory& category() {
    return log::category("DemoWrites");
}

}  // namespace

DemoLocalWrites::DemoLocalWrites(ModelContext& context, Environment environment)
    : m_context(context), m_environment(std::move(environment)) {
    if (!m_environment.clock) m_environment.clock = makeSystemClock();
    if (!m_environment.newUuid) m_environment.newUuid = [] { return text::newUuidString(); };
    if (!m_environment.timeZoneID)
        m_environment.timeZoneID = [] {
            const auto demo = TimeZone::named(QString::fromLatin1(kDemoTimeZone));
            return demo ? demo->identifier() : TimeZone::current().identifier();
        };
}

Date DemoLocalWrites::now() const {
    return m_environment.clock->now();
}

bool DemoLocalWrites::markEventsModified(const QList<std::shared_ptr<Event>>& events,
                                         ChangeAnnouncement announcement) {
    CalendarRepository::markSynced(events, now());
    return saveAndPost(
        "change", announcement == ChangeAnnouncement::now ? CalendarRepository::kCalendarDidMutate : nullptr);
}

bool DemoLocalWrites::saveAndPost(const char* what, const char* notification) {
    bool saved = true;
    try {
        m_context.save();
    } catch (const std::exception& error) {
        qCWarning(category()) << "A demo" << what << "could not be saved:" << error.what();
        m_context.rollback();
        saved = false;
    }
    if (!notification) return saved;
    NotificationCenter& center =
        m_environment.center ? *m_environment.center : NotificationCenter::defaultCenter();
    center.post(QString::fromLatin1(notification));
    return saved;
}

std::shared_ptr<Calendar> DemoLocalWrites::createCalendar(const QString& name, const QString& colorHex,
                                                          const QString& account) {
    qint64 sortOrder = 0;
    for (const auto& calendar : m_context.fetch<Calendar>(FetchDescriptor{}))
        sortOrder = std::max(sortOrder, calendar->sortOrder() + 1);
    const QString googleID = QString::fromLatin1(kCalendarIDPrefix) + m_environment.newUuid().toLower();
    auto calendar =
        std::make_shared<Calendar>(Calendar::compoundID(googleID, account), googleID, name, colorHex, true,
                                   false, QStringLiteral("owner"), sortOrder, account);
    m_context.insert(calendar);
    const bool saved = saveAndPost("calendar", CalendarRepository::kCalendarDidMutate);
    return saved ? calendar : nullptr;
}

bool DemoLocalWrites::setCalendarColor(const std::shared_ptr<Calendar>& calendar, const QString& colorHex) {
    calendar->setColorHex(colorHex);
    return saveAndPost("calendar colour", CalendarRepository::kCalendarDidMutate);
}

bool DemoLocalWrites::renameCalendar(const std::shared_ptr<Calendar>& calendar, const QString& name) {
    calendar->setName(name);
    calendar->setSummaryOverride(name);
    return saveAndPost("calendar name", CalendarRepository::kCalendarDidMutate);
}

bool DemoLocalWrites::deleteCalendar(const std::shared_ptr<Calendar>& calendar) {
    for (const auto& event :
         m_context.fetch<Event>(FetchDescriptor{Predicate::field("calendarID") == calendar->googleID()}))
        m_context.remove(event);
    m_context.remove(calendar);
    return saveAndPost("calendar deletion", CalendarRepository::kCalendarDidMutate);
}

GoogleTask DemoLocalWrites::newTask(const QString& title, const std::optional<QString>& notes,
                                    std::optional<Date> due, const std::function<QString()>& newUuid) {
    GoogleTask task;
    task.id = QString::fromLatin1(kTaskIDPrefix) + (newUuid ? newUuid() : text::newUuidString()).toLower();
    task.title = title;
    task.notes = notes;
    task.status = QString::fromLatin1(TaskItem::kStatusNeedsAction);
    if (due) task.due = GoogleTasksService::dueString(*due);
    return task;
}

std::shared_ptr<TaskItem> DemoLocalWrites::createTask(const GoogleTask& task, const QString& listGoogleID,
                                                      const QString& account) {
    auto item = std::make_shared<TaskItem>(task.id, listGoogleID, account, QString(), std::nullopt,
                                           QString::fromLatin1(TaskItem::kStatusNeedsAction), std::nullopt,
                                           std::nullopt, false, false, std::nullopt, std::nullopt,
                                           std::nullopt, std::nullopt);
    m_context.insert(item);
    applyGoogleTask(task, *item);
    const bool saved = saveAndPost("task", TaskSyncCoordinator::kTasksDidChangeNotification);
    return saved ? item : nullptr;
}

std::vector<std::shared_ptr<Event>> DemoLocalWrites::createFocusBlocks(
    const QString& defaultTitle, const Titles& titles, const std::vector<Range>& slots,
    const std::shared_ptr<Calendar>& calendar, bool asFocusTime, const FocusBlockSettings& settings) {
    const QString zone = m_environment.timeZoneID();
    const bool focusTime = asFocusTime && calendar && calendar->isPrimary();
    std::vector<std::shared_ptr<Event>> created;
    for (const Range& slot : slots) {
        if (!FocusBlockEvent::canHold(calendar, slot.first, slot.second)) continue;
        QString title = defaultTitle;
        for (const auto& [range, text] : titles)
            if (range == slot) {
                title = text;
                break;
            }
        created.push_back(FocusBlockEvent::make(
            QString::fromLatin1(kIDPrefix) + m_environment.newUuid().toUpper(), calendar, slot.first,
            slot.second, title, focusTime, settings, zone, now()));
    }
    for (const auto& event : created) m_context.insert(event);
    markEventsModified(QList<std::shared_ptr<Event>>(created.begin(), created.end()));
    return created;
}

WriteRoute WriteRoute::of(const CalendarRepository& repository) {
    return WriteRoute(bool(repository.localCommitDate));
}

CalendarRepository* WriteRoute::eventRepository(CalendarRepository* repository) const {
    if (repository && m_demo && !repository->localCommitDate) return nullptr;
    return repository;
}

QCoro::Task<GoogleTask> WriteRoute::insertTask(std::function<std::shared_ptr<GoogleTasksService>()> service,
                                               QString listGoogleID, QString title,
                                               std::optional<QString> notes, std::optional<Date> due) const {
    if (m_demo) co_return DemoLocalWrites::newTask(title, notes, due);
    const std::shared_ptr<GoogleTasksService> client = service ? service() : nullptr;
    if (!client) throw NoTasksClient();
    co_return co_await client->insertTask(listGoogleID, title, notes, due, std::nullopt);
}

CalendarWrites::CalendarWrites(Sources sources) : m_sources(std::move(sources)) {}

std::optional<DemoLocalWrites> CalendarWrites::demo() const {
    if (!m_sources.context) return std::nullopt;
    return DemoLocalWrites(*m_sources.context, m_sources.demo);
}

QCoro::Task<bool> CalendarWrites::createCalendar(QString name, QString colorID, QString hex, QString account,
                                                 QString requestID) {
    if (m_sources.route.isDemo()) {
        auto writes = demo();
        co_return writes && writes->createCalendar(name, hex, account) != nullptr;
    }
    if (!m_sources.repository) co_return false;
    co_return co_await m_sources.repository->createCalendar(name, colorID, account, requestID);
}

void CalendarWrites::renameCalendar(const std::shared_ptr<Calendar>& calendar, const QString& name) {
    if (m_sources.route.isDemo()) {
        if (auto writes = demo()) writes->renameCalendar(calendar, name);
    } else if (m_sources.repository) {
        m_sources.repository->renameCalendar(calendar, name);
    }
}

void CalendarWrites::setCalendarColor(const std::shared_ptr<Calendar>& calendar, const QString& colorID,
                                      const QString& hex) {
    if (m_sources.route.isDemo()) {
        if (auto writes = demo()) writes->setCalendarColor(calendar, hex);
    } else if (m_sources.repository) {
        m_sources.repository->setCalendarColor(calendar, colorID);
    }
}

void CalendarWrites::deleteCalendar(const std::shared_ptr<Calendar>& calendar) {
    if (m_sources.route.isDemo()) {
        if (auto writes = demo()) writes->deleteCalendar(calendar);
    } else if (m_sources.repository) {
        auto deletion = m_sources.repository->deleteCalendar(calendar);  // reports its own failure
    }
}

CalendarRepository* CalendarWrites::eventRepository() const {
    return m_sources.route.eventRepository(m_sources.repository.get());
}

bool CalendarWrites::writesEvents() const {
    return eventRepository() || (m_sources.route.isDemo() && m_sources.context);
}

bool CalendarWrites::splitsSeries() const {
    return !m_sources.route.isDemo();
}

bool CalendarWrites::moveEvent(const std::shared_ptr<Event>& event, Date oldStart, Date oldEnd,
                               const QString& sendUpdates) {
    if (CalendarRepository* repository = eventRepository()) {
        repository->moveEvent(event, oldStart, oldEnd, sendUpdates);
        return true;
    }
    auto writes = m_sources.route.isDemo() ? demo() : std::nullopt;
    return writes && writes->markEventsModified({event});
}

bool CalendarWrites::moveEvents(const QList<CalendarRepository::EventTimeMove>& moves,
                                const QString& sendUpdates) {
    if (CalendarRepository* repository = eventRepository()) {
        repository->moveEventsInTime(moves, sendUpdates);
        return true;
    }
    auto writes = m_sources.route.isDemo() ? demo() : std::nullopt;
    if (!writes) return false;
    QList<std::shared_ptr<Event>> events;
    for (const auto& move : moves) events.append(move.event);
    return writes->markEventsModified(events);
}

bool CalendarWrites::updateEvent(const std::shared_ptr<Event>& event, const QString& sendUpdates,
                                 const EventSnapshot& before) {
    if (CalendarRepository* repository = eventRepository())
        return repository->updateEvent(event, sendUpdates, before);
    auto writes = m_sources.route.isDemo() ? demo() : std::nullopt;
    return writes && writes->markEventsModified({event});
}

QCoro::Task<QStringList> CalendarWrites::createEvents(std::vector<NewEventValues> events, QString sendUpdates,
                                                      ChangeAnnouncement announcement) {
    if (CalendarRepository* repository = eventRepository())
        co_return co_await repository->createEvents(std::move(events), std::move(sendUpdates), announcement);
    auto writes = m_sources.route.isDemo() ? demo() : std::nullopt;
    if (!writes) throw std::runtime_error("no way to store the new events");
    QList<std::shared_ptr<Event>> batch;
    QStringList ids;
    for (const NewEventValues& values : events) {
        auto event = values.record();
        m_sources.context->insert(event);
        batch.append(event);
        ids.append(event->id());
    }
    // A refused save is rolled back and logged: nothing of the batch is kept.
    if (!writes->markEventsModified(batch, announcement))
        throw std::runtime_error("the store refused the new events");
    co_return ids;
}

void CalendarWrites::deliverQueued() {
    if (m_sources.route.isDemo() || !m_sources.repository) return;
    // The replay runs on by itself; the repository outlives it.
    auto replay = m_sources.repository->drainPendingMutations();
}

}  // namespace orvu
