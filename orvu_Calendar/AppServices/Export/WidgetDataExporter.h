#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuPersistence/ModelObservation.h"

namespace orvu {

class ModelContainer;
class ModelContext;
class UserDefaults;

// Writes the widgets' four calendar files ("widget-events.json",
// "widget-calendars.json", "widget-tasks.json", "widget-appearance.json") in
// the shared folder from the store and the appearance preferences.
//
// One export runs at a time, on a serial queue of its own with a store
// connection of its own, kept from run to run. While no commit reached the
// store since the last run (and for at most kMemoSeconds), the events in
// progress are looked up among the last run's and those started since,
// instead of among every event that ends after now. Requests that arrive while a run is going collapse
// into one further run with the container of the latest request. A run
// whose content equals the last fully written one of this process writes
// nothing, unless one of the four files has gone missing meanwhile, in which
// case all four are written again. A newer appearance file (stamped after the
// run) is left in place. A failed read writes nothing; a failed write of one
// file does not stop the others, but the next run writes all four again.
// Failures are logged under "WidgetExport"; nothing reaches the caller.
//
// scheduleExport() and exportAppearance() may be called from any thread; the
// signal and the reload hook arrive on the thread the exporter lives on.
class WidgetDataExporter : public QObject {
    Q_OBJECT
public:
    // At most this many events reach the file: every one in progress first,
    // then the nearest upcoming, then the most recent past ones.
    static constexpr int kEventLimit = 200;
    static constexpr int kTaskLimit = 50;
    // The window reaches at least this many days past now.
    static constexpr int kHorizonDays = 60;
    static constexpr double kMemoSeconds = 600;

    enum class Outcome { Written, Unchanged, Failed };
    Q_ENUM(Outcome)

    using ConferenceTexts = QList<std::optional<QString>>;

    struct Environment {
        std::shared_ptr<Clock> clock;
        std::shared_ptr<UserDefaults> defaults;
        std::function<GregorianCalendar()> calendar;  // the user's current calendar
        QString directory;                            // the shared folder; empty for XdgPaths::appGroupDir()
        // A meeting link in an event's description and location (in that
        // order); none when absent.
        std::function<std::optional<QString>(const ConferenceTexts&)> conferenceLink;
        // True while the app runs on the large debug store: nothing is exported.
        std::function<bool()> exportsSuspended;
        // A demo run: the events file says so, for its readers to take the
        // demo's clock (DemoMode::isEnabledForWidgetFiles).
        bool demoRun = false;
        // After a run wrote the files (the widgets read them again).
        std::function<void()> reloadTimelines;
        // Called on the queue as each run begins, with its 1-based number
        // (tests hold a run there).
        std::function<void(int run)> beforeRun;
    };

    explicit WidgetDataExporter(Environment environment, QObject* parent = nullptr);
    ~WidgetDataExporter() override;

    // Asks for a full export of `container`. Without a container, only a
    // run already going takes note (and drops what was pending).
    void scheduleExport(std::shared_ptr<ModelContainer> container);
    // Rewrites only the appearance file from the current preferences.
    void exportAppearance();
    // Whether a change of this preference changes the appearance file.
    static bool isAppearanceKey(const QString& key);
    // Waits for every run asked for so far (tests, quitting).
    void drain();

    // What a run leaves for the next one's read of the events in progress.
    struct InProgressMemo;

Q_SIGNALS:
    void exported(WidgetDataExporter::Outcome outcome);

private:
    void post(std::shared_ptr<ModelContainer> container);
    Outcome exportOnce(const std::shared_ptr<ModelContainer>& container);
    void announce(Outcome outcome);

    Environment m_environment;
    std::mutex m_mutex;  // guards m_running and m_pending
    bool m_running = false;
    std::shared_ptr<ModelContainer> m_pending;
    // Touched on the queue only.
    std::optional<QString> m_lastFingerprint;
    std::unique_ptr<ModelContext> m_context;
    ObservationToken m_eventsObservation;
    std::unique_ptr<InProgressMemo> m_memo;
    int m_runs = 0;
    SerialQueue m_queue{QStringLiteral("widget-export")};
};

}  // namespace orvu
