// orvu-search-provider: Orvu's events in the desktop's search (GNOME Shell's
// overview and KDE's KRunner). The session bus starts it for the name
// app.quillet.orvu.SearchProvider (its D-Bus service file); it answers from
// the index file the app writes, opens a chosen event in Orvu, and leaves
// after a minute without a call. It writes nothing.
//
//   orvu-search-provider            serve on the session bus
//   orvu-search-provider --help
//
// Exit status: 0 after the idle minute, 1 when the session bus or the name
// is not to be had, 2 for bad arguments.

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtDBus/QDBusConnection>
#include <cstdio>

#include "OrvuFoundation/Async/Clock.h"
#include "orvu_Calendar/AppServices/Search/AppLinkOpener.h"
#include "orvu_Calendar/AppServices/Search/SearchProviderBus.h"
#include "orvu_Calendar/AppServices/Search/SearchProviderService.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvu-search-provider"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Orvu's events in the desktop's search; started by the session bus."));
    parser.addHelpOption();
    if (!parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "orvu-search-provider: %s\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "orvu-search-provider: takes no arguments\n");
        return 2;
    }

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "orvu-search-provider: no session bus\n");
        return 1;
    }
    orvu::SearchProviderService::Environment environment;
    environment.clock = orvu::makeSystemClock();
    environment.opener = orvu::AppLinkOpener(bus);
    environment.idleExit = [] { QCoreApplication::exit(0); };
    orvu::SearchProviderService service(std::move(environment));
    orvu::SearchProviderBus provider(service, bus);
    if (!provider.publish()) {
        std::fprintf(stderr, "orvu-search-provider: the bus name %s is not to be had\n",
                     qPrintable(orvu::SearchProviderBus::kBusName));
        return 1;
    }
    return QCoreApplication::exec();
}
