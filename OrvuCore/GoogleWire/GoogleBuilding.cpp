/*
 * Decodes a directory building with its nested address and renders that address as one line.
 * GoogleBuilding::decode hands the "address" object to GoogleBuildingAddress through
 * optionalRecord, and formattedAddress later reads the stored result.
 */
#include "OrvuCore/GoogleWire/GoogleBuilding.h"

namespace orvu {

namespace {
// Indexes kAddressFields, while Field below indexes kFields. Both enums are unscoped in one
// namespace, so their enumerator names must differ, and each must be used with its own table.
enum AddressField : std::size_t { kAddressLines, kLocality, kAdministrativeArea, kPostalCode, kRegionCode };
constexpr wire::FieldTable<5> kAddressFields({"addressLines", "locality", "administrativeArea", "postalCode",
                                              "regionCode"});

enum Field : std::size_t { kBuildingId, kBuildingName, kAddress };
constexpr wire::FieldTable<3> kFields({"buildingId", "buildingName", "address"});
}  // namespace

GoogleBuildingAddress GoogleBuildingAddress::decode(const json::Value& value, const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kAddressFields, path);
    GoogleBuildingAddress address;
    address.addressLines = fields.optionalTextList(kAddressLines);
    address.locality = fields.optionalText(kLocality);
    address.administrativeArea = fields.optionalText(kAdministrativeArea);
    address.postalCode = fields.optionalText(kPostalCode);
    address.regionCode = fields.optionalText(kRegionCode);
    return address;
}

GoogleBuilding GoogleBuilding::decode(const json::Value& value, const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kFields, path);
    GoogleBuilding building;
    building.buildingId = fields.optionalText(kBuildingId);
    building.buildingName = fields.optionalText(kBuildingName);
    building.address = fields.optionalRecord<GoogleBuildingAddress>(kAddress);
    return building;
}

QString GoogleBuilding::formattedAddress() const {
    if (!address) return {};
    // value_or copies the list, so the appends below leave the stored address lines untouched.
    QStringList parts = address->addressLines.value_or(QStringList());
    for (const auto* part :
         {&address->locality, &address->administrativeArea, &address->postalCode, &address->regionCode}) {
        // The outer test is for an absent part, the inner for an empty one; a part of spaces only
        // still passes and is dropped after trimming.
        if (*part && !(*part)->isEmpty()) parts.append(**part);
    }
    QStringList kept;
    // Trimming comes before the emptiness test so that blank parts leave no stray separator: lines
    // " 1 Main St " and " " with locality "Springfield" give "1 Main St, Springfield".
    for (const QString& part : parts) {
        QString trimmed = wire::trimmedText(part);
        if (!trimmed.isEmpty()) kept.append(std::move(trimmed));
    }
    return kept.join(u", ");
}

}  // namespace orvu
