#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

#include "OrvuCore/GoogleWire/GoogleTaskList.h"
#include "OrvuCore/GoogleWire/WireReader.h"

namespace orvu {

// One page of task lists. A page without "items" is an empty page; one list
// that does not decode fails the page, and the error names its index and id.
struct GoogleTaskListsResponse {
    std::optional<QList<GoogleTaskList>> items;
    std::optional<QString> nextPageToken;

    static GoogleTaskListsResponse decode(const json::Value& value, const wire::WirePath& path = {});
    static GoogleTaskListsResponse decodeText(const QByteArray& utf8);
};

}  // namespace orvu
