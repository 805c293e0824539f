// orvu-widgets: Orvu's desktop widgets. Each placed widget is a small window
// drawing the app's exported snapshot files; the gallery places them.
//
//   orvu-widgets                 the placed widgets (the gallery when none)
//   orvu-widgets --gallery       the gallery, in the running instance if any
//   orvu-widgets --gallery --over X,Y,W,H
//                                the same, centred on that frame (Orvu's main window)
//   orvu-widgets --autostart     the placed widgets only (the login entry)
//   orvu-widgets --render KIND --family F --at ISO|now --snapshots DIR --out PNG
//                [--dark] [--scale 1|2]
//   orvu-widgets --autostart-entry   print the login entry's desktop file
//
// In demo mode (--orvu-demo or ORVU_DEMO_MODE=1, as for Orvu, or beside the
// files a demo run exported) the widgets' present is the demo's frozen morning.
//
// One instance per user session. Exit status: 0 done (also when another
// instance took the request), 1 failed, 2 bad arguments.

#include <QtCore/QLoggingCategory>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QRect>
#include <QtDBus/QDBusConnection>
#include <QtGui/QDesktopServices>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <cstdio>
#include <optional>
#include <variant>

#include "OrvuCore/EventHelpers/OrvuDeepLink.h"
#include "OrvuDesktop/AutostartFile.h"
#include "OrvuDesktop/DesktopColorScheme.h"
#include "OrvuDesktop/SingleInstance.h"
#include "OrvuDesktop/SystemTimeZoneWatcher.h"
#include "OrvuDesktop/Windows/WindowScreenFit.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Files/XdgPaths.h"
#include "OrvuFoundation/Text/InterfaceLanguage.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuIntents/Loaders/WidgetEventsLoader.h"
#include "OrvuUI/Grid/GridPlatform.h"
#include "OrvuWidgets/Program/PlacedWidgetStore.h"
#include "OrvuWidgets/Program/WidgetProgram.h"
#include "OrvuWidgets/Program/WidgetRenderCommand.h"
#include "OrvuWidgets/Program/WidgetStyles.h"
#include "orvu_Calendar/Demo/DemoMode.h"

#ifndef ORVU_WIDGETS_APPLICATION_ID
#error "ORVU_WIDGETS_APPLICATION_ID names the app whose links the widgets open"
#endif

