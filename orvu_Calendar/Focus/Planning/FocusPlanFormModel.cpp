/*
 * Turns the window's plan into the texts and choices of the focus form, and books its slots as
 * calendar events. Slots, titles and ranges are read from the plan model whenever a getter runs,
 * and the plan's signals are passed on as changed() so that the form reads them again. load()
 * fills the planning data behind the calendar list and the title rules; until it has run, no
 * calendar is selected and scheduling is refused. schedule() gathers slots and titles, writes
 * through the block service, then hands the new ids back to the plan.
 */
#include "orvu_Calendar/Focus/Planning/FocusPlanFormModel.h"

#include <QtCore/QLocale>
#include <cmath>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuFoundation/Time/DurationUnitsFormat.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/Focus/FocusBlockService.h"
#include "orvu_Calendar/Focus/Planning/FocusCalendars.h"
#include "orvu_Calendar/Focus/Planning/FocusPlanModel.h"
#include "orvu_Calendar/Focus/Titles/FocusTimeTitle.h"

namespace orvu {
namespace {

// The English text is the lookup key, so placeholders such as %1 are filled in afterwards, on the
// returned string.
QString text(const char* english) {
    return localized("FocusPlanning", QString::fromUtf8(english));
}

const QString kMiddleDot = QStringLiteral(" \u00B7 ");

}  // namespace

FocusPlanFormModel::FocusPlanFormModel(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies)) {
    FocusPlanModel* plan = m_deps.plan;
    // The lock left by schedule() is lifted before changed() goes out, so a listener that asks
    // canSchedule() at once already gets the new answer.
    auto planMoved = [this] {
        m_scheduled = false;
        Q_EMIT changed();
    };
    connect(plan, &FocusPlanModel::planChanged, this, planMoved);
    connect(plan, &FocusPlanModel::rangesChanged, this, planMoved);
    connect(plan, &FocusPlanModel::formIDChanged, this, [this] {
        m_scheduled = false;
        generateTitles();
        Q_EMIT changed();
    });
    // A title edit leaves m_scheduled alone: retyping a title after a booking does not open the
    // button again.
    connect(plan, &FocusPlanModel::titlesChanged, this, &FocusPlanFormModel::changed);
}

FocusPlanFormModel::~FocusPlanFormModel() = default;

// Without a clock, load() asks for the planning data as of the distant past.
Date FocusPlanFormModel::now() const {
    return m_deps.clock ? m_deps.clock->now() : Date::distantPast();
}

// Read from the preferences on each call, so a changed setting shows the next time a text is
// built. A missing store, a missing value and an unknown raw value all count as `system` before
// explicitMode() runs.
TimeDisplayMode FocusPlanFormModel::timeMode() const {
    const QString raw = m_deps.defaults
                            ? m_deps.defaults->string(QString::fromLatin1(kTimeFormatKey)).value_or(QString())
                            : QString();
    return TimeDisplayModes::explicitMode(
        TimeDisplayModes::fromRawValue(raw).value_or(TimeDisplayMode::system));
}

void FocusPlanFormModel::load() {
    QStringList accounts = m_deps.accounts ? m_deps.accounts() : QStringList();
    m_data = m_deps.context ? FocusScheduling::planningData(*m_deps.context, now(), std::nullopt, accounts)
                            : FocusScheduling::PlanningData{};
    // The data is replaced on every load, but a calendar already chosen stays, even if the new
    // data no longer lists it; selectedCalendar() then finds nothing and scheduling is refused.
    if (m_calendarID.isEmpty()) {
        const std::optional<QString> preferred =
            m_deps.defaults ? m_deps.defaults->string(QString::fromLatin1(kDefaultCalendarKey))
                            : std::nullopt;
        if (const auto chosen = FocusScheduling::defaultCalendar(std::nullopt, m_data->calendars, preferred))
            m_calendarID = chosen->id();
        // The demo account's primary calendar wins over the stored preference. If the data holds
        // no such calendar, the choice made above stands.
        if (m_deps.demoMode) {
            for (const auto& calendar : m_data->calendars) {
                if (calendar && calendar->isPrimary() &&
                    calendar->accountEmail() == m_deps.demoPrimaryAccount) {
                    m_calendarID = calendar->id();
                    break;
                }
            }
        }
    }
    Q_EMIT changed();
}

