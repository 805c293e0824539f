/*
 * Derives what the user sees of an event from its stored fields, such as title, icon, all-day
 * look, colour, reminders and creator. Where text and icon depend on the event's kind,
 * displayTitle() and titleIcon() both test working location first, then focus time, then out of
 * office, so the two agree. Reminder minutes are stored as JSON text, which reminderMinutes() and
 * setReminderMinutes() translate to and from a list.
 */
#include <limits>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/AccountAliasStore.h"
#include "OrvuCore/Store/GoogleEventColor.h"
#include "OrvuCore/Store/OrvuCoreResources.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu {

namespace {

// Addresses Google gives calendars rather than people end with "." + this.
constexpr const char* kGoogleCalendarDomain = "calendar.google.com";

std::optional<QString> nonBlankTrimmed(const std::optional<QString>& value) {
    if (!value) return std::nullopt;
    QString trimmed = text::trimmed(*value);
    if (trimmed.isEmpty()) return std::nullopt;
    return trimmed;
}

}  // namespace

bool Event::hasUnavailableTitle() const {
    const QString trimmed = text::trimmed(title());
    return trimmed.isEmpty() || trimmed.compare(QLatin1String("(No title)"), Qt::CaseInsensitive) == 0;
}

QString Event::displayTitle() const {
    // Has to come before the title check: a working location always yields a text of its own, so
    // one without a title does not end up as "Busy".
    if (auto workingLocation = workingLocationDisplayTitle()) return *workingLocation;
    if (hasUnavailableTitle()) {
        if (isFocusTime()) return OrvuCoreResources::text(QStringLiteral("Focus Time"));
        if (isOutOfOffice()) return OrvuCoreResources::text(QStringLiteral("Out of office"));
        return OrvuCoreResources::text(QStringLiteral("Busy"));
    }
    return title();
}

std::optional<QString> Event::workingLocationDisplayTitle() const {
    if (!isWorkingLocation()) return std::nullopt;
    const QString type = workingLocationType().value_or(QString());
    const QString fallback = OrvuCoreResources::text(QStringLiteral("Working location"));
    if (workingLocationType() && type == QLatin1String("homeOffice"))
        return OrvuCoreResources::text(QStringLiteral("Home"));
    if (workingLocationType() && type == QLatin1String("officeLocation"))
        return nonBlankTrimmed(workingLocationOfficeLabel())
            .value_or(OrvuCoreResources::text(QStringLiteral("Office")));
    if (workingLocationType() && type == QLatin1String("customLocation"))
        return nonBlankTrimmed(workingLocationCustomLabel()).value_or(fallback);
    // Reached for an absent or unrecognised type; the event's own title then serves as the label.
    return nonBlankTrimmed(title()).value_or(fallback);
}

std::optional<QString> Event::workingLocationIcon() const {
    if (!isWorkingLocation()) return std::nullopt;
    const auto type = workingLocationType();
    // An empty optional compares unequal to each of these texts, so a missing type ends at the
    // general location icon.
    if (type == QStringLiteral("homeOffice")) return QStringLiteral("house.fill");
    if (type == QStringLiteral("officeLocation")) return QStringLiteral("building.2.fill");
    if (type == QStringLiteral("customLocation")) return QStringLiteral("mappin.and.ellipse");
    return QStringLiteral("location.fill");
}

std::optional<QString> Event::titleIcon() const {
    if (auto icon = workingLocationIcon()) return icon;
    if (isFocusTime()) return QStringLiteral("moon.fill");
    if (isOutOfOffice()) return QStringLiteral("airplane");
    if (isBirthday()) return QStringLiteral("gift.fill");
    return std::nullopt;
}

EventTitleLabel Event::titleLabel() const {
    return EventTitleLabel{titleIcon(), displayTitle()};
}

