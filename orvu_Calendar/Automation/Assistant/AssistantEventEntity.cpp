/*
 * Turns a stored event into a plain value and renders that value as search attributes or as a JSON
 * reply. Both `from` overloads end in the second one, which fills the entity; the first only
 * gathers calendar candidates from the event's own context when no calendar was passed. The two
 * renderings read nothing but the entity, so they need no store access.
 */
#include "orvu_Calendar/Automation/Assistant/AssistantEventEntity.h"

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Automation/Scripting/OrvuScripting.h"

namespace orvu {

AssistantEventEntity AssistantEventEntity::from(const Event& event, const Calendar* calendar) {
    if (calendar) return from(event, {}, calendar);
    std::vector<std::shared_ptr<Calendar>> candidates;
    // An event outside a context has nothing to fetch from; the candidates then stay empty and the
    // second overload resolves the calendar without them.
    if (ModelContext* context = event.modelContext()) {
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field(QStringLiteral("googleID")) == Value(event.calendarID());
        candidates = context->fetch<Calendar>(descriptor);
    }
    return from(event, candidates);
}

AssistantEventEntity AssistantEventEntity::from(const Event& event,
                                                const std::vector<std::shared_ptr<Calendar>>& calendars,
                                                const Calendar* calendar) {
    AssistantEventEntity entity;
    // Declared outside the branch because `calendar` may point into it: in a narrower scope the
    // record could be released before the entity has read it.
    std::shared_ptr<Calendar> stored;
    if (!calendar) {
        stored = OrvuScripting::eventCalendar(event, calendars);
        calendar = stored.get();
    }
    entity.calendar = calendar ? AssistantCalendarEntity::from(*calendar)
                               : AssistantCalendarEntity{event.calendarID(), event.calendarID()};
    entity.id = event.id();
    entity.title = event.title();
    entity.startDate = event.startDate();
    entity.endDate = event.endDate();
    entity.isAllDay = event.presentsAsAllDay();
    entity.note = event.eventDescription();
    entity.location = AssistantEventLocation::fromStoredText(event.location());
    if (const auto link = event.conferenceLink()) {
        // Strict parsing alone isn't enough: a link without a scheme still parses as a valid
        // relative URL, so the scheme is checked too and such a link is left out.
        const QUrl url(*link, QUrl::StrictMode);
        if (url.isValid() && !url.scheme().isEmpty()) entity.virtualLocation = url;
    }
    return entity;
}

AssistantEventEntity::SearchAttributes AssistantEventEntity::searchAttributes() const {
    SearchAttributes attributes;
    attributes.contentType = QStringLiteral("public.item");
    attributes.title = title;
    attributes.displayName = title;
    attributes.startDate = startDate;
    attributes.endDate = endDate;
    attributes.allDay = isAllDay ? 1 : 0;
    // A place has no address text, so it sets no name here.
    if (location && location->addressText() && !location->addressText()->isEmpty())
        attributes.namedLocation = *location->addressText();
    attributes.contentDescription = calendar.title;
    return attributes;
}

json::Value AssistantEventEntity::toJson() const {
    json::Value object{{"calendar", calendar.toJson()},
                       {"endDate", endDate.iso8601().toStdString()},
                       {"id", id.toStdString()},
                       {"isAllDay", isAllDay}};
    if (location) {
        // An address is reported as stored, untrimmed and even when empty. A place goes through
        // eventLocationText, which throws when neither its name nor its addresses hold any text.
        if (const QString* text = location->addressText()) {
            object["location"] = text->toStdString();
        } else {
            try {
                object["location"] = location->eventLocationText().toStdString();
            } catch (const std::exception&) {
                // A place with nothing to show is left out.
            }
        }
    }
    if (note) object["note"] = note->toStdString();
    object["startDate"] = startDate.iso8601().toStdString();
    object["title"] = title.toStdString();
    if (virtualLocation) object["virtualLocation"] = virtualLocation->toString().toStdString();
    return object;
}

}  // namespace orvu
