#pragma once

#include <QtCore/QtGlobal>

namespace orvu {

struct CalendarRepositorySyncSummary;

// The verdict on a finished sync pass that onboarding shows after an account
// is connected: complete, failed, or partial with the number of calendars
// still missing. Equal when the cases are equal and, for partial, the counts.
class InitialSyncOutcome {
public:
    enum class Kind { partial, complete, failed };

    static InitialSyncOutcome partial(qint64 remaining) {
        return InitialSyncOutcome(Kind::partial, remaining);
    }
    static InitialSyncOutcome complete() { return InitialSyncOutcome(Kind::complete, 0); }
    static InitialSyncOutcome failed() { return InitialSyncOutcome(Kind::failed, 0); }

    // Over the summary's observations (counted, not distinct calendars):
    // failed when none was fetched or any calendar list failed; else complete
    // when none failed or was truncated; else partial with that count. An
    // empty summary is failed.
    static InitialSyncOutcome fromSummary(const CalendarRepositorySyncSummary& summary);

    Kind kind() const { return m_kind; }
    // The calendars still missing; 0 unless partial.
    qint64 remaining() const { return m_remaining; }

    bool operator==(const InitialSyncOutcome&) const = default;

private:
    InitialSyncOutcome(Kind kind, qint64 remaining) : m_kind(kind), m_remaining(remaining) {}

    Kind m_kind;
    qint64 m_remaining;
};

}  // namespace orvu
