/*
 * Decodes one page of bookable resources, from a parsed value or from UTF-8 text, together with
 * the token for the page after it.
 */
#include "OrvuCore/GoogleWire/GoogleCalendarResourceList.h"

namespace orvu {

namespace {
// Positions in kFields, in the same order.
enum Field : std::size_t { kItems, kNextPageToken };
constexpr wire::FieldTable<2> kFields({"items", "nextPageToken"});
}  // namespace

GoogleCalendarResourceList GoogleCalendarResourceList::decode(const json::Value& value,
                                                              const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kFields, path);
    GoogleCalendarResourceList page;
    // An absent "items" leaves the optional unset rather than holding an empty list, so readers
    // must check it before use.
    page.items = fields.optionalRecordList<GoogleCalendarResource>(kItems, "resourceId");
    page.nextPageToken = fields.optionalText(kNextPageToken);
    return page;
}

GoogleCalendarResourceList GoogleCalendarResourceList::decodeText(const QByteArray& utf8) {
    return wire::decodeDocument<GoogleCalendarResourceList>(utf8);
}

}  // namespace orvu
