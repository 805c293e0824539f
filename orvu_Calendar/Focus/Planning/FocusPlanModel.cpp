/*
 * Keeps the state of one window's planning mode and announces changes to it. A drag fills the
 * draft ranges, endDrag() turns them into committed ones and opens the form, and refreshPlan()
 * computes the free slots from whichever ranges are displayed. didSchedule() then empties the plan
 * and starts the flash of the new events. The setters compare before they store, so callers may
 * set the same value repeatedly without waking listeners.
 */
#include "orvu_Calendar/Focus/Planning/FocusPlanModel.h"

#include <QtCore/QPointer>
#include <algorithm>

namespace orvu {

FocusPlanModel::FocusPlanModel(Environment environment, QObject* parent)
    : QObject(parent), m_env(std::move(environment)) {}

// The clock is shared and may outlive this model, so flash timers still waiting are cancelled
// here.
FocusPlanModel::~FocusPlanModel() {
    if (m_env.clock)
        for (const Clock::TimerId id : m_flashTimers) m_env.clock->cancelTimer(id);
}

// Empty until the form is confirming, even if ranges are already committed; committedRanges()
// gives them regardless.
std::vector<FocusPlanState::Range> FocusPlanModel::ranges() const {
    std::vector<Range> result;
    if (!hasPlan()) return result;
    result.reserve(m_ranges.size());
    for (const FocusTimeRange& range : m_ranges) result.push_back({range.lower, range.upper});
    return result;
}

// Replaces the committed ranges but leaves isConfirming as it is, so ranges() may still answer
// empty afterwards.
void FocusPlanModel::setRanges(std::vector<Range> ranges) {
    std::vector<FocusTimeRange> converted;
    converted.reserve(ranges.size());
    for (const Range& range : ranges) converted.push_back({range.start, range.end});
    setCommittedRanges(std::move(converted));
}

void FocusPlanModel::setCommittedRanges(std::vector<FocusTimeRange> ranges) {
    if (ranges == m_ranges) return;
    m_ranges = std::move(ranges);
    Q_EMIT rangesChanged();
}

void FocusPlanModel::setDraftRanges(std::vector<FocusTimeRange> ranges) {
    if (ranges == m_draftRanges) return;
    m_draftRanges = std::move(ranges);
    Q_EMIT rangesChanged();
}

const std::vector<FocusTimeRange>& FocusPlanModel::displayedRanges() const {
    return m_draftRanges.empty() ? m_ranges : m_draftRanges;
}

// The fallback matters when events fill the whole selection: the plan then has no slot, but the
// committed range still gives a place. Drafts are not considered.
std::optional<FocusTimeRange> FocusPlanModel::anchorRange() const {
    const std::vector<FocusTimeRange> slots = m_plan.allSlots();
    if (!slots.empty()) return slots.back();
    if (!m_ranges.empty()) return m_ranges.back();
    return std::nullopt;
}

void FocusPlanModel::setPlan(FocusPlan plan) {
    // `now` is part of the comparison, so a refresh at a later time signals planChanged even if
    // the days came out the same.
    if (plan.days() == m_plan.days() && plan.now() == m_plan.now() &&
        plan.hasFutureTime() == m_plan.hasFutureTime())
        return;
    m_plan = std::move(plan);
    Q_EMIT planChanged();
}

void FocusPlanModel::setIsConfirming(bool value) {
    if (value == m_isConfirming) return;
    m_isConfirming = value;
    Q_EMIT isConfirmingChanged();
}

void FocusPlanModel::setFormID(const QUuid& id) {
    if (id == m_formID) return;
    m_formID = id;
    Q_EMIT formIDChanged();
}

void FocusPlanModel::setTitles(FocusPlanTitles titles) {
    if (titles == m_titles) return;
    m_titles = std::move(titles);
    Q_EMIT titlesChanged();
}

void FocusPlanModel::setModeOn(bool value) {
    if (value == m_isModeOn) return;
    m_isModeOn = value;
    Q_EMIT modeChanged();
}

void FocusPlanModel::setHasDragged(bool value) {
    if (value == m_hasDragged) return;
    m_hasDragged = value;
    Q_EMIT modeChanged();
}

void FocusPlanModel::setHover(std::optional<QPointF> point) {
    // QPointF compares approximately, so a tiny movement of the pointer may count as no change.
    if (point == m_hover) return;
    m_hover = point;
    Q_EMIT hoverChanged();
}

void FocusPlanModel::setHoverIsBlocked(bool value) {
    if (value == m_hoverIsBlocked) return;
    m_hoverIsBlocked = value;
    Q_EMIT hoverChanged();
}

// Both flags change before the one signal, so a listener does not see a new drag with the old
// verdict.
void FocusPlanModel::setDragging(bool dragging, bool blocked) {
    if (dragging == m_isDragging && blocked == m_dragIsBlocked) return;
    m_isDragging = dragging;
    m_dragIsBlocked = blocked;
    Q_EMIT dragStateChanged();
}

void FocusPlanModel::setScheduled(std::optional<Scheduled> value) {
    if (value == m_scheduled) return;
    m_scheduled = std::move(value);
    Q_EMIT scheduledChanged();
}

void FocusPlanModel::setFlashingIDs(QSet<QString> ids) {
    if (ids == m_flashingIDs) return;
    m_flashingIDs = std::move(ids);
    Q_EMIT flashingIDsChanged();
}

void FocusPlanModel::activate() {
    setModeOn(true);
    clear();
    setHasDragged(false);
    setScheduled(std::nullopt);
    setTitles(FocusPlanTitles::initial());
    if (!m_env.demoFocusPlan) return;
    const GregorianCalendar& calendar = m_env.calendar;
    const Date day0 = calendar.startOfDay(m_env.demoReferenceDate);
    std::vector<FocusTimeRange> demo;
    for (int k = 0; k < 3; ++k) {
        // Steps by calendar day rather than by 24 hours, which would drift off midnight across a
        // clock change.
        const auto day = calendar.adding(CalendarComponent::Day, k, day0);
        // 10:30 and 15:30 on the day's clock, also on a day the clock changes.
        const auto from = day ? calendar.dateBySettingHour(10, 30, 0, *day) : std::nullopt;
        const auto to = day ? calendar.dateBySettingHour(15, 30, 0, *day) : std::nullopt;
        // If one of the times cannot be made, no demo range is committed, and the mode stays on
        // with an empty plan.
        if (!from || !to) return;
        demo.push_back({*from, *to});
    }
    setCommittedRanges(std::move(demo));
    setFormID(QUuid::createUuid());
    // Comes last, so that hasPlan() and ranges() already give the full selection when
    // isConfirmingChanged goes out.
    setIsConfirming(true);
}

// m_scheduled is left in place because the flash timer compares against it before it ends the
// flash.
void FocusPlanModel::deactivate() {
    setModeOn(false);
    clear();
    setHover(std::nullopt);
}

// Titles, form ID and hasDragged stay. The plan goes last, so a listener to rangesChanged can
// still see the old slots; planChanged follows once they are gone.
void FocusPlanModel::clear() {
    setCommittedRanges({});
    setDraftRanges({});
    setIsConfirming(false);
    setDragging(false, false);
    setPlan(FocusPlan::empty());
}

// The verdict of the first call holds for the whole drag: after a first `false`, a later `true`
// still answers false until endDrag() or clear(). A blocked drag leaves the earlier selection and
// its form untouched.
bool FocusPlanModel::dragChanged(bool allowed) {
    if (!m_isDragging) {
        setDragging(true, !allowed);
        if (allowed) {
            setHasDragged(true);
            setIsConfirming(false);
            setCommittedRanges({});
        }
    }
    return !m_dragIsBlocked;
}

void FocusPlanModel::endDrag() {
    if (!m_dragIsBlocked) {
        // Committed before the draft is emptied, so displayedRanges() does not fall back to an
        // empty list in between.
        if (!m_draftRanges.empty()) setCommittedRanges(m_draftRanges);
        setDraftRanges({});
        // A drag that drew nothing ends here without a form, as dragChanged() dropped the old
        // ranges at its start.
        if (!m_ranges.empty()) {
            setFormID(QUuid::createUuid());
            setTitles(FocusPlanTitles::initial());
            setIsConfirming(true);
        }
    }
    setDragging(false, false);
}

// Changing the ranges does not rebuild the plan, so this has to run after such a change for the
// slots to follow.
void FocusPlanModel::refreshPlan(const std::vector<FocusTimeCandidate>& candidates,
                                 const QSet<QString>& visibleCalendarIDs, Date now) {
    setPlan(FocusPlan(displayedRanges(), candidates, visibleCalendarIDs, now, m_env.calendar));
}

void FocusPlanModel::didSchedule(const QStringList& ids) {
    clear();
    if (ids.isEmpty()) return;
    // The new token tells two schedulings apart even if their ids are equal.
    const Scheduled scheduled{ids, QUuid::createUuid()};
    setScheduled(scheduled);
    setFlashingIDs(QSet<QString>(ids.begin(), ids.end()));
    if (!m_env.clock) return;
    // Only the scheduling that started this wait ends its flash; a newer one
    // keeps its own.
    const QPointer<FocusPlanModel> self(this);
    // The callback needs its own timer id, which startTimer() returns only after the callback has
    // been built; the shared pointer lets it be filled in afterwards.
    const auto timer = std::make_shared<Clock::TimerId>();
    *timer = m_env.clock->startTimer(kFlashDuration, false, [self, scheduled, timer] {
        if (!self) return;
        auto& timers = self->m_flashTimers;
        // A timer that has fired leaves the list, so the destructor cancels only those still
        // waiting.
        timers.erase(std::remove(timers.begin(), timers.end(), *timer), timers.end());
        // With bookings at 0 s and 1 s, the first timer fires at 1.5 s, finds the second token and
        // leaves the flash alone; the second ends it at 2.5 s.
        if (self->m_scheduled == scheduled) self->setFlashingIDs({});
    });
    m_flashTimers.push_back(*timer);
}

}  // namespace orvu
