// The waits a person feels, in the real program: the release `orvu` started
// offscreen in demo mode (its own home, no session bus), on the demo data set
// and on a store of 100,000 more events (bench/Support/LargeDemoStore.h),
// with the performance probe's log on and its driver (App/ProbeDriver.h)
// walking it through a launch, the day, month and week switches, a click on
// an event to its card, the inspector's first open and a switch between two
// events, the editor's first open, a double click on an event to the
// editor, the settings window and search keystrokes. The figures are the probe's interaction marks
// (orvu_Calendar/Services/InteractionMarks.h) read from its log: each wait
// from the input to the end of the frame after which the screen settled.
// The launch is timed from the process's start (taken here, on the clock
// every process shares) to the end of the frame that painted the first week.
//
// One iteration is five launches; its time is their median launch, and each
// counter is the median over the five of one wait (ms) or of resident memory
// (MiB, after the first paint and after the opens). BM_BareWindow is the
// baseline: a bare Qt program's launch to the first paint of an empty window
// of the same size (BareWindow/).
// Targets (bench/targets.txt): the first painted week within 1.5x the bare
// window's launch (demo) and 2.5x (100,000 events); every switch and open
// within 50 ms, the card within 16 ms, a keystroke within 16 ms, the editor
// within 50 ms of a double click's second press beyond the card's closing
// delay (editor_double_click_beyond_wait_ms) with no frame drawing a card on
// the way (double_click_card_frames); resident memory within 80 MiB (demo)
// and 150 MiB (100,000 events).
//
// BM_AppDemoOnScreen and BM_AppLargeStoreOnScreen drive the same launches in
// real X11 windows: each launch on a private Xvfb screen of its own under
// the test window manager that frames windows (tests/Support/
// FramingWindowManager), both gone when the launch ends. There a frame ends
// once its pixels are in the X server: the probe's frame end waits for the
// server's answer to a round trip after the backing store's flush
// (InteractionMarks). Beside the medians, "<wait>_first_launch_ms" is the
// first launch's own figure of the month switch and the settings window's
// open (and of their first frames).
//   build/release/bench/AppBench
#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Support/XvfbDisplay.h"
#include "bench/Support/LargeDemoStore.h"

