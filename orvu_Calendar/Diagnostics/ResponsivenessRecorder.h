#pragma once

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QTimer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "orvu_Calendar/Services/CalendarPerformanceProbe.h"
#include "orvu_Calendar/ViewData/CalendarEventReader.h"

namespace orvu {

class Clock;

// Measures how responsive the main thread is while someone uses the app, and
// turns it into a plain-text report for a developer comparing runs by hand.
//
// While a recording runs, a 20 ms main-thread heartbeat notes every gap that
// arrived at least 100 ms late with the application in the foreground (a
// stall), the foreground seconds under each week renderer, the calendar
// performance probe's measured spans, and the short fixed action names the
// views log. Whatever it records stays in memory; the only file ever written
// is a report the user exports by hand. It never sees event titles or typed
// text: callers pass fixed action names only.
//
// The application makes one and hands it to the grids, the query loaders and
// the main window. Nothing in an ordinary run starts a recording, so every
// recordAction() returns at once; recordQuery() keeps each surface's last
// query line whether or not a recording runs.
//
// Times are seconds of the clock's monotonic time (the probe's uptime when
// both share a clock); they never mix with wall-clock dates.
//
// Main thread only. The probe's observer that start() installs may be called
// on any thread; it forwards each sample to this object's thread.
//
//   ResponsivenessRecorder recorder({clock, isActive});
//   recorder.start();
//   recorder.recordAction(QStringLiteral("Event drag"));
//   recorder.stop(true);  // builds report() and presents it
class ResponsivenessRecorder : public QObject {
    Q_OBJECT
public:
    // The week renderer: the regular interactive grid, or the read-only
    // experimental one (CalendarLabWeekCanvas).
    enum class Renderer { standard, experimental };
    // Every renderer, in the report's order.
    static constexpr std::array<Renderer, 2> kRenderers{Renderer::standard, Renderer::experimental};

    // "Standard" or "Experimental", as the report and the action log name them.
    static QString rawValue(Renderer renderer);
    static std::optional<Renderer> fromRawValue(const QString& raw);

    static constexpr double kTickInterval = 0.02;   // heartbeat period, seconds
    static constexpr double kStallThreshold = 0.1;  // lateness that counts as a stall
    static constexpr double kAutoStopSeconds = 300.0;
    static constexpr double kRepeatWindow = 0.2;  // a repeated action within it is ignored
    static constexpr std::size_t kStallLimit = 1000;
    static constexpr std::size_t kActionLimit = 5000;
    static constexpr std::size_t kSpanLimit = 20000;  // bounds a busy recording's memory

    // One late heartbeat: due at `start` (the previous one plus the period),
    // arrived at `end`.
    struct Stall {
        double start = 0.0;
        double end = 0.0;
        Renderer renderer = Renderer::standard;
        bool operator==(const Stall&) const = default;
    };

    // One measured operation of the performance probe.
    struct Span {
        QString phase;
        QString surface;
        double start = 0.0;
        double end = 0.0;
        bool main = false;  // main-thread work; else async wall time, waiting included
        qint64 count = 0;
        Renderer renderer = Renderer::standard;
        bool operator==(const Span&) const = default;
    };

    struct Action {
        double time = 0.0;
        QString name;
        bool operator==(const Action&) const = default;
    };

    struct Environment {
        // Its monotonic time is the recorder's time (the system clock when null).
        std::shared_ptr<Clock> clock;
        // Whether the application is in the foreground (always, when empty).
        std::function<bool()> isApplicationActive;
    };

    explicit ResponsivenessRecorder(Environment environment = {}, QObject* parent = nullptr);
    // Stops a running recording without presenting it, so the probe gets its
    // earlier observer back.
    ~ResponsivenessRecorder() override;

    // Starts as standard. A change during a recording first runs a heartbeat
    // (the time so far goes to the old renderer) and then logs
    // "Week renderer → " + the new raw value. Signals only on a real change.
    Renderer renderer() const { return m_renderer; }
    void setRenderer(Renderer renderer);

    bool isRecording() const { return m_isRecording; }
    // The last finished recording's report; empty until a recording stopped.
    const QString& report() const { return m_report; }

    // The report's second line for the next recordings.
    void setSessionDescription(const QString& description) { m_sessionDescription = description; }
    const QString& sessionDescription() const { return m_sessionDescription; }

    // Logs a short fixed action name while recording. A repeat of the newest
    // name within kRepeatWindow is ignored; a full log counts `dropped`.
    void recordAction(const QString& name);

    // Keeps the one-line description of a presented query under its surface
    // (the last one per surface), recording or not. `cached`: served from
    // the loader's cache rather than read.
    void recordQuery(const QString& surface, const CalendarEventReader::Result& result,
                     const CalendarEventReader::Request& request, bool cached);
    static QString describeQuery(const QString& surface, const CalendarEventReader::Result& result,
                                 const CalendarEventReader::Request& request, bool cached);

    // One heartbeat; with autoStop, the first one kAutoStopSeconds after the
    // start stops the recording and presents the report.
    void tick(bool autoStop);

    // Begins a recording (nothing when one runs): empties the stalls, spans,
    // actions, foreground times and `dropped` (the query lines stay), arms
    // the heartbeat at once, starts the 20 ms timer and puts an observer in
    // front of the probe's that also keeps each sample as a span.
    void start();
    // Ends a recording (nothing while idle): a last heartbeat without the
    // automatic stop, the timer stopped, the probe's earlier observer put
    // back, report() rebuilt and, with showReport, presented. The records
    // stay until the next start.
    void stop(bool showReport);

    // The report of what is held now (see ResponsivenessReport).
    QString makeReport() const;
    // Presents report() through the presenter; nothing when it is empty or
    // no presenter is set.
    void showReport();
    // What shows the report to the user (the report window, filled by the app).
    void setReportPresenter(std::function<void()> presenter) { m_presentReport = std::move(presenter); }

    // Keeps one finished probe sample as a span while recording.
    void recordSample(const CalendarPerformanceProbe::Sample& sample);

    // What the recording holds, for the report and its tests.
    const std::vector<Stall>& stalls() const { return m_stalls; }
    const std::vector<Span>& spans() const { return m_spans; }
    const std::vector<Action>& actions() const { return m_actions; }
    double activeSeconds(Renderer renderer) const;
    qint64 dropped() const { return m_dropped; }
    double started() const { return m_started; }
    std::optional<double> lastTick() const { return m_lastTick; }
    // Ordered by surface.
    const QMap<QString, QString>& queryDescriptions() const { return m_queryDescriptions; }
    double now() const;

Q_SIGNALS:
    void rendererChanged(orvu::ResponsivenessRecorder::Renderer renderer);
    void isRecordingChanged(bool isRecording);
    void reportChanged(const QString& report);

private:
    void setRecording(bool recording);
    bool isApplicationActive() const;

    Environment m_environment;
    Renderer m_renderer = Renderer::standard;
    bool m_isRecording = false;
    QString m_report;
    std::vector<Span> m_spans;
    std::vector<Stall> m_stalls;
    std::vector<Action> m_actions;
    std::array<double, kRenderers.size()> m_activeSeconds{};
    double m_started = 0.0;
    std::optional<double> m_lastTick;
    qint64 m_dropped = 0;
    QTimer m_timer;
    std::optional<CalendarPerformanceProbe::SampleHandler> m_previousProbe;  // set while recording
    QString m_sessionDescription;
    QMap<QString, QString> m_queryDescriptions;
    std::function<void()> m_presentReport;
};

}  // namespace orvu
