/*
 * Decodes a page of account settings, from a parsed value or from text, by decoding each list
 * element as a setting of its own.
 */
#include "OrvuCore/GoogleWire/GoogleSettingsResponse.h"

namespace orvu {

namespace {
// Indexes kSettingFields only; kItems below is also 0 but belongs to kFields.
enum SettingField : std::size_t { kId, kValue };
constexpr wire::FieldTable<2> kSettingFields({"id", "value"});

enum Field : std::size_t { kItems, kNextPageToken };
constexpr wire::FieldTable<2> kFields({"items", "nextPageToken"});
}  // namespace

GoogleSetting GoogleSetting::decode(const json::Value& value, const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kSettingFields, path);
    GoogleSetting setting;
    setting.id = fields.requiredText(kId);
    setting.value = fields.optionalText(kValue);
    return setting;
}

GoogleSettingsResponse GoogleSettingsResponse::decode(const json::Value& value, const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kFields, path);
    GoogleSettingsResponse page;
    // The "id" argument names the key that identifies an element, so an error can point to the
    // failing setting by its identifier as well as its index.
    page.items = fields.optionalRecordList<GoogleSetting>(kItems, "id");
    page.nextPageToken = fields.optionalText(kNextPageToken);
    return page;
}

GoogleSettingsResponse GoogleSettingsResponse::decodeText(const QByteArray& utf8) {
    return wire::decodeDocument<GoogleSettingsResponse>(utf8);
}

}  // namespace orvu
