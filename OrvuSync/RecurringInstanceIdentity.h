#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace orvu {

class Event;
class GregorianCalendar;

// Names one occurrence of a recurring series apart from the Google id of
// that occurrence: the calendar, the series' Google id and the occurrence's
// original start as a slot text. A merge uses it to find the stored row of an
// occurrence whose id changed on Google, so the row is carried over instead
// of a second one appearing beside it. A plain value, equal and hashed over
// all three fields.
//
// Slot texts: "date:" and the day "yyyy-MM-dd" for an all-day occurrence;
// "dateTime:" and the original start in seconds since 1970 as the shortest
// decimal text that reads back as the same double, with ".0" for whole
// seconds ("dateTime:1741942800.0", "dateTime:1741942800.25"); "dateTime:"
// and the text as received when a timed original start cannot be read.
struct RecurringInstanceIdentity {
    QString calendarID;
    QString masterID;
    QString originalSlot;

    // The identity of a stored row: none without `recurringEventID`. The slot
    // comes from the row's original start when that gives one (its zone is no
    // part of it); else, for an all-day row, from the day of `startDate` in
    // `calendar` (the caller passes the current calendar); else from
    // `startDate` as an instant.
    static std::optional<RecurringInstanceIdentity> of(const Event& event, const GregorianCalendar& calendar);

    // Stored rows by identity; when an identity repeats, the first row in
    // list order stays and later ones are ignored.
    using Index = QHash<RecurringInstanceIdentity, std::shared_ptr<Event>>;
    static Index index(const std::vector<std::pair<RecurringInstanceIdentity, std::shared_ptr<Event>>>& rows);
    // The same over rows that have an identity (the others are skipped).
    static Index index(const std::vector<std::shared_ptr<Event>>& rows, const GregorianCalendar& calendar);

    bool operator==(const RecurringInstanceIdentity&) const = default;
};

// The slot of an original start given as a Google date-time's `date` and
// `dateTime`: `date` unchanged when present; else `dateTime` read as an
// internet date-time with, then without fractional seconds; absent when both
// are absent. Never fails.
std::optional<QString> recurringInstanceSlot(const std::optional<QString>& date,
                                             const std::optional<QString>& dateTime);

size_t qHash(const RecurringInstanceIdentity& identity, size_t seed = 0) noexcept;

}  // namespace orvu
