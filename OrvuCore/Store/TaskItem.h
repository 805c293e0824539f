/*
 * Gives typed access to the stored fields of a task. The getters and setters hold no data of their
 * own: each passes a field number to the base class, which keeps the values. The numbers tie this
 * class to the schema, and the key is a stored field too, so it does not follow changes to the
 * values it was built from.
 */
#pragma once

#include <optional>

#include "OrvuPersistence/PersistentModel.h"

namespace orvu {

// One Google task. Key: makeID(googleID, taskListGoogleID, accountEmail), kept
// equal to the current values by every writer. `due` is 00:00 UTC of the due
// day, as Google gives it. Used on the thread of its context.
class TaskItem : public PersistentModel {
public:
    // Numbered from 0 without gaps, in the order of the schema's field list; insert a new entry at
    // the same place in both.
    enum Field : int {
        kId,
        kGoogleID,
        kTaskListGoogleID,
        kAccountEmail,
        kTitle,
        kNotes,
        kStatus,
        kDue,
        kCompletedAt,
        kIsDeleted,
        kIsHidden,
        kParentGoogleID,
        kPosition,
        kWebViewLink,
        kUpdatedAt,
    };

    // Status is stored as plain text, so other texts are possible; isCompleted() counts only an
    // exact, case-sensitive match with this one.
    static constexpr const char* kStatusCompleted = "completed";
    static constexpr const char* kStatusNeedsAction = "needsAction";

    static const EntitySchema& entitySchema();

    // For records being restored; code that creates a task uses the constructor below, which also
    // sets the key.
    explicit TaskItem(Restoring);
    TaskItem(const QString& googleID, const QString& taskListGoogleID, const QString& accountEmail,
             const QString& title, const std::optional<QString>& notes, const QString& status,
             std::optional<Date> due, std::optional<Date> completedAt, bool isDeleted, bool isHidden,
             const std::optional<QString>& parentGoogleID, const std::optional<QString>& position,
             const std::optional<QString>& webViewLink, std::optional<Date> updatedAt);

    // "tasks.item." + Base64 of task id, list id and account, joined by ".".
    static QString makeID(const QString& googleID, const QString& taskListGoogleID,
                          const QString& accountEmail);

    QString id() const { return text(kId); }
    // Does not check the value against makeID(). The field is declared unique in the schema, so
    // two tasks must not share it.
    void setId(const QString& v) { setValue(kId, v); }
    QString googleID() const { return text(kGoogleID); }
    // Changing this, the list id or the account leaves id() as it was. The writer must then also
    // call setId() with makeID() of the new values, or lookups by a rebuilt key miss the task.
    void setGoogleID(const QString& v) { setValue(kGoogleID, v); }
    QString taskListGoogleID() const { return text(kTaskListGoogleID); }
    void setTaskListGoogleID(const QString& v) { setValue(kTaskListGoogleID, v); }
    QString accountEmail() const { return text(kAccountEmail); }
    void setAccountEmail(const QString& v) { setValue(kAccountEmail, v); }
    QString title() const { return text(kTitle); }
    void setTitle(const QString& v) { setValue(kTitle, v); }
    std::optional<QString> notes() const { return optionalText(kNotes); }
    // An absent value and an empty text are different values here; the same holds for the other
    // optional texts.
    void setNotes(const std::optional<QString>& v) { setValue(kNotes, v); }
    QString status() const { return text(kStatus); }
    // Leaves completedAt untouched, so a writer that completes or reopens a task sets both.
    void setStatus(const QString& v) { setValue(kStatus, v); }
    // An instant in UTC, not a local day: convert it with TaskDueLabel::localDay() before showing
    // it or comparing it with today.
    std::optional<Date> due() const { return optionalDate(kDue); }
    void setDue(std::optional<Date> v) { setValue(kDue, v); }
    // Has no part in isCompleted(), which looks at the status alone.
    std::optional<Date> completedAt() const { return optionalDate(kCompletedAt); }
    void setCompletedAt(std::optional<Date> v) { setValue(kCompletedAt, v); }
    bool isDeleted() const { return boolean(kIsDeleted); }
    // Marks the task through an ordinary field, so code that lists tasks has to test the flag
    // itself.
    void setIsDeleted(bool v) { setValue(kIsDeleted, v); }
    bool isHidden() const { return boolean(kIsHidden); }
    void setIsHidden(bool v) { setValue(kIsHidden, v); }
    std::optional<QString> parentGoogleID() const { return optionalText(kParentGoogleID); }
    void setParentGoogleID(const std::optional<QString>& v) { setValue(kParentGoogleID, v); }
    std::optional<QString> position() const { return optionalText(kPosition); }
    void setPosition(const std::optional<QString>& v) { setValue(kPosition, v); }
    std::optional<QString> webViewLink() const { return optionalText(kWebViewLink); }
    void setWebViewLink(const std::optional<QString>& v) { setValue(kWebViewLink, v); }
    std::optional<Date> updatedAt() const { return optionalDate(kUpdatedAt); }
    void setUpdatedAt(std::optional<Date> v) { setValue(kUpdatedAt, v); }

    // `status` is exactly "completed".
    bool isCompleted() const { return status() == QLatin1String(kStatusCompleted); }
};

}  // namespace orvu
