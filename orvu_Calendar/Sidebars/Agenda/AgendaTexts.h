#pragma once

#include <QtCore/QString>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Typography/AppTextScale.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaPlanner.h"
#include "orvu_Calendar/Sidebars/Kit/AgendaContext.h"

namespace orvu {

struct AgendaDayModel;
struct CalendarRenderEvent;

// The three shapes of the agenda, chosen by the height its slot gives it.
enum class AgendaLayoutKind { large, medium, collapsed };

// The agenda's texts and the decisions that go with them (which button a
// line offers, which layout a height gets), as pure functions of the values
// of one refresh: every time is compared with the context's `now`, never
// with the clock. Texts are the agenda's translatable strings, in the
// current locale. Any thread.
struct AgendaTexts {
    static constexpr double kLargeHeight = 300;
    static constexpr double kStandardMediumHeight = 190;
    static constexpr double kJoinLeadSeconds = 600;
    static constexpr double kFocusOfferSeconds = 1800;
    static constexpr double kLongGapSeconds = 7200;

    // 190 points at the standard text scale, scaled with the scale's
    // multiplier and rounded halves away from zero (274 at huge).
    static double mediumThreshold(AppTextScale scale);
    static AgendaLayoutKind layoutFor(double height, AppTextScale scale);

    // The duration text of `seconds` (whole minutes rounded up, at least one).
    static QString duration(double seconds);
    static QString clock(Date date, const AgendaContext& context);

    // A meeting can be joined: it has a link, has not ended and starts
    // within ten minutes (or has started), and its event is known.
    static bool offersJoin(const AgendaSlot& slot, bool hasEvent, Date now);
    // The next item starts half an hour or more from now: the free time
    // before it is offered for focus.
    static bool offersFocus(const AgendaPlan& plan, Date now);

    // The collapsed layout's line.
    static QString collapsedStatus(const AgendaPlan& plan, const AgendaContext& context);

    // The primary card's header ("Now · 25 min left", "In 10 min",
    // "Focus · 5 min left"), its clear-day text and its focus "until" line.
    static QString nowHeader(const AgendaSlot& slot, Date now);
    static QString upNextHeader(const AgendaSlot& slot, Date now);
    static QString focusHeader(Date end, Date now);
    static QString clearText(const std::optional<Date>& until, const AgendaContext& context);
    static QString focusUntil(Date end, const std::optional<AgendaSlot>& next, const AgendaContext& context);
    // (now − start) ÷ max(1 s, end − start), clamped to 0 … 1.
    static double progress(Date start, Date end, Date now);

    // A free stretch: "Free until 15:00" from two hours on, otherwise
    // "13:00–14:30 · 1 hr, 30 min free" (full) or the bare range (short).
    static QString gapFullText(const FocusTimeSlot& gap, const AgendaContext& context);
    static QString gapShortText(const FocusTimeSlot& gap, const AgendaContext& context);

    // An event row's second line: the duration, then " · " and the trimmed
    // location when there is one.
    static QString eventCaption(const CalendarRenderEvent& event);
    static QString overlapLine(const QString& title);
    static QString eventAccessibleName(const CalendarRenderEvent& event,
                                       const std::optional<QString>& overlaps, const AgendaContext& context);
    static bool isFocusBlock(const CalendarRenderEvent& event, const AgendaContext& context);
    static bool isLinkedToTask(const CalendarRenderEvent& event, const AgendaContext& context);
    static QString moreText(int count);
    static QString earlierText(int count);
};

}  // namespace orvu
