#include "orvu_Calendar/Focus/Planning/FocusPlan.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>

#include "OrvuFoundation/Text/Localization.h"
#include "orvu_Calendar/Focus/Planning/BusyTimeIndex.h"
#include "orvu_Calendar/Focus/Planning/WallClockGrid.h"

namespace orvu {
namespace {

constexpr double kShortestSlotSeconds = 900;

// The titles one day has skipped so far: an open-addressed set of borrowed
// strings, which must outlive it (a drag step meets every event's title).
class SeenTitles {
public:
    // True when `title` was not in the set (and now is).
    bool insert(const QString& title) {
        if ((m_count + 1) * 2 > m_slots.size()) grow();
        const size_t hash = textHash(title);
        for (size_t i = hash & (m_slots.size() - 1);; i = (i + 1) & (m_slots.size() - 1)) {
            Slot& slot = m_slots[i];
            if (!slot.title) {
                slot = {hash, &title};
                ++m_count;
                return true;
            }
            if (slot.hash == hash && sameText(*slot.title, title)) return false;
        }
    }

private:
    struct Slot {
        size_t hash = 0;
        const QString* title = nullptr;
    };
    // FNV-1a over the UTF-16 units: short titles hash in a few cycles.
    static size_t textHash(const QString& text) {
        std::uint64_t hash = 14695981039346656037ull;
        for (const QChar c : text) hash = (hash ^ c.unicode()) * 1099511628211ull;
        return size_t(hash ^ (hash >> 29));
    }
    static bool sameText(const QString& a, const QString& b) {
        return a.size() == b.size() &&
               std::memcmp(a.constData(), b.constData(), size_t(a.size()) * sizeof(QChar)) == 0;
    }
    void grow() {
        std::vector<Slot> old = std::move(m_slots);
        m_slots.assign(std::max<size_t>(64, old.size() * 2), Slot{});
        for (const Slot& slot : old) {
            if (!slot.title) continue;
            size_t i = slot.hash & (m_slots.size() - 1);
            while (m_slots[i].title) i = (i + 1) & (m_slots.size() - 1);
            m_slots[i] = slot;
        }
    }

    std::vector<Slot> m_slots;
    size_t m_count = 0;
};

}  // namespace

std::vector<FocusTimeRange> freeGaps(const FocusTimeRange& window, const std::vector<FocusTimeRange>& busy,
                                     double minimumSeconds) {
    std::vector<FocusTimeRange> gaps;
    Date cursor = window.lower;
    for (const auto& interval : busy) {
        const Date gapEnd = std::min(window.upper, interval.lower);
        if (gapEnd.secondsSince(cursor) >= minimumSeconds) gaps.push_back({cursor, gapEnd});
        cursor = std::max(cursor, interval.upper);
        if (cursor >= window.upper) return gaps;
    }
    if (window.upper.secondsSince(cursor) >= minimumSeconds) gaps.push_back({cursor, window.upper});
    return gaps;
}

FocusPlan::FocusPlan(const std::vector<FocusTimeRange>& ranges, const std::vector<FocusTimeCandidate>& events,
                     const QSet<QString>& visibleCalendarIDs, Date now, const GregorianCalendar& calendar)
    : m_now(now) {
    std::vector<FocusTimeRange> sorted;
    for (const auto& range : ranges)
        if (range.upper > now) sorted.push_back(range);
    if (sorted.empty()) return;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const FocusTimeRange& a, const FocusTimeRange& b) { return a.lower < b.lower; });
    Date spanEnd = sorted.front().upper;
    for (const auto& range : sorted) spanEnd = std::max(spanEnd, range.upper);
    // Every instant rounded below lies in the ranges' span, or a quarter
    // hour either side of it.
    const WallClockGrid grid(calendar,
                             std::min(now, sorted.front().lower).addingSeconds(-kShortestSlotSeconds),
                             spanEnd.addingSeconds(kShortestSlotSeconds));
    const BusyTimeIndex busy(events, visibleCalendarIDs);
    const QString busyTitle = localized("FocusPlanning", QStringLiteral("Busy"));
    std::vector<SeenTitles> seenTitles;  // per day, beside m_days
    std::deque<QString> trimmedTitles;   // the titles seenTitles borrows that no candidate holds

    for (const auto& range : sorted) {
        const Date effectiveStart = std::max(now, range.lower);
        const Date windowStart = grid.quarterHourUp(effectiveStart);
        const FocusTimeRange window{windowStart, grid.quarterHourDown(range.upper)};

        std::vector<FocusTimeRange> slots;
        if (range.upper > range.lower && window.upper.secondsSince(window.lower) >= kShortestSlotSeconds)
            slots = freeGaps(window, busy.busyIntervals(window, grid), kShortestSlotSeconds);
        const std::optional<Date> clampedFrom =
            range.lower < now ? std::optional<Date>(windowStart) : std::nullopt;

        const Date day = grid.startOfDay(range.lower);
        auto existing =
            std::find_if(m_days.begin(), m_days.end(), [&](const Day& entry) { return entry.day == day; });
        if (existing == m_days.end()) {
            m_days.push_back(Day{day, {}, std::nullopt, {}});
            seenTitles.emplace_back();
            existing = m_days.end() - 1;
        }
        existing->slots.insert(existing->slots.end(), slots.begin(), slots.end());
        if (clampedFrom && (!existing->clampedFrom || *clampedFrom < *existing->clampedFrom))
            existing->clampedFrom = clampedFrom;
        SeenTitles& seen = seenTitles[size_t(existing - m_days.begin())];
        QStringList& skipped = existing->skipped;
        const auto addTitle = [&](const QString& title) {
            if (seen.insert(title)) skipped.append(title);
        };
        busy.forEachOverlapping(
            {windowStart, std::max(windowStart, range.upper)}, [&](const BusyTimeIndex::Entry& entry) {
                const QString& given = entry.candidate->title;
                if (!given.isEmpty() && !given.front().isSpace() && !given.back().isSpace()) {
                    addTitle(given);
                    return;
                }
                const QString trimmed = given.trimmed();
                addTitle(trimmed.isEmpty() ? busyTitle : trimmed);
            });
        m_hasFutureTime = true;
    }
}

std::vector<FocusTimeRange> FocusPlan::allSlots() const {
    std::vector<FocusTimeRange> slots;
    for (const auto& day : m_days) slots.insert(slots.end(), day.slots.begin(), day.slots.end());
    return slots;
}

double FocusPlan::totalDuration() const {
    double total = 0;
    for (const auto& day : m_days)
        for (const auto& slot : day.slots) total += slot.upper.secondsSince(slot.lower);
    return total;
}

bool FocusPlan::hasNoFreeTime() const {
    return m_hasFutureTime &&
           std::all_of(m_days.begin(), m_days.end(), [](const Day& day) { return day.slots.empty(); });
}

}  // namespace orvu
