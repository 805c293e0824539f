/*
 * Defines how a focus link is stored and which tags mark a focus block on Google. Both
 * constructors hand the same schema to the base class, and the accessors reach the values through
 * the Field numbers, so the enum and the schema's field list have to change together.
 */
#include "OrvuCore/Focus/FocusLink.h"

namespace orvu {

const EntitySchema& FocusLink::entitySchema() {
    // Built on the first call and shared from then on; C++ guarantees that the initialisation of a
    // local static runs once, even with several threads.
    static const EntitySchema schema = [] {
        EntitySchema s;
        s.name = QStringLiteral("FocusLink");
        // Listed in the order of the Field enum. A field added or moved in one place only would
        // make the accessors' numbers disagree with this list.
        s.fields = {
            {.name = "eventID", .type = FieldType::Text, .defaultValue = QString()},
            {.name = "accountEmail", .type = FieldType::Text, .defaultValue = QString()},
            {.name = "calendarID", .type = FieldType::Text, .defaultValue = QString()},
            {.name = "kind", .type = FieldType::Text, .defaultValue = QString::fromLatin1(kFocusKind)},
            {.name = "taskGoogleID", .type = FieldType::Text, .optional = true},
            {.name = "taskListGoogleID", .type = FieldType::Text, .optional = true},
            {.name = "updatedAt", .type = FieldType::Date, .optional = true},
        };
        // The links of an event, and those of a calendar when it goes.
        s.compoundIndexes = {{QStringLiteral("eventID")}, {QStringLiteral("calendarID")}};
        s.makeRecord = &makeRestoredRecord<FocusLink>;
        return s;
    }();
    return schema;
}

// Sets no field itself, unlike the constructor below, which fills all seven.
FocusLink::FocusLink(Restoring) : PersistentModel(entitySchema()) {}

FocusLink::FocusLink(const QString& eventID, const QString& accountEmail, const QString& calendarID,
                     const QString& kind, const std::optional<QString>& taskGoogleID,
                     const std::optional<QString>& taskListGoogleID, std::optional<Date> updatedAt)
    : PersistentModel(entitySchema()) {
    setEventID(eventID);
    setAccountEmail(accountEmail);
    setCalendarID(calendarID);
    setKind(kind);
    setTaskGoogleID(taskGoogleID);
    setTaskListGoogleID(taskListGoogleID);
    setUpdatedAt(updatedAt);
}

QMap<QString, QString> FocusLink::privateProperties(const std::optional<QString>& taskGoogleID,
                                                    const std::optional<QString>& taskListGoogleID) {
    QMap<QString, QString> tags{
        {QString::fromLatin1(PrivateKey::kind), QString::fromLatin1(kFocusKind)},
        {QString::fromLatin1(PrivateKey::linkVersion), QString::fromLatin1(kLinkVersion)},
    };
    // A task id without its list id, or the reverse, adds neither: task "t1" with no list leaves
    // just the kind and version tags.
    if (taskGoogleID && !taskGoogleID->isEmpty() && taskListGoogleID && !taskListGoogleID->isEmpty()) {
        tags.insert(QString::fromLatin1(PrivateKey::taskID), *taskGoogleID);
        tags.insert(QString::fromLatin1(PrivateKey::taskListID), *taskListGoogleID);
    }
    return tags;
}

}  // namespace orvu
