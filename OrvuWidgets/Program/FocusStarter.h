#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtDBus/QDBusConnection>
#include <functional>

namespace orvu {

// What a press on a focus widget's "Start" does: asks the app to start a
// focus session over the session bus (the bus starts the app when it is not
// running), and opens the app's focus-start link when nothing on the bus
// answers that call.
//
// The call: kMethod of kInterface at kPath on kService with one empty
// a{sv}; the reply is the intent's JSON text, whose snippet names the state
// ("snippet": {"kind": "startFocus", "state": …}): "started", "alreadyRunning"
// or "unavailable". "started" and "alreadyRunning" need nothing more (an
// already running session is left alone). "unavailable" (the app has no
// focus timer yet), an unknown service, object, interface or
// method, a disconnected bus and a call that times out open the link, the
// app's own way in; any other error or reply is logged and does nothing.
// The call never blocks: `finished` follows from the event loop. Main
// thread only.
class FocusStarter : public QObject {
    Q_OBJECT

public:
    static inline const QString kService = QStringLiteral("app.quillet.orvu");
    static inline const QString kPath = QStringLiteral("/app/quillet/orvu/Intents");
    static inline const QString kInterface = QStringLiteral("app.quillet.orvu.Intents1");
    static inline const QString kMethod = QStringLiteral("StartFocus");
    static constexpr int kCallTimeoutMs = 10000;

    enum class Outcome { started, alreadyRunning, openedLink, failed };
    Q_ENUM(Outcome)

    using LinkOpener = std::function<void(const QUrl&)>;

    FocusStarter(QDBusConnection bus, QString urlScheme, LinkOpener opener, QObject* parent = nullptr);

    void start();

Q_SIGNALS:
    void finished(orvu::FocusStarter::Outcome outcome);

private:
    void openLink();

    QDBusConnection m_bus;
    QString m_urlScheme;
    LinkOpener m_opener;
};

}  // namespace orvu
