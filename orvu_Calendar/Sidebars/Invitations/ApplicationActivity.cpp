#include "orvu_Calendar/Sidebars/Invitations/ApplicationActivity.h"

#include <QtGui/QGuiApplication>

namespace orvu {

ApplicationActivity::ApplicationActivity(QObject* parent) : QObject(parent) {
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    if (!m_override && state == Qt::ApplicationActive) Q_EMIT becameActive();
                });
}

bool ApplicationActivity::isActive() const {
    if (m_override) return *m_override;
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void ApplicationActivity::setActive(bool active) {
    const bool was = isActive();
    m_override = active;
    if (active && !was) Q_EMIT becameActive();
}

}  // namespace orvu
