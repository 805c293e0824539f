#pragma once

#include <QtCore/QStringList>
#include <optional>

#include "OrvuPersistence/PersistentModel.h"

namespace orvu {

// The local copy of one bookable room of an account's Workspace directory.
// Key: makeID(email, accountEmail), which folds letter case; the stored
// addresses keep theirs. Used on the thread of its context; records the room
// search builds without inserting them live outside any context.
class DirectoryRoom : public PersistentModel {
public:
    enum Field : int {
        kId,
        kEmail,
        kAccountEmail,
        kName,
        kBuildingID,
        kFloorName,
        kCapacity,
        kFeaturesList,
        kResourceCategory,
        kFetchedAt,
    };

    static const EntitySchema& entitySchema();

    explicit DirectoryRoom(Restoring);
    DirectoryRoom(const QString& email, const QString& accountEmail, const QString& name,
                  const std::optional<QString>& buildingID, const std::optional<QString>& floorName,
                  std::optional<qint64> capacity, const std::optional<QString>& featuresList,
                  const std::optional<QString>& resourceCategory, Date fetchedAt);

    // "directory.room." + Base64(lower-cased room address) + "." +
    // Base64(lower-cased account address); full Unicode lower-casing, no trimming.
    static QString makeID(const QString& email, const QString& accountEmail);

    QString id() const { return text(kId); }
    void setId(const QString& v) { setValue(kId, v); }
    QString email() const { return text(kEmail); }
    void setEmail(const QString& v) { setValue(kEmail, v); }
    QString accountEmail() const { return text(kAccountEmail); }
    void setAccountEmail(const QString& v) { setValue(kAccountEmail, v); }
    QString name() const { return text(kName); }
    void setName(const QString& v) { setValue(kName, v); }
    std::optional<QString> buildingID() const { return optionalText(kBuildingID); }
    void setBuildingID(const std::optional<QString>& v) { setValue(kBuildingID, v); }
    std::optional<QString> floorName() const { return optionalText(kFloorName); }
    void setFloorName(const std::optional<QString>& v) { setValue(kFloorName, v); }
    std::optional<qint64> capacity() const { return optionalInteger(kCapacity); }
    void setCapacity(std::optional<qint64> v) { setValue(kCapacity, v); }
    std::optional<QString> featuresList() const { return optionalText(kFeaturesList); }
    void setFeaturesList(const std::optional<QString>& v) { setValue(kFeaturesList, v); }
    std::optional<QString> resourceCategory() const { return optionalText(kResourceCategory); }
    void setResourceCategory(const std::optional<QString>& v) { setValue(kResourceCategory, v); }
    Date fetchedAt() const { return date(kFetchedAt); }
    void setFetchedAt(Date v) { setValue(kFetchedAt, v); }

    // The comma-separated feature names, each trimmed of spaces and tabs,
    // empty pieces dropped, in order.
    QStringList features() const;
    // Building id, floor and "<n> seats" (capacity above 0), the present ones
    // joined by " · "; empty when none is present.
    QString locationSummary() const;
};

}  // namespace orvu
