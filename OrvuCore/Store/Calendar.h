#pragma once

#include <QtCore/QList>
#include <QtGui/QColor>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuPersistence/PersistentModel.h"

namespace orvu {

class Event;

// One Google calendar as one connected account sees it (the same calendar
// through two accounts is two records). Key: compoundID(googleID, account).
// Owns its events: deleting a calendar deletes the events whose `calendar`
// refers to it. Used on the thread of its context.
class Calendar : public PersistentModel {
public:
    enum Field : int {
        kId,
        kGoogleID,
        kName,
        kSummaryOverride,
        kDataOwner,
        kColorHex,
        kIsVisible,
        kIsPrimary,
        kAccessRole,
        kSortOrder,
        kAccountEmail,
        kShowInMenuBar,
        kNotificationMinutesBefore,
        kNotificationsEnabled,
        kShowEvents,
        kDefaultReminderMinutesJSON,
        kEvents,
    };

    static const EntitySchema& entitySchema();

    explicit Calendar(Restoring);
    // A record in no context yet; the fields not named start at their defaults
    // (switches on, optional texts and lead time absent, no events).
    Calendar(const QString& id, const QString& googleID, const QString& name, const QString& colorHex,
             bool isVisible, bool isPrimary, const QString& accessRole, qint64 sortOrder,
             const QString& accountEmail);

    // first + "__" + second, nothing trimmed, encoded or case-changed.
    static QString compoundID(const QString& googleID, const QString& account);

    QString id() const { return text(kId); }
    void setId(const QString& v) { setValue(kId, v); }
    QString googleID() const { return text(kGoogleID); }
    void setGoogleID(const QString& v) { setValue(kGoogleID, v); }
    QString name() const { return text(kName); }
    void setName(const QString& v) { setValue(kName, v); }
    std::optional<QString> summaryOverride() const { return optionalText(kSummaryOverride); }
    void setSummaryOverride(const std::optional<QString>& v) { setValue(kSummaryOverride, v); }
    std::optional<QString> dataOwner() const { return optionalText(kDataOwner); }
    void setDataOwner(const std::optional<QString>& v) { setValue(kDataOwner, v); }
    QString colorHex() const { return text(kColorHex); }
    void setColorHex(const QString& v) { setValue(kColorHex, v); }
    bool isVisible() const { return boolean(kIsVisible); }
    void setIsVisible(bool v) { setValue(kIsVisible, v); }
    bool isPrimary() const { return boolean(kIsPrimary); }
    void setIsPrimary(bool v) { setValue(kIsPrimary, v); }
    QString accessRole() const { return text(kAccessRole); }
    void setAccessRole(const QString& v) { setValue(kAccessRole, v); }
    qint64 sortOrder() const { return integer(kSortOrder); }
    void setSortOrder(qint64 v) { setValue(kSortOrder, v); }
    QString accountEmail() const { return text(kAccountEmail); }
    void setAccountEmail(const QString& v) { setValue(kAccountEmail, v); }
    bool showInMenuBar() const { return boolean(kShowInMenuBar); }
    void setShowInMenuBar(bool v) { setValue(kShowInMenuBar, v); }
    std::optional<qint64> notificationMinutesBefore() const {
        return optionalInteger(kNotificationMinutesBefore);
    }
    void setNotificationMinutesBefore(std::optional<qint64> v) { setValue(kNotificationMinutesBefore, v); }
    bool notificationsEnabled() const { return boolean(kNotificationsEnabled); }
    void setNotificationsEnabled(bool v) { setValue(kNotificationsEnabled, v); }
    bool showEvents() const { return boolean(kShowEvents); }
    void setShowEvents(bool v) { setValue(kShowEvents, v); }
    // Google's default reminders of the calendar for this account, as the
    // calendar list gave them: a JSON array of the popup lead times in
    // minutes, in Google's order ("[]": the calendar has none). Absent until
    // a calendar list written by this schema brings them.
    std::optional<QString> defaultReminderMinutesJSON() const {
        return optionalText(kDefaultReminderMinutesJSON);
    }
    void setDefaultReminderMinutesJSON(const std::optional<QString>& v) {
        setValue(kDefaultReminderMinutesJSON, v);
    }
    // `defaultReminderMinutesJSON` decoded; absent when it is absent or is
    // not an array of integers.
    std::optional<QList<qint64>> defaultReminderMinutes() const;
    void setDefaultReminderMinutes(const std::optional<QList<qint64>>& minutes);

    // The events whose `calendar` refers to this record; empty before insert.
    std::vector<std::shared_ptr<Event>> events() const;

    // colorFromHex(colorHex), or the standard blue when it does not parse.
    QColor color() const;
    // "owner" or "writer", compared exactly.
    bool canEdit() const;
    // "owner" and not the primary calendar.
    bool canDelete() const;
};

}  // namespace orvu
