/*
 * Describes the stored form of a task and fills new records. The schema is shared by all
 * instances, and both constructors pass it to the base class. A new task gets its key from the
 * same three values that are stored as fields, while a record being restored starts without any
 * field set here.
 */
#include "OrvuCore/Store/TaskItem.h"

#include "OrvuCore/Store/StoreKeys.h"

namespace orvu {

const EntitySchema& TaskItem::entitySchema() {
    // Built on first use and then shared; C++ makes this initialisation happen once even with
    // several threads.
    static const EntitySchema schema = [] {
        EntitySchema s;
        s.name = QStringLiteral("TaskItem");
        // The entries stand in the same order as TaskItem::Field, whose numbers the accessors use.
        // A field added, removed or moved here needs the same change there, or getters and setters
        // would address the wrong field.
        s.fields = {
            {.name = "id", .type = FieldType::Text, .unique = true},
            {.name = "googleID", .type = FieldType::Text},
            {.name = "taskListGoogleID", .type = FieldType::Text},
            {.name = "accountEmail", .type = FieldType::Text},
            {.name = "title", .type = FieldType::Text},
            {.name = "notes", .type = FieldType::Text, .optional = true},
            {.name = "status", .type = FieldType::Text},
            {.name = "due", .type = FieldType::Date, .optional = true},
            {.name = "completedAt", .type = FieldType::Date, .optional = true},
            {.name = "isDeleted", .type = FieldType::Bool},
            {.name = "isHidden", .type = FieldType::Bool},
            {.name = "parentGoogleID", .type = FieldType::Text, .optional = true},
            {.name = "position", .type = FieldType::Text, .optional = true},
            {.name = "webViewLink", .type = FieldType::Text, .optional = true},
            {.name = "updatedAt", .type = FieldType::Date, .optional = true},
        };
        // The tasks of an account, or of one of its lists; the tasks due in a
        // range of days, in due order.
        s.compoundIndexes = {{QStringLiteral("accountEmail"), QStringLiteral("taskListGoogleID")},
                             {QStringLiteral("due")}};
        // Gives the persistence layer a way to create a TaskItem without knowing the type.
        s.makeRecord = &makeRestoredRecord<TaskItem>;
        return s;
    }();
    return schema;
}

// Sets no values, not even the id, so such a record is not usable as a task until its fields are
// filled.
TaskItem::TaskItem(Restoring) : PersistentModel(entitySchema()) {}

TaskItem::TaskItem(const QString& googleID, const QString& taskListGoogleID, const QString& accountEmail,
                   const QString& title, const std::optional<QString>& notes, const QString& status,
                   std::optional<Date> due, std::optional<Date> completedAt, bool isDeleted, bool isHidden,
                   const std::optional<QString>& parentGoogleID, const std::optional<QString>& position,
                   const std::optional<QString>& webViewLink, std::optional<Date> updatedAt)
    : PersistentModel(entitySchema()) {
    // Derived from the same arguments as the three fields set next, so that key and fields agree
    // from the start.
    setId(makeID(googleID, taskListGoogleID, accountEmail));
    setGoogleID(googleID);
    setTaskListGoogleID(taskListGoogleID);
    setAccountEmail(accountEmail);
    setTitle(title);
    setNotes(notes);
    setStatus(status);
    setDue(due);
    setCompletedAt(completedAt);
    setIsDeleted(isDeleted);
    setIsHidden(isHidden);
    setParentGoogleID(parentGoogleID);
    setPosition(position);
    setWebViewLink(webViewLink);
    setUpdatedAt(updatedAt);
}

// The order of the parts belongs to the key: task "abc" in list "xyz" starts with
// "tasks.item.YWJj.eHl6.", and swapping the two would give a different key. Changing the order or
// the prefix would make keys already stored stop matching.
QString TaskItem::makeID(const QString& googleID, const QString& taskListGoogleID,
                         const QString& accountEmail) {
    return StoreKeys::base64Parts(QStringLiteral("tasks.item."), {googleID, taskListGoogleID, accountEmail});
}

}  // namespace orvu
