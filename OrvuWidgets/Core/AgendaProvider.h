#pragma once

#include <QtCore/QString>
#include <memory>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuWidgets/Core/AgendaConfiguration.h"
#include "OrvuWidgets/Core/AgendaEntry.h"
#include "OrvuWidgets/Core/AgendaTimeline.h"
#include "OrvuWidgets/Core/LoadedWidgetEvents.h"

namespace orvu {

// Answers an agenda widget's three requests (placeholder, snapshot,
// timeline) from the snapshot files; the month-agenda widget's provider
// differs only in windowing a snapshot by the month grid. Keeps nothing
// between requests: each reads the files again. Never fails: a missing or
// unusable events file gives entries without events in state missing, a
// missing appearance file the fallback appearance. Const members are safe on
// any thread.
class AgendaProvider {
public:
    enum class Kind { agenda, monthAgenda };

    struct Environment {
        std::shared_ptr<Clock> clock;  // now
        GregorianCalendar calendar;    // days, the month grid and its first weekday
        QString directory;             // the snapshot folder; empty for XdgPaths::appGroupDir()
    };

    AgendaProvider(Kind kind, Environment environment);

    // Reads no file: the sample events, the default configuration, the
    // fallback appearance, available as of now.
    AgendaEntry placeholder() const;
    // One entry at now; events windowed to the configured days (agenda) or
    // the month grid of now (month agenda).
    AgendaEntry snapshot(const AgendaConfiguration& configuration) const;
    // Entries from now to the next midnight, over every exported event that
    // passes the calendar and all-day filters, whatever its day.
    AgendaTimeline timeline(const AgendaConfiguration& configuration) const;

    // Reads the events file and keeps the events the configuration selects,
    // ordered by start. With `clipped`, only events overlapping the window
    // of `date`: its month grid's days (`monthGrid`) or the configured one or
    // two days; a window that cannot be formed keeps none (the state stays as
    // read).
    LoadedWidgetEvents loadAgendaEvents(const AgendaConfiguration& configuration, bool monthGrid, Date date,
                                        bool clipped) const;
    // Entries at now, every half hour after it, each later start and end of a
    // timed event, and the reload instant (the next midnight; an hour after
    // now when the calendar cannot form it), at most
    // AgendaTimeline::kMaximumEntries of them, the last at the reload instant.
    AgendaTimeline makeAgendaTimeline(const LoadedWidgetEvents& loaded,
                                      const WidgetAppearanceSnapshot& appearance,
                                      const AgendaConfiguration& configuration, Date now) const;

private:
    QString directory() const;
    WidgetAppearanceSnapshot appearance() const;

    Kind m_kind;
    Environment m_environment;
};

}  // namespace orvu
