#include "OrvuCore/GoogleWire/GoogleEventsResponse.h"

namespace orvu {

namespace {
enum Field : std::size_t { kItems, kNextPageToken, kNextSyncToken };
constexpr wire::FieldTable<3> kFields({"items", "nextPageToken", "nextSyncToken"});
}  // namespace

GoogleEventsResponse GoogleEventsResponse::decode(const json::Value& value, const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kFields, path);
    GoogleEventsResponse page;
    page.items = fields.optionalRecordList<GoogleEvent>(kItems, "id");
    page.nextPageToken = fields.optionalText(kNextPageToken);
    page.nextSyncToken = fields.optionalText(kNextSyncToken);
    return page;
}

GoogleEventsResponse decodeEventsPage(const QByteArray& utf8) {
    return wire::decodeDocument<GoogleEventsResponse>(utf8);
}

}  // namespace orvu
