#pragma once

#include <optional>
#include <span>

#include "OrvuCore/Focus/FocusStats.h"
#include "OrvuCore/WidgetContract/WidgetFocusPayload.h"

namespace orvu {

// Assembles the focus widgets' snapshot from the session records, the daily
// goal, the running timer and the focus blocks ahead. Pure functions over
// values: they read no clock or store and may run on any thread.
class WidgetFocusPayloadBuilder {
public:
    WidgetFocusPayloadBuilder() = delete;

    // The goal in seconds: whole minutes, at least one.
    static qint64 goalSeconds(qint64 goalMinutes);

    // The block to show as next: of the blocks whose end is after `now` (one
    // under way counts), the one with the earliest start; among equal starts
    // the first given. nullopt when none is left.
    static std::optional<WidgetFocusPayload::NextBlock> nextBlock(
        std::span<const WidgetFocusPayload::NextBlock> blocks, Date now);

    // The payload at `now`: today's and this week's reports of the records
    // (tombstones may be among them) in `calendar`, the goal, and `running`
    // and `nextBlock` as given.
    static WidgetFocusPayload make(std::span<const FocusSessionRecord> records,
                                   const FocusStats::CalendarInfos& calendars, qint64 goalMinutes,
                                   std::optional<WidgetFocusPayload::Running> running,
                                   std::optional<WidgetFocusPayload::NextBlock> nextBlock, Date now,
                                   const GregorianCalendar& calendar);
};

}  // namespace orvu
