/*
 * Builds the agenda for today and tomorrow as plain values from the render data and the calendars.
 * AgendaDayModel::make() settles colours and owners for the context, makes both days, turns
 * today's timed events into slots and hands these to the planner with the focus session and
 * tomorrow's first start. The slots cover only the events left after trimming, so a hidden event
 * never reaches the plan. primaryEvent() and nextSlot() then read the finished model.
 */
#include "orvu_Calendar/Sidebars/Agenda/AgendaDayModel.h"

#include <QtCore/QSet>

#include "OrvuCore/EventHelpers/TileState.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/ColorHex.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"

namespace orvu {

// Keeps at most `limit` events in their input order and drops ended ones first. With a limit of 3
// and five events of which the first three have ended, indices 3 and 4 stay, one place is left to
// fill, and the latest ended event in the list, index 2, takes it; hiddenCount is 2.
AgendaDayModel::Day::Trimmed AgendaDayModel::Day::trimTimed(const std::vector<CalendarRenderEvent>& events,
                                                            Date now, int limit) {
    const int count = static_cast<int>(events.size());
    if (limit < 1) return {{}, count};
    if (limit >= count) return {events, 0};
    std::vector<int> upcoming;
    std::vector<int> ended;
    // An event that ends exactly at `now` counts as ended.
    for (int i = 0; i < count; ++i) (events[i].endDate > now ? upcoming : ended).push_back(i);
    std::vector<bool> keep(events.size(), false);
    if (static_cast<int>(upcoming.size()) >= limit) {
        for (int i = 0; i < limit; ++i) keep[upcoming[i]] = true;
    } else {
        for (const int i : upcoming) keep[i] = true;
        const int fill = limit - static_cast<int>(upcoming.size());
        // `limit` is below the event count here, so `fill` is smaller than the number of ended
        // events and the start index cannot be negative.
        for (int i = static_cast<int>(ended.size()) - fill; i < static_cast<int>(ended.size()); ++i)
            keep[ended[i]] = true;
    }
    Trimmed trimmed;
    trimmed.kept.reserve(limit);
    for (int i = 0; i < count; ++i)
        if (keep[i]) trimmed.kept.push_back(events[i]);
    trimmed.hiddenCount = count - static_cast<int>(trimmed.kept.size());
    return trimmed;
}

AgendaDayModel::Day AgendaDayModel::Day::make(Date date, int limit, const CalendarRenderData& data,
                                              const GregorianCalendar& calendar, Date now) {
    // Both maps are looked up by the start of the day, so any other moment of that day has to be
    // brought back to it first.
    const Date key = calendar.startOfDay(date);
    Day day;
    day.date = date;
    std::vector<CalendarRenderEvent> timed;
    if (const auto found = data.agenda.find(key); found != data.agenda.end()) {
        for (const CalendarRenderEvent& event : found->second)
            (event.presentsAsAllDay ? day.allDay : timed).push_back(event);
    }
    // Only timed events count towards the limit; all-day events and locations are kept whole.
    Trimmed trimmed = trimTimed(timed, now, limit);
    day.timed = std::move(trimmed.kept);
    day.hiddenCount = trimmed.hiddenCount;
    if (const auto found = data.days.find(key); found != data.days.end())
        day.locations = found->second.locations;
    return day;
}

std::vector<CalendarRenderEvent> AgendaDayModel::Day::chips() const {
    std::vector<CalendarRenderEvent> chips = locations;
    chips.insert(chips.end(), allDay.begin(), allDay.end());
    return chips;
}

// The start is worked back from the deadline: with a focus length of 1500 seconds, a deadline at
// 10:25 gives a session from 10:00 to 10:25. A break, or a clock without a deadline, gives none.
std::optional<FocusTimeRange> AgendaDayModel::focusSession(const AgendaPomodoroClock& clock) {
    if (!clock.deadline || clock.isBreak) return std::nullopt;
    return FocusTimeRange{clock.deadline->addingSeconds(-double(PomodoroModes::focusSeconds(clock.mode))),
                          *clock.deadline};
}

bool AgendaDayModel::isDeclined(const CalendarRenderEvent& event, const QStringList& accountEmails) {
    return event.tilePresentation().tileState(false, accountEmails, false) == TileState::declined;
}

AgendaDayModel AgendaDayModel::make(const Inputs& inputs, const GregorianCalendar& calendar) {
    // Stands in for absent data, so that both days come out empty without a null check at each
    // use; static because `data` is a reference.
    static const CalendarRenderData kNoData;
    const CalendarRenderData& data = inputs.data ? *inputs.data : kNoData;
    AgendaDayModel model;

    const Date tomorrowDate = calendar.adding(CalendarComponent::Day, 1, inputs.today).value_or(inputs.today);

    // Colours: the first calendar of a Google id decides. Owners: an id
    // held under two different accounts has none.
    QHash<QString, QColor> colors;
    QHash<QString, QString> owners;
    QSet<QString> ambiguous;
    for (const std::shared_ptr<Calendar>& each : inputs.calendars) {
        if (!each) continue;
        const QString googleID = each->googleID();
        if (!colors.contains(googleID))
            colors.insert(googleID, colorFromHex(each->colorHex()).value_or(AgendaContext::systemBlue()));
        const QString account = each->accountEmail();
        // Has to run before the insert below overwrites the owner. An id once marked stays marked,
        // so the accounts A, B, B in turn still leave it without an owner.
        if (const auto owner = owners.constFind(googleID); owner != owners.constEnd() && *owner != account)
            ambiguous.insert(googleID);
        owners.insert(googleID, account);
    }
    for (const QString& id : ambiguous) owners.remove(id);
    model.context = AgendaContext{inputs.now,        inputs.timeMode,   inputs.accountEmails,
                                  std::move(colors), std::move(owners), inputs.focusLinks};

    model.today = Day::make(inputs.today, kTodayLimit, data, calendar, inputs.now);
    model.tomorrow = Day::make(tomorrowDate, kTomorrowLimit, data, calendar, inputs.now);

    model.slots.reserve(model.today.timed.size());
    for (const CalendarRenderEvent& event : model.today.timed) {
        AgendaSlot slot;
        slot.id = event.id;
        slot.title = event.displayTitle;
        slot.start = event.startDate;
        slot.end = event.endDate;
        slot.isFocus = event.isFocusTime || inputs.focusLinks.contains(event.id);
        slot.hasMeetingLink = event.hasConference;
        slot.isDeclined = isDeclined(event, inputs.accountEmails);
        slot.isFree = event.isFree();
        model.slots.push_back(std::move(slot));
        // When an id repeats, the first event with it is the one primaryEvent() finds.
        if (!model.byID.contains(event.id)) model.byID.insert(event.id, event);
    }

    std::optional<Date> tomorrowStart;
    // Takes the first event in list order that was not declined, so this is tomorrow's earliest
    // start only while the agenda lists are sorted by start. nextSlot() depends on the same order.
    for (const CalendarRenderEvent& event : model.tomorrow.timed) {
        if (isDeclined(event, inputs.accountEmails)) continue;
        tomorrowStart = event.startDate;
        break;
    }
    model.plan = AgendaPlanner::makePlan(model.slots, focusSession(inputs.pomodoro), tomorrowStart,
                                         inputs.now, calendar);
    return model;
}

bool AgendaDayModel::isEmpty() const {
    const auto empty = [](const Day& day) {
        return day.allDay.empty() && day.locations.empty() && day.timed.empty();
    };
    return empty(today) && empty(tomorrow);
}

const CalendarRenderEvent* AgendaDayModel::primaryEvent() const {
    const std::optional<AgendaSlot> slot = plan.primary.slot();
    if (!slot) return nullptr;
    const auto found = byID.constFind(slot->id);
    // The pointer leads into byID, so it is valid only while this model lives and that hash is
    // left unchanged.
    return found == byID.constEnd() ? nullptr : &*found;
}

std::optional<AgendaSlot> AgendaDayModel::nextSlot() const {
    const std::optional<AgendaSlot> primary = plan.primary.slot();
    for (const AgendaSlot& slot : slots) {
        // A slot that starts exactly now is not the next one. The primary slot is skipped by id,
        // so that the same event is not offered twice.
        if (slot.start > context.now && !slot.isDeclined && (!primary || slot.id != primary->id)) return slot;
    }
    return std::nullopt;
}

}  // namespace orvu
