/*
 * Holds a widget's timeline and moves through it as time passes. reload() gets the entries from
 * the provider for the kind, picks the one for now and arms a single timer, whose step() either
 * moves on to a later entry or reloads, and then arms again. Changes of files, calendar or
 * configuration lead back to reload(). After start() a repeating check also reloads when the wall
 * clock jumps, since the armed wait was worked out from the old time.
 */
#include "OrvuWidgets/Program/WidgetTimelineHost.h"

#include <cmath>

#include "OrvuWidgets/Core/AgendaProvider.h"
#include "OrvuWidgets/Core/FocusProvider.h"

namespace orvu {

namespace {

// A timer deadline reads the clock at the deadline itself; a date computed in
// seconds may sit a rounding step after it.
constexpr double kDeadlineSlack = 0.001;

// A target already past gives a wait of zero, not a negative one.
Clock::Duration wait(Date from, Date to) {
    const double seconds = std::max(0.0, to.secondsSince(from));
    return std::chrono::duration_cast<Clock::Duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

WidgetTimelineHost::WidgetTimelineHost(WidgetKind kind, AgendaConfiguration configuration,
                                       Environment environment, QObject* parent)
    : QObject(parent),
      m_kind(kind),
      m_configuration(std::move(configuration)),
      m_environment(std::move(environment)) {
    // An empty entry of the right type stands in until the first reload(), so there is one to show
    // from the start.
    m_entries.push_back(WidgetKinds::readsFocus(kind) ? WidgetEntry(FocusEntry{})
                                                      : WidgetEntry(AgendaEntry{}));
}

WidgetTimelineHost::~WidgetTimelineHost() {
    if (m_stepTimer) m_environment.clock->cancelTimer(m_stepTimer);
    if (m_clockCheck) m_environment.clock->cancelTimer(m_clockCheck);
}

void WidgetTimelineHost::start() {
    reload();
    m_checkedWall = m_environment.clock->now();
    m_checkedMonotonic = m_environment.clock->monotonicNow();
    m_clockCheck = m_environment.clock->startTimer(kClockCheckInterval, true, [this] { checkClock(); });
}

void WidgetTimelineHost::setCalendar(const GregorianCalendar& calendar) {
    m_environment.calendar = calendar;
    reload();
}

void WidgetTimelineHost::setConfiguration(const AgendaConfiguration& configuration) {
    if (configuration == m_configuration) return;
    m_configuration = configuration;
    reload();
}

// A change of appearance concerns both sorts of widget; otherwise a focus widget ignores events
// and calendars, and an agenda widget ignores focus.
bool WidgetTimelineHost::reads(WidgetKind kind, SnapshotFolderWatcher::Files files) {
    using File = SnapshotFolderWatcher::File;
    if (files.testFlag(File::appearance)) return true;
    if (WidgetKinds::readsFocus(kind)) return files.testFlag(File::focus);
    return files.testFlag(File::events) || files.testFlag(File::calendars);
}

void WidgetTimelineHost::snapshotFilesChanged(SnapshotFolderWatcher::Files files) {
    if (reads(m_kind, files)) reload();
}

void WidgetTimelineHost::reload() {
    ++m_reloadCount;
    m_entries.clear();
    if (WidgetKinds::readsFocus(m_kind)) {
        const FocusProvider provider({m_environment.clock, m_environment.calendar, m_environment.directory});
        FocusTimeline timeline = provider.timeline();
        m_entries.push_back(std::move(timeline.entry));
        m_reloadAfter = timeline.reloadAfter;
    } else {
        const auto providerKind = m_kind == WidgetKind::monthAgenda ? AgendaProvider::Kind::monthAgenda
                                                                    : AgendaProvider::Kind::agenda;
        const AgendaProvider provider(providerKind,
                                      {m_environment.clock, m_environment.calendar, m_environment.directory});
        AgendaTimeline timeline = provider.timeline(m_configuration);
        for (AgendaEntry& entry : timeline.entries) m_entries.push_back(std::move(entry));
        m_reloadAfter = timeline.reloadAfter;
        if (m_entries.empty()) m_entries.push_back(provider.snapshot(m_configuration));
    }
    // The last entry at or before now (the first when all lie ahead).
    const Date now = m_environment.clock->now().addingSeconds(kDeadlineSlack);
    m_shown = 0;
    // Starts at 1 because entry 0 is the choice when no later one is due. The entries are taken to
    // be in date order.
    for (std::size_t i = 1; i < m_entries.size(); ++i) {
        if (widgetEntryDate(m_entries[i]) <= now) m_shown = i;
    }
    arm();
    Q_EMIT entryChanged();
}

void WidgetTimelineHost::arm() {
    if (m_stepTimer) m_environment.clock->cancelTimer(m_stepTimer);
    m_stepTimer = 0;
    const Date now = m_environment.clock->now();
    // A reload time already past is put off by kMinimumReloadWait, so a provider that keeps
    // returning one cannot cause reloads without pause. The next entry can still bring the timer
    // forward: with entries at 9:00 and 9:30 and a reload at 12:00, arming at 9:10 waits until
    // 9:30.
    Date target = std::max(m_reloadAfter, now.addingSeconds(kMinimumReloadWait));
    if (m_shown + 1 < m_entries.size()) target = std::min(target, widgetEntryDate(m_entries[m_shown + 1]));
    m_stepTimer = m_environment.clock->startTimer(wait(now, target), false, [this] {
        // This timer has fired, so its handle is cleared before step() arms again and would cancel
        // it.
        m_stepTimer = 0;
        step();
    });
}

void WidgetTimelineHost::step() {
    const Date now = m_environment.clock->now().addingSeconds(kDeadlineSlack);
    if (now >= m_reloadAfter) {
        reload();
        return;
    }
    // A late timer may find several entries due. With entries at 9:00, 9:30 and 10:00, waking at
    // 10:05 goes from the first straight to the third and emits entryChanged once.
    std::size_t shown = m_shown;
    while (shown + 1 < m_entries.size() && widgetEntryDate(m_entries[shown + 1]) <= now) ++shown;
    const bool moved = shown != m_shown;
    m_shown = shown;
    arm();
    if (moved) Q_EMIT entryChanged();
}

void WidgetTimelineHost::checkClock() {
    const Date wall = m_environment.clock->now();
    const Clock::Duration monotonic = m_environment.clock->monotonicNow();
    const double wallElapsed = wall.secondsSince(m_checkedWall);
    const double monotonicElapsed = std::chrono::duration<double>(monotonic - m_checkedMonotonic).count();
    // The marks move on at every check, so one jump causes one reload and small drift does not add
    // up.
    m_checkedWall = wall;
    m_checkedMonotonic = monotonic;
    // Both clocks should advance alike. If the wall clock is set back an hour within 60 s, it
    // shows -3540 s against 60 s, a gap of 3600 s to compare with the tolerance. The finite test
    // is separate because a comparison with NaN is false.
    if (!std::isfinite(wallElapsed) || std::abs(wallElapsed - monotonicElapsed) > kClockJumpTolerance)
        reload();
}

}  // namespace orvu
