/*
 * Checks whether a time span can hold a focus block and builds the event for it in memory; storing
 * the event is left to the caller. The builder does not repeat the check and dereferences the
 * calendar at once, so a caller needs a non-null calendar before building.
 */
#include "orvu_Calendar/AppServices/FocusBlocks/FocusBlockEvent.h"

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"

namespace orvu {

bool FocusBlockEvent::canHold(const std::shared_ptr<Calendar>& calendar, Date start, Date end) {
    // The null test has to stay first, since the later terms use the pointer. Exactly 600 seconds
    // passes: 9:00 to 9:10 fits, 9:00 to 9:09:59 (599) does not.
    return calendar && calendar->canEdit() && end.secondsSince(start) >= kMinimumSeconds;
}

std::shared_ptr<Event> FocusBlockEvent::make(const QString& id, const std::shared_ptr<Calendar>& calendar,
                                             Date start, Date end, const QString& title, bool asFocusTime,
                                             const FocusBlockSettings& settings, const QString& timeZoneID,
                                             Date now) {
    const QString shown = title.trimmed();
    Event::Init init;
    init.id = id;
    init.googleEventID = id;
    init.calendarID = calendar->googleID();
    init.title = shown.isEmpty() ? QString::fromLatin1(kDefaultTitle) : shown;
    init.startDate = start;
    init.endDate = end;
    init.isAllDay = false;
    init.timeZone = timeZoneID;
    init.eventType = asFocusTime ? QStringLiteral("focusTime") : QStringLiteral("default");
    init.syncState = SyncState::pending;
    init.lastModified = now;
    auto event = std::make_shared<Event>(init);
    if (asFocusTime) {
        event->setFocusTimeAutoDeclineMode(FocusTimeAutoDeclineModes::rawValue(settings.declineMode));
        event->setFocusTimeChatStatus(settings.doNotDisturb ? QStringLiteral("doNotDisturb")
                                                            : QStringLiteral("available"));
        const QString message = settings.declineMessage.value_or(QString()).trimmed();
        // A message of only spaces is empty after trimming and is left unset, as is one whose mode
        // declines nothing.
        if (settings.declineMode != FocusTimeAutoDeclineMode::declineNone && !message.isEmpty())
            event->setFocusTimeDeclineMessage(message);
    }
    event->setTransparency(QStringLiteral("opaque"));
    event->setVisibility(settings.isPrivate ? QStringLiteral("private") : QStringLiteral("default"));
    event->setColorID(QStringLiteral("2"));
    event->setCalendar(calendar);
    return event;
}

}  // namespace orvu
