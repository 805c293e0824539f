#include "OrvuCore/Focus/FocusSession.h"

#include <algorithm>

#include "OrvuFoundation/Logging/Log.h"

namespace orvu {

FocusSessionRecord::FocusSessionRecord(QString recordName, Date startDate, std::optional<Date> endDate,
                                       qint64 focusSeconds, qint64 breakSeconds, qint64 breakCount,
                                       qint64 pauseCount, bool endedEarly, qint64 manualInterruptions,
                                       qint64 tasksCompleted, std::optional<QString> taskGoogleID,
                                       std::optional<QString> taskListGoogleID,
                                       std::optional<QString> blockEventID, std::optional<QString> calendarID,
                                       QString deviceID, QString devicePlatform,
                                       std::optional<Date> modifiedAt, bool isTombstone)
    : recordName(std::move(recordName)),
      startDate(startDate),
      endDate(endDate.value_or(startDate)),
      focusSeconds(focusSeconds),
      breakSeconds(breakSeconds),
      breakCount(breakCount),
      pauseCount(pauseCount),
      endedEarly(endedEarly),
      manualInterruptions(manualInterruptions),
      tasksCompleted(tasksCompleted),
      taskGoogleID(std::move(taskGoogleID)),
      taskListGoogleID(std::move(taskListGoogleID)),
      blockEventID(std::move(blockEventID)),
      calendarID(std::move(calendarID)),
      deviceID(std::move(deviceID)),
      devicePlatform(std::move(devicePlatform)),
      modifiedAt(modifiedAt.value_or(startDate)),
      isTombstone(isTombstone) {}

std::optional<FocusSessionRecord> FocusSessionRecord::bounded(FocusSessionRecord record, const char* origin) {
    qint64* const counts[] = {&record.focusSeconds, &record.breakSeconds,        &record.breakCount,
                              &record.pauseCount,   &record.manualInterruptions, &record.tasksCompleted};
    bool within = true;
    for (qint64* count : counts) {
        *count = std::max<qint64>(*count, 0);
        within = within && *count <= kMaximumSeconds;
    }
    // Each is at most a day here, so the sum cannot overflow.
    if (within && record.focusSeconds + record.breakSeconds <= kMaximumSeconds) return record;
    qCWarning(log::category("FocusSessions")).noquote()
        << QStringLiteral("a %1 focus session counting more than one session can hold was left out")
               .arg(QLatin1String(origin));
    return std::nullopt;
}

json::Value FocusSessionRecord::toJson() const {
    json::Value object = json::Value::object();
    object["recordName"] = json::fromString(recordName);
    object["startDate"] = json::fromDate(startDate);
    object["endDate"] = json::fromDate(endDate);
    object["focusSeconds"] = focusSeconds;
    object["breakSeconds"] = breakSeconds;
    object["breakCount"] = breakCount;
    object["pauseCount"] = pauseCount;
    object["endedEarly"] = endedEarly;
    object["manualInterruptions"] = manualInterruptions;
    object["tasksCompleted"] = tasksCompleted;
    json::putIfPresent(object, "taskGoogleID", taskGoogleID);
    json::putIfPresent(object, "taskListGoogleID", taskListGoogleID);
    json::putIfPresent(object, "blockEventID", blockEventID);
    json::putIfPresent(object, "calendarID", calendarID);
    object["deviceID"] = json::fromString(deviceID);
    object["devicePlatform"] = json::fromString(devicePlatform);
    object["modifiedAt"] = json::fromDate(modifiedAt);
    object["isTombstone"] = isTombstone;
    return object;
}

FocusSessionRecord FocusSessionRecord::fromJson(const json::Value& object) {
    if (!object.is_object()) throw json::DecodeError(QString(), QStringLiteral("expected an object"));
    FocusSessionRecord record;
    record.recordName = json::requiredString(object, "recordName");
    record.startDate = Date(json::requiredDouble(object, "startDate"));
    record.endDate = Date(json::requiredDouble(object, "endDate"));
    record.focusSeconds = json::requiredInteger(object, "focusSeconds");
    record.breakSeconds = json::requiredInteger(object, "breakSeconds");
    record.breakCount = json::requiredInteger(object, "breakCount");
    record.pauseCount = json::requiredInteger(object, "pauseCount");
    record.endedEarly = json::requiredBool(object, "endedEarly");
    record.manualInterruptions = json::requiredInteger(object, "manualInterruptions");
    record.tasksCompleted = json::requiredInteger(object, "tasksCompleted");
    record.taskGoogleID = json::optionalString(object, "taskGoogleID");
    record.taskListGoogleID = json::optionalString(object, "taskListGoogleID");
    record.blockEventID = json::optionalString(object, "blockEventID");
    record.calendarID = json::optionalString(object, "calendarID");
    record.deviceID = json::requiredString(object, "deviceID");
    record.devicePlatform = json::requiredString(object, "devicePlatform");
    record.modifiedAt = Date(json::requiredDouble(object, "modifiedAt"));
    record.isTombstone = json::requiredBool(object, "isTombstone");
    return record;
}

const EntitySchema& FocusSession::entitySchema() {
    static const EntitySchema schema = [] {
        EntitySchema s;
        s.name = QStringLiteral("FocusSession");
        s.fields = {
            {.name = "recordName", .type = FieldType::Text},
            {.name = "startDate", .type = FieldType::Date, .indexed = true},
            {.name = "endDate", .type = FieldType::Date},
            {.name = "focusSeconds", .type = FieldType::Integer, .defaultValue = 0},
            {.name = "breakSeconds", .type = FieldType::Integer, .defaultValue = 0},
            {.name = "breakCount", .type = FieldType::Integer, .defaultValue = 0},
            {.name = "pauseCount", .type = FieldType::Integer, .defaultValue = 0},
            {.name = "endedEarly", .type = FieldType::Bool, .defaultValue = false},
            {.name = "manualInterruptions", .type = FieldType::Integer, .defaultValue = 0},
            {.name = "tasksCompleted", .type = FieldType::Integer, .defaultValue = 0},
            {.name = "taskGoogleID", .type = FieldType::Text, .optional = true},
            {.name = "taskListGoogleID", .type = FieldType::Text, .optional = true},
            {.name = "blockEventID", .type = FieldType::Text, .optional = true},
            {.name = "calendarID", .type = FieldType::Text, .optional = true},
            {.name = "deviceID", .type = FieldType::Text, .defaultValue = QString()},
            {.name = "devicePlatform", .type = FieldType::Text, .defaultValue = QString()},
            {.name = "modifiedAt", .type = FieldType::Date},
            {.name = "isTombstone", .type = FieldType::Bool, .defaultValue = false, .indexed = true},
        };
        // startDate: the sessions overlapping an interval (FocusSessionStore::records).
        // deviceID, isTombstone: this device's live sessions (liveOwnRecords).
        // isTombstone: every live session (clearHistory, liveRecordNames).
        // The names' unique index is kept by the store's open (OrvuModelContainerFactory).
        s.compoundIndexes = {{QStringLiteral("deviceID"), QStringLiteral("isTombstone")}};
        s.makeRecord = &makeRestoredRecord<FocusSession>;
        return s;
    }();
    return schema;
}

FocusSession::FocusSession(Restoring) : PersistentModel(entitySchema()) {}

FocusSession::FocusSession(const FocusSessionRecord& record) : PersistentModel(entitySchema()) {
    apply(record);
}

void FocusSession::apply(const FocusSessionRecord& r) {
    setValue(kRecordName, r.recordName);
    setValue(kStartDate, r.startDate);
    setValue(kEndDate, r.endDate);
    setValue(kFocusSeconds, r.focusSeconds);
    setValue(kBreakSeconds, r.breakSeconds);
    setValue(kBreakCount, r.breakCount);
    setValue(kPauseCount, r.pauseCount);
    setValue(kEndedEarly, r.endedEarly);
    setValue(kManualInterruptions, r.manualInterruptions);
    setValue(kTasksCompleted, r.tasksCompleted);
    setValue(kTaskGoogleID, r.taskGoogleID);
    setValue(kTaskListGoogleID, r.taskListGoogleID);
    setValue(kBlockEventID, r.blockEventID);
    setValue(kCalendarID, r.calendarID);
    setValue(kDeviceID, r.deviceID);
    setValue(kDevicePlatform, r.devicePlatform);
    setValue(kModifiedAt, r.modifiedAt);
    setValue(kIsTombstone, r.isTombstone);
}

FocusSessionRecord FocusSession::record() const {
    return recordOf([this](int field) -> const Value& { return value(field); });
}

FocusSessionRecord FocusSession::recordOf(const std::vector<Value>& values) {
    return recordOf([&values](int field) -> const Value& { return values[std::size_t(field)]; });
}

FocusSessionRecord FocusSession::recordOf(const std::function<const Value&(int)>& valueAt) {
    const auto optionalText = [&valueAt](int field) {
        const Value& value = valueAt(field);
        return value.isNull() ? std::nullopt : std::optional<QString>(value.toText());
    };
    FocusSessionRecord r;
    r.recordName = valueAt(kRecordName).toText();
    r.startDate = valueAt(kStartDate).toDate();
    r.endDate = valueAt(kEndDate).toDate();
    r.focusSeconds = valueAt(kFocusSeconds).toInteger();
    r.breakSeconds = valueAt(kBreakSeconds).toInteger();
    r.breakCount = valueAt(kBreakCount).toInteger();
    r.pauseCount = valueAt(kPauseCount).toInteger();
    r.endedEarly = valueAt(kEndedEarly).toBool();
    r.manualInterruptions = valueAt(kManualInterruptions).toInteger();
    r.tasksCompleted = valueAt(kTasksCompleted).toInteger();
    r.taskGoogleID = optionalText(kTaskGoogleID);
    r.taskListGoogleID = optionalText(kTaskListGoogleID);
    r.blockEventID = optionalText(kBlockEventID);
    r.calendarID = optionalText(kCalendarID);
    r.deviceID = valueAt(kDeviceID).toText();
    r.devicePlatform = valueAt(kDevicePlatform).toText();
    r.modifiedAt = valueAt(kModifiedAt).toDate();
    r.isTombstone = valueAt(kIsTombstone).toBool();
    return r;
}

}  // namespace orvu
