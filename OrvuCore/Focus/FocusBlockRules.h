#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>

namespace orvu {

class Calendar;
class Event;
class FocusLink;

// The one rule that decides whether an event counts as a focus block. Reads
// the event, link and calendar records, so it runs on the thread of their
// context; changes nothing and never fails.
//
//   if (FocusBlockRules::isFocusBlock(*event, link.get(), nullptr, connected)) ...
class FocusBlockRules {
public:
    FocusBlockRules() = delete;

    // The shortest focus block: 10 minutes.
    static constexpr double kMinimumDurationSeconds = 600;

    // True exactly when, in this order: the event is a Focus Time event or the
    // link's kind is "focus" (exact text); the event is not all-day; it lasts
    // at least kMinimumDurationSeconds; the calendar (the one given, else the
    // event's own) exists, is visible, shows its events and belongs to one of
    // the connected accounts (exact text); and the user has not declined it.
    // The link is read for its kind alone.
    static bool isFocusBlock(const Event& event, const FocusLink* link, const Calendar* calendar,
                             const QSet<QString>& connectedAccounts);
};

}  // namespace orvu
