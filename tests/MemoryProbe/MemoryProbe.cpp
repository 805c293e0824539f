// orvu-memory-probe <bare|app>: one case of bench/MemoryBench in a process of
// its own. "app" runs the `orvu` program's services, scene and window (offscreen
// when the environment says so; demo mode and the store come from the
// environment the bench sets, ORVU_MEMORY_BENCH_STORE naming a store file to
// open in place of the demo data set); "bare" is a QApplication with one
// empty window of the main window's size. Once the week is painted and the
// window has settled (a second, then until it has asked for no frame for
// half a second: its launch animations ended and what waits for them ran) it
// prints VmRSS, RssAnon, RssFile, RssShmem and VmHWM of /proc/self/status in
// MiB as "painted.<key> <MiB>" lines, then switches 20 weeks forward with the
// Next command (each waited for until the new week is painted), settles the
// same way, prints them again as "switched.<key>", and leaves. A failure is
// a message on standard error and a non-zero status.
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <unistd.h>

#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuPersistence/ModelContainer.h"
#include "orvu_Calendar/App/MainWindowScene.h"
#include "orvu_Calendar/App/ProcessServices.h"
#include "orvu_Calendar/App/RunApplication.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/MainWindow/WeekView.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Shared/EventQueryView.h"
#include "orvu_Calendar/ViewData/CalendarQueryLoader.h"

namespace orvu {
namespace {

constexpr int kWeekSwitches = 20;

// The kB values of /proc/self/status that the report names.
std::map<QByteArray, double> processStatus() {
    std::map<QByteArray, double> values;
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly)) return values;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const int colon = line.indexOf(':');
        if (colon < 0) continue;
        const QByteArray key = line.left(colon);
        if (key == "VmRSS" || key == "VmHWM" || key == "RssAnon" || key == "RssFile" || key == "RssShmem")
            values[key] = line.mid(colon + 1).trimmed().split(' ').value(0).toDouble();
    }
    return values;
}

void report(const char* stage) {
    for (const auto& [key, kB] : processStatus()) std::printf("%s.%s %.2f\n", stage, key.constData(), kB / 1024.0);
    std::fflush(stdout);
}

void spinFor(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool spinUntil(const std::function<bool()>& done, int timeoutMs = 60'000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Counts the frames a window asks for (its update requests).
class FrameWatch : public QObject {
public:
    explicit FrameWatch(QWidget* window) : QObject(window) {
        window->installEventFilter(this);
        m_sinceFrame.start();
    }
    qint64 msSinceFrame() const { return m_sinceFrame.elapsed(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::UpdateRequest) m_sinceFrame.restart();
        return QObject::eventFilter(watched, event);
    }

private:
    QElapsedTimer m_sinceFrame;
};

// A second for the work a paint started (sidebars, search, icons), then
// until the window has asked for no frame for kStillMs (its launch
// animations ended and what waits for them ran), at most 10 s more.
constexpr int kStillMs = 500;
void settle(const FrameWatch& frames) {
    spinFor(1000);
    spinUntil([&] { return frames.msSinceFrame() >= kStillMs; }, 10'000);
}

[[noreturn]] void finish(int status) {
    std::fflush(stdout);
    std::fflush(stderr);
    // The figures are out; the application's own quit is not what is measured.
    _exit(status);
}

// The week page's query once it has delivered a week and reads nothing more.
EventQueryView* settledWeekQuery(MainWindow* window) {
    if (!window) return nullptr;
    auto* week = window->findChild<WeekView*>();
    if (!week || !week->isVisible()) return nullptr;
    EventQueryView* query = nullptr;
    for (QWidget* ancestor = week->parentWidget(); ancestor && !query; ancestor = ancestor->parentWidget())
        query = qobject_cast<EventQueryView*>(ancestor);
    if (!query || query->revision() == 0 || !query->loader()) return nullptr;
    if (query->loader()->foregroundWork() || query->loader()->prefetchWork()) return nullptr;
    return query;
}

// Waits for the painted week, reports, switches weeks, reports and leaves.
void drive(MainWindowScene* scene, NotificationCenter& center) {
    EventQueryView* query = nullptr;
    if (!spinUntil([&] { return (query = settledWeekQuery(scene->window())) != nullptr; })) {
        std::fprintf(stderr, "the week was never shown\n");
        finish(2);
    }
    const FrameWatch* frames = new FrameWatch(scene->window());
    scene->window()->grab();  // the whole window painted
    settle(*frames);
    report("painted");
    for (int i = 0; i < kWeekSwitches; ++i) {
        const quint64 shown = query->revision();
        center.post(AppCommandNames::navigateNext);
        if (!spinUntil([&] { return query->revision() != shown && settledWeekQuery(scene->window()); })) {
            std::fprintf(stderr, "week switch %d never arrived\n", i + 1);
            finish(3);
        }
        scene->window()->grab();
    }
    settle(*frames);
    report("switched");
    finish(0);
}

[[noreturn]] void runBareWindow(int& argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(MainWindowScene::kDefaultSize);
    window.show();
    window.grab();
    spinFor(1000);
    report("painted");
    report("switched");
    finish(0);
}

[[noreturn]] void runApplicationCase(char** argv) {
    const QString storePath = qEnvironmentVariable("ORVU_MEMORY_BENCH_STORE");
    ProcessServices::Environment environment;
    environment.demoModeEnabled = DemoMode::isEnabled();
    ProcessServices process(environment);
    ApplicationServices services = process.applicationServices();
    if (!storePath.isEmpty())
        services.demoContainer = [storePath] {
            return OrvuModelContainerFactory::makePersistentContainer(storePath, DemoMode::referenceDate());
        };
    const WindowFactory windows = [](ApplicationContext& context) -> std::unique_ptr<QObject> {
        std::unique_ptr<QObject> scene = MainWindowScene::factory()(context);
        auto* mainScene = static_cast<MainWindowScene*>(scene.get());
        NotificationCenter* center = &context.notifications;
        QTimer::singleShot(0, mainScene, [mainScene, center] { drive(mainScene, *center); });
        return scene;
    };
    const int status = runApplication({QString::fromLocal8Bit(argv[0])}, windows, std::move(services));
    std::fprintf(stderr, "the application left before its figures (status %d)\n", status);
    finish(4);
}

}  // namespace
}  // namespace orvu

int main(int argc, char** argv) {
    if (argc != 2 || (std::strcmp(argv[1], "bare") != 0 && std::strcmp(argv[1], "app") != 0)) {
        std::fprintf(stderr, "usage: orvu-memory-probe bare|app\n");
        return 64;
    }
    if (std::strcmp(argv[1], "bare") == 0) orvu::runBareWindow(argc, argv);
    orvu::runApplicationCase(argv);
}
