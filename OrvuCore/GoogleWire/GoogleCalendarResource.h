#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

#include "OrvuCore/GoogleWire/WireReader.h"

namespace orvu {

// A feature of a bookable resource ("Whiteboard", "Video conferencing").
struct GoogleCalendarResourceFeature {
    std::optional<QString> name;

    static GoogleCalendarResourceFeature decode(const json::Value& value, const wire::WirePath& path = {});
};

// One feature attached to a resource.
struct GoogleCalendarResourceFeatureInstance {
    std::optional<GoogleCalendarResourceFeature> feature;

    static GoogleCalendarResourceFeatureInstance decode(const json::Value& value,
                                                        const wire::WirePath& path = {});
};

// One bookable room or other resource of the organisation's directory. Every
// field is optional; the room directory decides which entries are usable.
struct GoogleCalendarResource {
    std::optional<QString> resourceId;
    std::optional<QString> resourceName;
    std::optional<QString> resourceEmail;
    std::optional<QString> buildingId;
    std::optional<QString> floorName;
    std::optional<qint64> capacity;  // an integral number; 12.5 or "12" fails
    std::optional<QString> resourceCategory;
    std::optional<QList<GoogleCalendarResourceFeatureInstance>> featureInstances;

    static GoogleCalendarResource decode(const json::Value& value, const wire::WirePath& path = {});

    // The names of the attached features in order, skipping instances without
    // a feature or a name; names are kept as sent, empty and repeated ones too.
    QStringList featureNames() const;
};

}  // namespace orvu
