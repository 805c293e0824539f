#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "OrvuCore/Focus/Cloud/FocusCloud.h"
#include "OrvuCore/Focus/Cloud/FocusSessionCloudMapping.h"
#include "OrvuCore/Focus/FocusCalendarKey.h"
#include "Support/LogCapture.h"

namespace orvu {
namespace {

const Date kStart = *Date::fromIso8601(QStringLiteral("2026-03-02T10:00:00Z"));
const QString kName = QStringLiteral("E621E1F8-C36C-495A-93FC-0C247A3E6E5F");

FocusSessionRecord recordedHere() {
    return FocusSessionRecord(kName, kStart, kStart.addingSeconds(1800), 1500, 300, 1, 2, true, 1, 3,
                              QString("task-1"), QString("list-1"), QString("primary__block-1"),
                              QString("primary"), "DEVICE-A", "linux", kStart.addingSeconds(1900), true);
}

QStringList keysOf(const CloudRecord& record) {
    QStringList keys;
    for (const auto& [key, value] : record.values()) keys.append(key);
    return keys;
}

TEST(FocusSessionCloudMapping, ARoundTripKeepsWhatTravelsAndDropsTheLocalIdsAndTheTombstone) {
    const FocusSessionRecord sent = recordedHere();
    const CloudRecord record = FocusSessionCloudMapping::cloudRecord(sent);
    EXPECT_EQ(record.recordType(), FocusCloud::kSessionType);
    EXPECT_EQ(record.recordName(), kName);
    EXPECT_EQ(record.zoneName(), FocusCloud::kZoneName);
    EXPECT_TRUE(record.backendData().isEmpty());
    EXPECT_EQ(keysOf(record),
              (QStringList{"startDate", "endDate", "focusSeconds", "breakSeconds", "breakCount", "pauseCount",
                           "endedEarly", "manualInterruptions", "tasksCompleted", "calendarID", "deviceID",
                           "devicePlatform", "modifiedAt"}));
    // Nothing local leaves the device, in any value.
    for (const auto& [key, value] : record.values()) {
        if (const QString* text = std::get_if<QString>(&value)) {
            EXPECT_FALSE(text->contains(QStringLiteral("task-1")) ||
                         text->contains(QStringLiteral("list-1")) ||
                         text->contains(QStringLiteral("block-1")) || *text == u"primary")
                << key.toStdString();
        }
    }

    const std::optional<FocusSessionRecord> received = FocusSessionCloudMapping::fromCloudRecord(record);
    ASSERT_TRUE(received.has_value());
    FocusSessionRecord expected = sent;
    expected.taskGoogleID.reset();
    expected.taskListGoogleID.reset();
    expected.blockEventID.reset();
    expected.isTombstone = false;
    expected.calendarID = FocusCalendarKey::opaque(QStringLiteral("primary"));
    EXPECT_EQ(*received, expected);
    EXPECT_EQ(record.integer(QStringLiteral("endedEarly")), 1);
}

TEST(FocusSessionCloudMapping, TheCalendarTravelsOnlyAsItsKeyAndAStaleOneIsRemoved) {
    const QString primaryKey = FocusCalendarKey::opaque(QStringLiteral("primary"));
    CloudRecord reused(FocusCloud::kSessionType, kName, FocusCloud::kZoneName);
    reused.setValue(QStringLiteral("calendarID"), FocusCalendarKey::opaque(QStringLiteral("work")));
    struct Case {
        const char* label;
        std::optional<QString> calendarID;
        bool onReusedRecord;
        std::optional<QString> sent;
    };
    const Case cases[] = {
        {"plain id", QString("primary"), false, primaryKey},
        {"already a key", primaryKey, false, primaryKey},
        {"plain id over a stale key", QString("primary"), true, primaryKey},
        {"empty", QString(), false, std::nullopt},
        {"absent", std::nullopt, false, std::nullopt},
        {"empty over a stale key", QString(), true, std::nullopt},
        {"absent over a stale key", std::nullopt, true, std::nullopt},
    };
    for (const Case& c : cases) {
        FocusSessionRecord session = recordedHere();
        session.calendarID = c.calendarID;
        const CloudRecord record = FocusSessionCloudMapping::cloudRecord(
            session, c.onReusedRecord ? std::optional<CloudRecord>(reused) : std::nullopt);
        EXPECT_EQ(record.text(QStringLiteral("calendarID")), c.sent) << c.label;
        EXPECT_EQ(record.value(QStringLiteral("calendarID")) != nullptr, c.sent.has_value()) << c.label;
    }
}

TEST(FocusSessionCloudMapping, AReusedRecordKeepsItsBackendBytesOnlyWhenItIsThisSessionsRecord) {
    const QByteArray tag("change-tag-7");
    struct Case {
        const char* label;
        QString type, name, zone;
        bool reused;
    };
    const Case cases[] = {
        {"this session's record", FocusCloud::kSessionType, kName, FocusCloud::kZoneName, true},
        {"another session", FocusCloud::kSessionType, "OTHER", FocusCloud::kZoneName, false},
        {"another type", FocusCloud::kPresenceType, kName, FocusCloud::kZoneName, false},
        {"another zone", FocusCloud::kSessionType, kName, "Elsewhere", false},
    };
    for (const Case& c : cases) {
        CloudRecord base(c.type, c.name, c.zone);
        base.setBackendData(tag);
        base.setValue(QStringLiteral("kept"), qint64{7});
        const CloudRecord record = FocusSessionCloudMapping::cloudRecord(recordedHere(), base);
        EXPECT_EQ(record.recordType(), FocusCloud::kSessionType) << c.label;
        EXPECT_EQ(record.recordName(), kName) << c.label;
        EXPECT_EQ(record.zoneName(), FocusCloud::kZoneName) << c.label;
        EXPECT_EQ(record.backendData() == tag, c.reused) << c.label;
        // A reused record keeps what it held; values are rewritten in place.
        EXPECT_EQ(record.integer(QStringLiteral("kept")).has_value(), c.reused) << c.label;
        EXPECT_EQ(record.integer(QStringLiteral("focusSeconds")), 1500) << c.label;
    }
}

TEST(FocusSessionCloudMapping, ReadingClampsOutOfRangeValuesAndFillsWhatIsMissing) {
    struct Case {
        const char* label;
        std::function<void(CloudRecord&)> change;
        std::function<bool(const FocusSessionRecord&)> holds;
    };
    const Case cases[] = {
        {"end before start reads as the start",
         [](CloudRecord& r) { r.setValue("endDate", kStart.addingSeconds(-60)); },
         [](const FocusSessionRecord& s) { return s.endDate == kStart; }},
        {"negative focus reads as 0", [](CloudRecord& r) { r.setValue("focusSeconds", qint64{-5}); },
         [](const FocusSessionRecord& s) { return s.focusSeconds == 0; }},
        {"a count of another type reads as 0", [](CloudRecord& r) { r.setValue("breakCount", QString("2")); },
         [](const FocusSessionRecord& s) { return s.breakCount == 0; }},
        {"a missing count reads as 0", [](CloudRecord& r) { r.removeValue("tasksCompleted"); },
         [](const FocusSessionRecord& s) { return s.tasksCompleted == 0; }},
        {"endedEarly 2 is true", [](CloudRecord& r) { r.setValue("endedEarly", qint64{2}); },
         [](const FocusSessionRecord& s) { return s.endedEarly; }},
        {"endedEarly -1 is false", [](CloudRecord& r) { r.setValue("endedEarly", qint64{-1}); },
         [](const FocusSessionRecord& s) { return !s.endedEarly; }},
        {"endedEarly as text is false", [](CloudRecord& r) { r.setValue("endedEarly", QString("1")); },
         [](const FocusSessionRecord& s) { return !s.endedEarly; }},
        {"no modifiedAt reads as the start", [](CloudRecord& r) { r.removeValue("modifiedAt"); },
         [](const FocusSessionRecord& s) { return s.modifiedAt == kStart; }},
        {"a calendar key comes back as stored, opaque or not",
         [](CloudRecord& r) { r.setValue("calendarID", QString("primary")); },
         [](const FocusSessionRecord& s) { return s.calendarID == u"primary"; }},
        {"a calendar of another type is absent", [](CloudRecord& r) { r.setValue("calendarID", qint64{1}); },
         [](const FocusSessionRecord& s) { return !s.calendarID.has_value(); }},
        {"a missing device reads as empty", [](CloudRecord& r) { r.removeValue("deviceID"); },
         [](const FocusSessionRecord& s) { return s.deviceID.isEmpty(); }},
    };
    for (const Case& c : cases) {
        CloudRecord record = FocusSessionCloudMapping::cloudRecord(recordedHere());
        c.change(record);
        const std::optional<FocusSessionRecord> session = FocusSessionCloudMapping::fromCloudRecord(record);
        ASSERT_TRUE(session.has_value()) << c.label;
        EXPECT_TRUE(c.holds(*session)) << c.label;
    }
}

// A session counts at most a day of focus and break together, and no count
// beyond that many; a copy from another computer that counts more is left
// out, with a line in the log.
TEST(FocusSessionCloudMapping, ACopyCountingMoreThanOneSessionCanHoldIsLeftOut) {
    constexpr qint64 kDay = 24 * 60 * 60;
    constexpr qint64 kLargest = std::numeric_limits<qint64>::max();
    struct Case {
        const char* label;
        qint64 focus, breaks, pauses, tasks;
        bool kept;
    };
    const Case cases[] = {
        {"a day of focus", kDay, 0, 2, 3, true},
        {"a day of focus and break together", kDay - 300, 300, 2, 3, true},
        {"a second more", kDay - 299, 300, 2, 3, false},
        {"the largest focus", kLargest, 300, 2, 3, false},
        {"the largest break beside focus", 1500, kLargest, 2, 3, false},
        {"more pauses than seconds in a day", 1500, 300, kDay + 1, 3, false},
        {"the largest count of tasks", 1500, 300, 2, kLargest, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CloudRecord record = FocusSessionCloudMapping::cloudRecord(recordedHere());
        record.setValue("focusSeconds", c.focus);
        record.setValue("breakSeconds", c.breaks);
        record.setValue("pauseCount", c.pauses);
        record.setValue("tasksCompleted", c.tasks);
        test::LogCapture log;
        const std::optional<FocusSessionRecord> session = FocusSessionCloudMapping::fromCloudRecord(record);
        EXPECT_EQ(session.has_value(), c.kept);
        if (session) {
            EXPECT_EQ(session->focusSeconds, c.focus);
            EXPECT_EQ(session->breakSeconds, c.breaks);
        }
        EXPECT_EQ(log.text().contains("left out"), !c.kept) << log.text().toStdString();
    }
}

TEST(FocusSessionCloudMapping, ARecordWithoutItsTypeNameOrDatesIsNotASession) {
    struct Case {
        const char* label;
        std::function<CloudRecord()> make;
    };
    const auto sessionRecord = [] { return FocusSessionCloudMapping::cloudRecord(recordedHere()); };
    const Case cases[] = {
        {"a presence record",
         [&] {
             CloudRecord r = sessionRecord();
             CloudRecord other(FocusCloud::kPresenceType, kName, FocusCloud::kZoneName);
             for (const auto& [key, value] : r.values()) other.setValue(key, value);
             return other;
         }},
        {"no name",
         [&] {
             const CloudRecord named = sessionRecord();
             CloudRecord r(FocusCloud::kSessionType, QString(), FocusCloud::kZoneName);
             for (const auto& [key, value] : named.values()) r.setValue(key, value);
             return r;
         }},
        {"no start",
         [&] {
             CloudRecord r = sessionRecord();
             r.removeValue("startDate");
             return r;
         }},
        {"an end that is not a date",
         [&] {
             CloudRecord r = sessionRecord();
             r.setValue("endDate", qint64{0});
             return r;
         }},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(FocusSessionCloudMapping::fromCloudRecord(c.make()).has_value()) << c.label;
}

TEST(FocusCloud, RecordNamesOfPresenceBeginWithTheExactPrefix) {
    EXPECT_EQ(FocusCloud::sessionRecordName(kName), kName);
    EXPECT_EQ(FocusCloud::presenceRecordName(QStringLiteral("DEVICE-A")),
              QStringLiteral("presence-DEVICE-A"));
    const struct {
        const char* name;
        bool presence;
    } rows[] = {{"presence-DEVICE-A", true}, {"presence-", true}, {"Presence-DEVICE-A", false},
                {"presence", false},         {"E621E1F8", false}, {"", false}};
    for (const auto& row : rows)
        EXPECT_EQ(FocusCloud::isPresenceRecordName(QString::fromUtf8(row.name)), row.presence) << row.name;
}

}  // namespace
}  // namespace orvu
