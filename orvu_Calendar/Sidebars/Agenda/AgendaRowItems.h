#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaRowColumn.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaServices.h"

namespace orvu {

struct AgendaDayModel;
struct AgendaContext;
struct CalendarRenderEvent;
struct FocusTimeSlot;

// The rows of the agenda's lists as AgendaRowColumn items: event rows and
// chips keyed by the event's id, gap rows by the gap's id. Main thread only.
struct AgendaRowItems {
    std::shared_ptr<const AgendaServices> services;
    AppTheme theme;

    AgendaRowColumn::Item event(const CalendarRenderEvent& event, const std::optional<QString>& overlaps,
                                const AgendaContext& context) const;
    AgendaRowColumn::Item gap(const QString& key, const FocusTimeSlot& gap,
                              const AgendaContext& context) const;
    AgendaRowColumn::Item chip(const CalendarRenderEvent& event, const AgendaContext& context) const;

    // The plan's timeline of today (at most `limit` entries when given):
    // events that today's lookup holds, and free gaps.
    std::vector<AgendaRowColumn::Item> entries(const AgendaDayModel& model, std::optional<int> limit) const;
    std::vector<AgendaRowColumn::Item> chips(const std::vector<CalendarRenderEvent>& events,
                                             const AgendaContext& context) const;
};

}  // namespace orvu
