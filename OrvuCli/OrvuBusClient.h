#pragma once

#include <QtCore/QString>
#include <QtCore/QVariantMap>
#include <QtDBus/QDBusConnection>

namespace orvu {

// orvu-cli's calls to the running Orvu: one method of one of its interfaces,
// taking one a{sv} argument and answering JSON text. A call never starts
// Orvu: when its bus name has no owner (or there is no session bus) the
// reply is the failure "app.quillet.orvu.Error.NotRunning", "orvu is not
// running.". Blocks the calling thread until the answer or the time limit.
class OrvuBusClient {
public:
    static constexpr const char* kBusName = "app.quillet.orvu";
    static constexpr const char* kNotRunning = "app.quillet.orvu.Error.NotRunning";
    static constexpr int kTimeoutMs = 60000;

    struct Reply {
        bool ok = false;
        QString text;  // the JSON answer
        QString errorName;
        QString errorMessage;
    };

    explicit OrvuBusClient(QDBusConnection bus);

    Reply call(const QString& interface, const QString& path, const QString& method,
               const QVariantMap& arguments) const;

private:
    QDBusConnection m_bus;
};

}  // namespace orvu
