#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

#include "OrvuCore/GoogleWire/GoogleEvent.h"
#include "OrvuCore/GoogleWire/WireReader.h"

namespace orvu {

// One answer page of an events list, instances or change request. Also built
// from its fields to hand merged pages on.
//
// There is no per-event skipping: one event that does not decode fails the
// whole page, and the error names that event's index and identifier
// (`items[41] (id "abc")`) so a calendar that stops syncing can be traced.
struct GoogleEventsResponse {
    // Absent when the page has no "items" key, which is not an empty list.
    std::optional<QList<GoogleEvent>> items;
    std::optional<QString> nextPageToken;
    std::optional<QString> nextSyncToken;  // on the last page only

    static GoogleEventsResponse decode(const json::Value& value, const wire::WirePath& path = {});
    // Same as decodeEventsPage().
    static GoogleEventsResponse decodeText(const QByteArray& utf8);
};

// Parses and decodes one events page from Google's UTF-8 answer; throws
// json::DecodeError for malformed JSON or a page that does not decode. The
// events are decoded while the text is read, without building the whole page
// as one document; records and errors are those of GoogleEventsResponse::decode.
GoogleEventsResponse decodeEventsPage(const QByteArray& utf8);

}  // namespace orvu
