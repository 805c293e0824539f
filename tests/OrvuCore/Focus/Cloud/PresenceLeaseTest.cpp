/*
 * Checks how one device's lease tells others to stay silent, how several leases combine into one
 * silence window, and how a lease survives storage as a cloud record and as JSON. Times are fixed
 * instants passed in as the current time, so no result depends on the real clock. A lease first
 * yields its own silence end, then PresenceSilence takes the latest end among eligible devices,
 * and suppresses compares a planned instant with that window. The two stored forms differ in
 * strictness: the cloud record tolerates a missing platform or an odd active flag, while JSON
 * throws on either.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "OrvuCore/Focus/Cloud/FocusCloud.h"
#include "OrvuCore/Focus/Cloud/PresenceLease.h"
#include "OrvuCore/Focus/Cloud/PresenceSilence.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {
namespace {

// A UTC time of day on an ordinary Monday, "10:05:01".
Date at(const char* time) {
    // The text must complete a valid ISO 8601 instant, because the parsed optional is dereferenced
    // directly.
    return *Date::fromIso8601(QStringLiteral("2026-03-02T%1Z").arg(QLatin1String(time)));
}

PresenceLease lease(const char* device, const char* platform, bool active, const char* until,
                    const char* updated = "10:00:00") {
    // The values follow the lease's field order: device, platform, active flag, end, then time of
    // writing. The two dates sit side by side with the same type, so swapping them would still
    // compile.
    return {device, platform, active, at(until), at(updated)};
}

TEST(PresenceLease, AnActiveLeaseLastsEightMinutesAndAnInactiveOneEndsWhenWritten) {
    EXPECT_EQ(PresenceLease::active("A", "linux", at("10:00:00")),
              (PresenceLease{"A", "linux", true, at("10:08:00"), at("10:00:00")}));
    EXPECT_EQ(PresenceLease::inactive("A", "linux", at("10:00:00")),
              (PresenceLease{"A", "linux", false, at("10:00:00"), at("10:00:00")}));
}

TEST(PresenceLease, ALeaseCountsElapsedSecondsAcrossAClockChange) {
    // 01:58 in Warsaw on the night the clocks go from 02:00 to 03:00.
    const GregorianCalendar warsaw(*TimeZone::named(QStringLiteral("Europe/Warsaw")),
                                   QStringLiteral("pl_PL"));
    // The lease is eight elapsed minutes, not eight minutes of wall clock. 01:58+01:00 is 00:58
    // UTC, the end is 01:06 UTC, and Warsaw is at +02:00 by then, so its clock shows 03:06. Adding
    // to the local time would give 02:06, which does not exist that night.
    const Date written = *Date::fromIso8601(QStringLiteral("2026-03-29T01:58:00+01:00"));
    const PresenceLease active = PresenceLease::active("A", "linux", written);
    const DateComponents end =
        warsaw.components(CalendarComponent::Hour | CalendarComponent::Minute, active.activeUntil);
    EXPECT_EQ(end.hour, 3);
    EXPECT_EQ(end.minute, 6);
    // Eight minutes is below the twelve-minute cap, so the silence runs to the lease's own end.
    EXPECT_EQ(active.silencedUntil(written), active.activeUntil);
}

TEST(PresenceLease, SilenceEndsAtTheLeaseEndAtMostTwelveMinutesAheadAndOnlyForRecentActiveLeases) {
    const Date now = at("10:00:00");
    struct Case {
        const char* label;
        PresenceLease lease;
        std::optional<Date> silencedUntil;
    };
    // Each limit is tested on both sides where it matters. The cap counts from now, so an end at
    // 11:00 is cut to 10:12. A writing time may lie ahead of this device's clock by up to 300 s,
    // which allows for clocks that disagree; at 301 s the lease is ignored. An end equal to now
    // already counts as over.
    const Case cases[] = {
        {"ends in eight minutes", lease("B", "linux", true, "10:08:00"), at("10:08:00")},
        {"ends in an hour: twelve minutes only", lease("B", "linux", true, "11:00:00"), at("10:12:00")},
        {"written exactly 300 s ahead", lease("B", "linux", true, "10:08:00", "10:05:00"), at("10:08:00")},
        {"written 301 s ahead", lease("B", "linux", true, "10:08:00", "10:05:01"), std::nullopt},
        {"ends now", lease("B", "linux", true, "10:00:00"), std::nullopt},
        {"ended", lease("B", "linux", true, "09:59:00", "09:51:00"), std::nullopt},
        {"inactive", lease("B", "linux", false, "10:08:00"), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(c.lease.silencedUntil(now), c.silencedUntil) << c.label;
}

TEST(PresenceSilence, OnlyOtherDevicesOfASilencingPlatformSilenceAndTheLatestEndWins) {
    const Date now = at("10:00:00");
    const QSet<QString> linux{QStringLiteral("linux")};
    // Three leases that end later than B's must be passed over: OWN at 10:07 is the asking device,
    // C at 10:10 is on ios, and D at 10:11 has "Linux", which does not match "linux" because case
    // counts. Of B and E, the later end, 10:06, wins.
    const std::vector<PresenceLease> leases = {
        lease("OWN", "linux", true, "10:07:00"), lease("B", "linux", true, "10:06:00"),
        lease("C", "ios", true, "10:10:00"),     lease("D", "Linux", true, "10:11:00"),
        lease("E", "linux", true, "10:05:00"),
    };
    EXPECT_EQ(PresenceSilence::silencedUntil(leases, "OWN", linux, now), at("10:06:00"));
    // The first element is the asking device's own lease, so nothing is left that could silence
    // it.
    EXPECT_EQ(PresenceSilence::silencedUntil(std::vector<PresenceLease>(leases.begin(), leases.begin() + 1),
                                             "OWN", linux, now),
              std::nullopt);
    EXPECT_EQ(PresenceSilence::silencedUntil(leases, "OWN", {}, now), std::nullopt);
    EXPECT_EQ(PresenceSilence::silencedUntil({}, "OWN", linux, now), std::nullopt);
}

TEST(PresenceSilence, AnInstantIsSuppressedOnlyBeforeAWindowThatHasNotEnded) {
    struct Case {
        const char* instant;
        std::optional<Date> window;
        bool suppressed;
    };
    // The window's end is exclusive: an instant at 10:06 with a window to 10:06 goes ahead. The
    // third row has an instant before its window's end, yet the window closed at 09:59 and now is
    // 10:00, so it no longer suppresses anything.
    const Case cases[] = {
        {"10:05:00", at("10:06:00"), true},
        {"10:06:00", at("10:06:00"), false},
        {"09:58:00", at("09:59:00"), false},
        {"10:05:00", std::nullopt, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PresenceSilence::suppresses(at(c.instant), c.window, at("10:00:00")), c.suppressed)
            << c.instant;
}

TEST(PresenceLease, TheRecordCarriesFiveValuesUnderTheDevicesPresenceName) {
    const PresenceLease written = lease("DEVICE-A", "linux", true, "10:08:00");
    const CloudRecord record = written.cloudRecord();
    EXPECT_EQ(record.recordType(), FocusCloud::kPresenceType);
    EXPECT_EQ(record.recordName(), QStringLiteral("presence-DEVICE-A"));
    EXPECT_EQ(record.zoneName(), FocusCloud::kZoneName);
    QStringList keys;
    for (const auto& [key, value] : record.values()) keys.append(key);
    // The lists are compared in order, so the sequence of the values is checked as well as their
    // names. The platform is stored as devicePlatform here but as platform in JSON.
    EXPECT_EQ(keys, (QStringList{"deviceID", "devicePlatform", "isActive", "activeUntil", "updatedAt"}));
    EXPECT_EQ(record.integer(QStringLiteral("isActive")), 1);
    EXPECT_EQ(PresenceLease::fromCloudRecord(record), written);
    EXPECT_EQ(PresenceLease::inactive("DEVICE-A", "linux", at("10:00:00")).cloudRecord().integer("isActive"),
              0);

    // The record this device's last save confirmed is reused; another device's is not.
    CloudRecord confirmed(FocusCloud::kPresenceType, QStringLiteral("presence-DEVICE-A"),
                          FocusCloud::kZoneName);
    // The backend data stands for the state of the last save. It must survive into the next record
    // for the same name, and must not leak from DEVICE-B's record into one for DEVICE-A.
    confirmed.setBackendData("tag-3");
    EXPECT_EQ(written.cloudRecord(confirmed).backendData(), QByteArray("tag-3"));
    CloudRecord another(FocusCloud::kPresenceType, QStringLiteral("presence-DEVICE-B"),
                        FocusCloud::kZoneName);
    another.setBackendData("tag-4");
    const CloudRecord fresh = written.cloudRecord(another);
    EXPECT_EQ(fresh.recordName(), QStringLiteral("presence-DEVICE-A"));
    EXPECT_TRUE(fresh.backendData().isEmpty());
}

TEST(PresenceLease, ReadingARecordNeedsADeviceAndBothDates) {
    struct Case {
        const char* label;
        std::function<void(CloudRecord&)> change;
        std::optional<PresenceLease> read;
    };
    const PresenceLease written = lease("DEVICE-A", "linux", true, "10:08:00");
    // Derives the expected lease from the written one with a single edit, so a row states just the
    // field that should read differently.
    const auto with = [&](std::function<void(PresenceLease&)> edit) {
        PresenceLease changed = written;
        edit(changed);
        return std::optional<PresenceLease>(changed);
    };
    // A missing or mistyped device or date makes the record unreadable, while other damage falls
    // back to a value. Without a platform the lease reads with an empty one. Any non-zero integer
    // tested, 5 or -1, reads as active, and text such as "1" reads as inactive rather than
    // failing.
    const Case cases[] = {
        {"as written", [](CloudRecord&) {}, written},
        {"empty device", [](CloudRecord& r) { r.setValue("deviceID", QString()); }, std::nullopt},
        {"device not text", [](CloudRecord& r) { r.setValue("deviceID", qint64{1}); }, std::nullopt},
        {"no end", [](CloudRecord& r) { r.removeValue("activeUntil"); }, std::nullopt},
        {"update not a date", [](CloudRecord& r) { r.setValue("updatedAt", QString("10:00")); },
         std::nullopt},
        {"no platform", [](CloudRecord& r) { r.removeValue("devicePlatform"); },
         with([](PresenceLease& l) { l.platform.clear(); })},
        {"active stored as 5", [](CloudRecord& r) { r.setValue("isActive", qint64{5}); }, written},
        {"active stored as -1", [](CloudRecord& r) { r.setValue("isActive", qint64{-1}); }, written},
        {"active stored as 0", [](CloudRecord& r) { r.setValue("isActive", qint64{0}); },
         with([](PresenceLease& l) { l.isActive = false; })},
        {"active stored as text", [](CloudRecord& r) { r.setValue("isActive", QString("1")); },
         with([](PresenceLease& l) { l.isActive = false; })},
        // The device comes from its value, not from the record's name.
        {"under another name",
         [](CloudRecord& r) {
             CloudRecord renamed(FocusCloud::kPresenceType, "presence-OTHER", FocusCloud::kZoneName);
             for (const auto& [key, value] : r.values()) renamed.setValue(key, value);
             r = renamed;
         },
         written},
        {"a session record",
         [](CloudRecord& r) {
             // The values and the name stay the same and the type alone changes, so the refusal
             // can come from nothing but the record type.
             CloudRecord session(FocusCloud::kSessionType, r.recordName(), FocusCloud::kZoneName);
             for (const auto& [key, value] : r.values()) session.setValue(key, value);
             r = session;
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        // A new record for each row keeps one row's damage out of the next.
        CloudRecord record = written.cloudRecord();
        c.change(record);
        EXPECT_EQ(PresenceLease::fromCloudRecord(record), c.read) << c.label;
    }
}

TEST(PresenceLease, TheJsonFormRoundTripsAndNeedsAllFiveKeys) {
    // The quarter second shows that fractions survive the round trip. Dates are written as seconds
    // since 2001-01-01 UTC: 10:00:00 becomes 794138400, and 10:08:00.25 is 480.25 more.
    const PresenceLease written{"DEVICE-A", "linux", true, at("10:08:00").addingSeconds(0.25),
                                at("10:00:00")};
    const json::Value object = written.toJson();
    EXPECT_EQ(json::encode(object), QByteArray(R"({"deviceID":"DEVICE-A","platform":"linux","isActive":true,)"
                                               R"("activeUntil":794138880.25,"updatedAt":794138400})"));
    EXPECT_EQ(PresenceLease::fromJson(json::parse(json::encode(object))), written);
    // Both copies start again from the intact object, so each decode meets one defect. An array is
    // the wrong type for all five keys.
    for (const char* key : {"deviceID", "platform", "isActive", "activeUntil", "updatedAt"}) {
        json::Value missing = object;
        missing.erase(key);
        EXPECT_THROW(PresenceLease::fromJson(missing), json::DecodeError) << key;
        json::Value wrongType = object;
        wrongType[key] = json::Value::array();
        EXPECT_THROW(PresenceLease::fromJson(wrongType), json::DecodeError) << key;
    }
    // The flag must be a JSON boolean. The number 1 is refused here, although the cloud record
    // stores the flag as exactly that.
    json::Value activeAsNumber = object;
    activeAsNumber["isActive"] = 1;
    EXPECT_THROW(PresenceLease::fromJson(activeAsNumber), json::DecodeError);
}

}  // namespace
}  // namespace orvu
