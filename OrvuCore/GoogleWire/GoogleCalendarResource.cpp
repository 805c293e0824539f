/*
 * Decodes a bookable resource and lists its feature names. Features sit two levels deep: each
 * element of "featureInstances" wraps a "feature" object, which holds the "name". The three decode
 * functions mirror that nesting, each with its own key table, and featureNames flattens the result
 * into plain texts.
 */
#include "OrvuCore/GoogleWire/GoogleCalendarResource.h"

namespace orvu {

namespace {
// Three enums share this namespace and each indexes only the table that follows it. They are
// unscoped, so an enumerator name can't be used twice, and one passed to an object read with
// another table would pick an unrelated key.
enum FeatureField : std::size_t { kName };
constexpr wire::FieldTable<1> kFeatureFields({"name"});

enum InstanceField : std::size_t { kFeature };
constexpr wire::FieldTable<1> kInstanceFields({"feature"});

enum Field : std::size_t {
    kResourceId,
    kResourceName,
    kResourceEmail,
    kBuildingId,
    kFloorName,
    kCapacity,
    kResourceCategory,
    kFeatureInstances,
    // Equals 8, the number of keys above, and sizes kFields; it has to stay last.
    kFieldCount
};
constexpr wire::FieldTable<kFieldCount> kFields({"resourceId", "resourceName", "resourceEmail", "buildingId",
                                                 "floorName", "capacity", "resourceCategory",
                                                 "featureInstances"});
}  // namespace

GoogleCalendarResourceFeature GoogleCalendarResourceFeature::decode(const json::Value& value,
                                                                    const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kFeatureFields, path);
    GoogleCalendarResourceFeature feature;
    feature.name = fields.optionalText(kName);
    return feature;
}

GoogleCalendarResourceFeatureInstance GoogleCalendarResourceFeatureInstance::decode(
    const json::Value& value, const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kInstanceFields, path);
    GoogleCalendarResourceFeatureInstance instance;
    // An instance without "feature" is still a valid element and keeps its place in the list;
    // featureNames is where it gets skipped.
    instance.feature = fields.optionalRecord<GoogleCalendarResourceFeature>(kFeature);
    return instance;
}

GoogleCalendarResource GoogleCalendarResource::decode(const json::Value& value, const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kFields, path);
    GoogleCalendarResource resource;
    resource.resourceId = fields.optionalText(kResourceId);
    resource.resourceName = fields.optionalText(kResourceName);
    resource.resourceEmail = fields.optionalText(kResourceEmail);
    resource.buildingId = fields.optionalText(kBuildingId);
    resource.floorName = fields.optionalText(kFloorName);
    // Unset when the key is missing, which keeps an unknown capacity distinct from a capacity of
    // 0.
    resource.capacity = fields.optionalInteger(kCapacity);
    resource.resourceCategory = fields.optionalText(kResourceCategory);
    resource.featureInstances =
        fields.optionalRecordList<GoogleCalendarResourceFeatureInstance>(kFeatureInstances);
    return resource;
}

QStringList GoogleCalendarResource::featureNames() const {
    QStringList names;
    if (!featureInstances) return names;
    for (const auto& instance : *featureInstances) {
        // Both levels are checked before the dereference, as either may be unset. Instances named
        // "Whiteboard", without a feature, without a name, and "Whiteboard" again give two equal
        // entries.
        if (instance.feature && instance.feature->name) names.append(*instance.feature->name);
    }
    return names;
}

}  // namespace orvu