// Runs the title rules over the current slots and merges the outcome into a copy of the plan's
// titles, which setTitles() compares with the old ones before it signals. With no slots or no
// context the titles stay as they are.
void FocusPlanFormModel::generateTitles() {
    const std::vector<FocusTimeRange> ranges = slots();
    if (ranges.empty() || !m_deps.context) return;
    // The rules need the events, and a new form ID can arrive before the first load().
    if (!m_data) load();
    std::vector<FocusTimeSlot> timeSlots;
    timeSlots.reserve(ranges.size());
    // Each slot gets a fresh UUID here, so this one vector has to serve both ruleBasedTitles() and
    // apply(); building it again in between would give other ids.
    for (const FocusTimeRange& range : ranges)
        timeSlots.push_back(
            {QUuid::createUuid(), QStringLiteral("Focus Time Block"), range.lower, range.upper});
    // Sorted as a copy, which leaves the order in m_data alone; events with the same start keep
    // their order.
    std::vector<std::shared_ptr<Event>> events = m_data->events;
    std::stable_sort(events.begin(), events.end(),
                     [](const auto& a, const auto& b) { return a->startDate() < b->startDate(); });
    const std::vector<FocusTimeCandidate> candidates = FocusScheduling::candidates(events);
    const FocusTimeTitle::Titles generated =
        FocusTimeTitle::ruleBasedTitles(timeSlots, candidates, *m_deps.context, m_deps.calendar);
    FocusPlanTitles titles = plan().titles();
    titles.apply(generated, timeSlots);
    plan().setTitles(std::move(titles));
}

void FocusPlanFormModel::cancel() {
    plan().clear();
}

bool FocusPlanFormModel::schedule() {
    if (m_scheduled || !canSchedule()) return false;
    const std::shared_ptr<Calendar> calendar = selectedCalendar();
    const std::shared_ptr<CalendarRepository> repository = m_deps.repository ? m_deps.repository() : nullptr;
    if (!calendar || !repository) return false;
    // Set before anything is written, so that a second call arriving during the booking is turned
    // away by the guard above.
    m_scheduled = true;
    // Slots and titles are taken now because didSchedule() below empties the plan.
    const std::vector<FocusTimeRange> ranges = slots();
    const auto titles = plan().titles().titlesToCreate(ranges);
    const QString defaultTitle = text("Focus");
    FocusBlockSettings settings;
    settings.isPrivate = true;
    settings.declineMode = m_declineMode;
    settings.doNotDisturb = m_doNotDisturb;
    FocusBlockService::Titles blockTitles;
    for (const auto& [range, text] : titles) blockTitles.emplace_back(range, text);
    // The service gets a bare repository pointer; the local shared_ptr keeps the repository alive
    // until the booking is done.
    FocusBlockService service({WriteRoute(m_deps.demoMode), repository.get(), m_deps.context, m_deps.center},
                              {m_deps.clock, m_deps.newUuid, m_deps.timeZoneID, m_deps.isWorkspace});
    QStringList ids;
    for (const FocusBlockService::Block& block :
         service.scheduleBlocks(ranges, blockTitles, defaultTitle, calendar, settings))
        ids.append(block.event->id());
    // Clearing the plan emits its signals, which run planMoved and reset m_scheduled in the middle
    // of this function.
    plan().didSchedule(ids);
    // The plan's clearing opened the button again; it stays off until the
    // next selection.
    m_scheduled = true;
    plan().exitMode();
    // m_scheduled was set again without a signal, so listeners need this one to see the button
    // off.
    Q_EMIT changed();
    return !ids.isEmpty();
}

void FocusPlanFormModel::setCalendarID(const QString& id) {
    if (id == m_calendarID) return;
    m_calendarID = id;
    Q_EMIT changed();
}

void FocusPlanFormModel::setDeclineMode(FocusTimeAutoDeclineMode mode) {
    if (mode == m_declineMode) return;
    m_declineMode = mode;
    Q_EMIT changed();
}

void FocusPlanFormModel::setDoNotDisturb(bool value) {
    if (value == m_doNotDisturb) return;
    m_doNotDisturb = value;
    Q_EMIT changed();
}

// On unless the user has switched it off: both a missing store and an unset key give true.
bool FocusPlanFormModel::startsPomodoro() const {
    return !m_deps.defaults ||
           m_deps.defaults->boolean(QString::fromLatin1(kStartsPomodoroKey)).value_or(true);
}

// Compared with the effective value, so setting true while the key is unset writes nothing.
// Without a store the switch cannot move.
void FocusPlanFormModel::setStartsPomodoro(bool value) {
    if (!m_deps.defaults || value == startsPomodoro()) return;
    m_deps.defaults->set(QString::fromLatin1(kStartsPomodoroKey), value);
    Q_EMIT changed();
}

