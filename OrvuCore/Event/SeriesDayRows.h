#pragma once

#include <QtCore/QString>
#include <optional>

#include "OrvuPersistence/Predicate.h"

namespace orvu {

class Event;

// A recurring series kept as rows of its own, one per occurrence: each row
// carries the series' recurrence, names no series (no recurringEventID) and
// has the Google id of the series, "-" and its day's key "yyyyMMdd" (the demo
// data set keeps its weekly rows so). Those rows are the series' stored
// occurrences, as Google's instances are: no row draws further occurrences
// from its rule, a recurrence scope (this and the following ones, all of
// them) acts on the rows together, and "show as routine" marks them all
// under the series id. Google's own ids hold no "-", so no event Google gives
// is such a row.
//
//   if (const auto series = SeriesDayRows::seriesID(event))
//       rows = context.fetch<Event>({.predicate = SeriesDayRows::candidates(event.calendarID(), *series)});
class SeriesDayRows {
public:
    SeriesDayRows() = delete;

    // The series the row belongs to; absent for any other event.
    static std::optional<QString> seriesID(const Event& event);
    // Whether the event is one occurrence of a series: an instance Google
    // delivered (it names its series) or a row of a series kept a row per day.
    // An edit of it asks for its reach; a master or a single event is neither.
    static bool isOccurrence(const Event& event);
    static std::optional<QString> seriesID(const std::optional<QString>& recurringEventID,
                                           const QString& googleEventID, bool isRecurring);
    // The Google id of the series' row of the day `dayKey` ("yyyyMMdd").
    static QString rowGoogleID(const QString& seriesID, const QString& dayKey);
    // The events of `calendarID` that may be rows of `seriesID`: every row
    // of it and nothing that seriesID() does not tell apart.
    static Predicate candidates(const QString& calendarID, const QString& seriesID);

    static constexpr int kDayKeyLength = 8;
};

}  // namespace orvu
