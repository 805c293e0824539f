#pragma once

#include <QtCore/QString>
#include <memory>
#include <optional>

#include "OrvuCore/Event/FocusTimeAutoDeclineMode.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class Calendar;
class Event;

// How new focus blocks are written. The decline message travels only with a
// mode that declines.
struct FocusBlockSettings {
    bool isPrivate = true;
    FocusTimeAutoDeclineMode declineMode = FocusTimeAutoDeclineMode::declineOnlyNewConflictingInvitations;
    std::optional<QString> declineMessage;
    bool doNotDisturb = false;
};

// The calendar event of a new focus block, the same for every writer (the
// block service through the repository, demo mode into its own store).
namespace FocusBlockEvent {

inline constexpr const char* kDefaultTitle = "Focus Time Block";
// The shortest block, in elapsed seconds.
inline constexpr double kMinimumSeconds = 600;

// Whether [start, end) can hold a block on `calendar`: an editable calendar
// and ten minutes or more (a span ending before its start never can).
bool canHold(const std::shared_ptr<Calendar>& calendar, Date start, Date end);

// The unsaved event under `id` (also its Google id until Google names it):
// the title trimmed, or kDefaultTitle when blank; a Google focus-time event
// with the settings' auto-decline, chat status and message when
// `asFocusTime`, else an ordinary event; busy ("opaque"), private or default
// visibility, colour "2", pending, on `calendar`.
std::shared_ptr<Event> make(const QString& id, const std::shared_ptr<Calendar>& calendar, Date start,
                            Date end, const QString& title, bool asFocusTime,
                            const FocusBlockSettings& settings, const QString& timeZoneID, Date now);

}  // namespace FocusBlockEvent

}  // namespace orvu