namespace orvu {
namespace {

constexpr int kLaunches = 5;
constexpr int kLaunchTimeoutMs = 240'000;

double uptimeNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// What one driven launch reported.
struct Launch {
    double launchMs = 0;
    std::map<std::string, std::vector<double>> waits;  // counter name -> its marks (ms)
    std::map<std::string, double> memory;              // counter name -> MiB
    QString error;
};

// The counter a mark ending during a driver step goes to: the step's own
// phase only (a launch's own view switch is not a step's).
std::optional<std::string> counterOf(const QString& step, const QString& phase, const QString& surface) {
    static const std::map<QString, std::pair<QString, std::string>> steps = {
        {QStringLiteral("view.day"), {QStringLiteral("view.switch"), "day_switch"}},
        {QStringLiteral("view.month"), {QStringLiteral("view.switch"), "month_switch"}},
        {QStringLiteral("view.week"), {QStringLiteral("view.switch"), "week_switch"}},
        {QStringLiteral("event.card"), {QStringLiteral("event.card"), "card"}},
        {QStringLiteral("inspector.open"), {QStringLiteral("inspector.open"), "inspector_open"}},
        {QStringLiteral("inspector.switch"), {QStringLiteral("inspector.switch"), "inspector_switch"}},
        {QStringLiteral("editor.open"), {QStringLiteral("editor.open"), "editor_open"}},
        {QStringLiteral("settings.open"), {QStringLiteral("settings.open"), "settings_open"}},
        {QStringLiteral("search.keystroke"), {QStringLiteral("search.keystroke"), "keystroke"}},
    };
    static_cast<void>(surface);
    const auto it = steps.find(step);
    if (it == steps.end()) return std::nullopt;
    const auto& [wanted, counter] = it->second;
    if (phase == wanted) return counter + "_ms";
    if (phase == wanted + QStringLiteral(".first_frame")) return counter + "_first_frame_ms";
    return std::nullopt;
}

// Whether `phase` is one of the interaction marks the driver waits for.
bool isMark(const QString& phase) {
    static const QStringList marks = {
        QStringLiteral("launch.first_week"), QStringLiteral("view.switch"),
        QStringLiteral("event.card"),        QStringLiteral("inspector.open"),
        QStringLiteral("inspector.switch"),  QStringLiteral("editor.open"),
        QStringLiteral("settings.open"),     QStringLiteral("search.keystroke"),
    };
    const QString base = phase.endsWith(QLatin1String(".first_frame")) ? phase.chopped(12) : phase;
    return marks.contains(base);
}

// The double click on an event (the driver's step "editor.double_click"):
// from its second press to the end of the editor's first frame, less the
// wait the card's closing puts before the editor (none when no card was
// shown), and the frames that drew a card from its first press on.
struct DoubleClick {
    std::optional<double> secondPress;  // uptime, s
    double waitMs = 0;
};

// Takes the double click's own lines; false for any other line.
bool readDoubleClick(const QString& line, const QString& step, DoubleClick& click, Launch& launch) {
    static const QRegularExpression driver(
        QStringLiteral(R"(ProbeDriver (second_press|editor_wait|card_frames) (\S+))"));
    static const QRegularExpression firstFrame(QStringLiteral(
        R"(CalendarOperation end \d+ editor\.open\.first_frame / \S* [0-9.]+ ms \(uptime [0-9.]+ to ([0-9.]+) s)"));
    if (const auto m = driver.match(line); m.hasMatch()) {
        const QString what = m.captured(1);
        const double value = m.captured(2).toDouble();
        if (what == QLatin1String("second_press"))
            click.secondPress = value;
        else if (what == QLatin1String("editor_wait"))
            click.waitMs = value;
        else
            launch.waits["double_click_card_frames"].push_back(value);
        return true;
    }
    if (step != QLatin1String("editor.double_click") || !click.secondPress) return false;
    if (const auto m = firstFrame.match(line); m.hasMatch()) {
        launch.waits["editor_double_click_beyond_wait_ms"].push_back(
            (m.captured(1).toDouble() - *click.secondPress) * 1000.0 - click.waitMs);
        click.secondPress.reset();
    }
    return false;  // the mark's end is read as every mark's
}

// Reads the probe's log of one launch.
void readLog(const QByteArray& log, double started, Launch& launch) {
    static const QRegularExpression end(QStringLiteral(
        R"(CalendarOperation end \d+ (\S+) / (\S*) ([0-9.]+) ms \(uptime ([0-9.]+) to ([0-9.]+) s, count (\d+)\))"));
    static const QRegularExpression memory(QStringLiteral(R"(ProbeDriver memory (\S+) (.*))"));
    QString step;
    bool done = false;
    DoubleClick doubleClick;
    for (const QByteArray& raw : log.split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (readDoubleClick(line, step, doubleClick, launch)) continue;
        if (const int at = line.indexOf(QLatin1String("ProbeDriver step ")); at >= 0) {
            step = line.mid(at + 17).trimmed();
        } else if (line.contains(QLatin1String("ProbeDriver done"))) {
            done = true;
        } else if (const int at = line.indexOf(QLatin1String("ProbeDriver failed ")); at >= 0) {
            launch.error = line.mid(at + 19).trimmed();
        } else if (const auto m = memory.match(line); m.hasMatch()) {
            const QStringList fields = m.captured(2).split(u' ', Qt::SkipEmptyParts);
            for (qsizetype i = 0; i + 1 < fields.size(); i += 2)
                if (fields[i] == QLatin1String("VmRSS"))
                    launch.memory[m.captured(1).toStdString() + "_MiB"] = fields[i + 1].toDouble() / 1024.0;
        } else if (const auto m = end.match(line); m.hasMatch()) {
            const QString phase = m.captured(1);
            // A mark ended with count 0 was dropped: its wait never ended (the
            // probe's other intervals count their items, and may count none).
            if (isMark(phase) && m.captured(6) == QLatin1String("0") && launch.error.isEmpty())
                launch.error = QStringLiteral("the wait of %1 did not end").arg(phase);
            if (phase == QLatin1String("launch.first_week")) {
                launch.launchMs = (m.captured(5).toDouble() - started) * 1000.0;
            } else if (const auto counter = counterOf(step, phase, m.captured(2))) {
                launch.waits[*counter].push_back(m.captured(3).toDouble());
            }
        }
    }
    if (!done && launch.error.isEmpty()) launch.error = QStringLiteral("the driver did not finish");
    if (launch.launchMs <= 0 && launch.error.isEmpty())
        launch.error = QStringLiteral("no first painted week");
}

QProcessEnvironment childEnvironment(const QTemporaryDir& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ORVU_DEMO_MODE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                       QStringLiteral("app.quillet.orvu.PointsOfInterest.debug=true"));
    // A home of its own: no preference, store or lock of a real run is read
    // or written, and no running Orvu on the session bus takes the launch.
    for (const char* variable :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        environment.insert(QString::fromLatin1(variable), home.filePath(QString::fromLatin1(variable)));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + home.filePath(QStringLiteral("no-bus")));
    environment.remove(QString::fromLatin1(bench::kStoreVariable));
    return environment;
}

// The environment of a launch in real windows on `display`.
QProcessEnvironment onScreen(QProcessEnvironment environment, const QString& display) {
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
}

Launch driveOnce(const QString& storePath, const QString& display = {}) {
    Launch launch;
    QTemporaryDir home;
    QStringList arguments{QStringLiteral("--orvu-demo"), QStringLiteral("--orvu-probe-drive")};
    if (!storePath.isEmpty()) {
        // A copy: the run's writes never change the store the next one opens.
        const QString copy = home.filePath(QStringLiteral("large.store"));
        for (const QString& suffix : {QString(), QStringLiteral("-wal")})
            if (QFile::exists(storePath + suffix)) QFile::copy(storePath + suffix, copy + suffix);
        arguments << QStringLiteral("--orvu-probe-store") << copy;
    }
    QProcess child;
    child.setProcessEnvironment(display.isEmpty() ? childEnvironment(home)
                                                  : onScreen(childEnvironment(home), display));
    const double started = uptimeNow();
    child.start(QString::fromUtf8(ORVU_APP_PROGRAM), arguments);
    const bool finished = child.waitForFinished(kLaunchTimeoutMs);
    if (!finished) {
        child.kill();
        child.waitForFinished();
    }
    readLog(child.readAllStandardError(), started, launch);
    if (!finished && launch.error.isEmpty()) launch.error = QStringLiteral("the program did not finish");
    return launch;
}

void runApp(benchmark::State& state, const QString& storePath) {
    for (auto _ : state) {
        std::vector<double> launches;
        std::map<std::string, std::vector<double>> counters;
        for (int i = 0; i < kLaunches; ++i) {
            const Launch launch = driveOnce(storePath);
            if (!launch.error.isEmpty()) {
                state.SkipWithError(
                    ("launch " + std::to_string(i + 1) + ": " + launch.error.toStdString()).c_str());
                return;
            }
            launches.push_back(launch.launchMs);
            for (const auto& [name, waits] : launch.waits) counters[name].push_back(median(waits));
            for (const auto& [name, mib] : launch.memory) counters[name].push_back(mib);
        }
        state.SetIterationTime(median(launches) / 1000.0);
        for (const auto& [name, values] : counters) state.counters[name] = median(values);
    }
}

void BM_BareWindow(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<double> launches;
        for (int i = 0; i < kLaunches; ++i) {
            QTemporaryDir home;
            QProcess child;
            child.setProcessEnvironment(childEnvironment(home));
            const double started = uptimeNow();
            child.start(QString::fromUtf8(ORVU_BARE_WINDOW_PROGRAM), QStringList());
            if (!child.waitForFinished(60'000) || child.exitCode() != 0) {
                child.kill();
                child.waitForFinished();
                state.SkipWithError("the bare window did not paint");
                return;
            }
            const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
            if (fields.size() != 2 || fields[0] != "painted") {
                state.SkipWithError("the bare window said nothing of its paint");
                return;
            }
            launches.push_back((fields[1].toDouble() - started) * 1000.0);
        }
        state.SetIterationTime(median(launches) / 1000.0);
    }
}

void BM_AppDemo(benchmark::State& state) {
    runApp(state, QString());
}

void BM_AppLargeStore(benchmark::State& state) {
    runApp(state, bench::largeStorePath());
}

#ifdef ORVU_WINDOW_MANAGER_PROGRAM
// A private X server with the test window manager on it, for one launch in
// real windows; the server (and with it the window manager) stops when this
// goes.
class PrivateScreen {
public:
    PrivateScreen() {
        m_display = test::startXvfbDisplay(m_xvfb, QString::fromLatin1(kScreen));
        if (m_display.isEmpty()) return;
        QProcess manager;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        manager.setProcessEnvironment(environment);
        manager.setProcessChannelMode(QProcess::ForwardedChannels);
        // It returns once it manages the display and ends with the server.
        manager.start(QString::fromUtf8(ORVU_WINDOW_MANAGER_PROGRAM), QStringList());
        if (!manager.waitForFinished(30'000) || manager.exitCode() != 0) m_display.clear();
    }
    ~PrivateScreen() {
        m_xvfb.terminate();
        if (!m_xvfb.waitForFinished(10'000)) {
            m_xvfb.kill();
            m_xvfb.waitForFinished();
        }
    }
    PrivateScreen(const PrivateScreen&) = delete;
    PrivateScreen& operator=(const PrivateScreen&) = delete;

    // ":N", or empty when the server or its window manager did not start.
    const QString& display() const { return m_display; }

private:
    static constexpr const char* kScreen = "1920x1080x24";
    QProcess m_xvfb;
    QString m_display;
};

// The waits whose first launch's figure an on-screen run reports beside
// their medians.
constexpr const char* kFirstLaunchWaits[] = {"month_switch", "month_switch_first_frame", "settings_open",
                                             "settings_open_first_frame"};

// As runApp(), each launch on a private screen of its own.
void runAppOnScreen(benchmark::State& state, const QString& storePath) {
    for (auto _ : state) {
        std::vector<double> launches;
        std::map<std::string, std::vector<double>> counters;
        for (int i = 0; i < kLaunches; ++i) {
            const PrivateScreen screen;
            if (screen.display().isEmpty()) {
                state.SkipWithError("no private X screen with its window manager started");
                return;
            }
            const Launch launch = driveOnce(storePath, screen.display());
            if (!launch.error.isEmpty()) {
                state.SkipWithError(
                    ("launch " + std::to_string(i + 1) + ": " + launch.error.toStdString()).c_str());
                return;
            }
            launches.push_back(launch.launchMs);
            for (const auto& [name, waits] : launch.waits) counters[name].push_back(median(waits));
            for (const auto& [name, mib] : launch.memory) counters[name].push_back(mib);
            if (i == 0)
                for (const char* wait : kFirstLaunchWaits)
                    if (const auto it = launch.waits.find(std::string(wait) + "_ms");
                        it != launch.waits.end())
                        state.counters[std::string(wait) + "_first_launch_ms"] = it->second.front();
        }
        state.SetIterationTime(median(launches) / 1000.0);
        for (const auto& [name, values] : counters) state.counters[name] = median(values);
    }
}

void BM_AppDemoOnScreen(benchmark::State& state) {
    runAppOnScreen(state, QString());
}

void BM_AppLargeStoreOnScreen(benchmark::State& state) {
    runAppOnScreen(state, bench::largeStorePath());
}

#endif

}  // namespace

BENCHMARK(BM_BareWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppDemo)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppLargeStore)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
#ifdef ORVU_WINDOW_MANAGER_PROGRAM
BENCHMARK(BM_AppDemoOnScreen)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppLargeStoreOnScreen)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
#endif

}  // namespace orvu
