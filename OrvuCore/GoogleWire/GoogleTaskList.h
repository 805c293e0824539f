#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

#include "OrvuCore/GoogleWire/WireReader.h"

namespace orvu {

// One Google task list of the signed-in user.
struct GoogleTaskList {
    QString id;
    std::optional<QString> title;
    std::optional<QString> updated;  // a time stamp, kept as text

    static GoogleTaskList decode(const json::Value& value, const wire::WirePath& path = {});
};

}  // namespace orvu
