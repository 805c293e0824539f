/*
 * Computes the agenda's wording and the small decisions behind it: which layout fits a height, and
 * when Join or Focus is offered. The functions keep no state; the current time comes in as an
 * argument or within the context, so the same input gives the same text for a given translation.
 * Clock times go through clock() or the context's timeRange(), and lengths through duration(),
 * which keeps formats alike across headers, gaps and captions.
 */
#include "orvu_Calendar/Sidebars/Agenda/AgendaTexts.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <algorithm>
#include <cmath>
#include <variant>

#include "OrvuCore/Preferences/TimeFormat.h"
#include "orvu_Calendar/ViewData/CalendarRenderEvent.h"

namespace orvu {

namespace {

// Looks texts up under the fixed context "Agenda"; a source string without a translation comes
// back unchanged.
QString tr(const char* text) {
    return QCoreApplication::translate("Agenda", text);
}

// Merges several lambdas into one visitor, with overload resolution picking the one for the held
// alternative. An alternative that no lambda accepts fails to compile.
template <typename... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <typename... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

// Scales the medium height with the text size, relative to the standard scale, where the factor is
// 1. A text multiplier 1.2 times the standard one raises the threshold by a fifth.
double AgendaTexts::mediumThreshold(AppTextScale scale) {
    const double standard = AppTextScales::multiplier(AppTextScale::standard);
    return std::round(kStandardMediumHeight * AppTextScales::multiplier(scale) / standard);
}

AgendaLayoutKind AgendaTexts::layoutFor(double height, AppTextScale scale) {
    // The large limit doesn't scale with the text and is tested first, so it wins even if the
    // scaled medium threshold exceeds it.
    if (height >= kLargeHeight) return AgendaLayoutKind::large;
    if (height >= mediumThreshold(scale)) return AgendaLayoutKind::medium;
    return AgendaLayoutKind::collapsed;
}

QString AgendaTexts::duration(double seconds) {
    return agendaDurationText(seconds);
}

QString AgendaTexts::clock(Date date, const AgendaContext& context) {
    return TimeFormat::clockTime(date, context.timeMode);
}

bool AgendaTexts::offersJoin(const AgendaSlot& slot, bool hasEvent, Date now) {
    // A running meeting has a negative time to its start and so passes the lead test; one ending
    // exactly now no longer does.
    return slot.hasMeetingLink && slot.end > now && slot.start.secondsSince(now) <= kJoinLeadSeconds &&
           hasEvent;
}

bool AgendaTexts::offersFocus(const AgendaPlan& plan, Date now) {
    // get_if gives null for any primary other than an upcoming event, so focus is not offered
    // during a session, a block or a running event, nor on a clear day.
    const auto* upNext = std::get_if<AgendaPrimary::UpNext>(&plan.primary.value);
    return upNext && upNext->slot.start.secondsSince(now) >= kFocusOfferSeconds;
}

QString AgendaTexts::collapsedStatus(const AgendaPlan& plan, const AgendaContext& context) {
    const Date now = context.now;
    return std::visit(
        Overloaded{
            [&](const AgendaPrimary::FocusSession& session) {
                return tr("Focus · until %1").arg(clock(session.end, context));
            },
            [&](const AgendaPrimary::FocusBlock& block) {
                // Passing both values to one arg() call replaces the markers in a single pass, so
                // a title that itself contains "%2" is left as it is. Chained calls would
                // substitute inside the title.
                return tr("%1 · until %2").arg(block.slot.title, clock(block.slot.end, context));
            },
            [&](const AgendaPrimary::Now& current) {
                return tr("%1 · %2 left")
                    .arg(current.slot.title, duration(current.slot.end.secondsSince(now)));
            },
            [&](const AgendaPrimary::UpNext& next) {
                const double ahead = next.slot.start.secondsSince(now);
                // The same threshold as offersFocus(), so the line reads "Free until" exactly when
                // an upcoming event leaves room to offer focus.
                if (ahead >= kFocusOfferSeconds)
                    return tr("Free until %1").arg(clock(next.slot.start, context));
                return tr("%1 · in %2").arg(next.slot.title, duration(ahead));
            },
            [&](const AgendaPrimary::Clear& clear) { return clearText(clear.until, context); },
        },
        plan.primary.value);
}

QString AgendaTexts::nowHeader(const AgendaSlot& slot, Date now) {
    return tr("Now · %1 left").arg(duration(slot.end.secondsSince(now)));
}

QString AgendaTexts::upNextHeader(const AgendaSlot& slot, Date now) {
    return tr("In %1").arg(duration(slot.start.secondsSince(now)));
}

QString AgendaTexts::focusHeader(Date end, Date now) {
    // An end already past counts as zero seconds left. With an end of 10:25 and now 10:05,
    // duration() receives 1200.
    return tr("Focus · %1 left").arg(duration(std::max(0.0, end.secondsSince(now))));
}

QString AgendaTexts::clearText(const std::optional<Date>& until, const AgendaContext& context) {
    if (!until) return tr("Nothing else today");
    return tr("Free until tomorrow %1").arg(clock(*until, context));
}

QString AgendaTexts::focusUntil(Date end, const std::optional<AgendaSlot>& next,
                                const AgendaContext& context) {
    if (!next) return tr("Until %1").arg(clock(end, context));
    return tr("Until %1 · next: %2 %3").arg(clock(end, context), next->title, clock(next->start, context));
}

double AgendaTexts::progress(Date start, Date end, Date now) {
    // From 9:00 to 10:00 at 9:15 this is 900 / 3600 = 0.25. The divisor is at least one second, so
    // an empty or reversed span can't divide by zero, and the clamp holds times outside the span
    // at 0 or 1.
    const double value = now.secondsSince(start) / std::max(1.0, end.secondsSince(start));
    if (!std::isfinite(value)) return 0;
    return std::clamp(value, 0.0, 1.0);
}

QString AgendaTexts::gapFullText(const FocusTimeSlot& gap, const AgendaContext& context) {
    const double length = gap.endDate.secondsSince(gap.startDate);
    // A gap of exactly the threshold already takes the long form. gapShortText() uses the same
    // limit, so the two differ only for shorter gaps, where this one adds the length.
    if (length >= kLongGapSeconds) return tr("Free until %1").arg(clock(gap.endDate, context));
    return tr("%1 · %2 free").arg(context.timeRange(gap.startDate, gap.endDate), duration(length));
}

QString AgendaTexts::gapShortText(const FocusTimeSlot& gap, const AgendaContext& context) {
    const double length = gap.endDate.secondsSince(gap.startDate);
    if (length >= kLongGapSeconds) return tr("Free until %1").arg(clock(gap.endDate, context));
    return context.timeRange(gap.startDate, gap.endDate);
}

QString AgendaTexts::eventCaption(const CalendarRenderEvent& event) {
    QString caption = duration(event.endDate.secondsSince(event.startDate));
    // A missing location and one of only spaces are treated alike: the caption is then just the
    // duration, with no trailing separator.
    const QString location = event.location.value_or(QString()).trimmed();
    if (!location.isEmpty()) caption += QStringLiteral(" · ") + location;
    return caption;
}

QString AgendaTexts::overlapLine(const QString& title) {
    return tr("Overlaps %1").arg(title);
}

bool AgendaTexts::isFocusBlock(const CalendarRenderEvent& event, const AgendaContext& context) {
    // In focusLinks the presence of an id marks a focus block, whatever its value; the value tells
    // whether a task is linked. An id stored with false is thus a focus block without a task.
    return event.isFocusTime || context.focusLinks.contains(event.id);
}

bool AgendaTexts::isLinkedToTask(const CalendarRenderEvent& event, const AgendaContext& context) {
    return context.focusLinks.value(event.id, false);
}

QString AgendaTexts::eventAccessibleName(const CalendarRenderEvent& event,
                                         const std::optional<QString>& overlaps,
                                         const AgendaContext& context) {
    // Title and time range always come first; the other parts are added only when they apply, so
    // the joined name has no empty sections.
    QStringList parts{event.displayTitle, context.timeRange(event.startDate, event.endDate)};
    if (isFocusBlock(event, context)) parts << tr("Focus block");
    if (isLinkedToTask(event, context)) parts << tr("Linked to a task");
    if (event.hasConference) parts << tr("Video call");
    if (overlaps) parts << overlapLine(*overlaps);
    return parts.join(QStringLiteral(", "));
}

QString AgendaTexts::moreText(int count) {
    return tr("%1 more").arg(count);
}

QString AgendaTexts::earlierText(int count) {
    return tr("%1 earlier").arg(count);
}

}  // namespace orvu
