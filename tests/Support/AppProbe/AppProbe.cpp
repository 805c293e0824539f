// The application's entry as a process of its own, without windows, for the
// tests that launch Orvu for real (second launches on a private session bus,
// signals). Its arguments are the application's command line:
//
//   orvu_app_probe [options] [URL | FILE]...
//
// It prints one line per event on standard output:
//   "window"                 the services exist and windows would be made now
//   "state ready" / "state failed"   the store bootstrap ended
//   "posted <name> <user info as JSON>"   one of the main window's notifications
//   "pomodoro running <deadline>" / "pomodoro stopped <seconds left>"   the
//                            timer published a change (the deadline in
//                            seconds since 2001, to the millisecond)
//   "quit"                   the application is quitting normally
//   "settings <tab> <pane>"  with ORVU_PROBE_SETTINGS set: once the store is
//                            ready, the application's own settings window
//                            opened on each tab in turn, with the class of
//                            the pane it shows; then "settings done". When
//                            ORVU_PROBE_SETTINGS names a folder, each tab's
//                            window is also saved there as "<tab>.png".
// and exits with runApplication()'s status.
#include <QtCore/QDir>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTimer>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <cstdio>
#include <vector>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "orvu_Calendar/App/AppDelegate.h"
#include "orvu_Calendar/App/RunApplication.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"
#include "orvu_Calendar/Settings/SettingsTab.h"
#include "orvu_Calendar/Settings/SettingsWindow.h"

namespace {

void say(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

QString describe(const QVariantMap& userInfo) {
    QVariantMap printable;
    for (auto it = userInfo.cbegin(); it != userInfo.cend(); ++it) {
        if (it.value().canConvert<QList<QUrl>>() && it.value().metaType().id() != QMetaType::QString) {
            QStringList urls;
            for (const QUrl& url : it.value().value<QList<QUrl>>()) urls.append(url.toString());
            printable.insert(it.key(), urls);
        } else {
            printable.insert(it.key(), it.value().toString());
        }
    }
    return QString::fromUtf8(
        QJsonDocument(QJsonObject::fromVariantMap(printable)).toJson(QJsonDocument::Compact));
}

// Opens the application's settings window on each tab, as the menu does.
void openEverySettingsTab(orvu::AppDelegate& delegate) {
    const QString folder = qEnvironmentVariable("ORVU_PROBE_SETTINGS");
    for (const orvu::SettingsTab tab : orvu::SettingsTabs::allCases) {
        const QString raw = orvu::SettingsTabs::rawValue(tab);
        delegate.openSettingsWindow(raw);
        QApplication::processEvents();
        orvu::SettingsWindow* window = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* settings = qobject_cast<orvu::SettingsWindow*>(widget)) window = settings;
        QWidget* pane = window ? window->pane(tab) : nullptr;
        say(QStringLiteral("settings %1 %2")
                .arg(raw,
                     pane ? QString::fromLatin1(pane->metaObject()->className()) : QStringLiteral("none")));
        if (window && QDir(folder).exists())
            window->grab().save(QDir(folder).filePath(raw + QStringLiteral(".png")));
    }
    say(QStringLiteral("settings done"));
}

// Watches the application while it runs; lives as long as its event loop.
class Watcher : public QObject {
public:
    explicit Watcher(orvu::ApplicationContext& context) {
        for (const char* name : {"orvu.openEventInApp", "orvu.openICSFiles", "orvu.showMainWindow"}) {
            const QString posted = QString::fromLatin1(name);
            m_tokens.push_back(
                context.notifications.addObserver(posted, [posted](const orvu::Notification& notification) {
                    say(QStringLiteral("posted ") + posted + QLatin1Char(' ') +
                        describe(notification.userInfo));
                }));
        }
        orvu::AppBootstrap* bootstrap = &context.bootstrap;
        orvu::AppDelegate* delegate = &context.delegate;
        connect(bootstrap, &orvu::AppBootstrap::stateChanged, this, [bootstrap, delegate] {
            if (bootstrap->state() == orvu::AppBootstrap::State::ready) {
                say(QStringLiteral("state ready"));
                if (qEnvironmentVariableIsSet("ORVU_PROBE_SETTINGS"))
                    QTimer::singleShot(0, delegate, [delegate] { openEverySettingsTab(*delegate); });
            }
            if (bootstrap->state() == orvu::AppBootstrap::State::failed) say(QStringLiteral("state failed"));
        });
        if (orvu::PomodoroService* pomodoro = context.pomodoro) {
            connect(pomodoro, &orvu::PomodoroService::published, this, [pomodoro] {
                const std::optional<orvu::Date>& deadline = pomodoro->clock().deadline;
                say(deadline ? QStringLiteral("pomodoro running %1")
                                   .arg(deadline->secondsSinceReferenceDate(), 0, 'f', 3)
                             : QStringLiteral("pomodoro stopped %1").arg(pomodoro->timeRemaining()));
            });
        }
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                [] { say(QStringLiteral("quit")); });
        say(QStringLiteral("window"));
    }

private:
    std::vector<orvu::NotificationCenter::Token> m_tokens;
};

}  // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    return orvu::runApplication(arguments, [](orvu::ApplicationContext& context) -> std::unique_ptr<QObject> {
        return std::make_unique<Watcher>(context);
    });
}
