// A launch of the application reduced to its demo-mode start-up, for the tests
// that kill a demo run. It configures demo mode the way the application does
// (demo when started with "--orvu-demo" or ORVU_DEMO_MODE=1; preferences under
// $XDG_CONFIG_HOME/orvu/), prints what the first reads of two preferences
// give as one line:
//
//   ready demo=<0|1> calendarViewMode=<value or -> showWeekNumbers=<value or ->
//
// and then waits for a line on its standard input: "quit" quits normally
// (the restore runs on aboutToQuit); being killed first is what the tests do.
// With "--die-at-first-write" it kills itself (SIGKILL) as soon as the first
// write of its standard preferences is on disk, before printing anything.

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Demo/DemoMode.h"

namespace {

QString describe(const QVariant& value) {
    if (!value.isValid()) return QStringLiteral("-");
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return value.toString();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const auto standard = orvu::UserDefaults::standard();
    if (app.arguments().contains(QStringLiteral("--die-at-first-write")))
        QObject::connect(standard.get(), &orvu::UserDefaults::changed, [] { std::raise(SIGKILL); });
    orvu::DemoMode::configureAtLaunch(standard, orvu::DemoMode::demoDefaults(standard),
                                      QStringLiteral("app.quillet.orvu"),
                                      [&app](std::function<void()> onQuit) {
                                          QObject::connect(&app, &QCoreApplication::aboutToQuit, &app,
                                                           [onQuit = std::move(onQuit)] { onQuit(); });
                                      });
    const QString line = QStringLiteral("ready demo=%1 calendarViewMode=%2 showWeekNumbers=%3\n")
                             .arg(orvu::DemoMode::isEnabled() ? 1 : 0)
                             .arg(describe(standard->object(QStringLiteral("calendarViewMode"))),
                                  describe(standard->object(QStringLiteral("showWeekNumbers"))));
    std::fputs(line.toUtf8().constData(), stdout);
    std::fflush(stdout);

    std::string command;
    while (std::getline(std::cin, command)) {
        if (command == "quit") {
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
            return app.exec();
        }
    }
    return 2;  // standard input closed without a quit
}
