#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuIntents/SnippetViews/SnippetCanvas.h"
#include "OrvuIntents/Snippets/SnippetFormat.h"

namespace orvu {

// The free-time card: up to three days with free slots, each with its name
// and slot count, a bar placing the slots in the work-hours window and up
// to three slot chips; the slots not shown as chips are counted in the
// footer beside "Open in orvu".
//
// Reply form: {"kind": "freeSlots", "slots": [{"start", "end"}, …] (ISO
// 8601), "workStartHour" 0…23, "workEndHour" 1…24, "now", "showsActions",
// and the format's "timeMode", "timeZone", "locale"}.
struct FreeSlotsSnippet {
    static constexpr int kMaxDays = 3;
    static constexpr int kMaxChips = 3;

    struct Slot {
        Date start;
        Date end;
        bool operator==(const Slot&) const = default;
    };
    struct Day {
        Date day;                 // start of the day in the format's calendar
        std::vector<Slot> all;    // every slot starting that day, by start
        std::vector<Slot> chips;  // the first three of them
        bool operator==(const Day&) const = default;
    };

    std::vector<Slot> slots;  // any order
    int workStartHour = 9;
    int workEndHour = 17;  // 24: midnight at the day's end
    Date now;
    SnippetFormat format;
    bool showsActions = false;

    // The first three days with slots, in date order.
    std::vector<Day> days() const;
    // Slots not shown as chips (those of later days included).
    int overflow() const;
    // The share of `day`'s work-hours window that `slot` covers, as
    // fractions lo < hi within 0 … 1; nullopt when it covers none or the
    // window cannot be formed.
    std::optional<std::pair<double, double>> barRange(const Slot& slot, Date day) const;
    // "9:00–10:30 · 1 hr, 30 min".
    QString chipText(const Slot& slot) const;

    nlohmann::json toJson() const;
    static std::optional<FreeSlotsSnippet> fromJson(const nlohmann::json& snippet);

    double draw(SnippetCanvas& canvas, QPointF origin, double width) const;
};

}  // namespace orvu
