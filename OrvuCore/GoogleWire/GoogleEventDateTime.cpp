/*
 * Converts an event time between JSON and a record of optional texts, in both directions. Decoding
 * finds its keys through a table and encoding spells them out again, so a key renamed in one place
 * must be renamed in the other, or encoded text no longer decodes to an equal record.
 */
#include "OrvuCore/GoogleWire/GoogleEventDateTime.h"

namespace orvu {

namespace {
enum Field : std::size_t { kDate, kDateTime, kTimeZone };
constexpr wire::FieldTable<3> kFields({"date", "dateTime", "timeZone"});
}  // namespace

GoogleEventDateTime GoogleEventDateTime::decode(const json::Value& value, const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kFields, path);
    GoogleEventDateTime result;
    result.date = fields.optionalText(kDate);
    result.dateTime = fields.optionalText(kDateTime);
    result.timeZone = fields.optionalText(kTimeZone);
    return result;
}

GoogleEventDateTime GoogleEventDateTime::decodeText(const QByteArray& utf8) {
    return wire::decodeDocument<GoogleEventDateTime>(utf8);
}

// Starting from an empty object makes a record without fields encode as {} and not as null.
json::Value GoogleEventDateTime::encode() const {
    json::Value object = json::Value::object();
    json::putIfPresent(object, "date", date);
    json::putIfPresent(object, "dateTime", dateTime);
    json::putIfPresent(object, "timeZone", timeZone);
    return object;
}

QByteArray GoogleEventDateTime::encodedText() const {
    return json::encode(encode());
}

}  // namespace orvu
