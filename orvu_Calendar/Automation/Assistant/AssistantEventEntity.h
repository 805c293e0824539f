#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Time/Date.h"
#include "orvu_Calendar/Automation/Assistant/AssistantAttendeeEntity.h"
#include "orvu_Calendar/Automation/Assistant/AssistantCalendarEntity.h"
#include "orvu_Calendar/Automation/Assistant/AssistantEventLocation.h"
#include "orvu_Calendar/Automation/Assistant/AssistantEventValues.h"
#include "orvu_Calendar/Automation/Assistant/AssistantRecurrenceRule.h"

namespace orvu {

class Calendar;
class Event;

// One stored event as the assistant names it; `id` is the stored `Event.id`,
// so an identifier a caller kept finds the same event again. Built afresh
// from the store on every query; the fields the store never fills
// (recurrence, travel time, status, alarms, organizers, attendees) stay
// absent or empty. A plain value, safe on any thread once built.
struct AssistantEventEntity {
    // What the desktop search index shows of an event.
    struct SearchAttributes {
        QString contentType;  // "public.item"
        QString title;
        QString displayName;
        Date startDate;
        Date endDate;
        int allDay = 0;                        // 0 or 1
        std::optional<QString> namedLocation;  // a non-empty address only
        QString contentDescription;            // the calendar's title
    };

    QString id;
    AssistantCalendarEntity calendar;
    QString title;
    Date startDate;
    Date endDate;
    bool isAllDay = false;  // as the event is shown (Event::presentsAsAllDay)
    std::optional<AssistantRecurrenceRule> recurrence;
    std::optional<QString> note;  // the stored description, unchanged
    std::optional<double> travelTimeSeconds;
    std::optional<AssistantEventLocation> location;
    std::optional<QUrl> virtualLocation;
    std::optional<AssistantEventStatus> status;
    QList<AssistantEventAlarm> alarms;
    QList<AssistantPerson> organizers;
    QList<AssistantAttendeeEntity> attendees;

    // Runs on the thread of the event's context. The calendar is `calendar`
    // when given, else the stored calendar the event belongs to
    // (OrvuScripting::eventCalendar: its relationship, else the record of its
    // Google calendar id, read from the event's context or among
    // `calendars`), so an entity names its calendar by the stored `id` a
    // later call takes; only without such a record does the calendar entity
    // take the event's calendar identifier as id and title.
    static AssistantEventEntity from(const Event& event, const Calendar* calendar = nullptr);
    static AssistantEventEntity from(const Event& event,
                                     const std::vector<std::shared_ptr<Calendar>>& calendars,
                                     const Calendar* calendar = nullptr);

    // Display: the title, and the calendar's title below it.
    QString displayTitle() const { return title; }
    QString displaySubtitle() const { return calendar.title; }
    SearchAttributes searchAttributes() const;

    // The reply form: {"calendar", "endDate", "id", "isAllDay", "location",
    // "note", "startDate", "title", "virtualLocation"}, instants in UTC
    // ISO 8601 with whole seconds, absent values left out.
    json::Value toJson() const;
};

}  // namespace orvu
