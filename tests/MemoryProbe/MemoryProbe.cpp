// orvu-memory-probe <bare|app|import file.ics>: one case of bench/MemoryBench
// (or of bench/MainWindowBench's demo import) in a process of its own. "app"
// runs the `orvu` program's services, scene and window (offscreen when the
// environment says so; demo mode and the store come from the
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
//
// orvu-memory-probe import <file.ics>: the same window in demo mode, settled
// on its week, opens the file as the desktop hands it over and presses
// "Import" in the destination sheet; it prints "import.import_s" (from the
// press until the result is shown), "import.announcements" (the calendar
// change announcements meanwhile), "import.reads.<query>" (the results each
// shown calendar query read meanwhile and until the window settled), whether
// the week shows imported events ("import.week_shows_imported", 1 or 0), and
// the memory lines as "before.<key>" (settled on the week, before the import)
// and, once the result is dismissed and the window has settled, as
// "imported.<key>" (VmHWM the peak over the whole run, the import's).
#include <unistd.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>

#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/App/MainWindowScene.h"
#include "orvu_Calendar/App/ProcessServices.h"
#include "orvu_Calendar/App/RunApplication.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/MainWindow/ICSImportDestinationSheet.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/MainWindow/WeekView.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Shared/EventQueryView.h"
#include "orvu_Calendar/ViewData/CalendarQueryLoader.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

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
    for (const auto& [key, kB] : processStatus())
        std::printf("%s.%s %.2f\n", stage, key.constData(), kB / 1024.0);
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

template <typename Widget>
Widget* shownChild(QWidget* window) {
    for (Widget* widget : window->findChildren<Widget*>())
        if (widget->isVisible()) return widget;
    return nullptr;
}

// Imports `file` into the settled demo week and reports (see the file's comment).
void driveImport(MainWindowScene* scene, NotificationCenter& center, const QString& file) {
    EventQueryView* week = nullptr;
    if (!spinUntil([&] { return (week = settledWeekQuery(scene->window())) != nullptr; })) {
        std::fprintf(stderr, "the week was never shown\n");
        finish(2);
    }
    MainWindow* window = scene->window();
    const FrameWatch* frames = new FrameWatch(window);
    window->grab();
    settle(*frames);
    report("before");

    int announcements = 0;
    const NotificationCenter::Token counting =
        center.addObserver(QString::fromLatin1(CalendarRepository::kCalendarDidMutate),
                           [&](const Notification&) { ++announcements; });
    std::map<QString, int> reads;
    for (EventQueryView* query : window->findChildren<EventQueryView*>()) {
        if (!query->isVisible() || !query->loader()) continue;
        const QString id = query->queryID();
        reads[id] = 0;
        QObject::connect(query->loader(), &CalendarQueryLoader::resultChanged, window,
                         [&reads, id] { ++reads[id]; });
    }

    center.post(AppCommandNames::openICSFiles,
                {{AppCommandNames::urlsKey, QVariant::fromValue(QList<QUrl>{QUrl::fromLocalFile(file)})}});
    ICSImportDestinationSheet* sheet = nullptr;
    if (!spinUntil([&] { return (sheet = shownChild<ICSImportDestinationSheet>(window)) != nullptr; })) {
        std::fprintf(stderr, "the destination sheet never showed\n");
        finish(5);
    }
    const int announcedBefore = announcements;
    for (auto& [id, count] : reads) count = 0;
    QElapsedTimer timer;
    timer.start();
    sheet->importButton()->click();
    if (!spinUntil([&] { return window->model().showICSImportResult(); }, 180'000)) {
        std::fprintf(stderr, "the import never ended\n");
        finish(6);
    }
    const double importSeconds = double(timer.nsecsElapsed()) / 1e9;
    const int announced = announcements - announcedBefore;
    window->grab();
    settle(*frames);
    bool shows = false;
    if (week->data())
        for (const auto& event : week->data()->events)
            if (event.title.startsWith(QStringLiteral("Imported meeting "))) shows = true;
    std::printf("import.import_s %.4f\n", importSeconds);
    std::printf("import.announcements %d\n", announced);
    for (const auto& [id, count] : reads) std::printf("import.reads.%s %d\n", qPrintable(id), count);
    std::printf("import.week_shows_imported %d\n", shows ? 1 : 0);
    std::fflush(stdout);

    if (auto* alert = shownChild<QMessageBox>(window)) alert->button(QMessageBox::Ok)->click();
    window->grab();
    settle(*frames);
    report("imported");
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

// `importFile`: the file the import case imports; empty for the "app" case.
[[noreturn]] void runApplicationCase(char** argv, const QString& importFile) {
    const QString storePath = qEnvironmentVariable("ORVU_MEMORY_BENCH_STORE");
    ProcessServices::Environment environment;
    environment.demoModeEnabled = DemoMode::isEnabled();
    ProcessServices process(environment);
    ApplicationServices services = process.applicationServices();
    if (!storePath.isEmpty())
        services.demoContainer = [storePath] {
            return OrvuModelContainerFactory::makePersistentContainer(storePath, DemoMode::referenceDate());
        };
    const WindowFactory windows = [importFile](ApplicationContext& context) -> std::unique_ptr<QObject> {
        std::unique_ptr<QObject> scene = MainWindowScene::factory()(context);
        auto* mainScene = static_cast<MainWindowScene*>(scene.get());
        NotificationCenter* center = &context.notifications;
        QTimer::singleShot(0, mainScene, [mainScene, center, importFile] {
            if (importFile.isEmpty())
                drive(mainScene, *center);
            else
                driveImport(mainScene, *center, importFile);
        });
        return scene;
    };
    const int status = runApplication({QString::fromLocal8Bit(argv[0])}, windows, std::move(services));
    std::fprintf(stderr, "the application left before its figures (status %d)\n", status);
    finish(4);
}

}  // namespace
}  // namespace orvu

int main(int argc, char** argv) {
    const bool import = argc == 3 && std::strcmp(argv[1], "import") == 0;
    if (!import && (argc != 2 || (std::strcmp(argv[1], "bare") != 0 && std::strcmp(argv[1], "app") != 0))) {
        std::fprintf(stderr, "usage: orvu-memory-probe bare|app|import <file.ics>\n");
        return 64;
    }
    if (std::strcmp(argv[1], "bare") == 0) orvu::runBareWindow(argc, argv);
    orvu::runApplicationCase(argv, import ? QString::fromLocal8Bit(argv[2]) : QString());
}
