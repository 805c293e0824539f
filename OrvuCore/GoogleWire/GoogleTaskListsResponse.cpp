/*
 * Turns one page of task lists into a record, either from parsed JSON or from UTF-8 text, which
 * decodeText parses and then passes to decode at the root path.
 */
#include "OrvuCore/GoogleWire/GoogleTaskListsResponse.h"

namespace orvu {

namespace {
enum Field : std::size_t { kItems, kNextPageToken };
constexpr wire::FieldTable<2> kFields({"items", "nextPageToken"});
}  // namespace

GoogleTaskListsResponse GoogleTaskListsResponse::decode(const json::Value& value,
                                                        const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kFields, path);
    GoogleTaskListsResponse page;
    // The "id" lets an error inside an element name its record, as in items[2] (id "abc").
    page.items = fields.optionalRecordList<GoogleTaskList>(kItems, "id");
    page.nextPageToken = fields.optionalText(kNextPageToken);
    return page;
}

GoogleTaskListsResponse GoogleTaskListsResponse::decodeText(const QByteArray& utf8) {
    return wire::decodeDocument<GoogleTaskListsResponse>(utf8);
}

}  // namespace orvu
