#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

#include "OrvuCore/GoogleWire/GoogleCalendarResource.h"
#include "OrvuCore/GoogleWire/WireReader.h"

namespace orvu {

// One page of the directory's calendar resources. A page without "items" is
// an empty page; one resource that does not decode fails the page, and the
// error names its index and "resourceId".
struct GoogleCalendarResourceList {
    std::optional<QList<GoogleCalendarResource>> items;
    std::optional<QString> nextPageToken;

    static GoogleCalendarResourceList decode(const json::Value& value, const wire::WirePath& path = {});
    static GoogleCalendarResourceList decodeText(const QByteArray& utf8);
};

}  // namespace orvu
