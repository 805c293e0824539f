#include "OrvuSync/EventClipboard.h"

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Text/Uuid.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

EventClipboard::EventSnapshot::EventSnapshot(const Event& event)
    : title(event.title()),
      calendarID(event.calendarID()),
      startDate(event.startDate()),
      duration(event.endDate().secondsSince(event.startDate())),
      isAllDay(event.isAllDay()),
      location(event.location()),
      eventDescription(event.eventDescription()),
      attendeesJSON(event.attendeesJSON()),
      needsActionAttendeeEmailsJSON(event.needsActionAttendeeEmailsJSON()),
      conferenceLink(event.conferenceLink()),
      conferenceName(event.conferenceName()),
      reminderMinutesJSON(event.reminderMinutesJSON()),
      colorID(event.colorID()),
      sourceEventID(event.id()) {}

bool EventClipboard::copy(const Event& event) {
    if (!event.canCopyAsDefault()) return false;
    setCopiedEvent(EventSnapshot(event));
    setIsCut(false);
    return true;
}

bool EventClipboard::cut(const Event& event) {
    if (!event.canCut()) return false;
    setCopiedEvent(EventSnapshot(event));
    setIsCut(true);
    return true;
}

void EventClipboard::setCopiedEvent(std::optional<EventSnapshot> snapshot) {
    m_copiedEvent = std::move(snapshot);
    Q_EMIT copiedEventChanged();
}

void EventClipboard::setIsCut(bool isCut) {
    if (m_isCut == isCut) return;
    m_isCut = isCut;
    Q_EMIT isCutChanged();
}

std::optional<QString> EventClipboard::cutSourceEventID() const {
    if (!m_isCut || !m_copiedEvent) return std::nullopt;
    return m_copiedEvent->sourceEventID;
}

void EventClipboard::finishMove() {
    setCopiedEvent(std::nullopt);
}

EventClipboard::PasteTimes EventClipboard::pasteTimes(const EventSnapshot& snapshot, Date target,
                                                      PasteTimeOfDay timeOfDay,
                                                      const GregorianCalendar& calendar) {
    if (snapshot.isAllDay) {
        const Date start = calendar.startOfDay(target);
        return {start, calendar.adding(CalendarComponent::Day, 1, start).value_or(start)};
    }
    Date start = target;
    if (timeOfDay == PasteTimeOfDay::keepHeld) {
        const auto held = calendar.components(
            CalendarComponent::Hour | CalendarComponent::Minute | CalendarComponent::Second,
            snapshot.startDate);
        start = calendar
                    .dateBySettingHour(held.hour.value_or(0), held.minute.value_or(0),
                                       held.second.value_or(0), target)
                    .value_or(target);
    }
    return {start, start.addingSeconds(snapshot.duration)};
}

std::shared_ptr<Event> EventClipboard::makePastedEvent(const EventSnapshot& snapshot, Date target,
                                                       PasteTimeOfDay timeOfDay,
                                                       const GregorianCalendar& calendar, Date now) {
    const auto times = pasteTimes(snapshot, target, timeOfDay, calendar);
    Event::Init init;
    init.id = text::newUuidString();
    init.calendarID = snapshot.calendarID;
    init.title = snapshot.title;
    init.startDate = times.start;
    init.endDate = times.end;
    init.isAllDay = snapshot.isAllDay;
    init.location = snapshot.location;
    init.eventDescription = snapshot.eventDescription;
    init.colorID = snapshot.colorID;
    init.lastModified = now;
    auto event = std::make_shared<Event>(init);
    event->setAttendeesJSON(snapshot.attendeesJSON);
    event->setNeedsActionAttendeeEmailsJSON(snapshot.needsActionAttendeeEmailsJSON);
    event->setConferenceLink(snapshot.conferenceLink);
    event->setConferenceName(snapshot.conferenceName);
    event->setReminderMinutesJSON(snapshot.reminderMinutesJSON);
    return event;
}

}  // namespace orvu
