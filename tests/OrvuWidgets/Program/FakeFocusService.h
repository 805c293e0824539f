#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariantMap>
#include <QtDBus/QDBusConnection>

namespace orvu::test {

// The app's StartFocus on a test bus: answers every call with a reply whose
// start-focus snippet names the state it is given, and counts the calls.
class FakeFocusService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.quillet.orvu.Intents1")

public:
    FakeFocusService(QDBusConnection bus, QString state) : m_bus(std::move(bus)), m_state(std::move(state)) {}

    bool registerOn(const QString& service, const QString& path) {
        return m_bus.registerService(service) &&
               m_bus.registerObject(path, this, QDBusConnection::ExportAllSlots);
    }
    int calls() const { return m_calls; }
    const QVariantMap& lastArguments() const { return m_arguments; }

public Q_SLOTS:
    QString StartFocus(const QVariantMap& arguments) {
        ++m_calls;
        m_arguments = arguments;
        return QStringLiteral(R"({"dialog":"","snippet":{"kind":"startFocus","state":"%1"}})").arg(m_state);
    }

private:
    QDBusConnection m_bus;
    QString m_state;
    int m_calls = 0;
    QVariantMap m_arguments;
};

}  // namespace orvu::test
