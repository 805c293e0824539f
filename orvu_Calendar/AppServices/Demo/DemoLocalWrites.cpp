#include "orvu_Calendar/AppServices/Demo/DemoLocalWrites.h"

#include <QtCore/QLoggingCategory>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Text/Uuid.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"

namespace orvu {

namespace {

const QLoggingCategory& category() {
    return log::category("DemoWrites");
}

QString trimmed(const std::optional<QString>& text) {
    return text.value_or(QString()).trimmed();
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

void DemoLocalWrites::markEventsModified(const QList<std::shared_ptr<Event>>& events) {
    CalendarRepository::markSynced(events, now());
    try {
        m_context.save();
    } catch (const std::exception& error) {
        qCWarning(category()) << "A demo change could not be saved:" << error.what();
        m_context.rollback();
    }
    NotificationCenter& center =
        m_environment.center ? *m_environment.center : NotificationCenter::defaultCenter();
    center.post(QString::fromLatin1(kCalendarDidMutate));
}

std::vector<std::shared_ptr<Event>> DemoLocalWrites::createFocusBlocks(
    const QString& defaultTitle, const Titles& titles, const std::vector<Range>& slots,
    const std::shared_ptr<Calendar>& calendar, const BlockSettings& settings) {
    const QString zone = m_environment.timeZoneID();
    const bool editable = calendar && calendar->canEdit();
    const bool focusTime = settings.asFocusTime && editable && calendar->isPrimary();
    std::vector<std::shared_ptr<Event>> created;
    for (const Range& slot : slots) {
        // A slot ending before its start has a negative length and is refused too.
        if (!editable || slot.second.secondsSince(slot.first) < kMinimumSeconds) continue;
        QString title = defaultTitle;
        for (const auto& [range, text] : titles)
            if (range == slot) {
                title = text;
                break;
            }
        title = title.trimmed();
        Event::Init init;
        init.id = QString::fromLatin1(kIDPrefix) + m_environment.newUuid().toUpper();
        init.calendarID = calendar->googleID();
        init.title = title.isEmpty() ? QString::fromLatin1(kDefaultTitle) : title;
        init.startDate = slot.first;
        init.endDate = slot.second;
        init.isAllDay = false;
        init.timeZone = zone;
        init.eventType = focusTime ? QStringLiteral("focusTime") : QStringLiteral("default");
        init.syncState = SyncState::pending;
        init.lastModified = now();
        auto event = std::make_shared<Event>(init);
        if (focusTime) {
            event->setFocusTimeAutoDeclineMode(settings.declineMode);
            event->setFocusTimeChatStatus(settings.doNotDisturb ? QStringLiteral("doNotDisturb")
                                                                : QStringLiteral("available"));
            const QString message = trimmed(settings.declineMessage);
            if (settings.declineMode != QLatin1String("declineNone") && !message.isEmpty())
                event->setFocusTimeDeclineMessage(message);
        }
        event->setTransparency(QStringLiteral("opaque"));
        event->setVisibility(settings.isPrivate ? QStringLiteral("private") : QStringLiteral("default"));
        event->setColorID(QStringLiteral("2"));
        event->setCalendar(calendar);
        created.push_back(std::move(event));
    }
    for (const auto& event : created) m_context.insert(event);
    markEventsModified(QList<std::shared_ptr<Event>>(created.begin(), created.end()));
    return created;
}

}  // namespace orvu
