#pragma once

#include <QtCore/QMap>
#include <optional>

#include "OrvuPersistence/PersistentModel.h"

namespace orvu {

// Marks one calendar event as a focus block and optionally ties it to the
// Google task (and list) the block is for. No relationships, no unique field.
// Used on the thread of its context.
class FocusLink : public PersistentModel {
public:
    enum Field : int {
        kEventID,
        kAccountEmail,
        kCalendarID,
        kKind,
        kTaskGoogleID,
        kTaskListGoogleID,
        kUpdatedAt
    };

    static constexpr const char* kFocusKind = "focus";
    static constexpr const char* kLinkVersion = "1";

    // Keys of the private extended properties that tag a focus block on Google.
    struct PrivateKey {
        static constexpr const char* kind = "orvuKind";
        static constexpr const char* taskID = "orvuTaskID";
        static constexpr const char* taskListID = "orvuTaskListID";
        static constexpr const char* linkVersion = "orvuLinkVersion";
    };

    static const EntitySchema& entitySchema();

    explicit FocusLink(Restoring);
    FocusLink(const QString& eventID, const QString& accountEmail, const QString& calendarID,
              const QString& kind, const std::optional<QString>& taskGoogleID,
              const std::optional<QString>& taskListGoogleID, std::optional<Date> updatedAt);

    // The tags of a new focus-block event: kind and link version, plus the task
    // and list ids only when both are present and non-empty.
    static QMap<QString, QString> privateProperties(const std::optional<QString>& taskGoogleID,
                                                    const std::optional<QString>& taskListGoogleID);

    QString eventID() const { return text(kEventID); }
    void setEventID(const QString& v) { setValue(kEventID, v); }
    QString accountEmail() const { return text(kAccountEmail); }
    void setAccountEmail(const QString& v) { setValue(kAccountEmail, v); }
    QString calendarID() const { return text(kCalendarID); }
    void setCalendarID(const QString& v) { setValue(kCalendarID, v); }
    QString kind() const { return text(kKind); }
    void setKind(const QString& v) { setValue(kKind, v); }
    std::optional<QString> taskGoogleID() const { return optionalText(kTaskGoogleID); }
    void setTaskGoogleID(const std::optional<QString>& v) { setValue(kTaskGoogleID, v); }
    std::optional<QString> taskListGoogleID() const { return optionalText(kTaskListGoogleID); }
    void setTaskListGoogleID(const std::optional<QString>& v) { setValue(kTaskListGoogleID, v); }
    std::optional<Date> updatedAt() const { return optionalDate(kUpdatedAt); }
    void setUpdatedAt(std::optional<Date> v) { setValue(kUpdatedAt, v); }
};

}  // namespace orvu
