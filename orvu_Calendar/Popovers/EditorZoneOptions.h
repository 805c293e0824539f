#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// One choice of the time-zone picker that the editor, the inspector and the
// zone gutter share: an IANA identifier with the texts the list shows and
// searches. A plain value.
//
//   const auto& zones = EventTimeZoneOption::all();  // built once, sorted
//   EventTimeZoneOption::option("Mars/Base").offsetText(date)  // "GMT"
struct EventTimeZoneOption {
    QString id;           // "America/New_York"
    QString displayName;  // timeZoneDisplayName(id): "New York"
    QString regionName;   // all pieces but the last, "_" as blanks, joined by " / "
    QString searchIndex;  // id, id with blanks for "_", displayName, regionName

    // The option of any identifier; it does not check that the zone exists.
    explicit EventTimeZoneOption(const QString& identifier);

    // Every canonical location ICU knows, plus "UTC", that a zone can be made
    // of; sorted by display name, then identifier, in the order file names
    // sort (letter case ignored, digit runs by value). Built once per
    // process on first use, from any thread, and never changed.
    static const std::vector<EventTimeZoneOption>& all();
    // all() by identifier: its index in all().
    static const QHash<QString, qsizetype>& indexByID();
    // The listed option of `identifier` (or of its canonical identifier:
    // the list holds "Asia/Calcutta" for an event's "Asia/Kolkata"), else a
    // fresh one.
    static EventTimeZoneOption option(const QString& identifier);
    // The identifier of the list entry that stands for `identifier`: itself,
    // its canonical identifier, or nothing when neither is listed. The
    // picker marks that row as the selection.
    static std::optional<QString> listedID(const QString& identifier);
    // A fresh build of what all() holds (all() keeps the first one).
    static std::vector<EventTimeZoneOption> buildAll();

    // "GMT+05:30", "GMT-03:30", "GMT+00:00" at `date`; "GMT" when no zone
    // can be made of `id`. Leftover seconds are dropped.
    QString offsetText(Date date) const;
    // Whether every blank-separated token of the (trimmed) query occurs,
    // ignoring letter case, in the search index, the zone's abbreviation at
    // `date` or its offset text there. An empty query matches.
    bool matches(const QString& query, Date date) const;

    bool operator==(const EventTimeZoneOption&) const = default;
};

// How an event's zone is named wherever the event is shown or edited (the
// inspector's rows and zone fields, the editor's zone pickers and caption):
// its zone label at `date` (TimeZoneLabel::label), "New York (EDT)" in
// July and "New York (EST)" in January.
QString eventTimeZoneText(const QString& identifier, Date date);

// The "Suggested" zones for the picker's selection: the selection, the
// system's zone (each through listedID), "UTC", London, New York, Chicago, Los Angeles, Tokyo and
// Sydney, each once and only when listed in all(), in that order.
std::vector<EventTimeZoneOption> suggestedTimeZoneOptions(const QString& selectedID);

// The picker's search: the options of all(), in its order, that match the
// trimmed search text at a date. It keeps the date-bound texts
// (abbreviation and offset) of the last date asked for, so keystrokes at one
// event date make no zone afresh. One per picker; main thread.
class EventTimeZoneSearch {
public:
    // Indexes into EventTimeZoneOption::all().
    std::vector<qsizetype> visibleOptions(const QString& searchText, Date date);

private:
    void prepare(Date date);

    std::optional<Date> m_preparedDate;
    std::vector<QString> m_haystacks;  // per option of all()
};

}  // namespace orvu
