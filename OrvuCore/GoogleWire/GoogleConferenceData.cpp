/*
 * Decodes the conference attached to an event: its ways to join and the product behind it.
 * GoogleConferenceData::decode passes each entry point and the solution object on to their own
 * types, and both parts may be absent independently.
 */
#include "OrvuCore/GoogleWire/GoogleConferenceData.h"

namespace orvu {

namespace {
// Each of the three enums gives positions in the table right below it, so a key is added to both
// at the same place and the table size grows with it.
enum EntryPointField : std::size_t { kEntryPointType, kUri };
constexpr wire::FieldTable<2> kEntryPointFields({"entryPointType", "uri"});

enum SolutionField : std::size_t { kName, kIconUri };
constexpr wire::FieldTable<2> kSolutionFields({"name", "iconUri"});

enum Field : std::size_t { kEntryPoints, kConferenceSolution };
constexpr wire::FieldTable<2> kFields({"entryPoints", "conferenceSolution"});
}  // namespace

GoogleEntryPoint GoogleEntryPoint::decode(const json::Value& value, const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kEntryPointFields, path);
    GoogleEntryPoint result;
    result.entryPointType = fields.optionalText(kEntryPointType);
    result.uri = fields.optionalText(kUri);
    return result;
}

GoogleConferenceSolution GoogleConferenceSolution::decode(const json::Value& value,
                                                          const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kSolutionFields, path);
    GoogleConferenceSolution result;
    result.name = fields.optionalText(kName);
    result.iconUri = fields.optionalText(kIconUri);
    return result;
}

GoogleConferenceData GoogleConferenceData::decode(const json::Value& value, const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kFields, path);
    GoogleConferenceData result;
    // The list keeps the order received, which matters because the meeting link comes from the
    // first "video" entry.
    result.entryPoints = fields.optionalRecordList<GoogleEntryPoint>(kEntryPoints);
    result.conferenceSolution = fields.optionalRecord<GoogleConferenceSolution>(kConferenceSolution);
    return result;
}

}  // namespace orvu
