#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <memory>
#include <vector>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuWidgets/Core/AgendaConfiguration.h"
#include "OrvuWidgets/Program/SnapshotFolderWatcher.h"
#include "OrvuWidgets/Views/WidgetEntry.h"
#include "OrvuWidgets/Views/WidgetKind.h"

namespace orvu {

// Runs one placed widget's timeline: asks the kind's provider (agenda,
// month agenda or focus) for a timeline, shows its last entry at or before
// now, arms a clock timer for the next entry and asks again once the
// reload instant has come. It also asks again when a snapshot file the kind
// reads changes (focus file: focus kinds; events and calendars: agenda
// kinds; appearance: all), when the configuration changes, and when the
// minute check finds the wall clock moved against monotonic time by more
// than kClockJumpTolerance (a clock change, or a machine back from
// suspend). `entryChanged` is emitted once for every entry it starts
// showing, never while nothing changed. Main thread only (the clock's
// thread); timers are cancelled when it is destroyed.
class WidgetTimelineHost : public QObject {
    Q_OBJECT

public:
    struct Environment {
        std::shared_ptr<Clock> clock;
        GregorianCalendar calendar;
        QString directory;  // the snapshot folder; empty for XdgPaths::appGroupDir()
    };

    static constexpr Clock::Duration kClockCheckInterval = std::chrono::minutes(1);
    static constexpr double kClockJumpTolerance = 5;  // seconds
    // The least wait before asking again, so a provider whose reload instant
    // lies in the past cannot make the host spin.
    static constexpr double kMinimumReloadWait = 1;  // seconds

    WidgetTimelineHost(WidgetKind kind, AgendaConfiguration configuration, Environment environment,
                       QObject* parent = nullptr);
    ~WidgetTimelineHost() override;

    // Asks for the first timeline and starts the minute check. Call once.
    void start();

    WidgetKind kind() const { return m_kind; }
    const AgendaConfiguration& configuration() const { return m_configuration; }
    const WidgetEntry& entry() const { return m_entries.at(m_shown); }
    Date reloadAfter() const { return m_reloadAfter; }
    // How many times the provider was asked (start included).
    int reloadCount() const { return m_reloadCount; }

    // A new calendar (the computer's time zone changed) asks again.
    void setCalendar(const GregorianCalendar& calendar);
    // A new configuration asks again; the same one does nothing.
    void setConfiguration(const AgendaConfiguration& configuration);
    // Asks the provider again now.
    void reload();
    // Asks again when one of `files` is one the kind reads.
    void snapshotFilesChanged(SnapshotFolderWatcher::Files files);
    // Whether a change of `files` concerns a widget of `kind`.
    static bool reads(WidgetKind kind, SnapshotFolderWatcher::Files files);

Q_SIGNALS:
    void entryChanged();

private:
    void arm();
    void step();
    void checkClock();

    WidgetKind m_kind;
    AgendaConfiguration m_configuration;
    Environment m_environment;
    std::vector<WidgetEntry> m_entries;
    std::size_t m_shown = 0;
    Date m_reloadAfter;
    int m_reloadCount = 0;
    Clock::TimerId m_stepTimer = 0;
    Clock::TimerId m_clockCheck = 0;
    Date m_checkedWall;
    Clock::Duration m_checkedMonotonic{0};
};

}  // namespace orvu
