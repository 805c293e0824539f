/*
 * Decodes the working location of an event, a record with two optional nested records. The outer
 * decode locates its members by key and hands each nested object, with its extended path, to that
 * record's own decode. A failure inside a nested record is therefore reported as, for example,
 * officeLocation.deskId, and it fails the whole decode.
 */
#include "OrvuCore/GoogleWire/GoogleWorkingLocationProperties.h"

namespace orvu {

namespace {
enum CustomField : std::size_t { kCustomLabel };
constexpr wire::FieldTable<1> kCustomFields({"label"});

// Both nested records have a "label" key, but these unscoped enumerators share one namespace and
// need distinct names. kOfficeLabel is 4, the index of "label" in kOfficeFields.
enum OfficeField : std::size_t { kBuildingId, kFloorId, kFloorSectionId, kDeskId, kOfficeLabel };
constexpr wire::FieldTable<5> kOfficeFields({"buildingId", "floorId", "floorSectionId", "deskId", "label"});

enum Field : std::size_t { kType, kCustomLocation, kOfficeLocation };
constexpr wire::FieldTable<3> kFields({"type", "customLocation", "officeLocation"});
}  // namespace

GoogleWorkingLocationCustomLocation GoogleWorkingLocationCustomLocation::decode(const json::Value& value,
                                                                                const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kCustomFields, path);
    GoogleWorkingLocationCustomLocation result;
    result.label = fields.optionalText(kCustomLabel);
    return result;
}

GoogleWorkingLocationOfficeLocation GoogleWorkingLocationOfficeLocation::decode(const json::Value& value,
                                                                                const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kOfficeFields, path);
    GoogleWorkingLocationOfficeLocation result;
    result.buildingId = fields.optionalText(kBuildingId);
    result.floorId = fields.optionalText(kFloorId);
    result.floorSectionId = fields.optionalText(kFloorSectionId);
    result.deskId = fields.optionalText(kDeskId);
    result.label = fields.optionalText(kOfficeLabel);
    return result;
}

GoogleWorkingLocationProperties GoogleWorkingLocationProperties::decode(const json::Value& value,
                                                                        const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kFields, path);
    GoogleWorkingLocationProperties result;
    result.type = fields.optionalText(kType);
    // Neither location is checked against `type`. A missing or null member leaves the record
    // absent, while an empty object gives a present record whose fields are all absent.
    result.customLocation = fields.optionalRecord<GoogleWorkingLocationCustomLocation>(kCustomLocation);
    result.officeLocation = fields.optionalRecord<GoogleWorkingLocationOfficeLocation>(kOfficeLocation);
    return result;
}

}  // namespace orvu
