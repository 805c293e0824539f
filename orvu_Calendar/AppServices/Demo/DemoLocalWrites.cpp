#include "orvu_Calendar/AppServices/Demo/DemoLocalWrites.h"

#include <QtCore/QLoggingCategory>
#include <algorithm>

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

void DemoLocalWrites::markEventsModified(const QList<std::shared_ptr<Event>>& events,
                                         ChangeAnnouncement announcement) {
    CalendarRepository::markSynced(events, now());
    saveAndPost("change",
                announcement == ChangeAnnouncement::now ? CalendarRepository::kCalendarDidMutate : nullptr);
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
                                    std::optional<Date> due) const {
    GoogleTask task;
    task.id = QString::fromLatin1(kTaskIDPrefix) + m_environment.newUuid().toLower();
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

}  // namespace orvu
