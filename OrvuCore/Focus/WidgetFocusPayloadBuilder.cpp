/*
 * Builds one widget snapshot from plain values. make converts the goal through goalSeconds, has
 * FocusStats report the day and the week around the same instant, and stores the running timer and
 * next block it is handed. It doesn't call nextBlock itself, so choosing a block is a separate
 * step.
 */
#include "OrvuCore/Focus/WidgetFocusPayloadBuilder.h"

#include <algorithm>
#include <limits>

namespace orvu {

qint64 WidgetFocusPayloadBuilder::goalSeconds(qint64 goalMinutes) {
    // The largest minute count whose product with 60 still fits a qint64; clamping before
    // multiplying rules out overflow, and a goal of 0 or -5 becomes 60 seconds.
    constexpr qint64 kLargestMinutes = std::numeric_limits<qint64>::max() / 60;
    return std::clamp<qint64>(goalMinutes, 1, kLargestMinutes) * 60;
}

std::optional<WidgetFocusPayload::NextBlock> WidgetFocusPayloadBuilder::nextBlock(
    std::span<const WidgetFocusPayload::NextBlock> blocks, Date now) {
    const WidgetFocusPayload::NextBlock* next = nullptr;
    for (const WidgetFocusPayload::NextBlock& block : blocks) {
        // A block ending exactly at now is over. At 10:00, blocks 9:00-10:00, 9:30-11:00 and
        // 10:15-10:45 give the second.
        if (!(block.end > now)) continue;
        if (!next || block.start < next->start) next = &block;
    }
    if (!next) return std::nullopt;
    return *next;
}

WidgetFocusPayload WidgetFocusPayloadBuilder::make(std::span<const FocusSessionRecord> records,
                                                   const FocusStats::CalendarInfos& calendars,
                                                   qint64 goalMinutes,
                                                   std::optional<WidgetFocusPayload::Running> running,
                                                   std::optional<WidgetFocusPayload::NextBlock> nextBlock,
                                                   Date now, const GregorianCalendar& calendar) {
    WidgetFocusPayload payload;
    payload.exportedAt = now;
    payload.goalSeconds = goalSeconds(goalMinutes);
    payload.today = FocusStats::summary(FocusReportSummary::Scope::day, now, records, calendars, calendar);
    payload.week = FocusStats::summary(FocusReportSummary::Scope::week, now, records, calendars, calendar);
    payload.running = std::move(running);
    payload.nextBlock = std::move(nextBlock);
    return payload;
}

}  // namespace orvu
