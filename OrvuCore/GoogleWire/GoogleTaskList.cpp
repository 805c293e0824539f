/*
 * Reads one task list from a JSON object: `id` must be text, while the title and the time stamp
 * may be missing or null but not of another type.
 */
#include "OrvuCore/GoogleWire/GoogleTaskList.h"

namespace orvu {

namespace {
enum ListField : std::size_t { kId, kTitle, kUpdated };
constexpr wire::FieldTable<3> kListFields({"id", "title", "updated"});
}  // namespace

GoogleTaskList GoogleTaskList::decode(const json::Value& value, const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kListFields, path);
    GoogleTaskList list;
    list.id = fields.requiredText(kId);
    list.title = fields.optionalText(kTitle);
    list.updated = fields.optionalText(kUpdated);
    return list;
}

}  // namespace orvu