namespace orvu {
namespace {

const QString kInstanceID = QStringLiteral("app.quillet.orvu.Widgets");

void say(std::FILE* stream, const QString& text) {
    std::fprintf(stream, "%s\n", qPrintable(text));
}

QString usage() {
    return QStringLiteral(
        "Usage: orvu-widgets [--gallery [--over X,Y,W,H] | --autostart]\n"
        "       orvu-widgets --render KIND --family F --at ISO|now --snapshots DIR --out PNG\n"
        "                    [--dark] [--scale 1|2]\n"
        "       orvu-widgets --autostart-entry");
}

// The frame a second launch's --over hands to the running one, in its
// activation's platform data.
constexpr const char* kOverKey = "app.quillet.orvu.over";

QString frameText(const QRect& frame) {
    return QStringLiteral("%1,%2,%3,%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
}

// "X,Y,W,H" with a positive width and height; none otherwise.
std::optional<QRect> frameFromText(const QString& text) {
    const QStringList parts = text.split(u',');
    if (parts.size() != 4) return std::nullopt;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts.at(i).trimmed().toInt(&ok);
        if (!ok) return std::nullopt;
    }
    if (values[2] <= 0 || values[3] <= 0) return std::nullopt;
    return QRect(values[0], values[1], values[2], values[3]);
}

// The interface language chosen in Orvu's settings, as Orvu applies it.
void applyInterfaceLanguage() {
    InterfaceLanguage::apply(*UserDefaults::standard(), InterfaceLanguage::translationsDirectory());
}

QString urlScheme() {
    return OrvuDeepLink::scheme(QStringLiteral(ORVU_WIDGETS_APPLICATION_ID));
}

AutostartFile::Entry autostartEntry() {
    return {.fileName = QStringLiteral("app.quillet.orvu.Widgets.desktop"),
            .name = QStringLiteral("Orvu Widgets"),
            .comment = QStringLiteral("Orvu's calendar and focus widgets on the desktop"),
            .command = QStringLiteral("orvu-widgets --autostart"),
            .icon = QStringLiteral(ORVU_WIDGETS_APPLICATION_ID)};
}

// Whether this run is in demo mode: launched so, as Orvu is, or beside the
// widget files a demo run exported into `folder` (their days and instants
// are the demo's). Demo mode's days are Warsaw's, as in the demo's window.
bool enterDemoModeIfAny(const QString& folder) {
    const bool demo =
        DemoMode::isEnabledForWidgetFiles([folder] { return WidgetEventsLoader::isDemoRun(folder); });
    if (demo) DemoMode::useDemoTimeZone();
    return demo;
}

int render(int argc, char** argv, const QStringList& arguments) {
    const auto parsed = WidgetRenderCommand::parse(arguments);
    if (const QString* reason = std::get_if<QString>(&parsed)) {
        say(stderr, QStringLiteral("orvu-widgets: ") + *reason);
        say(stderr, usage());
        return WidgetRenderCommand::kExitBadArguments;
    }
    const auto& request = std::get<WidgetRenderCommand::Request>(parsed);
    // "now" is the program's present: the demo's frozen morning in demo mode.
    const std::shared_ptr<Clock> clock =
        DemoMode::makeClock(makeSystemClock(), enterDemoModeIfAny(request.snapshots));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    applyInterfaceLanguage();
    QString error;
    const int status = WidgetRenderCommand::run(request, clock->now(), GridPlatform::standard(),
                                                GregorianCalendar::current(), urlScheme(), &error);
    if (status != WidgetRenderCommand::kExitDone) say(stderr, QStringLiteral("orvu-widgets: ") + error);
    return status;
}

int run(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // The demo switch is the launch decision's (DemoMode::isEnabled), no command's.
    arguments.removeAll(QString::fromLatin1(DemoMode::kLaunchArgument));

    if (arguments.value(0) == u"--render") return render(argc, argv, arguments);
    if (arguments == QStringList{QStringLiteral("--help")} ||
        arguments == QStringList{QStringLiteral("-h")}) {
        say(stdout, usage());
        return 0;
    }
    if (arguments == QStringList{QStringLiteral("--autostart-entry")}) {
        const std::optional<QByteArray> text = AutostartFile::contents(autostartEntry());
        if (!text) return 1;
        std::fwrite(text->constData(), 1, std::size_t(text->size()), stdout);
        return 0;
    }
    std::optional<QRect> over;
    if (arguments.size() == 3 && arguments.at(0) == u"--gallery" && arguments.at(1) == u"--over") {
        over = frameFromText(arguments.at(2));
        if (!over) {
            say(stderr,
                QStringLiteral("orvu-widgets: --over needs X,Y,WIDTH,HEIGHT, not ") + arguments.at(2));
            say(stderr, usage());
            return 2;
        }
    }
    const bool gallery = arguments == QStringList{QStringLiteral("--gallery")} || over;
    const bool autostart = arguments == QStringList{QStringLiteral("--autostart")};
    if (!arguments.isEmpty() && !gallery && !autostart) {
        say(stderr, QStringLiteral("orvu-widgets: unknown arguments ") + arguments.join(u' '));
        say(stderr, usage());
        return 2;
    }

    // The placed widgets and the gallery read the app-group folder.
    const std::shared_ptr<Clock> clock =
        DemoMode::makeClock(makeSystemClock(), enterDemoModeIfAny(XdgPaths::appGroupDir()));
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orvu-widgets"));
    QApplication::setQuitOnLastWindowClosed(false);
    applyInterfaceLanguage();
    // The gallery and the dialogs open inside their screen, frame included.
    const WindowScreenFit screenFit(application);

    SingleInstance instance(kInstanceID);
    QVariantMap platformData;
    if (over) platformData.insert(QString::fromLatin1(kOverKey), frameText(*over));
    if (instance.start({}, platformData) == SingleInstance::Role::Forwarded) return 0;

    DesktopColorScheme scheme;
    WidgetProgram::Environment environment;
    environment.clock = clock;
    environment.calendar = GregorianCalendar::current();
    environment.urlScheme = urlScheme();
    environment.defaults = UserDefaults::suite(QString::fromLatin1(PlacedWidgetStore::kSuiteName));
    environment.platform = GridPlatform::standard();
    environment.isDark = [&scheme] { return scheme.isDark(); };
    environment.opener = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    environment.bus = QDBusConnection::sessionBus();
    environment.placesItself = QGuiApplication::platformName() == u"xcb";
    WidgetProgram program(std::move(environment));
    QObject::connect(&scheme, &DesktopColorScheme::isDarkChanged, &program.styles(),
                     &WidgetStyles::invalidate);
    SystemTimeZoneWatcher zones(nullptr);
    QObject::connect(&zones, &SystemTimeZoneWatcher::zoneChanged, &program,
                     [&program] { program.setCalendar(GregorianCalendar::current()); });
    zones.start();
    QObject::connect(
        &instance, &SingleInstance::activateRequested, &program, [&program](const QVariantMap& data) {
            program.showGallery(frameFromText(data.value(QString::fromLatin1(kOverKey)).toString()));
        });

    // The login entry never opens the gallery on its own; with nothing
    // placed there is nothing to show.
    program.start(!autostart);
    if (gallery) program.showGallery(over);
    if (autostart && program.windows().empty()) return 0;
    // Quits when nothing is left on screen: the last widget removed, or the
    // gallery closed with no widget placed.
    QObject::connect(&program, &WidgetProgram::nothingShown, &application, &QCoreApplication::quit);
    QObject::connect(&application, &QGuiApplication::lastWindowClosed, &application, [&program] {
        if (program.windows().empty()) QCoreApplication::quit();
    });
    return application.exec();
}

}  // namespace
}  // namespace orvu

int main(int argc, char** argv) {
    return orvu::run(argc, argv);
}
