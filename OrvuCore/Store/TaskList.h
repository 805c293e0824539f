#pragma once

#include <optional>

#include "OrvuPersistence/PersistentModel.h"

namespace orvu {

// One Google Tasks list of one account. Key: makeID(googleID, accountEmail).
// `showsTasks` is the user's choice and no sync overwrites it. The task
// records refer to each other by value, never by relationship. Used on the
// thread of its context.
class TaskList : public PersistentModel {
public:
    enum Field : int { kId, kGoogleID, kAccountEmail, kTitle, kUpdatedAt, kShowsTasks };

    static const EntitySchema& entitySchema();

    explicit TaskList(Restoring);
    TaskList(const QString& googleID, const QString& accountEmail, const QString& title,
             std::optional<Date> updatedAt, bool showsTasks);

    // "tasks.list." + Base64(list id) + "." + Base64(account), unchanged texts.
    static QString makeID(const QString& googleID, const QString& accountEmail);

    QString id() const { return text(kId); }
    void setId(const QString& v) { setValue(kId, v); }
    QString googleID() const { return text(kGoogleID); }
    void setGoogleID(const QString& v) { setValue(kGoogleID, v); }
    QString accountEmail() const { return text(kAccountEmail); }
    void setAccountEmail(const QString& v) { setValue(kAccountEmail, v); }
    QString title() const { return text(kTitle); }
    void setTitle(const QString& v) { setValue(kTitle, v); }
    std::optional<Date> updatedAt() const { return optionalDate(kUpdatedAt); }
    void setUpdatedAt(std::optional<Date> v) { setValue(kUpdatedAt, v); }
    bool showsTasks() const { return boolean(kShowsTasks); }
    void setShowsTasks(bool v) { setValue(kShowsTasks, v); }
};

}  // namespace orvu
