/*
 * Builds active and inactive leases, works out how long a lease silences at a given moment, and
 * converts leases to and from cloud records and JSON. A lease carries the times of the device that
 * wrote it, so silencedUntil, which judges it by the reader's time, limits both how far ahead it
 * may be written and how long it may last. An unfit cloud record yields nullopt, while unfit JSON
 * throws.
 */
#include "OrvuCore/Focus/Cloud/PresenceLease.h"

#include <algorithm>

#include "OrvuCore/Focus/Cloud/FocusCloud.h"

namespace orvu {

namespace {

const QString kDeviceID = QStringLiteral("deviceID");
const QString kDevicePlatform = QStringLiteral("devicePlatform");
const QString kIsActive = QStringLiteral("isActive");
const QString kActiveUntil = QStringLiteral("activeUntil");
const QString kUpdatedAt = QStringLiteral("updatedAt");

double seconds(std::chrono::seconds duration) {
    return static_cast<double>(duration.count());
}

}  // namespace

PresenceLease PresenceLease::active(QString deviceID, QString platform, Date now) {
    // Written at second 1000, the lease ends at 1480; a renewal once it is kRenewInterval old, at
    // 1180, comes 300 seconds before that end.
    return {std::move(deviceID), std::move(platform), true, now.addingSeconds(seconds(kLeaseDuration)), now};
}

PresenceLease PresenceLease::inactive(QString deviceID, QString platform, Date now) {
    return {std::move(deviceID), std::move(platform), false, now, now};
}

std::optional<Date> PresenceLease::silencedUntil(Date now) const {
    if (!isActive) return std::nullopt;
    if (updatedAt > now.addingSeconds(seconds(kFutureTolerance))) return std::nullopt;
    // The cap matters when the writer's clock runs ahead: a lease written at now + 300 ends at now
    // + 780 and is cut to now + 720.
    const Date end = std::min(activeUntil, now.addingSeconds(seconds(kMaxLease)));
    if (end > now) return end;
    return std::nullopt;
}

CloudRecord PresenceLease::cloudRecord(const std::optional<CloudRecord>& base) const {
    const QString name = FocusCloud::presenceRecordName(deviceID);
    // Backend bytes belong to one record, so a base that differs in type, name or zone is not
    // copied. The five values are overwritten either way.
    const bool reusable = base && base->recordType() == FocusCloud::kPresenceType &&
                          base->recordName() == name && base->zoneName() == FocusCloud::kZoneName;
    CloudRecord record =
        reusable ? *base : CloudRecord(FocusCloud::kPresenceType, name, FocusCloud::kZoneName);
    record.setValue(kDeviceID, deviceID);
    record.setValue(kDevicePlatform, platform);
    record.setValue(kIsActive, qint64{isActive ? 1 : 0});
    record.setValue(kActiveUntil, activeUntil);
    record.setValue(kUpdatedAt, updatedAt);
    return record;
}

std::optional<PresenceLease> PresenceLease::fromCloudRecord(const CloudRecord& record) {
    if (record.recordType() != FocusCloud::kPresenceType) return std::nullopt;
    const std::optional<QString> device = record.text(kDeviceID);
    if (!device || device->isEmpty()) return std::nullopt;
    const std::optional<Date> until = record.date(kActiveUntil);
    const std::optional<Date> updated = record.date(kUpdatedAt);
    if (!until || !updated) return std::nullopt;
    return PresenceLease{*device, record.text(kDevicePlatform).value_or(QString()),
                         record.integer(kIsActive).value_or(0) != 0, *until, *updated};
}

// The platform's key is "platform" here but "devicePlatform" in the cloud record, so the two forms
// are not interchangeable.
json::Value PresenceLease::toJson() const {
    json::Value object = json::Value::object();
    object["deviceID"] = json::fromString(deviceID);
    object["platform"] = json::fromString(platform);
    object["isActive"] = isActive;
    object["activeUntil"] = json::fromDate(activeUntil);
    object["updatedAt"] = json::fromDate(updatedAt);
    return object;
}

PresenceLease PresenceLease::fromJson(const json::Value& object, const QString& path) {
    if (!object.is_object()) throw json::DecodeError(path, QStringLiteral("expected an object"));
    PresenceLease lease;
    lease.deviceID = json::requiredString(object, "deviceID", path);
    lease.platform = json::requiredString(object, "platform", path);
    lease.isActive = json::requiredBool(object, "isActive", path);
    lease.activeUntil = json::requiredDate(object, "activeUntil", path);
    lease.updatedAt = json::requiredDate(object, "updatedAt", path);
    return lease;
}

}  // namespace orvu
