#include "OrvuCore/Focus/Cloud/FocusSessionCloudMapping.h"

#include <algorithm>

#include "OrvuCore/Focus/Cloud/FocusCloud.h"
#include "OrvuCore/Focus/FocusCalendarKey.h"

namespace orvu {

namespace {

const QString kStartDate = QStringLiteral("startDate");
const QString kEndDate = QStringLiteral("endDate");
const QString kFocusSeconds = QStringLiteral("focusSeconds");
const QString kBreakSeconds = QStringLiteral("breakSeconds");
const QString kBreakCount = QStringLiteral("breakCount");
const QString kPauseCount = QStringLiteral("pauseCount");
const QString kEndedEarly = QStringLiteral("endedEarly");
const QString kManualInterruptions = QStringLiteral("manualInterruptions");
const QString kTasksCompleted = QStringLiteral("tasksCompleted");
const QString kCalendarID = QStringLiteral("calendarID");
const QString kDeviceID = QStringLiteral("deviceID");
const QString kDevicePlatform = QStringLiteral("devicePlatform");
const QString kModifiedAt = QStringLiteral("modifiedAt");

bool isRecordOf(const CloudRecord& base, const QString& recordName) {
    return base.recordType() == FocusCloud::kSessionType && base.recordName() == recordName &&
           base.zoneName() == FocusCloud::kZoneName;
}

qint64 count(const CloudRecord& record, const QString& key) {
    return record.integer(key).value_or(0);
}

}  // namespace

CloudRecord FocusSessionCloudMapping::cloudRecord(const FocusSessionRecord& session,
                                                  const std::optional<CloudRecord>& base) {
    const QString name = FocusCloud::sessionRecordName(session.recordName);
    CloudRecord record = base && isRecordOf(*base, name)
                             ? *base
                             : CloudRecord(FocusCloud::kSessionType, name, FocusCloud::kZoneName);
    record.setValue(kStartDate, session.startDate);
    record.setValue(kEndDate, session.endDate);
    record.setValue(kFocusSeconds, session.focusSeconds);
    record.setValue(kBreakSeconds, session.breakSeconds);
    record.setValue(kBreakCount, session.breakCount);
    record.setValue(kPauseCount, session.pauseCount);
    record.setValue(kEndedEarly, qint64{session.endedEarly ? 1 : 0});
    record.setValue(kManualInterruptions, session.manualInterruptions);
    record.setValue(kTasksCompleted, session.tasksCompleted);
    if (session.calendarID && !session.calendarID->isEmpty())
        record.setValue(kCalendarID, FocusCalendarKey::opaque(*session.calendarID));
    else
        record.removeValue(kCalendarID);
    record.setValue(kDeviceID, session.deviceID);
    record.setValue(kDevicePlatform, session.devicePlatform);
    record.setValue(kModifiedAt, session.modifiedAt);
    return record;
}

std::optional<FocusSessionRecord> FocusSessionCloudMapping::fromCloudRecord(const CloudRecord& record) {
    if (record.recordType() != FocusCloud::kSessionType || record.recordName().isEmpty()) return std::nullopt;
    const std::optional<Date> start = record.date(kStartDate);
    const std::optional<Date> end = record.date(kEndDate);
    if (!start || !end) return std::nullopt;

    FocusSessionRecord session;
    session.recordName = record.recordName();
    session.startDate = *start;
    session.endDate = std::max(*start, *end);
    session.focusSeconds = count(record, kFocusSeconds);
    session.breakSeconds = count(record, kBreakSeconds);
    session.breakCount = count(record, kBreakCount);
    session.pauseCount = count(record, kPauseCount);
    session.endedEarly = record.integer(kEndedEarly).value_or(0) > 0;
    session.manualInterruptions = count(record, kManualInterruptions);
    session.tasksCompleted = count(record, kTasksCompleted);
    session.calendarID = record.text(kCalendarID);
    session.deviceID = record.text(kDeviceID).value_or(QString());
    session.devicePlatform = record.text(kDevicePlatform).value_or(QString());
    session.modifiedAt = record.date(kModifiedAt).value_or(*start);
    return FocusSessionRecord::bounded(std::move(session), "fetched");
}

}  // namespace orvu
