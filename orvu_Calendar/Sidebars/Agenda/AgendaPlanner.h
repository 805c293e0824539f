#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>
#include <optional>
#include <variant>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Focus/Planning/FocusTimeSlot.h"

namespace orvu {

// One timed item of the day as the agenda sees it. `hasMeetingLink` is for
// the rows only; `isFree` means the item blocks no time.
struct AgendaSlot {
    QString id;
    QString title;
    Date start;
    Date end;
    bool isFocus = false;
    bool hasMeetingLink = false;
    bool isDeclined = false;
    bool isFree = false;

    bool operator==(const AgendaSlot&) const = default;
};

// What the agenda's primary card shows.
struct AgendaPrimary {
    struct FocusSession {
        Date start;
        Date end;
        bool operator==(const FocusSession&) const = default;
    };
    struct FocusBlock {
        AgendaSlot slot;
        bool operator==(const FocusBlock&) const = default;
    };
    struct Now {
        AgendaSlot slot;
        bool operator==(const Now&) const = default;
    };
    struct UpNext {
        AgendaSlot slot;
        bool operator==(const UpNext&) const = default;
    };
    struct Clear {
        std::optional<Date> until;
        bool operator==(const Clear&) const = default;
    };

    std::variant<FocusSession, FocusBlock, Now, UpNext, Clear> value = Clear{};

    // The slot of a focus block, an item now or the next item; none otherwise.
    std::optional<AgendaSlot> slot() const;
    bool operator==(const AgendaPrimary&) const = default;
};

// One row of what is still to come: an item (with the title of an earlier
// item it overlaps) or a free stretch proposed for focus time.
struct AgendaEntry {
    struct Item {
        AgendaSlot slot;
        std::optional<QString> overlapTitle;
        bool operator==(const Item&) const = default;
    };

    std::variant<Item, FocusTimeSlot> value;

    // The slot's id, or "gap-" and the gap's start in seconds since 1970 as
    // the shortest decimal that reads back the same, with ".0" on whole
    // numbers ("gap-1800.0").
    QString id() const;
    Date start() const;
    bool operator==(const AgendaEntry&) const = default;
};

struct AgendaPlan {
    AgendaPrimary primary;
    std::optional<QString> primaryOverlaps;
    std::vector<AgendaSlot> earlier;
    std::vector<AgendaEntry> entries;

    bool operator==(const AgendaPlan&) const = default;
};

// Turns one day's timed items into the agenda's plan: the primary card (a
// focus session given by the caller, a focus block or item in progress, the
// next item, or clear until `clearUntil`), the items already over, and the
// items still to come with the free stretches of 30 minutes or more between
// now and the last busy item (on quarter hours of `calendar`). Declined items
// are listed but never primary or busy; free items may be primary but never
// overlap or make busy time. Pure functions of their arguments (gap ids are
// fresh each call), for any thread.
//
//   const AgendaPlan plan = AgendaPlanner::makePlan(slots, std::nullopt, tomorrowFirst, now, calendar);
class AgendaPlanner {
public:
    AgendaPlanner() = delete;

    static constexpr double kShortestGapSeconds = 1800;

    static AgendaPlan makePlan(std::vector<AgendaSlot> slots,
                               const std::optional<FocusTimeRange>& focusSessionInterval,
                               std::optional<Date> clearUntil, Date now, const GregorianCalendar& calendar);

    // The steps of makePlan; `slots` in slot order (start, end, id).
    static AgendaPrimary choosePrimary(const std::vector<AgendaSlot>& slots,
                                       const std::optional<FocusTimeRange>& focusSessionInterval,
                                       std::optional<Date> clearUntil, Date now);
    // For each item, neither declined nor free, that starts before an earlier
    // such item ends: that earlier item's title, by the later item's id.
    static QHash<QString, QString> overlapTitles(const std::vector<AgendaSlot>& slots);
    static std::vector<FocusTimeSlot> focusGaps(const std::vector<AgendaSlot>& slots, Date now,
                                                const GregorianCalendar& calendar);
    // Ascending by start, then end, then id; stable.
    static void sortSlots(std::vector<AgendaSlot>& slots);
};

// A span of time as abbreviated hours and minutes of `locale` ("1 hr, 30 min"
// in en_US), rounded up to whole minutes, at least one minute; zero units are
// left out. A span that is not finite or whose minutes do not fit 64 bits
// shows one minute.
QString agendaDurationText(double seconds, const QString& locale = QString());

}  // namespace orvu
