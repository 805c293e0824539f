#include <gtest/gtest.h>

#include <limits>

#include "OrvuCore/Focus/Cloud/CloudRecord.h"

namespace orvu {
namespace {

const Date kAt = *Date::fromIso8601(QStringLiteral("2026-03-02T10:00:00Z"));

CloudRecord sample() {
    CloudRecord record(QStringLiteral("FocusSession"), QStringLiteral("NAME-1"), QStringLiteral("OrvuFocus"));
    record.setBackendData(QByteArray("\x00\xfftag/+=", 8));
    record.setValue(QStringLiteral("startDate"), kAt);
    record.setValue(QStringLiteral("focusSeconds"), qint64{1500});
    record.setValue(QStringLiteral("deviceID"), QStringLiteral("DEVICE-A/\"ü\""));
    return record;
}

TEST(CloudRecord, ValuesKeepTheirFirstWrittenPlaceAndReadOnlyAsTheirOwnType) {
    CloudRecord record = sample();
    record.setValue(QStringLiteral("startDate"), kAt.addingSeconds(60));  // rewritten in place
    record.setValue(QStringLiteral("calendarID"), QStringLiteral("key"));
    record.removeValue(QStringLiteral("focusSeconds"));
    record.removeValue(QStringLiteral("never written"));
    QStringList keys;
    for (const auto& [key, value] : record.values()) keys.append(key);
    EXPECT_EQ(keys, (QStringList{"startDate", "deviceID", "calendarID"}));
    EXPECT_EQ(record.date(QStringLiteral("startDate")), kAt.addingSeconds(60));
    EXPECT_FALSE(record.integer(QStringLiteral("startDate")).has_value());
    EXPECT_FALSE(record.text(QStringLiteral("startDate")).has_value());
    EXPECT_FALSE(record.date(QStringLiteral("deviceID")).has_value());
    EXPECT_FALSE(record.integer(QStringLiteral("focusSeconds")).has_value());
    EXPECT_EQ(record.value(QStringLiteral("focusSeconds")), nullptr);
}

TEST(CloudRecord, SystemFieldsRoundTripTheIdentityAndTheBackendBytesWithoutValues) {
    const CloudRecord record = sample();
    const std::optional<CloudRecord> rebuilt = CloudRecord::fromSystemFields(record.encodedSystemFields());
    ASSERT_TRUE(rebuilt.has_value());
    EXPECT_EQ(rebuilt->systemFields(), record.systemFields());
    EXPECT_TRUE(rebuilt->values().empty());

    // A record the backend never confirmed archives empty bytes.
    const CloudRecord fresh(QStringLiteral("DevicePresence"), QStringLiteral("presence-A"),
                            QStringLiteral("OrvuFocus"));
    EXPECT_EQ(CloudRecord::fromSystemFields(fresh.encodedSystemFields())->systemFields(),
              fresh.systemFields());
}

TEST(CloudRecord, BytesThatAreNotAnArchiveRebuildNothing) {
    const char* const archives[] = {
        "",
        "not json",
        "[]",
        "{}",
        R"({"recordType":"FocusSession","recordName":"N","zoneName":"OrvuFocus"})",
        R"({"recordType":"FocusSession","recordName":1,"zoneName":"OrvuFocus","backendData":""})",
        R"({"recordType":"FocusSession","recordName":"N","zoneName":"OrvuFocus","backendData":"not base64!"})",
        R"({"recordType":"FocusSession","recordName":"N","zoneName":"OrvuFocus","backendData":"YQ"})",
    };
    for (const char* archive : archives)
        EXPECT_FALSE(CloudRecord::fromSystemFields(QByteArray(archive)).has_value()) << archive;
}

TEST(CloudRecord, TheStoredFormReadsBackEqualAndRefusesUntypedValues) {
    const CloudRecord record = sample();
    const QByteArray text = json::encode(record.toJson());
    EXPECT_EQ(CloudRecord::fromJson(json::parse(text)), record);

    const char* const broken[] = {
        R"({"values":{}})",
        R"({"systemFields":{"recordType":"T","recordName":"N","zoneName":"Z","backendData":""}})",
        R"({"systemFields":{"recordType":"T","recordName":"N","zoneName":"Z","backendData":"%"},"values":{}})",
        R"({"systemFields":{"recordType":"T","recordName":"N","zoneName":"Z","backendData":""},"values":{"a":1}})",
        R"({"systemFields":{"recordType":"T","recordName":"N","zoneName":"Z","backendData":""},"values":{"a":{}}})",
        R"({"systemFields":{"recordType":"T","recordName":"N","zoneName":"Z","backendData":""},)"
        R"("values":{"a":{"date":1,"text":"x"}}})",
        R"({"systemFields":{"recordType":"T","recordName":"N","zoneName":"Z","backendData":""},)"
        R"("values":{"a":{"bytes":"x"}}})",
        R"({"systemFields":{"recordType":"T","recordName":"N","zoneName":"Z","backendData":""},)"
        R"("values":{"a":{"integer":1.5}}})",
    };
    for (const char* text : broken)
        EXPECT_THROW(CloudRecord::fromJson(json::parse(QByteArray(text))), json::DecodeError) << text;

    CloudRecord notFinite = sample();
    notFinite.setValue(QStringLiteral("endDate"), Date(std::numeric_limits<double>::infinity()));
    EXPECT_THROW(json::encode(notFinite.toJson()), json::EncodeError);
}

}  // namespace
}  // namespace orvu
