#pragma once

#include <QtCore/QString>

namespace orvu {

// Notifications through which intents, links and views ask the running
// application to act. Posted on the default notification centre without a
// sender object.
class AppNotificationNames {
public:
    AppNotificationNames() = delete;

    // Bring the main window to the front. No user info.
    static inline const QString showMainWindow = QStringLiteral("orvu.showMainWindow");
    // Show an event: "eventID" (text), "date" (date), optionally "keepsViewMode" (true).
    static inline const QString openEventInApp = QStringLiteral("orvu.openEventInApp");
    // Move the calendar views to today. No user info.
    static inline const QString navigateToday = QStringLiteral("orvu.navigateToday");
    // Create an event an intent described: "title" (text), "startDate" and
    // "endDate" (dates), and when a calendar was chosen "calendarID" and
    // "accountEmail" (text). Posted right after `showMainWindow`.
    static inline const QString createEventFromIntent = QStringLiteral("orvu.createEventFromIntent");
    // The main window handled one such request, once: "intentID" (text) and
    // either "eventID" (the new event's id) or "failureName" and
    // "failureMessage" (texts: the failure's UpperCamelCase name and the
    // sentence for the user).
    static inline const QString intentEventHandled = QStringLiteral("orvu.intentEventHandled");

    // User-info keys of the notifications above.
    static inline const QString eventIDKey = QStringLiteral("eventID");
    static inline const QString dateKey = QStringLiteral("date");
    static inline const QString keepsViewModeKey = QStringLiteral("keepsViewMode");
    static inline const QString titleKey = QStringLiteral("title");
    static inline const QString startDateKey = QStringLiteral("startDate");
    static inline const QString endDateKey = QStringLiteral("endDate");
    static inline const QString calendarIDKey = QStringLiteral("calendarID");
    static inline const QString accountEmailKey = QStringLiteral("accountEmail");
    static inline const QString intentIDKey = QStringLiteral("intentID");
    static inline const QString failureNameKey = QStringLiteral("failureName");
    static inline const QString failureMessageKey = QStringLiteral("failureMessage");
};

}  // namespace orvu
