#pragma once

#include <QtCore/QString>
#include <chrono>
#include <optional>

#include "OrvuCore/Focus/Cloud/CloudRecord.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// Which of the user's devices the user is at: a device announces it is
// active until `activeUntil`, written at `updatedAt`. A lease ends by itself,
// so a device that goes away without a word stops counting within minutes.
// All durations are elapsed seconds, never wall-clock hours. Plain data:
// may be passed between threads; equal when all five fields are.
struct PresenceLease {
    // An active lease lasts this long from the moment it is written.
    static constexpr std::chrono::seconds kLeaseDuration{480};
    // The publisher renews an active lease once it is this old.
    static constexpr std::chrono::seconds kRenewInterval{180};
    // Without input this long the publisher no longer counts the device as active.
    static constexpr std::chrono::seconds kIdleLimit{300};
    // The longest silence one lease causes, counted from now.
    static constexpr std::chrono::seconds kMaxLease{720};
    // A lease written further ahead than this (clocks of devices differ) is ignored.
    static constexpr std::chrono::seconds kFutureTolerance{300};

    QString deviceID;
    QString platform;
    bool isActive = false;
    Date activeUntil;
    Date updatedAt;

    // Active until now + kLeaseDuration, written now.
    static PresenceLease active(QString deviceID, QString platform, Date now);
    // Inactive, ending and written now.
    static PresenceLease inactive(QString deviceID, QString platform, Date now);

    // The end of the silence this lease causes seen at `now`: none when it is
    // inactive, written more than kFutureTolerance ahead (exactly that far
    // still counts) or already over; otherwise the earlier of activeUntil and
    // now + kMaxLease.
    std::optional<Date> silencedUntil(Date now) const;

    // The "DevicePresence" record "presence-<deviceID>" of the focus zone
    // with "deviceID", "devicePlatform" (texts), "isActive" (1 or 0),
    // "activeUntil" and "updatedAt" (dates), in that order. A base is
    // reused with its backend bytes only when it is this device's presence
    // record (same type, name and zone); otherwise a fresh record is made.
    CloudRecord cloudRecord(const std::optional<CloudRecord>& base = std::nullopt) const;
    // The lease a fetched record holds, or nullopt when it is not one (another
    // type, an empty or missing "deviceID", "activeUntil" or "updatedAt"
    // missing or not dates). A missing platform reads as empty; "isActive" is
    // true for any integer but 0. The device comes from "deviceID", not from
    // the record's name.
    static std::optional<PresenceLease> fromCloudRecord(const CloudRecord& record);

    // {"deviceID","platform","isActive","activeUntil","updatedAt"}, dates as
    // seconds since 2001.
    json::Value toJson() const;
    // All five keys are required; throws json::DecodeError on a missing key
    // or a wrong type.
    static PresenceLease fromJson(const json::Value& object, const QString& path = {});

    bool operator==(const PresenceLease&) const = default;
};

}  // namespace orvu
