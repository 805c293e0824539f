#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

#include "OrvuCore/GoogleWire/GoogleTask.h"
#include "OrvuCore/GoogleWire/WireReader.h"

namespace orvu {

// One page of the tasks of one list. A page without "items" is an empty page;
// one task that does not decode fails the page, and the error names its index
// and id.
struct GoogleTasksResponse {
    std::optional<QList<GoogleTask>> items;
    std::optional<QString> nextPageToken;

    static GoogleTasksResponse decode(const json::Value& value, const wire::WirePath& path = {});
    static GoogleTasksResponse decodeText(const QByteArray& utf8);
};

}  // namespace orvu
