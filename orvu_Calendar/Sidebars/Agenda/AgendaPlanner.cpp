/*
 * Sorts a day's slots, picks the primary one, and splits the rest into what is over and what is
 * still to come, with free stretches merged in. makePlan drives the steps in that order, and each
 * works on the same sorted vector without keeping any state. Times are half-open throughout: an
 * item ending exactly now is over, and items that merely touch do not overlap.
 */
#include "orvu_Calendar/Sidebars/Agenda/AgendaPlanner.h"

#include <QtCore/QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

#include "OrvuFoundation/Time/DurationUnitsFormat.h"
#include "orvu_Calendar/Focus/Planning/FocusPlan.h"

namespace orvu {
namespace {

const QString kGapTitle = QStringLiteral("Focus Time Block");
const QString kAgendaCalendarID = QStringLiteral("agenda");

// The one test of what takes up time, shared by the overlap and gap steps so that both ignore
// declined and free items alike.
bool isBusy(const AgendaSlot& slot) {
    return !slot.isDeclined && !slot.isFree;
}

FocusTimeSlot makeGap(Date start, Date end) {
    return FocusTimeSlot{QUuid::createUuid(), kGapTitle, start, end};
}

}  // namespace

std::optional<AgendaSlot> AgendaPrimary::slot() const {
    if (const auto* block = std::get_if<FocusBlock>(&value)) return block->slot;
    if (const auto* now = std::get_if<Now>(&value)) return now->slot;
    if (const auto* next = std::get_if<UpNext>(&value)) return next->slot;
    return std::nullopt;
}

QString AgendaEntry::id() const {
    if (const auto* item = std::get_if<Item>(&value)) return item->slot.id;
    const double seconds = std::get<FocusTimeSlot>(value).startDate.unixSeconds();
    // Whole seconds go through an integer to get their \".0\": 1800 becomes \"gap-1800.0\", while
    // 1800.5 takes the line below. The finite and 1e16 tests keep the cast within 64 bits. The id
    // rests on the start and not on the slot's own UUID, which is new for each plan, so an
    // unchanged gap keeps its id over refreshes.
    if (std::isfinite(seconds) && seconds == std::floor(seconds) && std::fabs(seconds) < 1e16)
        return QStringLiteral("gap-%1.0").arg(qint64(seconds));
    return QStringLiteral("gap-") + QString::number(seconds, 'f', QLocale::FloatingPointShortest);
}

Date AgendaEntry::start() const {
    if (const auto* item = std::get_if<Item>(&value)) return item->slot.start;
    return std::get<FocusTimeSlot>(value).startDate;
}

void AgendaPlanner::sortSlots(std::vector<AgendaSlot>& slots) {
    // The id settles equal times, so the order does not depend on how the caller listed the items.
    std::stable_sort(slots.begin(), slots.end(), [](const AgendaSlot& a, const AgendaSlot& b) {
        if (a.start != b.start) return a.start < b.start;
        if (a.end != b.end) return a.end < b.end;
        return a.id < b.id;
    });
}

AgendaPrimary AgendaPlanner::choosePrimary(const std::vector<AgendaSlot>& slots,
                                           const std::optional<FocusTimeRange>& focusSessionInterval,
                                           std::optional<Date> clearUntil, Date now) {
    // A running session outranks whatever the slots hold.
    if (focusSessionInterval)
        return AgendaPrimary{
            AgendaPrimary::FocusSession{focusSessionInterval->lower, focusSessionInterval->upper}};
    const AgendaSlot* currentFocus = nullptr;
    const AgendaSlot* current = nullptr;
    const AgendaSlot* upcoming = nullptr;
    for (const auto& slot : slots) {
        if (slot.isDeclined) continue;
        if (slot.start <= now && slot.end > now) {
            // The first focus slot in slot order is kept, whereas current goes by the earliest
            // end. At 9:45, items 9:00 to 11:00 and 9:30 to 10:00 make the second one current.
            if (slot.isFocus && !currentFocus) currentFocus = &slot;
            // The one ending first; then the one starting first; then slot order.
            if (!current || slot.end < current->end ||
                (slot.end == current->end && slot.start < current->start))
                current = &slot;
        } else if (slot.start > now && (!upcoming || slot.start < upcoming->start)) {
            // Replaced only by a strictly earlier start, so of two items starting together the
            // first in slot order stays.
            upcoming = &slot;
        }
    }
    if (currentFocus) return AgendaPrimary{AgendaPrimary::FocusBlock{*currentFocus}};
    if (current) return AgendaPrimary{AgendaPrimary::Now{*current}};
    if (upcoming) return AgendaPrimary{AgendaPrimary::UpNext{*upcoming}};
    return AgendaPrimary{AgendaPrimary::Clear{clearUntil}};
}

QHash<QString, QString> AgendaPlanner::overlapTitles(const std::vector<AgendaSlot>& slots) {
    std::vector<AgendaSlot> kept;
    for (const auto& slot : slots)
        if (isBusy(slot)) kept.push_back(slot);
    sortSlots(kept);
    QHash<QString, QString> titles;
    for (size_t i = 0; i < kept.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            // The list is sorted by start, so an earlier item overlaps exactly when it ends after
            // this one starts. The first match wins: with A 9 to 12, B 10 to 11 and C 10:30 to
            // 11:30, both B and C name A.
            if (kept[j].end > kept[i].start) {
                titles.insert(kept[i].id, kept[j].title);
                break;
            }
        }
    }
    return titles;
}

