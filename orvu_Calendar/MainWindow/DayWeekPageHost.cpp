/*
 * Turns stored settings and measured heights into the hour height, scroll offsets and visible band
 * of a timed grid, and holds the page state around it: selection, pending focus request, offered
 * new-event slot and task chips by day. The hour height is worked out from the defaults on each
 * call, not cached, so an edit made to the defaults elsewhere counts from the next call but sends
 * no signal from here. Chip edits are only computed as a next and a previous state;
 * applyTaskChipChange hands both to TaskChipActions. A chip reload takes a number from
 * beginTaskChipReload first and returns it with its result.
 */
#include "orvu_Calendar/MainWindow/DayWeekPageHost.h"

#include <algorithm>
#include <cmath>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuUI/Grid/GridMetrics.h"
#include "orvu_Calendar/Grids/TimeZoneGutterHeader.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"

namespace orvu {

namespace {

// Lower limit for lengths read from a placement, so a very short chip, or one whose end is not
// after its start, still gets a usable length.
constexpr qint64 kMinimumChipMinutes = 5;
constexpr int kNineOClock = 9;

// Rounds down, so 29 min 59 s counts as 29. The result can be zero or negative; callers raise it
// to kMinimumChipMinutes.
qint64 wholeMinutes(const TaskScheduleStore::Placement& placement) {
    return static_cast<qint64>(std::floor(placement.end.secondsSince(placement.start) / 60.0));
}

}  // namespace

DayWeekPageHost::DayWeekPageHost(std::shared_ptr<UserDefaults> defaults, GregorianCalendar calendar,
                                 QObject* parent)
    : QObject(parent), m_defaults(std::move(defaults)), m_calendar(std::move(calendar)) {}

DayWeekPageHost::~DayWeekPageHost() {
    // The timer's callback captures this host, so it must not outlive it. The clock that started
    // the timer is kept alongside, since only that clock can cancel it.
    if (m_newEventSlotTimer && m_newEventSlotClock) m_newEventSlotClock->cancelTimer(*m_newEventSlotTimer);
}

double DayWeekPageHost::storedHourHeight() const {
    const std::optional<double> stored = m_defaults->dbl(QString::fromLatin1(kHourHeightKey));
    // Missing, non-finite, zero and negative values fall back to the default, because the height
    // is later used as a divisor.
    if (!stored || !std::isfinite(*stored) || *stored <= 0) return kDefaultHourHeight;
    return *stored;
}

qint64 DayWeekPageHost::visibleHours() const {
    // Zero, also the value when nothing is stored, means no fitting: the stored hour height
    // applies.
    return m_defaults->integer(QString::fromLatin1(kVisibleHoursKey)).value_or(0);
}

void DayWeekPageHost::setTimelineViewportHeight(double height) {
    if (height == m_timelineViewportHeight) return;
    // The effective height is compared before and after, since a new viewport height often changes
    // nothing: without fitting it is ignored, and with 12 fitted hours and no pinned header both
    // 600 and 605 round down to 50.
    const double before = effectiveHourHeight();
    m_timelineViewportHeight = height;
    if (effectiveHourHeight() != before) Q_EMIT hourHeightChanged();
}

void DayWeekPageHost::setPinnedHeaderHeight(double height) {
    if (height == m_pinnedHeaderHeight) return;
    const double before = effectiveHourHeight();
    m_pinnedHeaderHeight = height;
    if (effectiveHourHeight() != before) Q_EMIT hourHeightChanged();
}

double DayWeekPageHost::effectiveHourHeight(qint64 visibleHours, double storedHourHeight,
                                            double viewportHeight, double pinnedHeaderHeight) {
    // Fitting divides the space below the pinned header: a viewport of 700 with a header of 100
    // and 12 hours gives 600 / 12 = 50, raised to kMinimumFittedHourHeight if that is larger.
    if (visibleHours < 1) return storedHourHeight;
    const double space = viewportHeight - pinnedHeaderHeight;
    // Before the first layout there may be no positive space; the stored height then serves until
    // real measurements arrive.
    if (space > 0 && std::isfinite(space))
        return std::max(kMinimumFittedHourHeight, std::floor(space / static_cast<double>(visibleHours)));
    return storedHourHeight;
}

double DayWeekPageHost::effectiveHourHeight() const {
    return effectiveHourHeight(visibleHours(), storedHourHeight(), m_timelineViewportHeight,
                               m_pinnedHeaderHeight);
}

std::optional<double> DayWeekPageHost::pinchedHourHeight(double magnification, double hourHeight) {
    if (magnification == 0 || !std::isfinite(magnification)) return std::nullopt;
    double next = (1 + magnification) * hourHeight;
    // The bounds stretch to include the current height. A fitted height already below the lower
    // bound is therefore not snapped up to it by the first pinch: it can grow from where it is,
    // but not shrink further. The upper bound works the same way.
    next = std::max(next, std::min(hourHeight, kPinchLowerBound));
    next = std::min(next, std::max(hourHeight, kPinchUpperBound));
    return next;
}

void DayWeekPageHost::handleMagnification(double magnification) {
    // The pinch starts from the height on screen, which may be a fitted one, so this must be read
    // before the defaults are written.
    const double current = effectiveHourHeight();
    const std::optional<double> next = pinchedHourHeight(magnification, current);
    if (!next) return;
    m_defaults->set(QString::fromLatin1(kHourHeightKey), *next);
    // Ends fitting; otherwise effectiveHourHeight would go on deriving the height from the visible
    // hours and the pinched value would have no effect.
    if (visibleHours() != 0) m_defaults->set(QString::fromLatin1(kVisibleHoursKey), qint64{0});
    if (effectiveHourHeight() != current) Q_EMIT hourHeightChanged();
}

// The band is widened to whole hours plus one spare hour on each side. With an hour height of 50,
// offset 120 and container height 400, low is 50 * (2 - 1) = 50 and high is 50 * (11 + 1) = 600,
// out of a total of 1200.
DayWeekPageHost::YRange DayWeekPageHost::computeVisibleTimedYRange(double offset, double containerHeight,
                                                                   double hourHeight, bool isLiveResizing) {
    const double total = std::isfinite(hourHeight) ? std::max(24 * hourHeight, 1.0) : 1.0;
    if (isLiveResizing) return {0, total};
    // Without usable measurements the whole day counts as visible, so no item is left out by
    // mistake.
    if (!std::isfinite(offset) || !std::isfinite(containerHeight) || !std::isfinite(hourHeight) ||
        containerHeight < hourHeight || hourHeight <= 0)
        return {0, total};
    double low = hourHeight * (std::floor(offset / hourHeight) - 1);
    double high = hourHeight * (std::ceil((offset + containerHeight) / hourHeight) + 1);
    low = std::min(std::max(low, 0.0), total);
    high = std::min(std::max(high, 0.0), total);
    // An offset outside the day, as in an overscroll, can clamp both edges to one end; high never
    // falls below low.
    high = std::max(high, low);
    return {low, high};
}

bool DayWeekPageHost::replacesVisibleTimedYRange(const YRange& stored, const YRange& next,
                                                 double hourHeight) {
    // A quarter of an hour's height, but at least 1. Computed edges move in whole-hour steps, so
    // scrolling within an hour replaces nothing. A zoom from 50 to 51 moves an edge at hour 12 by
    // 12, under the tolerance of 12.75, and the stored band stays.
    const double tolerance = std::max(hourHeight * 0.25, 1.0);
    return std::abs(next.low - stored.low) >= tolerance || std::abs(next.high - stored.high) >= tolerance;
}

bool DayWeekPageHost::applyVisibleTimedYRange(const YRange& range) {
    if (!replacesVisibleTimedYRange(m_visibleTimedYRange, range, effectiveHourHeight())) return false;
    m_visibleTimedYRange = range;
    Q_EMIT visibleTimedYRangeChanged();
    return true;
}

bool DayWeekPageHost::isTimedItemDrawn(const QString& eventID, Date eventStart, Date eventEnd,
                                       Date dayStart) const {
    // Takes a fresh snapshot per call; for many items of one day, take drawnTimedItems once and
    // ask it repeatedly.
    return drawnTimedItems(dayStart).contains(eventID, eventStart, eventEnd);
}

// The snapshot copies the height, band and ids, so later changes in the host do not reach it.
DayWeekPageHost::DrawnTimedItems DayWeekPageHost::drawnTimedItems(Date dayStart) const {
    DrawnTimedItems items{DayClock(dayStart, m_calendar)};
    items.m_hourHeight = effectiveHourHeight();
    items.m_visible = m_visibleTimedYRange;
    items.m_requestedFocusID = m_requestedFocusID;
    items.m_selectedEventID = m_selectedEventID;
    return items;
}

bool DayWeekPageHost::DrawnTimedItems::contains(const QString& eventID, Date eventStart,
                                                Date eventEnd) const {
    // A requested or selected event counts as drawn wherever the page is scrolled, so it can be
    // found by a focus request and does not vanish while selected.
    if ((m_requestedFocusID && *m_requestedFocusID == eventID) ||
        (m_selectedEventID && *m_selectedEventID == eventID))
        return true;
    const double h = m_hourHeight;
    // Where the grid draws the item: by the day's wall clock.
    const double top = h * m_clock.minutes(eventStart) / 60;
    // An event running past midnight is cut at the next day's start, and one begun earlier is held
    // at 0 below. Touching the band is enough: at height 50 with a band of 50 to 600, an event
    // from 12:00 to 13:00 spans 600 to 650 and is drawn.
    const double bottom = h * m_clock.minutes(std::min(m_clock.nextDayStart(), eventEnd)) / 60;
    return m_visible.low <= std::min(bottom, 24 * h) && m_visible.high >= std::max(top, 0.0);
}

double DayWeekPageHost::anchoredScrollValue(int hour, double anchorY, double hourHeight,
                                            double viewportHeight, double maximum) {
    // Puts the hour's line at the fraction anchorY of the viewport: hour 9 at height 50, anchor
    // 0.3 and viewport 500 gives 450 - 150 = 300.
    const double value = hour * hourHeight - anchorY * viewportHeight;
    // The maximum is raised to at least 0 because std::clamp needs its lower limit not above its
    // upper one, and content shorter than the viewport could give a negative maximum.
    return labelClearScrollValue(std::clamp(value, 0.0, std::max(maximum, 0.0)), hourHeight);
}

double DayWeekPageHost::labelClearScrollValue(double value, double hourHeight) {
    if (!std::isfinite(value) || !(hourHeight > 0)) return value;
    const GridMetrics& metrics = GridMetrics::desktop();
    // The label of hour k spans [k h + offset, k h + offset + height], the
    // first hour's from 0; the one the top edge would cross is the one
    // whose hour line is nearest below that edge.
    const double hour = std::floor((value - metrics.hourLabelOffset) / hourHeight);
    const double top = hour <= 0 ? 0 : hour * hourHeight + metrics.hourLabelOffset;
    // Only a value strictly inside the label moves, and only back to the label's top. For
    // instance, with a label offset of -6, a label height of 12 and an hour height of 50, 298
    // falls in hour 6's label (294 to 306) and becomes 294.
    return value > top && value < top + metrics.hourLabelHeight ? top : value;
}

std::optional<int> DayWeekPageHost::currentHourToReveal(const std::vector<Date>& shownDays, Date now) const {
    // Auto-scrolling counts as on when nothing is stored. No hour is given when it is off or when
    // today is not among the shown days.
    if (!m_defaults->boolean(QString::fromLatin1(kAutoScrollKey)).value_or(true)) return std::nullopt;
    const bool showsToday = std::any_of(shownDays.begin(), shownDays.end(),
                                        [&](Date day) { return m_calendar.isDateInSameDay(day, now); });
    if (!showsToday) return std::nullopt;
    return m_calendar.component(CalendarComponent::Hour, now);
}

bool DayWeekPageHost::scrollsToTopOnDateChange() const {
    return !m_defaults->boolean(QString::fromLatin1(kAutoScrollKey)).value_or(true);
}

int DayWeekPageHost::revealHour(Date eventStart, Date shownDay) const {
    return revealHour(eventStart, shownDay, m_calendar);
}

int DayWeekPageHost::revealHour(Date eventStart, Date shownDay, const GregorianCalendar& calendar) {
    const Date dayStart = calendar.startOfDay(shownDay);
    // An event begun before the shown day uses that day's start: one from 22:00 the evening before
    // reveals hour 0, not 22.
    return calendar.component(CalendarComponent::Hour, std::max(dayStart, eventStart));
}

void DayWeekPageHost::setSelectedEventID(const std::optional<QString>& id) {
    if (id == m_selectedEventID) return;
    m_selectedEventID = id;
    Q_EMIT selectionChanged();
}

std::optional<QString> DayWeekPageHost::selectionFrom(const QVariant& object) {
    if (object.typeId() == QMetaType::QString) return object.toString();
    // Anything but a string, an invalid variant included, yields no id, so setSelection then
    // clears the selection.
    return std::nullopt;
}

void DayWeekPageHost::setSelection(const QVariant& object) {
    setSelectedEventID(selectionFrom(object));
}

void DayWeekPageHost::setSelectedSlot(std::optional<Date> day, std::optional<int> hour) {
    if (day == m_selectedSlotDay && hour == m_selectedSlotHour) return;
    m_selectedSlotDay = day;
    m_selectedSlotHour = hour;
    Q_EMIT selectionChanged();
}

std::optional<GridTimedInputs::SelectedSlot> DayWeekPageHost::selectedSlot() const {
    if (!m_selectedSlotDay || !m_selectedSlotHour) return std::nullopt;
    return GridTimedInputs::SelectedSlot{*m_selectedSlotDay, *m_selectedSlotHour};
}

// Changes slot and event together with one signal, so listeners do not see the new slot beside the
// old event.
void DayWeekPageHost::selectEmptySlot(Date day, int hour) {
    const bool changed = day != m_selectedSlotDay || hour != m_selectedSlotHour || m_selectedEventID;
    m_selectedSlotDay = day;
    m_selectedSlotHour = hour;
    m_selectedEventID.reset();
    if (changed) Q_EMIT selectionChanged();
}

void DayWeekPageHost::offerNewEventSlot(Date day, int hour, double hourHeight, std::shared_ptr<Clock> clock) {
    // The old timer must go before the clock is replaced; left running, it would clear the new
    // offer too early.
    if (m_newEventSlotTimer && m_newEventSlotClock) m_newEventSlotClock->cancelTimer(*m_newEventSlotTimer);
    m_newEventSlotTimer.reset();
    m_newEventSlotClock = std::move(clock);
    setSelectedSlot(day, hour);
    // The second value is the slot's y position in the grid: hour 9 at height 50 gives 450.
    m_newEventSlot = GridTimedInputs::NewEventSlot{day, hour * hourHeight};
    Q_EMIT newEventSlotChanged();
    const auto clear = [this] {
        // The handle is dropped first, since the timer has fired and neither a later offer nor the
        // destructor should cancel it.
        m_newEventSlotTimer.reset();
        if (!m_newEventSlot) return;
        m_newEventSlot.reset();
        Q_EMIT newEventSlotChanged();
    };
    // Without a clock nothing could end the offer later, so it is withdrawn at once and
    // newEventSlotChanged is sent twice.
    if (!m_newEventSlotClock) return clear();
    // The host cancels the timer when it goes first.
    m_newEventSlotTimer = m_newEventSlotClock->startTimer(kNewEventSlotDuration, false, clear);
}

std::optional<QString> DayWeekPageHost::focusRequestID(const QVariantMap& userInfo) {
    const QVariant value = userInfo.value(QStringLiteral("eventID"));
    if (value.typeId() == QMetaType::QString) return value.toString();
    return std::nullopt;
}

void DayWeekPageHost::handleFocusRequest(const QVariantMap& userInfo) {
    const std::optional<QString> id = focusRequestID(userInfo);
    // Repeating a pending request is silent; once focusConsumed has cleared it, the same id
    // signals again. A request without a string id clears the pending one.
    if (id == m_requestedFocusID) return;
    m_requestedFocusID = id;
    Q_EMIT requestedFocusChanged();
}

void DayWeekPageHost::openRequestedEvent(const QString& eventID, const std::shared_ptr<Event>& live,
                                         EventActionHandler* actions) {
    if (live) {
        setSelectedSlot(std::nullopt, std::nullopt);
        setSelectedEventID(eventID);
        if (actions && actions->inspectEvent() && InspectorEditorSetting::isOn(m_defaults.get()))
            actions->inspectEvent()(*live);
    }
    // Runs even when the event is gone; a request left pending would block a repeat of the same
    // id.
    focusConsumed();
}

void DayWeekPageHost::focusConsumed() {
    if (!m_requestedFocusID) return;
    m_requestedFocusID.reset();
    Q_EMIT requestedFocusChanged();
}

Date DayWeekPageHost::defaultPasteDate(Date selectedDate, Date now) const {
    return defaultPasteDate(selectedDate, now, m_calendar);
}

Date DayWeekPageHost::defaultPasteDate(Date selectedDate, Date now, const GregorianCalendar& calendar) {
    // On today's date the paste goes to the next full hour, so 14:20 gives 15:00; other days use
    // nine o'clock. After 23:00 the hour count is 24, which is minute 1440 of the day.
    const int hours = calendar.isDateInSameDay(selectedDate, now)
                          ? calendar.component(CalendarComponent::Hour, now) + 1
                          : kNineOClock;
    return DayClock(selectedDate, calendar).date(hours * 60.0);
}

Date DayWeekPageHost::pasteTarget(Date slotDay, Date selectedDate, Date now) const {
    // The day comes from the caller, the hour from the selected slot. Without a slot hour, slotDay
    // is ignored and the default for selectedDate applies.
    return pasteTarget(slotDay, m_selectedSlotHour, selectedDate, now, m_calendar);
}

Date DayWeekPageHost::pasteTarget(std::optional<Date> slotDay, std::optional<int> slotHour, Date selectedDate,
                                  Date now, const GregorianCalendar& calendar) {
    if (slotDay && slotHour && *slotHour >= 0 && *slotHour < 24)
        return DayClock(*slotDay, calendar).date(*slotHour * 60.0);
    return defaultPasteDate(selectedDate, now, calendar);
}

std::optional<DayWeekPageHost::ChipChange> DayWeekPageHost::moveTaskChip(const TaskCalendarChip& chip,
                                                                         Date newStart,
                                                                         std::optional<Date> day) {
    return moveTaskChip(chip.placement, newStart, day);
}

std::optional<DayWeekPageHost::ChipChange> DayWeekPageHost::moveTaskChip(
    const std::optional<TaskScheduleStore::Placement>& placement, Date newStart, std::optional<Date> day) {
    if (!placement) return std::nullopt;
    const qint64 minutes = std::max(kMinimumChipMinutes, wholeMinutes(*placement));
    ChipChange change;
    change.next = {newStart, minutes, day};
    // The undo state mirrors the move: same length, and a day only when the move carries one.
    // Moving a chip from 09:00-10:30 to 14:00 gives next 14:00 and previous 09:00, both with 90
    // minutes.
    change.previous = {placement->start, minutes, day ? std::optional<Date>(placement->start) : std::nullopt};
    return change;
}

std::optional<DayWeekPageHost::ChipChange> DayWeekPageHost::resizeTaskChip(const TaskCalendarChip& chip,
                                                                           Date start, qint64 minutes) {
    return resizeTaskChip(chip.placement, start, minutes);
}

std::optional<DayWeekPageHost::ChipChange> DayWeekPageHost::resizeTaskChip(
    const std::optional<TaskScheduleStore::Placement>& placement, Date start, qint64 minutes) {
    if (!placement) return std::nullopt;
    ChipChange change;
    // The start may change too: pulling the top of a 09:00-10:00 chip up to 08:30 gives 90 minutes
    // next and 09:00 with 60 minutes previous.
    change.next = {start, minutes, std::nullopt};
    change.previous = {placement->start, std::max(kMinimumChipMinutes, wholeMinutes(*placement)),
                       std::nullopt};
    return change;
}

std::optional<DayWeekPageHost::ChipChange> DayWeekPageHost::dropTask(const TaskCalendarChip& chip,
                                                                     Date chipDay, Date dropTime,
                                                                     qint64 defaultMinutes) const {
    return dropTask(chip.placement, chipDay, dropTime, defaultMinutes, m_calendar);
}

DayWeekPageHost::ChipChange DayWeekPageHost::dropTask(
    const std::optional<TaskScheduleStore::Placement>& placement, Date chipDay, Date dropTime,
    qint64 defaultMinutes, const GregorianCalendar& calendar) {
    const bool sameDay = calendar.isDateInSameDay(dropTime, chipDay);
    // A placed chip keeps its length; others take the default, or 30 when that is below 1.
    const qint64 minutes = placement ? std::max(kMinimumChipMinutes, wholeMinutes(*placement))
                                     : (defaultMinutes < 1 ? qint64{30} : defaultMinutes);
    ChipChange change;
    change.next = {dropTime, minutes,
                   sameDay ? std::nullopt : std::optional<Date>(calendar.startOfDay(dropTime))};
    // No start here means that undoing takes the time away again. A Monday chip dropped on Tuesday
    // at 10:00 with a default of 45 gets next Tuesday 10:00, 45 minutes, day Tuesday, and previous
    // no start, 45 minutes, day Monday.
    change.previous = {std::nullopt, minutes,
                       sameDay ? std::nullopt : std::optional<Date>(calendar.startOfDay(chipDay))};
    return change;
}

void DayWeekPageHost::applyTaskChipChange(TaskChipActions& actions, const TaskCalendarChip& chip,
                                          const ChipChange& change, ModelContext& context,
                                          UndoManager* undoManager, const GregorianCalendar& calendar) {
    actions.move(TaskChip::from(chip), change.next, change.previous, context, undoManager, calendar);
}

QList<TaskCalendarChip> DayWeekPageHost::taskChips(Date day) const {
    // The map is keyed by day starts, so any time within the day finds its chips; a day without an
    // entry gives an empty list.
    const auto found = m_taskChipsByDay.find(m_calendar.startOfDay(day));
    return found == m_taskChipsByDay.end() ? QList<TaskCalendarChip>{} : found->second;
}

QList<TaskCalendarChip> DayWeekPageHost::timedTaskChips(Date day) const {
    QList<TaskCalendarChip> result;
    // A placement decides the row: chips with one go to the timed grid, the others to
    // allDayTaskChips, so no chip is shown in both.
    for (const TaskCalendarChip& chip : taskChips(day))
        if (chip.placement) result.append(chip);
    return result;
}

QList<TaskCalendarChip> DayWeekPageHost::allDayTaskChips(Date day) const {
    QList<TaskCalendarChip> result;
    for (const TaskCalendarChip& chip : taskChips(day))
        if (!chip.placement) result.append(chip);
    return result;
}

quint64 DayWeekPageHost::beginTaskChipReload() {
    // Each new reload makes the earlier numbers stale, whatever order the results arrive in.
    return ++m_taskChipsGeneration;
}

bool DayWeekPageHost::applyTaskChipLoad(quint64 generation, TaskChipsByDay chips) {
    // If loads 1 and 2 are under way and 1 arrives last, it is refused and the chips of load 2
    // stay.
    if (generation != m_taskChipsGeneration) return false;
    if (chips != m_taskChipsByDay) {
        m_taskChipsByDay = std::move(chips);
        Q_EMIT taskChipsChanged();
    }
    // True means the load was current, not that the chips differed; only a difference sends
    // taskChipsChanged.
    return true;
}

double DayWeekPageHost::gutterWidth(double baseWidth, int extraZoneCount) {
    return baseWidth + kZoneGutterWidth * std::max(extraZoneCount, 0);
}

bool DayWeekPageHost::showsWorkingLocationRow(bool shownDaysHaveLocations, bool hasWorkspaceAccount) const {
    // Switching the setting off hides the row even on days with locations; nothing stored counts
    // as on.
    return m_defaults->boolean(QString::fromLatin1(kWorkingLocationRowKey)).value_or(true) &&
           (shownDaysHaveLocations || hasWorkspaceAccount);
}

GridHeaderBuilder::GutterZone DayWeekPageHost::gutterZone(const TimeZoneOffsetTable& table) {
    return TimeZoneGutterHeader::zoneHead(table);
}

}  // namespace orvu
