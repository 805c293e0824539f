/*
 * Decodes one page of buildings, from a parsed value or from UTF-8 text, and keeps the token for
 * the following page beside it.
 */
#include "OrvuCore/GoogleWire/GoogleBuildingList.h"

namespace orvu {

namespace {
// Positions in kFields; the order of both lists must agree.
enum Field : std::size_t { kBuildings, kNextPageToken };
constexpr wire::FieldTable<2> kFields({"buildings", "nextPageToken"});
}  // namespace

GoogleBuildingList GoogleBuildingList::decode(const json::Value& value, const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kFields, path);
    GoogleBuildingList page;
    page.buildings = fields.optionalRecordList<GoogleBuilding>(kBuildings, "buildingId");
    page.nextPageToken = fields.optionalText(kNextPageToken);
    return page;
}

GoogleBuildingList GoogleBuildingList::decodeText(const QByteArray& utf8) {
    return wire::decodeDocument<GoogleBuildingList>(utf8);
}

}  // namespace orvu
