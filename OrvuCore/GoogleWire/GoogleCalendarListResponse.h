#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

#include "OrvuCore/GoogleWire/GoogleCalendar.h"
#include "OrvuCore/GoogleWire/WireReader.h"

namespace orvu {

// One page of the account's calendar list. "items" is required, and one entry
// that does not decode fails the page; the error names its index and id.
struct GoogleCalendarListResponse {
    QList<GoogleCalendar> items;
    std::optional<QString> nextPageToken;
    std::optional<QString> nextSyncToken;

    static GoogleCalendarListResponse decode(const json::Value& value, const wire::WirePath& path = {});
    static GoogleCalendarListResponse decodeText(const QByteArray& utf8);
};

}  // namespace orvu
