#include "OrvuSync/RecurringInstanceIdentity.h"

#include <QtCore/QHashFunctions>
#include <charconv>
#include <cmath>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuSync/InternetDateTimeReader.h"

namespace orvu {

namespace {

// The shortest fixed-point text that reads back as `value`, with ".0" added
// to a whole number.
QString shortestDecimal(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    if (std::isfinite(value) && !text.contains(u'.')) text += QLatin1String(".0");
    return text;
}

QString instantSlot(Date instant) {
    return QLatin1String("dateTime:") + shortestDecimal(instant.unixSeconds());
}

}  // namespace

std::optional<QString> recurringInstanceSlot(const std::optional<QString>& date,
                                             const std::optional<QString>& dateTime) {
    if (date) return QLatin1String("date:") + *date;
    if (!dateTime) return std::nullopt;
    auto instant = InternetDateTimeReader::withFractionalSeconds().read(*dateTime);
    if (!instant) instant = InternetDateTimeReader::withoutFractionalSeconds().read(*dateTime);
    if (instant) return instantSlot(*instant);
    return QLatin1String("dateTime:") + *dateTime;
}

std::optional<RecurringInstanceIdentity> RecurringInstanceIdentity::of(const Event& event,
                                                                       const GregorianCalendar& calendar) {
    const auto masterID = event.recurringEventID();
    if (!masterID) return std::nullopt;

    std::optional<QString> originalSlot;
    if (const auto original = event.originalStartTime())
        originalSlot = recurringInstanceSlot(original->date, original->dateTime);
    if (!originalSlot && event.isAllDay()) {
        const auto day = calendar.components(
            CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day, event.startDate());
        if (!day.year || !day.month || !day.day) return std::nullopt;
        originalSlot = QString::asprintf("date:%04d-%02d-%02d", *day.year, *day.month, *day.day);
    }
    if (!originalSlot) originalSlot = instantSlot(event.startDate());
    return RecurringInstanceIdentity{event.calendarID(), *masterID, *originalSlot};
}

RecurringInstanceIdentity::Index RecurringInstanceIdentity::index(
    const std::vector<std::pair<RecurringInstanceIdentity, std::shared_ptr<Event>>>& rows) {
    Index index;
    index.reserve(static_cast<qsizetype>(rows.size()));
    for (const auto& [identity, row] : rows)
        if (!index.contains(identity)) index.insert(identity, row);
    return index;
}

RecurringInstanceIdentity::Index RecurringInstanceIdentity::index(
    const std::vector<std::shared_ptr<Event>>& rows, const GregorianCalendar& calendar) {
    std::vector<std::pair<RecurringInstanceIdentity, std::shared_ptr<Event>>> pairs;
    pairs.reserve(rows.size());
    for (const auto& row : rows) {
        if (!row) continue;
        if (auto identity = of(*row, calendar)) pairs.emplace_back(std::move(*identity), row);
    }
    return index(pairs);
}

size_t qHash(const RecurringInstanceIdentity& identity, size_t seed) noexcept {
    return qHashMulti(seed, identity.calendarID, identity.masterID, identity.originalSlot);
}

}  // namespace orvu
