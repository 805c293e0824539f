#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

class Event;
class ModelContext;

// The occurrences of stored series that Google has not delivered yet, drawn
// from each series' own rule. A series made here (offline, in demo mode, or
// just sent) is stored as its master alone until Google's instances arrive;
// until then every list of events shows its later occurrences from the
// master's recurrence lines, expanded in the master's zone calendar (all-day
// series in the caller's day calendar). As soon as the store holds one
// occurrence of the series from Google, nothing is drawn locally for it any
// more, so the merge of Google's instances replaces the local ones without a
// duplicate, and editing or deleting the master changes or removes them. A
// series kept a row per day (SeriesDayRows) has its occurrences stored as
// those rows: nothing is drawn for it.
//
// A local occurrence is never stored. Its id names the master and the
// occurrence's start (occurrenceID); a lookup of that id in the store finds
// nothing, so no write ever acts on it as if it were a stored event, and
// masterID() leads back to the series for the surfaces that open it.
//
// Reads run on the context's thread; nothing here writes.
//
//   for (const auto& occurrence : LocalSeriesOccurrences::within(context, calendars, from, to, calendar))
//       snapshots.push_back(retimed(*occurrence.master, occurrence.start, occurrence.end));
class LocalSeriesOccurrences {
public:
    LocalSeriesOccurrences() = delete;

    struct Occurrence {
        std::shared_ptr<Event> master;
        QString id;
        Date start;
        Date end;
    };

    // The local occurrences of the visible calendars' series that overlap
    // [lower, upper), in start order, other than each master's own first one
    // (the master row itself stands for it). An occurrence is left out where
    // a stored event of the same calendar with the same title starts at the
    // same instant (a copy that already stands for it). Throws CancelledError
    // when cancelled and passes on the store's errors.
    static std::vector<Occurrence> within(ModelContext& context, const QSet<QString>& calendarIDs, Date lower,
                                          Date upper, const GregorianCalendar& dayCalendar,
                                          const CancellationToken& cancellation = {});

    static QString occurrenceID(const QString& masterID, Date start);
    // The master's row id of a local occurrence's id; nullopt for any other id.
    static std::optional<QString> masterID(const QString& eventID);
    static bool isOccurrenceID(const QString& eventID) { return masterID(eventID).has_value(); }

    // What separates the master's id from the start in an occurrence's id;
    // no stored id holds it.
    static constexpr const char* kIDSeparator = "#local-occurrence@";
};

}  // namespace orvu
