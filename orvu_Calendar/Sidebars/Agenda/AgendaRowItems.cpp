/*
 * Builds the items that AgendaRowColumn::setItems() consumes, each pairing a key with one closure
 * that makes the row and another that refreshes it. The single-item builders choose the widget
 * type; entries() and chips() apply them to a plan's timeline and to a list of events. The
 * closures copy what they need, so they don't depend on this struct or the model outliving the
 * call.
 */
#include "orvu_Calendar/Sidebars/Agenda/AgendaRowItems.h"

#include <variant>

#include "orvu_Calendar/Sidebars/Agenda/AgendaChip.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaDayModel.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaEventRow.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaGapRow.h"

namespace orvu {

// The theme is used only when the row is made; a reused row gets the new event, overlap and
// context through fill, but no theme.
AgendaRowColumn::Item AgendaRowItems::event(const CalendarRenderEvent& event,
                                            const std::optional<QString>& overlaps,
                                            const AgendaContext& context) const {
    return {event.id,
            [services = services, theme = theme, context](QWidget* parent) -> QWidget* {
                return new AgendaEventRow(services, context, theme, parent);
            },
            [event, overlaps, context](QWidget* row) {
                // The cast relies on a key standing for one row type within a column. Event rows
                // and chips both use the event's id, so mixing them in one column would break it.
                static_cast<AgendaEventRow*>(row)->setEvent(event, overlaps, context);
            }};
}

AgendaRowColumn::Item AgendaRowItems::gap(const QString& key, const FocusTimeSlot& gap,
                                          const AgendaContext& context) const {
    return {key,
            [services = services, theme = theme](QWidget* parent) -> QWidget* {
                return new AgendaGapRow(services, theme, parent);
            },
            [gap, context](QWidget* row) { static_cast<AgendaGapRow*>(row)->setGap(gap, context); }};
}

AgendaRowColumn::Item AgendaRowItems::chip(const CalendarRenderEvent& event,
                                           const AgendaContext& context) const {
    return {event.id,
            [services = services, theme = theme](QWidget* parent) -> QWidget* {
                return new AgendaChip(services, theme, parent);
            },
            [event, context](QWidget* row) { static_cast<AgendaChip*>(row)->setEvent(event, context); }};
}

std::vector<AgendaRowColumn::Item> AgendaRowItems::entries(const AgendaDayModel& model,
                                                           std::optional<int> limit) const {
    std::vector<AgendaRowColumn::Item> items;
    const auto& all = model.plan.entries;
    // No limit shows all entries, and a negative one counts as zero.
    const std::size_t shown = limit ? std::min<std::size_t>(all.size(), std::max(0, *limit)) : all.size();
    for (std::size_t i = 0; i < shown; ++i) {
        const AgendaEntry& entry = all[i];
        if (const auto* item = std::get_if<AgendaEntry::Item>(&entry.value)) {
            const auto found = model.byID.constFind(item->slot.id);
            // An entry whose event isn't in the lookup is skipped but still uses up the limit:
            // with limit 3 and one such entry among the first three, two rows result.
            if (found == model.byID.constEnd()) continue;
            items.push_back(event(*found, item->overlapTitle, model.context));
        } else {
            // Keyed by where the stretch ends: its start moves with now, its
            // end is the next busy item, so the row stays from tick to tick.
            const FocusTimeSlot& free = std::get<FocusTimeSlot>(entry.value);
            // Fixed notation with three decimals keeps nearby ends apart; the default six
            // significant digits would write 790000000 and 790000060 both as 7.9e+08.
            const QString key = QStringLiteral("gap-until-") +
                                QString::number(free.endDate.secondsSinceReferenceDate(), 'f', 3);
            items.push_back(gap(key, free, model.context));
        }
    }
    return items;
}

std::vector<AgendaRowColumn::Item> AgendaRowItems::chips(const std::vector<CalendarRenderEvent>& events,
                                                         const AgendaContext& context) const {
    std::vector<AgendaRowColumn::Item> items;
    items.reserve(events.size());
    for (const CalendarRenderEvent& each : events) items.push_back(chip(each, context));
    return items;
}

}  // namespace orvu
