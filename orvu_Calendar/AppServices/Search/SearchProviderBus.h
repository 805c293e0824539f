#pragma once

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusVirtualObject>

#include "OrvuDesktop/Bus/BusCallerCheck.h"
#include "orvu_Calendar/AppServices/Search/SearchProviderService.h"

namespace orvu {

// KRunner's action record (id, text, icon name), a(sss) on the bus.
struct RunnerAction {
    QString id;
    QString text;
    QString iconName;
};

QDBusArgument& operator<<(QDBusArgument& argument, const SearchProviderService::RunnerMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& argument, SearchProviderService::RunnerMatch& match);
QDBusArgument& operator<<(QDBusArgument& argument, const RunnerAction& action);
const QDBusArgument& operator>>(const QDBusArgument& argument, RunnerAction& action);

// Orvu's search provider on the session bus: the object at kObjectPath
// serving org.gnome.Shell.SearchProvider2 and org.kde.krunner1 over a
// SearchProviderService.
//
// Every call is first checked with BusCallerCheck: a caller of another user
// gets AccessDenied and nothing else happens. Refused terms, too many ids and
// unknown ids (to activate or run) get InvalidArgs; GetResultMetas leaves out
// the ids the index does not hold. Unknown members, interfaces and argument
// types get UnknownMethod. Main thread only.
//
//   SearchProviderBus bus(service, connection);
//   if (!bus.publish()) return 1;  // the name is taken or the bus refused
class SearchProviderBus : public QDBusVirtualObject {
    Q_OBJECT

public:
    static inline const QString kBusName = QStringLiteral("app.quillet.orvu.SearchProvider");
    static inline const QString kObjectPath = QStringLiteral("/app/quillet/orvu/SearchProvider");
    static inline const QString kGnomeInterface = QStringLiteral("org.gnome.Shell.SearchProvider2");
    static inline const QString kRunnerInterface = QStringLiteral("org.kde.krunner1");

    SearchProviderBus(SearchProviderService& service, QDBusConnection bus,
                      BusCallerCheck callerCheck = BusCallerCheck(), QObject* parent = nullptr);
    ~SearchProviderBus() override;

    // Exports the object and claims kBusName (never queued, never replacing
    // another owner). False when either fails; nothing stays registered then.
    bool publish();

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

    // The custom D-Bus types, registered once per process (the constructor
    // calls it; clients that read the replies call it too).
    static void registerTypes();

private:
    bool handleGnome(const QDBusMessage& message, const QDBusConnection& connection);
    bool handleRunner(const QDBusMessage& message, const QDBusConnection& connection);

    SearchProviderService& m_service;
    QDBusConnection m_bus;
    BusCallerCheck m_callerCheck;
    bool m_objectRegistered = false;
    bool m_nameOwned = false;
};

}  // namespace orvu

Q_DECLARE_METATYPE(orvu::SearchProviderService::RunnerMatch)
Q_DECLARE_METATYPE(orvu::RunnerAction)