std::vector<std::shared_ptr<Calendar>> FocusPlanFormModel::writableCalendars() const {
    if (!m_data) return {};
    return FocusScheduling::writableCalendars(std::nullopt, m_data->calendars);
}

// Searches the writable calendars only, so an id that is unknown or belongs to a read-only
// calendar gives null, and canSchedule() then says no.
std::shared_ptr<Calendar> FocusPlanFormModel::selectedCalendar() const {
    for (const auto& calendar : writableCalendars())
        if (calendar->id() == m_calendarID) return calendar;
    return nullptr;
}

bool FocusPlanFormModel::canSchedule() const {
    return !m_scheduled && !slots().empty() && selectedCalendar() && m_deps.repository && m_deps.repository();
}

bool FocusPlanFormModel::usesFocusTime() const {
    const auto calendar = selectedCalendar();
    return calendar && m_deps.isWorkspace && m_deps.isWorkspace(calendar->accountEmail()) &&
           calendar->isPrimary() && calendar->canEdit();
}

QString FocusPlanFormModel::blockTypeText() const {
    return usesFocusTime() ? text("Focus Time") : text("Busy block");
}

std::vector<FocusTimeRange> FocusPlanFormModel::slots() const {
    return plan().plan().allSlots();
}

// Empty when the slots have no common title; titlePlaceholder() then shows the block count in the
// field instead.
QString FocusPlanFormModel::sharedTitle() const {
    return plan().titles().sharedText(slots()).value_or(QString());
}

// Edits a copy and hands it back. There is no changed() here because setTitles() signals
// titlesChanged, which the constructor forwards, and only if the text made a difference.
void FocusPlanFormModel::setSharedTitle(const QString& text) {
    FocusPlanTitles titles = plan().titles();
    titles.typeShared(text, slots());
    plan().setTitles(std::move(titles));
}

QString FocusPlanFormModel::title(const FocusTimeRange& slot) const {
    return plan().titles().titleOf(slot);
}

void FocusPlanFormModel::setTitle(const FocusTimeRange& slot, const QString& text) {
    FocusPlanTitles titles = plan().titles();
    titles.typeOwn(slot, text);
    plan().setTitles(std::move(titles));
}

std::optional<QString> FocusPlanFormModel::reason(const FocusTimeRange& slot) const {
    return plan().titles().reasonOf(slot);
}

// Hour and minute come from the injected calendar, whose time zone the date formats in format()
// use too, so day and time in one text agree.
QString FocusPlanFormModel::clockText(Date date) const {
    const int hour = m_deps.calendar.component(CalendarComponent::Hour, date);
    const int minute = m_deps.calendar.component(CalendarComponent::Minute, date);
    return TimeFormat::clockTime(hour, minute, timeMode());
}

QString FocusPlanFormModel::clockRange(const FocusTimeRange& range) const {
    return clockText(range.lower) + QStringLiteral("\u2013") + clockText(range.upper);
}

// Fills the given member on the first call and ignores `skeleton` afterwards, so each member has
// to be used with one skeleton only. The reference stays good as long as the model keeps that
// member.
const DateFormat& FocusPlanFormModel::format(std::unique_ptr<DateFormat>& slot, const char* skeleton) const {
    if (!slot)
        slot = std::make_unique<DateFormat>(
            DateFormat::fromTemplate(QString::fromLatin1(skeleton), QString(), m_deps.calendar.timeZone()));
    return *slot;
}

QString FocusPlanFormModel::dayLabel(Date date) const {
    // The weekday first ("Mon 15"), as the day rows line up under it.
    return format(m_weekdayFormat, "EEE").format(date) + QLatin1Char(' ') +
           format(m_dayNumberFormat, "d").format(date);
}

// Describes the ranges as dragged, drafts included, not the free slots cut from them. Three days
// from 10:30 to 15:30 give the first and last day, then "10:30–15:30"; the times are those of the
// first range alone.
QString FocusPlanFormModel::rangeSummary() const {
    const std::vector<FocusTimeRange>& ranges = plan().displayedRanges();
    if (ranges.empty()) return {};
    const DateFormat& summary = format(m_summaryFormat, "EEEdMMM");
    QString text = summary.format(ranges.front().lower);
    if (ranges.size() > 1) text += QStringLiteral(" \u2013 ") + summary.format(ranges.back().lower);
    return text + kMiddleDot + clockRange(ranges.front());
}

