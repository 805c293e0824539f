// A launch of the single-instance layer as its own process, for the tests
// that need real second launches on a private session bus.
//
//   orvu_instance_probe <application id> [--data=KEY=VALUE ...] [uri ...]
//
// Prints "role primary", "role forwarded", "role refused" or "role alone".
// A forwarding launch hands each --data entry in its platform data, and
// exits 0 (3 when the running one refused it). The primary stays up and
// prints "activate" (followed by " KEY=VALUE" for each entry of the platform
// data but the activation token, in key order) or "open <uri> <uri> ..."
// for every request, until stdin closes or a quit signal arrives; then it
// prints "quit" and exits 0.
#include <unistd.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QSocketNotifier>
#include <QtCore/QUrl>
#include <cstdio>

#include "OrvuDesktop/SingleInstance.h"
#include "OrvuDesktop/UnixSignalQuitter.h"

namespace {

void say(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2) return 2;

    orvu::UnixSignalQuitter quitter;
    QList<QUrl> uris;
    QVariantMap platformData;
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument.startsWith(u"--data=")) {
            const QString entry = argument.mid(7);
            const qsizetype equals = entry.indexOf(u'=');
            if (equals <= 0) return 2;
            platformData.insert(entry.left(equals), entry.mid(equals + 1));
        } else {
            uris.append(QUrl(argument));
        }
    }

    orvu::SingleInstance instance(arguments.at(1));
    switch (instance.start(uris, platformData)) {
        case orvu::SingleInstance::Role::Forwarded:
            say(instance.forwardRefused() ? QStringLiteral("role refused")
                                          : QStringLiteral("role forwarded"));
            return instance.forwardRefused() ? 3 : 0;
        case orvu::SingleInstance::Role::Alone:
            say(QStringLiteral("role alone"));
            return 0;
        case orvu::SingleInstance::Role::Primary:
            say(QStringLiteral("role primary"));
            break;
    }

    QObject::connect(&instance, &orvu::SingleInstance::activateRequested, [](const QVariantMap& data) {
        QString line = QStringLiteral("activate");
        for (auto entry = data.cbegin(); entry != data.cend(); ++entry)
            if (entry.key() != u"activation-token")
                line += u' ' + entry.key() + u'=' + entry.value().toString();
        say(line);
    });
    QObject::connect(&instance, &orvu::SingleInstance::openRequested, [](const QList<QUrl>& opened) {
        QStringList texts;
        for (const QUrl& url : opened) texts.append(url.toString(QUrl::FullyEncoded));
        say(QStringLiteral("open ") + texts.join(QLatin1Char(' ')));
    });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { say(QStringLiteral("quit")); });
    QSocketNotifier stdinClosed(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&stdinClosed, &QSocketNotifier::activated, [&] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) QCoreApplication::quit();
    });
    return app.exec();
}
