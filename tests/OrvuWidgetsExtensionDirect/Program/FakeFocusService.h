#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtDBus/QDBusConnection>

namespace orvu::test {

// The app's StartFocus on a test bus: answers every call with the state it
// is given (and 25 minutes) and counts the calls.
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

public Q_SLOTS:
    QString StartFocus(int& minutes) {
        ++m_calls;
        minutes = m_state == u"started" ? 25 : 0;
        return m_state;
    }

private:
    QDBusConnection m_bus;
    QString m_state;
    int m_calls = 0;
};

}  // namespace orvu::test