QString FocusPlanFormModel::durationText() const {
    // Whole minutes, rounded down: 5,430 seconds become 90 minutes, shown as one hour and thirty
    // minutes.
    const auto seconds = static_cast<qint64>(plan().plan().totalDuration());
    std::vector<DurationUnitsFormat::Part> parts = DurationUnitsFormat::hoursAndMinutes(seconds / 60);
    // An empty list of parts would leave the text blank, so a zero-minute part stands in.
    if (parts.empty()) parts.push_back({DurationUnitsFormat::Unit::Minute, 0});
    return DurationUnitsFormat::format(parts, DurationUnitsFormat::Width::Narrow);
}

QString FocusPlanFormModel::blockCountText() const {
    return localizedCount("FocusPlanning", QStringLiteral("%n blocks"), int(slots().size()));
}

// Joins up to two remarks, for example "Starts 11:15 (now 11:07) · Skips Standup". A day with
// neither gives nullopt, so dayNoteLines() leaves it out.
std::optional<QString> FocusPlanFormModel::dayNote(const FocusPlan::Day& day) const {
    QStringList pieces;
    if (day.clampedFrom)
        pieces.append(
            text("Starts %1 (now %2)").arg(clockText(*day.clampedFrom), clockText(plan().plan().now())));
    if (!day.skipped.isEmpty())
        pieces.append(text("Skips %1").arg(QLocale().createSeparatedList(day.skipped)));
    if (pieces.isEmpty()) return std::nullopt;
    return pieces.join(kMiddleDot);
}

QStringList FocusPlanFormModel::dayNoteLines() const {
    QStringList lines;
    for (const FocusPlan::Day& day : plan().plan().days())
        if (const auto note = dayNote(day)) lines.append(dayLabel(day.day) + QStringLiteral(": ") + *note);
    return lines;
}

QString FocusPlanFormModel::titlePlaceholder() const {
    const std::vector<FocusTimeRange> ranges = slots();
    if (plan().titles().sharedText(ranges)) return text("Focus");
    return blockCountText();
}

QString FocusPlanFormModel::busyText() const {
    QStringList titles;
    for (const FocusPlan::Day& day : plan().plan().days()) titles.append(day.skipped);
    return text("Busy with %1. Drag a wider range.").arg(QLocale().createSeparatedList(titles));
}

// The account is added only with two or more accounts signed in, where equal calendar names could
// be confused. Without a displayName function the account's address is shown as it is.
QString FocusPlanFormModel::calendarEntryTitle(const Calendar& calendar) const {
    const QStringList accounts = m_deps.accounts ? m_deps.accounts() : QStringList();
    if (accounts.size() < 2) return calendar.name();
    const QString account = calendar.accountEmail();
    return calendar.name() + kMiddleDot + (m_deps.displayName ? m_deps.displayName(account) : account);
}

QString FocusPlanFormModel::declineModeText(FocusTimeAutoDeclineMode mode) {
    // There is no default label, so compilers that check switches can warn when a mode is added; a
    // value outside the three gives an empty string.
    switch (mode) {
        case FocusTimeAutoDeclineMode::declineNone:
            return text("Do not decline");
        case FocusTimeAutoDeclineMode::declineOnlyNewConflictingInvitations:
            return text("New conflicting invitations");
        case FocusTimeAutoDeclineMode::declineAllConflictingInvitations:
            return text("All conflicting invitations");
    }
    return {};
}

// One slot shows its time range, several show their number, and none leaves the bare verb.
QString FocusPlanFormModel::scheduleButtonTitle() const {
    const std::vector<FocusTimeRange> ranges = slots();
    if (ranges.empty()) return text("Schedule");
    if (ranges.size() == 1) return text("Schedule %1").arg(clockRange(ranges.front()));
    return localizedCount("FocusPlanning", QStringLiteral("Schedule %n Blocks"), int(ranges.size()));
}

std::vector<FocusPlan::Day> FocusPlanFormModel::shownDays() const {
    std::vector<FocusPlan::Day> days;
    for (const FocusPlan::Day& day : plan().plan().days())
        if (!day.slots.empty() || !day.skipped.isEmpty()) days.push_back(day);
    return days;
}

int FocusPlanFormModel::popoverWidth(AppTextScale scale) {
    // Rounded before the cast, which would otherwise cut the fraction off: a multiplier of 1.0
    // gives 366.67 and so 367, and 0.9 gives 330.
    return static_cast<int>(std::round(330 * AppTextScales::multiplier(scale) / 0.9));
}

}  // namespace orvu