std::vector<FocusTimeSlot> AgendaPlanner::focusGaps(const std::vector<AgendaSlot>& slots, Date now,
                                                    const GregorianCalendar& calendar) {
    std::vector<FocusTimeCandidate> candidates;
    std::optional<Date> lastEnd;
    for (const auto& slot : slots) {
        if (!isBusy(slot)) continue;
        // Slots carry no calendar, so the candidates share one made-up id, the same one passed to
        // busyIntervals below.
        candidates.push_back(FocusTimeCandidate{slot.title, slot.start, slot.end, false, kAgendaCalendarID,
                                                std::nullopt, false});
        // Tracks the latest end, which need not belong to the last slot: a long early item can
        // outlast later ones.
        if (!lastEnd || slot.end > *lastEnd) lastEnd = slot.end;
    }
    // Time after the last busy item is not offered, so a day with nothing busy ahead has no gaps.
    if (!lastEnd || *lastEnd <= now) return {};
    // Both ends round inwards: at 9:07 with a last end of 12:10 the window is 9:15 to 12:00.
    // Rounding can even put the end before the start; the negative length then fails the check
    // below.
    const Date windowStart = roundUpToQuarterHour(now, calendar);
    const Date windowEnd = roundDownToQuarterHour(*lastEnd, calendar);
    if (windowEnd.secondsSince(windowStart) < kShortestGapSeconds) return {};

    const FocusTimeRange window{windowStart, windowEnd};
    std::vector<FocusTimeSlot> gaps;
    for (const FocusTimeRange& gap :
         freeGaps(window, busyIntervals(window, candidates, QSet<QString>{kAgendaCalendarID}, calendar),
                  kShortestGapSeconds))
        gaps.push_back(makeGap(gap.lower, gap.upper));
    return gaps;
}

AgendaPlan AgendaPlanner::makePlan(std::vector<AgendaSlot> slots,
                                   const std::optional<FocusTimeRange>& focusSessionInterval,
                                   std::optional<Date> clearUntil, Date now,
                                   const GregorianCalendar& calendar) {
    // Must come first, as the steps below rely on slot order.
    sortSlots(slots);
    AgendaPlan plan;
    plan.primary = choosePrimary(slots, focusSessionInterval, clearUntil, now);
    const QHash<QString, QString> overlaps = overlapTitles(slots);
    const std::optional<AgendaSlot> primarySlot = plan.primary.slot();

    std::vector<AgendaEntry> events;
    for (const auto& slot : slots) {
        // The primary item is on the card, so it goes to neither list. With a focus session or a
        // clear day there is no such slot and nothing is skipped.
        if (primarySlot && slot.id == primarySlot->id) continue;
        if (slot.end > now) {
            const auto title = overlaps.constFind(slot.id);
            events.push_back(AgendaEntry{AgendaEntry::Item{
                slot, title == overlaps.constEnd() ? std::nullopt : std::optional<QString>(*title)}});
        } else {
            plan.earlier.push_back(slot);
        }
    }
    plan.entries = std::move(events);
    // Gaps are added after the items and the sort is stable, so a free item starting together with
    // a gap stays ahead of it. The primary slot still counts as busy time here.
    for (auto& gap : focusGaps(slots, now, calendar)) plan.entries.push_back(AgendaEntry{std::move(gap)});
    std::stable_sort(plan.entries.begin(), plan.entries.end(),
                     [](const AgendaEntry& a, const AgendaEntry& b) { return a.start() < b.start(); });
    if (primarySlot) {
        const auto title = overlaps.constFind(primarySlot->id);
        if (title != overlaps.constEnd()) plan.primaryOverlaps = *title;
    }
    return plan;
}

QString agendaDurationText(double seconds, const QString& locale) {
    // Rounds up, so 61 seconds count as 2 minutes; zero, negative and unusable spans keep the 1
    // set below.
    const double minutes = std::ceil(seconds / 60.0);
    qint64 whole = 1;
    // 2^63 is exact in a double; anything at or above it does not fit.
    if (std::isfinite(minutes) && minutes >= 1 && minutes < 9223372036854775808.0) whole = qint64(minutes);
    return DurationUnitsFormat::format(DurationUnitsFormat::hoursAndMinutes(whole),
                                       DurationUnitsFormat::Width::Short, locale);
}

}  // namespace orvu
