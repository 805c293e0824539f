/*
 * Decodes Google's colour tables from a parsed value or from UTF-8 text. Each table is read as a
 * map whose values go through GoogleColorEntry.
 */
#include "OrvuCore/GoogleWire/GoogleColorsResponse.h"

namespace orvu {

namespace {
// Keys of a single pair, indexing kEntryFields; the enum below does the same for the whole answer.
// Each enum follows the order of its table.
enum EntryField : std::size_t { kBackground, kForeground };
constexpr wire::FieldTable<2> kEntryFields({"background", "foreground"});

enum Field : std::size_t { kKind, kUpdated, kCalendar, kEvent };
constexpr wire::FieldTable<4> kFields({"kind", "updated", "calendar", "event"});
}  // namespace

GoogleColorEntry GoogleColorEntry::decode(const json::Value& value, const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kEntryFields, path);
    GoogleColorEntry entry;
    entry.background = fields.requiredText(kBackground);
    entry.foreground = fields.requiredText(kForeground);
    return entry;
}

GoogleColorsResponse GoogleColorsResponse::decode(const json::Value& value, const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kFields, path);
    GoogleColorsResponse colors;
    colors.kind = fields.optionalText(kKind);
    colors.updated = fields.optionalText(kUpdated);
    // Both tables are required, so an answer with only one of them fails, whereas "kind" and
    // "updated" may be missing.
    colors.calendar = fields.requiredRecordMap<GoogleColorEntry>(kCalendar);
    colors.event = fields.requiredRecordMap<GoogleColorEntry>(kEvent);
    return colors;
}

GoogleColorsResponse GoogleColorsResponse::decodeText(const QByteArray& utf8) {
    return wire::decodeDocument<GoogleColorsResponse>(utf8);
}

}  // namespace orvu
