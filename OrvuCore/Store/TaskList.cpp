#include "OrvuCore/Store/TaskList.h"

#include "OrvuCore/Store/StoreKeys.h"

namespace orvu {

const EntitySchema& TaskList::entitySchema() {
    static const EntitySchema schema = [] {
        EntitySchema s;
        s.name = QStringLiteral("TaskList");
        s.fields = {
            {.name = "id", .type = FieldType::Text, .unique = true},
            {.name = "googleID", .type = FieldType::Text},
            {.name = "accountEmail", .type = FieldType::Text},
            {.name = "title", .type = FieldType::Text},
            {.name = "updatedAt", .type = FieldType::Date, .optional = true},
            {.name = "showsTasks", .type = FieldType::Bool},
        };
        s.makeRecord = &makeRestoredRecord<TaskList>;
        return s;
    }();
    return schema;
}

TaskList::TaskList(Restoring) : PersistentModel(entitySchema()) {}

TaskList::TaskList(const QString& googleID, const QString& accountEmail, const QString& title,
                   std::optional<Date> updatedAt, bool showsTasks)
    : PersistentModel(entitySchema()) {
    setId(makeID(googleID, accountEmail));
    setGoogleID(googleID);
    setAccountEmail(accountEmail);
    setTitle(title);
    setUpdatedAt(updatedAt);
    setShowsTasks(showsTasks);
}

QString TaskList::makeID(const QString& googleID, const QString& accountEmail) {
    return StoreKeys::base64Parts(QStringLiteral("tasks.list."), {googleID, accountEmail});
}

}  // namespace orvu
