/*
 * Decodes a Google task into a record that keeps its time stamps as text, and extracts the
 * calendar day from the due text on request.
 */
#include "OrvuCore/GoogleWire/GoogleTask.h"

namespace orvu {

namespace {
// Must match the order of kTaskFields, with kTaskFieldCount last as the table size.
enum TaskField : std::size_t {
    kId,
    kTitle,
    kNotes,
    kStatus,
    kDue,
    kCompleted,
    kDeleted,
    kHidden,
    kParent,
    kPosition,
    kWebViewLink,
    kUpdated,
    kTaskFieldCount
};
constexpr wire::FieldTable<kTaskFieldCount> kTaskFields({"id", "title", "notes", "status", "due", "completed",
                                                         "deleted", "hidden", "parent", "position",
                                                         "webViewLink", "updated"});
}  // namespace

GoogleTask GoogleTask::decode(const json::Value& value, const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kTaskFields, path);
    GoogleTask task;
    task.id = fields.requiredText(kId);
    task.title = fields.optionalText(kTitle);
    task.notes = fields.optionalText(kNotes);
    task.status = fields.optionalText(kStatus);
    task.due = fields.optionalText(kDue);
    task.completed = fields.optionalText(kCompleted);
    task.deleted = fields.optionalBool(kDeleted);
    task.hidden = fields.optionalBool(kHidden);
    task.parent = fields.optionalText(kParent);
    task.position = fields.optionalText(kPosition);
    task.webViewLink = fields.optionalText(kWebViewLink);
    task.updated = fields.optionalText(kUpdated);
    return task;
}

// Takes the day as written, with no time zone conversion: "2026-02-01T00:00:00.000Z" gives 1
// February 2026 wherever the program runs.
std::optional<QDate> GoogleTask::dueDay() const {
    if (!due) return std::nullopt;
    constexpr qsizetype kDayLength = 10;  // "YYYY-MM-DD"
    // Exactly 10 characters is accepted without reading at(10), which would be out of range.
    // Longer text needs a 'T' there, so "2026-02-01 09:00" gives nullopt.
    if (due->size() < kDayLength || (due->size() > kDayLength && due->at(kDayLength) != u'T'))
        return std::nullopt;
    const QDate day = QDate::fromString(due->left(kDayLength), QStringLiteral("yyyy-MM-dd"));
    // Catches text of the right length that is no real date, such as "2026-02-30".
    if (!day.isValid()) return std::nullopt;
    return day;
}

}  // namespace orvu
