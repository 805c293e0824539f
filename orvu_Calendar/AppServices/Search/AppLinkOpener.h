#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtDBus/QDBusConnection>

namespace orvu {

// Hands one of Orvu's own links to Orvu the way a second launch does: Open
// on the org.freedesktop.Application interface of the single-instance name,
// which the bus starts Orvu for (its D-Bus service) when none runs. When no
// one on the bus answers for that name, the desktop opens the link with the
// handler of its scheme, which is Orvu's desktop entry. Never blocks; main
// thread only.
class AppLinkOpener {
public:
    static inline const QString kApplicationId = QStringLiteral("app.quillet.orvu");

    explicit AppLinkOpener(QDBusConnection bus, QString applicationId = kApplicationId);

    void operator()(const QUrl& url) const;

    // The desktop's handler of the link's scheme (GIO's default for the URI).
    static bool openWithDesktop(const QUrl& url);

private:
    QDBusConnection m_bus;
    QString m_applicationId;
};

}  // namespace orvu
