/*
 * Keeps the user's choices for one focus block (length, start and calendar) and derives from them
 * the offered slots, the labels and whether confirming is possible. Derived values are worked out
 * on each call from those choices, the clock and the planning data that load reads, so a setter
 * stores its value and emits changed. No slots or calendars are offered before load has run; load
 * also starts the coroutine that looks for a title. schedule then creates a block or moves the
 * existing one, and closes. A move keeps the event's own calendar.
 */
#include "orvu_Calendar/Sidebars/FocusSchedule/FocusSchedulePopoverModel.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QUuid>
#include <algorithm>
#include <cmath>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuUI/Charts/FocusDurationFormat.h"
#include "orvu_Calendar/AppServices/Demo/DemoLocalWrites.h"
#include "orvu_Calendar/Focus/FocusBlockService.h"
#include "orvu_Calendar/Focus/Planning/FocusBlockLengths.h"
#include "orvu_Calendar/Focus/Planning/FocusCalendars.h"
#include "orvu_Calendar/Focus/Planning/FocusSuggestions.h"

namespace orvu {

namespace {

constexpr const char* kContext = "FocusSchedulePopover";

QString text(const char* english) {
    return localized(kContext, QString::fromUtf8(english));
}

const QLoggingCategory& category() {
    return log::category("FocusSchedulePopover");
}

// Private, declining only new conflicting invitations, no message, no Do
// Not Disturb.
FocusBlockSettings blockSettings() {
    FocusBlockSettings settings;
    settings.isPrivate = true;
    settings.declineMode = FocusTimeAutoDeclineMode::declineOnlyNewConflictingInvitations;
    settings.declineMessage = std::nullopt;
    settings.doNotDisturb = false;
    return settings;
}

// The new id is the key under which a title is later looked up in the generator's result, so the
// caller must keep the slot it passed in.
FocusTimeSlot freshSlot(const FocusTimeRange& range) {
    return {QUuid::createUuid(), QString::fromLatin1(FocusBlockService::kDefaultTitle), range.lower,
            range.upper};
}

// The start of the current clock hour plus 30 minutes before half past,
// else plus 60, in the calendar's zone.
Date nextHalfHourStart(Date now, const GregorianCalendar& calendar) {
    const auto hour = calendar.dateInterval(CalendarComponent::Hour, now);
    if (!hour) return now;
    const int minute = calendar.component(CalendarComponent::Minute, now);
    // At 10:12 the hour starts at 10:00 and the result is 10:30; at 10:30 or 10:45 it is 11:00. If
    // the calendar cannot do the sum, now itself is used.
    return calendar.adding(CalendarComponent::Minute, minute < 30 ? 30 : 60, hour->start).value_or(now);
}

}  // namespace

FocusSchedulePopoverModel::FocusSchedulePopoverModel(FocusScheduleRequest request, Environment environment,
                                                     QObject* parent)
    : QObject(parent), m_request(std::move(request)), m_env(std::move(environment)) {
    if (m_request.moving) {
        const double seconds = m_request.moving->end.secondsSince(m_request.moving->start);
        // Whole minutes, rounded down and at least 1: a block of 50 minutes 30 seconds counts as
        // 50, one of 20 seconds as 1. The lower bound matches setMinutes, which turns down
        // anything below 1.
        m_existingMinutes = std::max(1, int(std::floor(seconds / 60)));
    }
    m_minutes = FocusScheduling::defaultMinutes(m_request.window, m_existingMinutes);
    // Slot 0 is chosen before any slots exist. Until load has run selectedRange is therefore empty
    // for a new block, and confirming stays off. A moved block starts from its own time instead.
    m_choice = m_request.moving ? Choice::other() : Choice::slot(0);
    if (m_request.moving)
        m_otherStart = m_request.moving->start;
    else if (m_request.window)
        m_otherStart = m_request.window->lower;
    else
        m_otherStart = nextHalfHourStart(now(), m_env.calendar);
}

// A title coroutine may still be suspended and can outlive the model; the token tells it that its
// result is no longer wanted.
FocusSchedulePopoverModel::~FocusSchedulePopoverModel() {
    m_titleCancellation.cancel();
}

// Without a clock the time is the distant past, so the check for an ended range in canSchedule has
// nothing to compare with and passes.
Date FocusSchedulePopoverModel::now() const {
    return m_env.clock ? m_env.clock->now() : Date::distantPast();
}

bool FocusSchedulePopoverModel::isWorkspace(const QString& account) const {
    return m_env.isWorkspaceAccount && m_env.isWorkspaceAccount(account);
}

// Falls back to the account string itself when there is no lookup or the lookup gives an empty
// name, so a heading is not left blank for want of a name.
QString FocusSchedulePopoverModel::displayName(const QString& account) const {
    const QString name = m_env.accountDisplayName ? m_env.accountDisplayName(account) : QString();
    return name.isEmpty() ? account : name;
}

// For changes that alter what would be scheduled: clearing m_confirmed lets the user confirm the
// new selection. schedule and setStartsPomodoro emit changed directly, because they must leave the
// flag alone.
void FocusSchedulePopoverModel::stateChanged() {
    m_confirmed = false;
    Q_EMIT changed();
}

// ---- State ----

void FocusSchedulePopoverModel::setMinutes(int minutes) {
    // Returning on an equal value also ends the circle of model, refresh and widget signal.
    if (minutes == m_minutes || minutes < 1) return;
    m_minutes = minutes;
    // Must follow the assignment, since slots() reads m_minutes.
    reselectAfterDurationChange();
    stateChanged();
}

// Another length gives another list, so an old index would point at an unrelated slot. Going from
// 25 to 50 minutes with the third slot chosen selects the first of the new list, or the free start
// if that list is empty. A free start is kept.
void FocusSchedulePopoverModel::reselectAfterDurationChange() {
    if (m_choice.isOther()) return;
    m_choice = slots().empty() ? Choice::other() : Choice::slot(0);
}

void FocusSchedulePopoverModel::setChoice(Choice choice) {
    if (choice == m_choice) return;
    m_choice = choice;
    stateChanged();
}

void FocusSchedulePopoverModel::setOtherStart(Date start) {
    if (start == m_otherStart) return;
    m_otherStart = start;
    stateChanged();
}

void FocusSchedulePopoverModel::setCalendarID(const QString& id) {
    if (id == m_calendarID) return;
    m_calendarID = id;
    stateChanged();
}

bool FocusSchedulePopoverModel::startsPomodoro() const {
    // The switch lives in the user defaults and not in the model, so it is shared with whatever
    // else uses that key. Nothing stored counts as on.
    const auto stored =
        m_env.defaults ? m_env.defaults->boolean(QString::fromLatin1(kStartsPomodoroKey)) : std::nullopt;
    return stored.value_or(true);
}

void FocusSchedulePopoverModel::setStartsPomodoro(bool on) {
    // Compares with the effective value: switching on while nothing is stored writes nothing,
    // because the default is already on.
    if (!m_env.defaults || on == startsPomodoro()) return;
    m_env.defaults->set(QString::fromLatin1(kStartsPomodoroKey), on);
    Q_EMIT changed();
}

// ---- Derived values ----

std::vector<int> FocusSchedulePopoverModel::durationOptions() const {
    return FocusScheduling::durationOptions(m_request.window, m_existingMinutes);
}

// Computed anew on each call and dependent on now(), so two calls at different times can give
// different lists. An index is good only for the list it was taken from.
std::vector<FocusTimeRange> FocusSchedulePopoverModel::slots() const {
    if (!m_data) return {};
    return FocusScheduling::suggestedSlots(m_minutes, m_request.window, m_candidates,
                                           m_data->visibleCalendarIDs, now(), m_env.calendar);
}

std::vector<std::shared_ptr<Calendar>> FocusSchedulePopoverModel::writableCalendars() const {
    if (!m_data) return {};
    return FocusScheduling::writableCalendars(m_request.accountEmail, m_data->calendars);
}

// Groups the calendars by account, in the order in which each account first appears, and keeps the
// calendars' own order inside a group.
std::vector<FocusSchedulePopoverModel::CalendarGroup> FocusSchedulePopoverModel::calendarGroups() const {
    std::vector<CalendarGroup> groups;
    for (const auto& calendar : writableCalendars()) {
        auto group = std::find_if(groups.begin(), groups.end(), [&](const CalendarGroup& g) {
            return g.accountEmail == calendar->accountEmail();
        });
        if (group == groups.end()) {
            groups.push_back({calendar->accountEmail(), QString(), {}});
            // push_back can move the vector's storage, so the iterator has to be taken again.
            group = std::prev(groups.end());
        }
        group->calendars.push_back(calendar);
    }
    // A heading only helps to tell accounts apart; with a single group it stays empty, and the
    // popover adds no heading row.
    if (groups.size() >= 2)
        for (CalendarGroup& group : groups) group.heading = displayName(group.accountEmail);
    return groups;
}

// Looks among the writable calendars only. An id that is unset, unknown or read-only gives null,
// which keeps a new block from being confirmed.
std::shared_ptr<Calendar> FocusSchedulePopoverModel::selectedCalendar() const {
    for (const auto& calendar : writableCalendars())
        if (calendar->id() == m_calendarID) return calendar;
    return nullptr;
}

std::optional<FocusTimeRange> FocusSchedulePopoverModel::selectedRange() const {
    // The free start takes its end from the length: 14:00 with 50 minutes gives 14:00 to 14:50.
    // This branch needs no planning data.
    if (m_choice.isOther()) return FocusTimeRange{m_otherStart, m_otherStart.addingSeconds(60.0 * m_minutes)};
    const auto offered = slots();
    // The list may have become shorter since the index was chosen, so the bounds are checked on
    // each call.
    if (m_choice.index < 0 || size_t(m_choice.index) >= offered.size()) return std::nullopt;
    return offered[size_t(m_choice.index)];
}

// Decides whether the confirm button is enabled. m_confirmed turns it off after a confirmation
// until the selection changes. A move needs no selected calendar, as the event stays in its own.
bool FocusSchedulePopoverModel::canSchedule() const {
    if (m_confirmed) return false;
    const auto range = selectedRange();
    if (!range) return false;
    if (!m_env.repository || !m_env.repository()) return false;
    if (!isMoving() && !selectedCalendar()) return false;
    // The end is compared, not the start: at 10:20 a block from 10:00 to 10:50 can still be made,
    // at 10:50 it cannot.
    return range->upper > now();
}

std::shared_ptr<Calendar> FocusSchedulePopoverModel::movedEventCalendar() const {
    if (!m_request.moving || !m_env.context) return nullptr;
    // A failed read is logged and treated like a missing event, so that the exception does not
    // escape into the widget code that calls this during a refresh.
    try {
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field(QStringLiteral("id")) == m_request.moving->eventID;
        descriptor.fetchLimit = 1;
        const auto events = m_env.context->fetch<Event>(descriptor);
        return events.empty() ? nullptr : events.front()->calendar();
    } catch (const std::exception& error) {
        qCWarning(category()) << "The moved block could not be read:" << error.what();
        return nullptr;
    }
}

QString FocusSchedulePopoverModel::taskTitle() const {
    if (!m_request.task) return text("Focus");
    if (m_request.task->title.isEmpty()) return text("(No title)");
    return m_request.task->title;
}

QString FocusSchedulePopoverModel::durationText(int minutes) const {
    // The widening comes before the multiplication, so the seconds are computed in 64 bits.
    return FocusDurationFormat::shortText(qint64(minutes) * 60);
}

QString FocusSchedulePopoverModel::clockText(Date date) const {
    const TimeDisplayMode mode = TimeDisplayModes::explicitMode(
        m_env.defaults ? TimeDisplayModes::current(*m_env.defaults) : TimeDisplayMode::system);
    const auto parts = m_env.calendar.components(CalendarComponent::Hour | CalendarComponent::Minute, date);
    return TimeFormat::clockTime(parts.hour.value_or(0), parts.minute.value_or(0), mode);
}

bool FocusSchedulePopoverModel::usesTwelveHourClock() const {
    const TimeDisplayMode mode =
        m_env.defaults ? TimeDisplayModes::current(*m_env.defaults) : TimeDisplayMode::system;
    return TimeDisplayModes::resolved(mode) == TimeDisplayModes::ResolvedMode::twelveHour;
}

// Apart from being shown, these labels tell the popover whether its radio buttons have to be
// rebuilt, so they must differ when the shown times differ.
QString FocusSchedulePopoverModel::slotLabel(const FocusTimeRange& slot) const {
    return FocusScheduling::dayLabel(slot.lower, now(), m_env.calendar) + QStringLiteral(" \u00B7 ") +
           clockText(slot.lower) + QStringLiteral("\u2013") + clockText(slot.upper);
}

QString FocusSchedulePopoverModel::confirmTitle() const {
    const auto range = selectedRange();
    if (!range) return text("Block");
    const QString span = clockText(range->lower) + QStringLiteral("\u2013") + clockText(range->upper);
    // The span is inserted after translation, so each language can place %1 where it needs it.
    return (isMoving() ? text("Move to %1") : text("Block %1")).arg(span);
}

QString FocusSchedulePopoverModel::blockTypeText() const {
    const auto calendar = isMoving() ? movedEventCalendar() : selectedCalendar();
    // All conditions must hold: a workspace account, its primary calendar and the right to edit
    // it. Anything else, a calendar not found included, is described as a plain busy block.
    if (calendar && isWorkspace(calendar->accountEmail()) && calendar->isPrimary() && calendar->canEdit())
        return text("Focus Time \u00B7 declines new invites");
    return text("Busy block");
}

QString FocusSchedulePopoverModel::calendarPickerLabel() const {
    const auto calendar = selectedCalendar();
    if (!calendar) return QString();
    const QStringList accounts = m_env.accounts ? m_env.accounts() : QStringList();
    // Counts the environment's accounts, not the groups in the list. With two accounts of which
    // one has writable calendars, the face still names the account although the list has no
    // headings.
    if (accounts.size() >= 2)
        return calendar->name() + QStringLiteral(" \u00B7 ") + displayName(calendar->accountEmail());
    return calendar->name();
}

QColor FocusSchedulePopoverModel::calendarPickerColor() const {
    const auto calendar = selectedCalendar();
    return calendar ? calendar->color() : QColor(0x0a, 0x84, 0xff);
}

// ---- Actions ----

void FocusSchedulePopoverModel::load() {
    if (!m_env.context) return;
    // A separate list of planning accounts wins over the general one when it is provided.
    const auto& planning = m_env.planningAccounts ? m_env.planningAccounts : m_env.accounts;
    const QStringList accounts = planning ? planning() : QStringList();
    // For a move, the id of the block itself is passed on as the one to exclude from the planning
    // data.
    const std::optional<QString> excluded =
        m_request.moving ? std::optional<QString>(m_request.moving->eventID) : std::nullopt;
    m_data = FocusScheduling::planningData(*m_env.context, now(), excluded, accounts);
    m_candidates = FocusScheduling::candidates(m_data->events);
    // Ordered by start time; the stable sort keeps candidates with equal starts in the order in
    // which they arrived.
    std::stable_sort(
        m_candidates.begin(), m_candidates.end(),
        [](const FocusTimeCandidate& a, const FocusTimeCandidate& b) { return a.startDate < b.startDate; });
    // Only an unset id is filled in, so a calendar the user has picked survives another load.
    if (m_calendarID.isEmpty()) {
        const std::optional<QString> preferred =
            m_env.defaults ? m_env.defaults->string(QString::fromLatin1(kDefaultCalendarKey)) : std::nullopt;
        const auto calendar =
            FocusScheduling::defaultCalendar(m_request.accountEmail, m_data->calendars, preferred);
        m_calendarID = calendar ? calendar->id() : QString();
    }
    // Has to come after m_data and m_candidates are set, because slots() reads both. With no slot
    // to offer, the constructor's slot 0 would leave nothing selected.
    if (!isMoving() && slots().empty()) m_choice = Choice::other();
    stateChanged();
    generateTitle();
}

void FocusSchedulePopoverModel::generateTitle() {
    // A request with a task, a move and a title already found need no generation. It also depends
    // on load having filled m_data.
    if (!m_data || m_request.task || isMoving() || m_generatedTitle) return;
    const auto offered = slots();
    if (offered.empty()) return;
    // The earlier run keeps its own copy of the old token, so it has to be cancelled before the
    // member is replaced; otherwise its late result could still be stored.
    m_titleCancellation.cancel();
    m_titleCancellation = CancellationToken::create();
    FocusTimeTitle::Generation generation;
    generation.model = m_env.titleModel;
    generation.demoMode = m_env.demoMode;
    generation.calendar = m_env.calendar;
    generation.cancellation = m_titleCancellation;
    TitleGenerator generator =
        m_env.generateTitles ? m_env.generateTitles : TitleGenerator(&FocusTimeTitle::titles);
    // The returned task is dropped on purpose of control flow: a QCoro task starts at once and
    // runs on without its handle. Everything it needs is therefore passed by value, and the model
    // only through a QPointer.
    runTitleGeneration(QPointer<FocusSchedulePopoverModel>(this), std::move(generator),
                       freshSlot(offered.front()), m_candidates, m_env.context, std::move(generation));
}

QCoro::Task<void> FocusSchedulePopoverModel::runTitleGeneration(QPointer<FocusSchedulePopoverModel> self,
                                                                TitleGenerator generator, FocusTimeSlot slot,
                                                                std::vector<FocusTimeCandidate> candidates,
                                                                std::shared_ptr<ModelContext> context,
                                                                FocusTimeTitle::Generation generation) {
    // Copied first, because generation is moved into the generator below and the token is needed
    // after the wait.
    const CancellationToken cancellation = generation.cancellation;
    std::vector<FocusTimeSlot> slots;
    slots.push_back(slot);
    FocusTimeTitle::Titles titles;
    try {
        // The generator gets a plain pointer to the context; the shared pointer in this
        // coroutine's parameters keeps the context alive until the wait is over.
        titles =
            co_await generator(std::move(slots), std::move(candidates), context.get(), std::move(generation));
    } catch (const std::exception& error) {
        qCWarning(category()) << "No title was made for the block:" << error.what();
        co_return;
    }
    // The model may have been destroyed or the popover closed during the wait. self has to be
    // tested before any member is touched.
    if (!self || cancellation.isCancelled()) co_return;
    const auto found = titles.constFind(slot.id);
    // Stored without emitting changed, since no shown value depends on it; createBlock picks it
    // up. A result without this slot's id leaves the title unset.
    self->m_generatedTitle = found == titles.constEnd() ? std::nullopt : std::optional<QString>(found->text);
}

void FocusSchedulePopoverModel::cancel() {
    m_titleCancellation.cancel();
}

// Used by the Cancel button and at the end of schedule: stops the title work first, then tells the
// owner.
void FocusSchedulePopoverModel::close() {
    cancel();
    if (m_env.onClose) m_env.onClose();
}

bool FocusSchedulePopoverModel::schedule() {
    if (m_confirmed) return false;
    const auto range = selectedRange();
    if (!range) return false;
    CalendarRepository* repository = m_env.repository ? m_env.repository() : nullptr;
    if (!repository) return false;
    // Set before the signal, so that the refresh it causes finds canSchedule false and disables
    // the button before the write begins. stateChanged would clear the flag again, hence the
    // direct emit.
    m_confirmed = true;
    Q_EMIT changed();
    if (isMoving())
        moveBlock(*range);
    else
        createBlock(*range);
    close();
    return true;
}

bool FocusSchedulePopoverModel::createBlock(const FocusTimeRange& range) {
    const auto calendar = selectedCalendar();
    if (!calendar || !m_env.context) return false;
    QString title;
    // Confirming does not wait for the generator. If its title has not arrived, failed or was
    // never asked for, as with a task, a rule-based title is made here for the confirmed range.
    if (m_generatedTitle) {
        title = *m_generatedTitle;
    } else {
        const FocusTimeSlot slot = freshSlot(range);
        const auto titles =
            FocusTimeTitle::ruleBasedTitles({slot}, m_candidates, *m_env.context, m_env.calendar);
        title = titles.value(slot.id).text;
    }
    FocusBlockService::Environment environment;
    environment.clock = m_env.clock;
    environment.newUuid = m_env.newUuid;
    environment.isWorkspace = m_env.isWorkspaceAccount;
    FocusBlockService service({WriteRoute(m_env.demoMode), m_env.repository ? m_env.repository() : nullptr,
                               m_env.context.get(), m_env.notifications},
                              std::move(environment));
    return service.createBlock({range.lower, range.upper, title}, m_request.task, calendar, blockSettings())
        .has_value();
}

// Relies on m_request.moving being set, which schedule ensures by asking isMoving first. The event
// is read again by id, since the request carries only its id and times.
void FocusSchedulePopoverModel::moveBlock(const FocusTimeRange& range) {
    if (!m_env.context) return;
    std::shared_ptr<Event> event;
    try {
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field(QStringLiteral("id")) == m_request.moving->eventID;
        descriptor.fetchLimit = 1;
        const auto events = m_env.context->fetch<Event>(descriptor);
        if (!events.empty()) event = events.front();
    } catch (const std::exception& error) {
        qCWarning(category()) << "The moved block could not be read:" << error.what();
    }
    if (!event) return;
    // An unchanged range ends here, so nothing is written for it.
    if (event->startDate() == range.lower && event->endDate() == range.upper) return;
    // The old times must be taken before the setters run, because moveEvent receives the changed
    // event together with where it was.
    const Date oldStart = event->startDate();
    const Date oldEnd = event->endDate();
    event->setStartDate(range.lower);
    event->setEndDate(range.upper);
    // The window holds its repository for as long as this call runs.
    const std::shared_ptr<CalendarRepository> repository(std::shared_ptr<void>(),
                                                         m_env.repository ? m_env.repository() : nullptr);
    CalendarWrites({WriteRoute(m_env.demoMode),
                    repository,
                    m_env.context.get(),
                    {m_env.clock, m_env.notifications, {}, {}}})
        .moveEvent(event, oldStart, oldEnd, QStringLiteral("none"));
}

}  // namespace orvu
