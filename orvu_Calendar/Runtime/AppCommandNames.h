#pragma once

#include <QtCore/QString>

namespace orvu {

// The commands that menus, keys, the launcher menu, settings panes and other
// windows send to the views that carry them out, posted on the default
// notification centre. Unless a comment says otherwise a command carries no
// user info. The names shared with the widgets, the automation commands and
// the sync engine live in AppNotificationNames.
class AppCommandNames {
public:
    AppCommandNames() = delete;

    static inline const QString newEvent = QStringLiteral("orvu.newEvent");
    static inline const QString newCalendar = QStringLiteral("orvu.newCalendar");
    static inline const QString navigatePrevious = QStringLiteral("orvu.navigatePrevious");
    static inline const QString navigateNext = QStringLiteral("orvu.navigateNext");
    static inline const QString navigatePreviousDay = QStringLiteral("orvu.navigatePreviousDay");
    static inline const QString navigateNextDay = QStringLiteral("orvu.navigateNextDay");
    static inline const QString switchToDay = QStringLiteral("orvu.switchToDay");
    static inline const QString switchToMonth = QStringLiteral("orvu.switchToMonth");
    static inline const QString switchToWeek = QStringLiteral("orvu.switchToWeek");
    static inline const QString toggleFocusSelection = QStringLiteral("orvu.toggleFocusSelection");
    static inline const QString refreshCalendar = QStringLiteral("orvu.refreshCalendar");
    static inline const QString searchEvents = QStringLiteral("orvu.searchEvents");
    static inline const QString deleteSelectedEvent = QStringLiteral("orvu.deleteSelectedEvent");
    static inline const QString editSelectedEvent = QStringLiteral("orvu.editSelectedEvent");
    static inline const QString copySelectedEvent = QStringLiteral("orvu.copySelectedEvent");
    static inline const QString cutSelectedEvent = QStringLiteral("orvu.cutSelectedEvent");
    static inline const QString pasteEvent = QStringLiteral("orvu.pasteEvent");
    static inline const QString toggleLeftSidebar = QStringLiteral("orvu.toggleLeftSidebar");
    static inline const QString toggleRightSidebar = QStringLiteral("orvu.toggleRightSidebar");
    static inline const QString shareAvailability = QStringLiteral("orvu.shareAvailability");
    // Opens the settings window on the tab whose raw value its "tab" holds
    // (kOpenSettingsTabKey); General without one.
    static inline const QString openSettings = QStringLiteral("orvu.openSettings");
    static constexpr const char* kOpenSettingsTabKey = "tab";
    static inline const QString showDeveloperOnboarding = QStringLiteral("orvu.showDeveloperOnboarding");
    static inline const QString showDeveloperReviewPrompt = QStringLiteral("orvu.showDeveloperReviewPrompt");
    static inline const QString refreshDeveloperDatasetStats =
        QStringLiteral("orvu.refreshDeveloperDatasetStats");
    static inline const QString syncIntervalChanged = QStringLiteral("orvu.syncIntervalChanged");
    // User info: "eventID" (text).
    static inline const QString focusEventInCalendar = QStringLiteral("orvu.focusEventInCalendar");
    static inline const QString goToDate = QStringLiteral("orvu.goToDate");
    static inline const QString toggleWorkingWeek = QStringLiteral("orvu.toggleWorkingWeek");
    // User info: "days" (integer, 5 or 7).
    static inline const QString setWeekViewDays = QStringLiteral("orvu.setWeekViewDays");
    static inline const QString importICS = QStringLiteral("orvu.importICS");
    // User info: "urls" (list of file URLs, possibly empty): the calendar files to import.
    static inline const QString openICSFiles = QStringLiteral("orvu.openICSFiles");
    static inline const QString undo = QStringLiteral("orvu.undo");
    static inline const QString redo = QStringLiteral("orvu.redo");
    static inline const QString dismissOverlay = QStringLiteral("orvu.dismissOverlay");
    // Folds or unfolds the shortcuts list where it shows, else shows it unfolded.
    static inline const QString showKeyboardShortcuts = QStringLiteral("orvu.showKeyboardShortcuts");
    static inline const QString showFocusReport = QStringLiteral("orvu.showFocusReport");
    // User info: "object", absent or "task:" followed by a task identifier.
    static inline const QString deselectCalendarEvent = QStringLiteral("orvu.deselectCalendarEvent");
    static inline const QString viewModePickerClicked = QStringLiteral("orvu.viewModePickerClicked");

    // User-info keys of the commands above.
    static inline const QString daysKey = QStringLiteral("days");
    static inline const QString eventIDKey = QStringLiteral("eventID");
    static inline const QString urlsKey = QStringLiteral("urls");
    static inline const QString objectKey = QStringLiteral("object");
};

}  // namespace orvu
