/*
 * Turns requests to show or hide calendars into store writes that run one after another. The
 * public setters drop requests that would change nothing, then either apply the rest at once, when
 * no write function was given, or queue them as jobs for a single drain coroutine. Queue, running
 * flag and dependencies sit in one State that the coroutine shares, so it can outlast this object.
 */
#include "orvu_Calendar/Sidebars/Calendars/CalendarVisibilityChanges.h"

#include <algorithm>

#include "OrvuCore/Store/Calendar.h"

namespace orvu {

CalendarVisibilityChanges::CalendarVisibilityChanges(Dependencies dependencies)
    : m_state(std::make_shared<State>()) {
    m_state->dependencies = std::move(dependencies);
}

// Clearing the queue ends the loop in drain, which holds its own reference to the State. A bulk
// job already taken off the queue still writes its remaining changes, so the dependency functions
// can be called after this object is gone.
CalendarVisibilityChanges::~CalendarVisibilityChanges() {
    // A write under way finishes; nothing queued after it starts.
    m_state->queue.clear();
}

bool CalendarVisibilityChanges::isIdle() const {
    // Both tests are needed: the job being written has already left the queue.
    return !m_state->running && m_state->queue.empty();
}

// Searches from the newest job back, so the latest request wins: with "on" queued first and a bulk
// "off" behind it, the result is false.
bool CalendarVisibilityChanges::effectiveShown(const Calendar& calendar) const {
    for (auto job = m_state->queue.rbegin(); job != m_state->queue.rend(); ++job)
        for (auto change = job->changes.rbegin(); change != job->changes.rend(); ++change)
            if (change->first->id() == calendar.id()) return change->second;
    return calendar.showEvents();
}

void CalendarVisibilityChanges::startForcedSync() {
    if (!m_state->dependencies.forceSync) return;
    auto sync = m_state->dependencies.forceSync();  // runs by itself
}

void CalendarVisibilityChanges::applyLocally(const std::vector<Change>& changes) {
    for (const auto& [calendar, shown] : changes) calendar->setShowEvents(shown);
    if (m_state->dependencies.saveLocal && !m_state->dependencies.saveLocal()) {
        // Negating the new value restores the old one only because the callers here pass changes
        // that differ from the current flag.
        for (const auto& [calendar, shown] : changes) calendar->setShowEvents(!shown);
    }
    // Runs after a failed save too, when the flags are back at their old values.
    if (m_state->dependencies.changed) m_state->dependencies.changed();
}

void CalendarVisibilityChanges::setVisibility(bool shown, const std::shared_ptr<Calendar>& calendar) {
    if (!calendar || effectiveShown(*calendar) == shown) return;
    auto& dependencies = m_state->dependencies;
    if (dependencies.recordAction)
        dependencies.recordAction(QStringLiteral("Calendar visibility \u2192 ") +
                                  (shown ? QStringLiteral("on") : QStringLiteral("off")));
    if (!dependencies.write) {
        applyLocally({{calendar, shown}});
    } else {
        // A single change of this calendar that has not started yet takes the
        // new value instead of queueing a second write.
        auto waiting = std::find_if(m_state->queue.begin(), m_state->queue.end(), [&](const Job& job) {
            // A single job holds exactly one change, so front() is enough; bulk jobs are left as
            // they are.
            return !job.bulk && job.changes.front().first->id() == calendar->id();
        });
        if (waiting != m_state->queue.end()) {
            waiting->changes.front().second = shown;
        } else {
            // Queued before drain is called, since drain starts at once and reads the queue before
            // its first suspension.
            m_state->queue.push_back({{{calendar, shown}}, false});
            if (!m_state->running) {
                auto run = drain(m_state);
            }
        }
    }
    if (shown && calendar->isVisible()) startForcedSync();
}

void CalendarVisibilityChanges::toggle(const std::shared_ptr<Calendar>& calendar) {
    if (calendar) setVisibility(!effectiveShown(*calendar), calendar);
}

void CalendarVisibilityChanges::showOnly(const std::shared_ptr<Calendar>& chosen,
                                         const std::vector<std::shared_ptr<Calendar>>& calendars) {
    if (!chosen) return;
    std::vector<Change> changes;
    for (const auto& calendar : calendars) {
        if (!calendar->isVisible()) continue;
        // With A on, B and C off and B chosen, the changes are A off and B on; C already matches
        // and gets no write.
        const bool shown = calendar->id() == chosen->id();
        if (effectiveShown(*calendar) != shown) changes.emplace_back(calendar, shown);
    }
    apply(std::move(changes));
}

void CalendarVisibilityChanges::showAll(const std::vector<std::shared_ptr<Calendar>>& calendars) {
    std::vector<Change> changes;
    for (const auto& calendar : calendars)
        if (calendar->isVisible() && !effectiveShown(*calendar)) changes.emplace_back(calendar, true);
    apply(std::move(changes));
}

void CalendarVisibilityChanges::apply(std::vector<Change> changes) {
    if (changes.empty()) return;
    auto& dependencies = m_state->dependencies;
    if (dependencies.recordAction) dependencies.recordAction(QStringLiteral("Calendar visibility \u2192 bulk"));
    if (!dependencies.write) {
        applyLocally(changes);
        return;
    }
    m_state->queue.push_back({std::move(changes), true});
    if (!m_state->running) {
        auto run = drain(m_state);
    }
}

// The State is taken by value so that the coroutine frame keeps it alive. Callers start this only
// while `running` is false, which keeps writes from overlapping, and they drop the returned task
// without waiting.
QCoro::Task<void> CalendarVisibilityChanges::drain(std::shared_ptr<State> state) {
    state->running = true;
    while (!state->queue.empty()) {
        Job job = std::move(state->queue.front());
        // Removed before writing, so a newer change to the same calendar becomes a job of its own
        // instead of altering this one.
        state->queue.pop_front();
        bool turnsOn = false;
        for (const Change& change : job.changes) {
            turnsOn = turnsOn || change.second;
            // The repository restores the flag and records the error itself
            // when its write fails; the next change still runs.
            auto write = state->dependencies.write(change.first, change.second);
            try {
                co_await std::move(write);
            } catch (const std::exception&) {
                // A writer that throws loses only its own change.
            }
        }
        if (state->dependencies.requestReschedule) state->dependencies.requestReschedule();
        // Single changes ask for their sync in setVisibility. Here the next job waits until the
        // sync has finished.
        if (job.bulk && turnsOn && state->dependencies.forceSync) {
            auto sync = state->dependencies.forceSync();
            co_await std::move(sync);
        }
    }
    state->running = false;
}

}  // namespace orvu
