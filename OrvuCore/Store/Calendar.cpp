#include "OrvuCore/Store/Calendar.h"

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/ColorHex.h"
#include "OrvuCore/Store/StoreKeys.h"
#include "OrvuFoundation/Json/Json.h"

namespace orvu {

const EntitySchema& Calendar::entitySchema() {
    static const EntitySchema schema = [] {
        EntitySchema s;
        s.name = QStringLiteral("Calendar");
        s.fields = {
            {.name = "id", .type = FieldType::Text, .unique = true},
            {.name = "googleID", .type = FieldType::Text, .defaultValue = QString()},
            {.name = "name", .type = FieldType::Text},
            {.name = "summaryOverride", .type = FieldType::Text, .optional = true},
            {.name = "dataOwner", .type = FieldType::Text, .optional = true},
            {.name = "colorHex", .type = FieldType::Text},
            {.name = "isVisible", .type = FieldType::Bool},
            {.name = "isPrimary", .type = FieldType::Bool},
            {.name = "accessRole", .type = FieldType::Text},
            {.name = "sortOrder", .type = FieldType::Integer, .defaultValue = 0},
            {.name = "accountEmail", .type = FieldType::Text, .defaultValue = QString()},
            {.name = "showInMenuBar", .type = FieldType::Bool, .defaultValue = true},
            {.name = "notificationMinutesBefore", .type = FieldType::Integer, .optional = true},
            {.name = "notificationsEnabled", .type = FieldType::Bool, .defaultValue = true},
            {.name = "showEvents", .type = FieldType::Bool, .defaultValue = true},
            // Added in schema version 7.
            {.name = "defaultReminderMinutesJSON", .type = FieldType::Text, .optional = true},
            {.name = "events",
             .type = FieldType::ToMany,
             .optional = true,
             .relatedEntity = "Event",
             .inverseField = "calendar",
             .deleteRule = DeleteRule::Cascade},
        };
        // The calendars of an account, and the rows of one Google calendar
        // across accounts.
        s.compoundIndexes = {{QStringLiteral("accountEmail")}, {QStringLiteral("googleID")}};
        s.makeRecord = &makeRestoredRecord<Calendar>;
        return s;
    }();
    return schema;
}

Calendar::Calendar(Restoring) : PersistentModel(entitySchema()) {}

Calendar::Calendar(const QString& id, const QString& googleID, const QString& name, const QString& colorHex,
                   bool isVisible, bool isPrimary, const QString& accessRole, qint64 sortOrder,
                   const QString& accountEmail)
    : PersistentModel(entitySchema()) {
    setId(id);
    setGoogleID(googleID);
    setName(name);
    setColorHex(colorHex);
    setIsVisible(isVisible);
    setIsPrimary(isPrimary);
    setAccessRole(accessRole);
    setSortOrder(sortOrder);
    setAccountEmail(accountEmail);
}

QString Calendar::compoundID(const QString& googleID, const QString& account) {
    return StoreKeys::compound(googleID, account);
}

std::vector<std::shared_ptr<Event>> Calendar::events() const {
    return relatedRecords<Event>(kEvents);
}

QColor Calendar::color() const {
    return colorFromHex(colorHex()).value_or(standardBlue());
}

std::optional<QList<qint64>> Calendar::defaultReminderMinutes() const {
    const std::optional<QString> text = defaultReminderMinutesJSON();
    if (!text) return std::nullopt;
    const auto value = json::tryParse(text->toUtf8());
    if (!value || !value->is_array()) return std::nullopt;
    QList<qint64> minutes;
    for (const auto& element : *value) {
        if (!element.is_number_integer()) return std::nullopt;
        minutes.append(element.get<qint64>());
    }
    return minutes;
}

void Calendar::setDefaultReminderMinutes(const std::optional<QList<qint64>>& minutes) {
    if (!minutes) {
        setDefaultReminderMinutesJSON(std::nullopt);
        return;
    }
    json::Value array = json::Value::array();
    for (qint64 value : *minutes) array.push_back(value);
    const auto encoded = json::tryEncode(array);
    setDefaultReminderMinutesJSON(encoded ? std::optional<QString>(QString::fromUtf8(*encoded))
                                          : std::nullopt);
}

bool Calendar::canEdit() const {
    const QString role = accessRole();
    return role == QLatin1String("owner") || role == QLatin1String("writer");
}

bool Calendar::canDelete() const {
    return accessRole() == QLatin1String("owner") && !isPrimary();
}

}  // namespace orvu
