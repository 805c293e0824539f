/*
 * Recognises and builds the ids of series stored as one row per day. The decision rests on the
 * text of the id and the recurrence fields alone, without reading the store.
 */
#include "OrvuCore/Event/SeriesDayRows.h"

#include "OrvuCore/Event/Event.h"

namespace orvu {

std::optional<QString> SeriesDayRows::seriesID(const Event& event) {
    return seriesID(event.recurringEventID(), event.googleEventID(), event.isRecurring());
}

bool SeriesDayRows::isOccurrence(const Event& event) {
    return event.recurringEventID().has_value() || seriesID(event).has_value();
}

std::optional<QString> SeriesDayRows::seriesID(const std::optional<QString>& recurringEventID,
                                               const QString& googleEventID, bool isRecurring) {
    if (!isRecurring || (recurringEventID && !recurringEventID->isEmpty())) return std::nullopt;
    // For "abc-20240105" (12 characters) the separator is at 12 - 8 - 1 = 3. A result below 1
    // means the id is too short or has no series part.
    const qsizetype separator = googleEventID.size() - kDayKeyLength - 1;
    if (separator < 1 || googleEventID.at(separator) != QLatin1Char('-')) return std::nullopt;
    // Only digits are checked, not the date: "abc-99999999" passes.
    for (qsizetype i = separator + 1; i < googleEventID.size(); ++i)
        if (googleEventID.at(i) < QLatin1Char('0') || googleEventID.at(i) > QLatin1Char('9'))
            return std::nullopt;
    return googleEventID.left(separator);
}

QString SeriesDayRows::rowGoogleID(const QString& seriesID, const QString& dayKey) {
    return seriesID + QLatin1Char('-') + dayKey;
}

// The prefix match is wider than the series: for "abc" it also finds "abc-x-20240105", so each
// fetched row still needs seriesID().
Predicate SeriesDayRows::candidates(const QString& calendarID, const QString& seriesID) {
    // Through the (calendarID, googleEventID) index.
    return Predicate::field(QStringLiteral("calendarID")) == calendarID &&
           Predicate::field(QStringLiteral("googleEventID")).beginsWith(seriesID + QLatin1Char('-'));
}

}  // namespace orvu
