#pragma once

#include <QtCore/QString>
#include <optional>

namespace orvu {

class Event;

// What the event card works out from its event and the calendar facts it
// has loaded: the calendar row's name, which actions it offers, and its
// height budget. Plain functions; main thread only because they read a
// stored event. (The rows' own texts are EventDetailRowTexts.)

// The name the card's calendar row shows: "Birthdays" for a birthday, else
// the loaded calendar name (none while it loads, after a failed load, or
// when the calendar was not found).
std::optional<QString> eventCalendarDisplayName(const Event& event, const std::optional<QString>& calendarName);
// Whether `text` names the loaded calendar: both trimmed and compared
// ignoring case and diacritics; false while no name is loaded.
bool matchesCalendarName(const std::optional<QString>& calendarName, const QString& text);

// The card's height budget: min(screen's available height, window height)
// − 48, at least 240. Without a window 752; a window without a screen
// counts its screen as 800 high.
struct EventDetailWindowMetrics {
    double windowHeight = 0;
    std::optional<double> screenAvailableHeight;
};
inline constexpr double kEventDetailBudgetWithoutWindow = 752;
double eventDetailHeightBudget(const std::optional<EventDetailWindowMetrics>& window);
// The most the scrolling rows may take: the budget less the header, the
// footer and the card's 2 × 16 padding, never under 120.
double eventDetailScrollAreaMaximum(double budget, double headerHeight, double footerHeight);

// Which of the card's actions apply, from the event and the loaded
// calendar facts (account and role none while they load).
struct EventDetailActionAvailability {
    bool hasConferenceLink = false;
    bool canEditDetails = false;
    bool canDuplicate = false;
    bool canCopyLink = false;
    bool operator==(const EventDetailActionAvailability&) const = default;
};
EventDetailActionAvailability eventDetailActionAvailability(const Event& event,
                                                            const std::optional<QString>& accountEmail,
                                                            const std::optional<QString>& accessRole);

}  // namespace orvu
