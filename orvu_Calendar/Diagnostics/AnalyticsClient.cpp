#include "orvu_Calendar/Diagnostics/AnalyticsClient.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace orvu {

QByteArray analyticsBatchJson(const QList<AnalyticsEvent>& events) {
    QJsonArray batch;
    for (const AnalyticsEvent& event : events) {
        QJsonObject object;
        object.insert(QStringLiteral("event"), event.name);
        object.insert(QStringLiteral("distinct_id"), event.distinctId);
        object.insert(QStringLiteral("properties"), QJsonObject::fromVariantMap(event.properties));
        batch.append(object);
    }
    return QJsonDocument(batch).toJson(QJsonDocument::Compact);
}

}  // namespace orvu
