/*
 * Holds the schema and construction of a directory room record, and derives display values from
 * its stored fields. Feature names and the location line are worked out anew on each call, so they
 * follow later changes to the fields. The id does not: it is set from the two addresses when a new
 * record is made.
 */
#include "OrvuCore/Store/DirectoryRoom.h"

#include "OrvuCore/Store/OrvuCoreResources.h"
#include "OrvuCore/Store/StoreKeys.h"

namespace orvu {
namespace {

bool isSpaceOrTab(QChar c) {
    // A tab is a control character, not a space separator, so it is tested by itself. The category
    // also covers no-break spaces but not line breaks, which therefore stay in the text.
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QString trimSpacesAndTabs(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isSpaceOrTab(text[begin])) ++begin;
    while (end > begin && isSpaceOrTab(text[end - 1])) --end;
    return text.mid(begin, end - begin);
}

}  // namespace

const EntitySchema& DirectoryRoom::entitySchema() {
    static const EntitySchema schema = [] {
        EntitySchema s;
        s.name = QStringLiteral("DirectoryRoom");
        // Listed in the order of the Field enum, from kId = 0 to kFetchedAt = 9; a field added to
        // one list needs the same place in the other.
        s.fields = {
            {.name = "id", .type = FieldType::Text, .unique = true},
            {.name = "email", .type = FieldType::Text},
            {.name = "accountEmail", .type = FieldType::Text},
            {.name = "name", .type = FieldType::Text},
            {.name = "buildingID", .type = FieldType::Text, .optional = true},
            {.name = "floorName", .type = FieldType::Text, .optional = true},
            {.name = "capacity", .type = FieldType::Integer, .optional = true},
            {.name = "featuresList", .type = FieldType::Text, .optional = true},
            {.name = "resourceCategory", .type = FieldType::Text, .optional = true},
            {.name = "fetchedAt", .type = FieldType::Date},
        };
        s.makeRecord = &makeRestoredRecord<DirectoryRoom>;
        return s;
    }();
    return schema;
}

DirectoryRoom::DirectoryRoom(Restoring) : PersistentModel(entitySchema()) {}

DirectoryRoom::DirectoryRoom(const QString& email, const QString& accountEmail, const QString& name,
                             const std::optional<QString>& buildingID,
                             const std::optional<QString>& floorName, std::optional<qint64> capacity,
                             const std::optional<QString>& featuresList,
                             const std::optional<QString>& resourceCategory, Date fetchedAt)
    : PersistentModel(entitySchema()) {
    setId(makeID(email, accountEmail));
    setEmail(email);
    setAccountEmail(accountEmail);
    setName(name);
    setBuildingID(buildingID);
    setFloorName(floorName);
    setCapacity(capacity);
    setFeaturesList(featuresList);
    setResourceCategory(resourceCategory);
    setFetchedAt(fetchedAt);
}

QString DirectoryRoom::makeID(const QString& email, const QString& accountEmail) {
    // Lower-casing both addresses gives spellings that differ only in case the same id.
    // QString::toLower ignores the user's locale, so the id does not change with the language
    // setting.
    return StoreKeys::base64Parts(QStringLiteral("directory.room."),
                                  {email.toLower(), accountEmail.toLower()});
}

QStringList DirectoryRoom::features() const {
    QStringList result;
    // An absent list is treated as an empty one and gives no features. The split drops only pieces
    // of zero length, so a blank piece is caught after trimming: "TV, ,Whiteboard" gives "TV" and
    // "Whiteboard".
    const QStringList pieces = featuresList().value_or(QString()).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& piece : pieces) {
        const QString trimmed = trimSpacesAndTabs(piece);
        if (!trimmed.isEmpty()) result.append(trimmed);
    }
    return result;
}

QString DirectoryRoom::locationSummary() const {
    QStringList parts;
    // Empty texts are left out as absent ones are, or the join would leave a stray separator.
    // Building "B1", floor "2" and capacity 8 give "B1 · 2 · 8 seats" in English; with capacity 0
    // the line ends after the floor.
    if (const auto building = buildingID(); building && !building->isEmpty()) parts.append(*building);
    if (const auto floor = floorName(); floor && !floor->isEmpty()) parts.append(*floor);
    if (const auto seats = capacity(); seats && *seats > 0)
        parts.append(OrvuCoreResources::count(QStringLiteral("%n seats"), *seats));
    return parts.join(QStringLiteral(" \u00B7 "));
}

}  // namespace orvu