bool Event::presentsAsAllDay() const {
    if (isAllDay()) return true;
    if (!isOutOfOffice()) return false;
    const Date start = startDate();
    const Date end = endDate();
    // An empty span at midnight would pass both day-start tests below, so it is ruled out here.
    if (!(start < end)) return false;
    // Midnight is judged in the event's own zone, or in the current zone when none is named or the
    // lookup finds none.
    const auto zone = timeZone() ? TimeZone::named(*timeZone()) : std::nullopt;
    const GregorianCalendar calendar(zone.value_or(TimeZone::current()));
    // Out of office from 1 May 00:00 to 3 May 00:00 counts as all-day; ending at 17:00 it does
    // not.
    return calendar.startOfDay(start) == start && calendar.startOfDay(end) == end;
}

// Limits an all-day birthday to its first day: stored as 10 March 00:00 to 12 March 00:00, it ends
// on 11 March 00:00. An earlier stored end is kept, and other events keep their end unchanged.
Date Event::calendarSpanEndDate() const {
    const Date end = endDate();
    if (!(isAllDay() && isBirthday())) return end;
    const Date start = startDate();
    const GregorianCalendar calendar = GregorianCalendar::current();
    // A calendar day can last 23 or 25 hours when clocks change, so the calendar adds the day;
    // 86,400 seconds serve only if that yields no date.
    const Date nextDay = calendar.adding(CalendarComponent::Day, 1, calendar.startOfDay(start))
                             .value_or(start.addingSeconds(86'400));
    return nextDay < end ? nextDay : end;
}

bool Event::isTravelBlock() const {
    return travelSourceEventID().has_value();
}

QString Event::travelBlockID(const QString& eventID) {
    return QLatin1String(kTravelIDPrefix) + eventID;
}

std::optional<QColor> Event::eventColor() const {
    const auto id = colorID();
    if (!id || id->isEmpty()) return std::nullopt;
    return GoogleEventColor::from(id).color();
}

std::optional<QList<int>> Event::reminderMinutes() const {
    const auto jsonText = reminderMinutesJSON();
    if (!jsonText) return std::nullopt;
    const auto value = json::tryParse(jsonText->toUtf8());
    if (!value || !value->is_array()) return std::nullopt;
    QList<int> minutes;
    for (const auto& element : *value) {
        // One unusable element discards the whole list: [10, 1.5] reads as absent, not as [10]. An
        // empty array reads as an empty list, which differs from absent.
        if (!element.is_number_integer()) return std::nullopt;
        const auto number = element.get<long long>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            return std::nullopt;
        minutes.append(int(number));
    }
    return minutes;
}

// Absent minutes clear the stored text, while an empty list is stored as []. An encoding failure
// also clears it.
void Event::setReminderMinutes(const std::optional<QList<int>>& minutes) {
    if (!minutes) {
        setReminderMinutesJSON(std::nullopt);
        return;
    }
    json::Value array = json::Value::array();
    for (int value : *minutes) array.push_back(value);
    const auto encoded = json::tryEncode(array);
    setReminderMinutesJSON(encoded ? std::optional<QString>(QString::fromUtf8(*encoded)) : std::nullopt);
}

std::optional<QString> Event::createdByLabel(const QStringList& excludingAccounts) const {
    struct Candidate {
        std::optional<QString> email;
        std::optional<QString> displayName;
    };
    // Candidates stand in order of preference: creator, organizer, then the first attendee marked
    // as organizer. The first with an acceptable address wins.
    QList<Candidate> candidates{{creatorEmail(), creatorDisplayName()},
                                {organizerEmail(), organizerDisplayName()}};
    for (const auto& attendee : attendees())
        if (attendee.isOrganizer.value_or(false)) {
            candidates.append({attendee.email(), attendee.displayName});
            break;
        }
    QSet<QString> own;
    if (const auto defaults = UserDefaults::standard())
        own = AccountAliasStore::addresses(excludingAccounts, *defaults);
    const QString calendarSuffix = QLatin1Char('.') + QLatin1String(kGoogleCalendarDomain);
    for (const auto& candidate : candidates) {
        const auto address = nonBlankTrimmed(candidate.email);
        if (!address) continue;
        // Lowercase is for the comparison only; when the display name is blank, the label shows
        // the trimmed address in its original case.
        const QString lower = text::lowercased(*address);
        if (own.contains(lower) || lower.endsWith(calendarSuffix)) continue;
        return nonBlankTrimmed(candidate.displayName).value_or(*address);
    }
    return std::nullopt;
}

}  // namespace orvu
