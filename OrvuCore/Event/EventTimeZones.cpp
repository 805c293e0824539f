/*
 * Gives an event separate start and end zones on top of the one zone stored with it. The getters
 * look in the preferences for an override under the event's id and fall back to the shared zone
 * for whichever end has none. Overrides live outside the model store, so they have to be moved
 * when an event's id changes and cleared when the event is gone. Without a preferences store the
 * shared zone is used for both ends.
 */
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/EventTimeZoneOverrides.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/Predicate.h"

namespace orvu {

namespace {

std::optional<EventTimeZoneOverrides::Value> overridesOf(const QString& eventID) {
    const auto defaults = UserDefaults::standard();
    if (!defaults) return std::nullopt;
    return EventTimeZoneOverrides::value(eventID, *defaults);
}

}  // namespace

std::optional<QString> Event::startTimeZone() const {
    if (const auto entry = overridesOf(id()); entry && entry->start) return entry->start;
    return timeZone();
}

std::optional<QString> Event::endTimeZone() const {
    if (const auto entry = overridesOf(id()); entry && entry->end) return entry->end;
    return timeZone();
}

void Event::setStartTimeZone(const std::optional<QString>& zone) {
    // The other end is read before anything is written, so that changing the start leaves the
    // end's current zone as it was.
    const auto end = endTimeZone();
    applyTimeZoneOverrides(zone, end ? end : timeZone());
}

void Event::setEndTimeZone(const std::optional<QString>& zone) {
    const auto start = startTimeZone();
    applyTimeZoneOverrides(start ? start : timeZone(), zone);
}

std::optional<QString> Event::effectiveStartTimeZone() const {
    const auto zone = startTimeZone();
    return zone ? zone : timeZone();
}

std::optional<QString> Event::effectiveEndTimeZone() const {
    const auto zone = endTimeZone();
    return zone ? zone : timeZone();
}

void Event::setSharedTimeZone(const std::optional<QString>& zone) {
    setTimeZone(zone);
    // Leftover overrides would keep hiding the new shared zone from the getters.
    if (const auto defaults = UserDefaults::standard()) EventTimeZoneOverrides::remove(id(), *defaults);
}

void Event::moveTimeZoneOverrides(const QString& fromEventID, const QString& toEventID) {
    if (const auto defaults = UserDefaults::standard())
        EventTimeZoneOverrides::move(fromEventID, toEventID, *defaults);
}

// Deletes overrides whose event id no longer matches a row in the given context, with one count
// query for each override entry.
void Event::removeTimeZoneOverridesWithoutEvent(ModelContext& context) {
    const auto defaults = UserDefaults::standard();
    if (!defaults) return;
    const QString prefix = QLatin1String(EventTimeZoneOverrides::kKeyPrefix);
    // The loop walks a copy of the preferences, so removing entries inside it does not disturb the
    // iteration.
    const QVariantMap stored = defaults->snapshot();
    for (auto entry = stored.constBegin(); entry != stored.constEnd(); ++entry) {
        if (!entry.key().startsWith(prefix)) continue;
        const QString eventID = entry.key().mid(prefix.size());
        if (context.fetchCount<Event>(Predicate::field(QStringLiteral("id")) == eventID) == 0)
            EventTimeZoneOverrides::remove(eventID, *defaults);
    }
}

// Moves the instant so that the clock shows the same reading in the new zone. In January, 09:00 in
// Europe/Warsaw is 08:00 UTC; moved to America/New_York it becomes 09:00 there, which is 14:00
// UTC. An unknown zone name, or a reading the target calendar cannot turn into a date, returns the
// date unchanged.
Date Event::datePreservingWallClock(Date date, const QString& fromZone, const QString& toZone) {
    if (fromZone == toZone) return date;
    const auto source = TimeZone::named(fromZone);
    const auto target = TimeZone::named(toZone);
    if (!source || !target) return date;
    const CalendarComponents wallClock = CalendarComponent::Year | CalendarComponent::Month |
                                         CalendarComponent::Day | CalendarComponent::Hour |
                                         CalendarComponent::Minute | CalendarComponent::Second |
                                         CalendarComponent::Nanosecond;
    const DateComponents reading = GregorianCalendar(*source).components(wallClock, date);
    return GregorianCalendar(*target).date(reading).value_or(date);
}

}  // namespace orvu
