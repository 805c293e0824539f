/*
 * Decodes the title and URL of an event's source, each left unset when its key is absent.
 */
#include "OrvuCore/GoogleWire/GoogleEventSource.h"

namespace orvu {

namespace {
// Must keep the order of kFields: kUrl is 1, the second key.
enum Field : std::size_t { kTitle, kUrl };
constexpr wire::FieldTable<2> kFields({"title", "url"});
}  // namespace

GoogleEventSource GoogleEventSource::decode(const json::Value& value, const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kFields, path);
    GoogleEventSource result;
    result.title = fields.optionalText(kTitle);
    result.url = fields.optionalText(kUrl);
    return result;
}

}  // namespace orvu
