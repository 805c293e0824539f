/*
 * Decodes one page of tasks from parsed JSON or UTF-8 text, keeping a missing list apart from an
 * empty one.
 */
#include "OrvuCore/GoogleWire/GoogleTasksResponse.h"

namespace orvu {

namespace {
// Each enumerator is the index of its key in kFields, so a change to one order needs the same
// change in the other.
enum Field : std::size_t { kItems, kNextPageToken };
constexpr wire::FieldTable<2> kFields({"items", "nextPageToken"});
}  // namespace

GoogleTasksResponse GoogleTasksResponse::decode(const json::Value& value, const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kFields, path);
    GoogleTasksResponse page;
    page.items = fields.optionalRecordList<GoogleTask>(kItems, "id");
    page.nextPageToken = fields.optionalText(kNextPageToken);
    return page;
}

GoogleTasksResponse GoogleTasksResponse::decodeText(const QByteArray& utf8) {
    return wire::decodeDocument<GoogleTasksResponse>(utf8);
}

}  // namespace orvu
