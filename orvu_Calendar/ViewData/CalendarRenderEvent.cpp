#include "orvu_Calendar/ViewData/CalendarRenderEvent.h"

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/GoogleEventColor.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuUI/Tiles/ConferenceLinkResolver.h"
#include "orvu_Calendar/Services/CalendarPerformanceProbe.h"

namespace orvu {
namespace {

QList<CalendarEventAttendeeSnapshot> attendeeSnapshots(const QList<Event::Attendee>& attendees) {
    QList<CalendarEventAttendeeSnapshot> snapshots;
    snapshots.reserve(attendees.size());
    for (const auto& attendee : attendees) {
        CalendarEventAttendeeSnapshot snapshot = CalendarEventAttendeeSnapshot::from(attendee);
        snapshot.displayName.reset();
        snapshots.push_back(std::move(snapshot));
    }
    return snapshots;
}

std::optional<QString> meetingLink(const Event& event) {
    if (auto stored = event.effectiveConferenceLink()) return stored;
    return ConferenceLinkResolver::extract({event.eventDescription(), event.location()});
}

template <typename T>
void combineOptional(QtPrivate::QHashCombine& combine, size_t& seed, const std::optional<T>& value) {
    seed = combine(seed, value.has_value());
    if (value) seed = combine(seed, *value);
}

size_t hashDate(Date date, size_t seed) {
    // Adding 0.0 folds negative zero into positive zero, as equality does.
    return QtPrivate::QHashCombine()(seed, date.secondsSinceReferenceDate() + 0.0);
}

}  // namespace

CalendarRenderEvent::CalendarRenderEvent(const Event& event)
    : CalendarRenderEvent(event, event.attendees()) {}

CalendarRenderEvent::CalendarRenderEvent(const Event& event, const QList<Event::Attendee>& guests)
    : persistentID(event.persistentIdentifier()),
      id(event.id()),
      googleEventID(event.googleEventID()),
      calendarID(event.calendarID()),
      title(event.title()),
      displayTitle(event.displayTitle()),
      titleIcon(event.titleIcon()),
      startDate(event.startDate()),
      endDate(event.endDate()),
      calendarSpanEndDate(event.calendarSpanEndDate()),
      recurringEventID(event.recurringEventID()),
      isRecurring(event.isRecurring()),
      isRecurringException(event.isRecurringException()),
      isAllDay(event.isAllDay()),
      lastModified(event.lastModified()),
      workingLocationType(event.workingLocationType()),
      workingLocationIcon(event.workingLocationIcon()),
      workingLocationDisplayTitle(event.workingLocationDisplayTitle()),
      isTravelBlock(event.isTravelBlock()),
      blockedFromCalendarID(event.blockedFromCalendarID()),
      isWorkingLocation(event.isWorkingLocation()),
      presentsAsAllDay(event.presentsAsAllDay()),
      isOutOfOffice(event.isOutOfOffice()),
      isFocusTime(event.isFocusTime()),
      isReadOnlyTiming(event.isFromGmail() || event.hasReadOnlyBirthdayDate()),
      canCopy(event.canCopyAsDefault()),
      canCut(event.canCut()),
      transparency(event.transparency()),
      colorID(event.colorID()),
      location(event.location()),
      conferenceLink(meetingLink(event)) {
    editAccess = event.editAccess(guests);
    attendees = attendeeSnapshots(guests);
    hasConference = conferenceLink.has_value();
}

CalendarEventTilePresentation CalendarRenderEvent::tilePresentation() const {
    return CalendarEventTilePresentation(id, title, displayTitle, titleIcon, startDate, endDate,
                                         isOutOfOffice, isRecurring || isRecurringException, isTravelBlock,
                                         colorID, location, hasConference, attendees, isFree(), isRoutine);
}

std::optional<QColor> CalendarRenderEvent::eventColor() const {
    if (!colorID || colorID->isEmpty()) return std::nullopt;
    const auto color = GoogleEventColor::fromRawValue(*colorID);
    return color ? color->color() : QColor(Qt::transparent);
}

std::shared_ptr<Event> CalendarRenderEvent::resolveModel(ModelContext& context) const {
    const auto interval = CalendarPerformanceProbe::begin(QStringLiteral("interaction.resolve_model"),
                                                          QStringLiteral("calendar"), true);
    std::shared_ptr<Event> found;
    try {
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field(QStringLiteral("id")) == id;
        descriptor.fetchLimit = 1;
        const auto events = context.fetch<Event>(descriptor);
        if (!events.empty()) found = events.front();
    } catch (const std::exception&) {
        found.reset();
    }
    CalendarPerformanceProbe::end(interval);
    return found;
}

size_t qHash(const CalendarRenderEvent& e, size_t seed) noexcept {
    QtPrivate::QHashCombine combine;
    seed = combine(seed, e.persistentID.entityName);
    seed = combine(seed, e.persistentID.rowKey);
    seed = combine(seed, e.id);
    seed = combine(seed, e.googleEventID);
    seed = combine(seed, e.calendarID);
    seed = combine(seed, e.title);
    seed = combine(seed, e.displayTitle);
    combineOptional(combine, seed, e.titleIcon);
    seed = hashDate(e.startDate, seed);
    seed = hashDate(e.endDate, seed);
    seed = hashDate(e.calendarSpanEndDate, seed);
    combineOptional(combine, seed, e.recurringEventID);
    seed = combine(seed, e.isRecurring);
    seed = combine(seed, e.isRecurringException);
    seed = combine(seed, e.isAllDay);
    seed = hashDate(e.lastModified, seed);
    combineOptional(combine, seed, e.workingLocationType);
    combineOptional(combine, seed, e.workingLocationIcon);
    combineOptional(combine, seed, e.workingLocationDisplayTitle);
    seed = combine(seed, e.isTravelBlock);
    combineOptional(combine, seed, e.blockedFromCalendarID);
    seed = combine(seed, e.isWorkingLocation);
    seed = combine(seed, e.presentsAsAllDay);
    seed = combine(seed, e.isOutOfOffice);
    seed = combine(seed, e.isFocusTime);
    seed = combine(seed, e.isReadOnlyTiming);
    seed = combine(seed, qHash(e.editAccess));
    combineOptional(combine, seed, e.transparency);
    combineOptional(combine, seed, e.colorID);
    combineOptional(combine, seed, e.location);
    seed = combine(seed, e.hasConference);
    combineOptional(combine, seed, e.conferenceLink);
    seed = combine(seed, e.attendees.size());
    for (const auto& attendee : e.attendees) seed = combine(seed, qHash(attendee));
    return combine(seed, e.isRoutine);
}

}  // namespace orvu
