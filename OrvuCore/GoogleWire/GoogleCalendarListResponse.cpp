/*
 * Decodes one page of the calendar list with its two continuation tokens, from a parsed value or
 * from UTF-8 text.
 */
#include "OrvuCore/GoogleWire/GoogleCalendarListResponse.h"

namespace orvu {

namespace {
// Must list the keys in the order of kFields.
enum Field : std::size_t { kItems, kNextPageToken, kNextSyncToken };
constexpr wire::FieldTable<3> kFields({"items", "nextPageToken", "nextSyncToken"});
}  // namespace

GoogleCalendarListResponse GoogleCalendarListResponse::decode(const json::Value& value,
                                                              const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kFields, path);
    GoogleCalendarListResponse page;
    // The only required key here; the tokens may be absent and then stay unset. The "id" argument
    // names the key that identifies an entry in errors.
    page.items = fields.requiredRecordList<GoogleCalendar>(kItems, "id");
    page.nextPageToken = fields.optionalText(kNextPageToken);
    page.nextSyncToken = fields.optionalText(kNextSyncToken);
    return page;
}

GoogleCalendarListResponse GoogleCalendarListResponse::decodeText(const QByteArray& utf8) {
    return wire::decodeDocument<GoogleCalendarListResponse>(utf8);
}

}  // namespace orvu
