#pragma once

#include <QtCore/QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuSync/FocusBlockLinkDraft.h"
#include "orvu_Calendar/AppServices/Demo/DemoLocalWrites.h"
#include "orvu_Calendar/AppServices/FocusBlocks/FocusBlockEvent.h"
#include "orvu_Calendar/Focus/Planning/FocusScheduleRequest.h"
#include "orvu_Calendar/Focus/Planning/FocusTimeSlot.h"

namespace orvu {

class Calendar;
class CalendarRepository;
class Clock;
class Event;
class ModelContext;
class NotificationCenter;

// The time a block takes, and its title when it is not for a task.
struct FocusBlockSlot {
    Date start;
    Date end;
    std::optional<QString> title;
};

// Writes focus blocks to the calendar the way the run's `WriteRoute` says
// (`WriteRoute::eventRepository`): a Google focus-time event on the editable
// primary calendar of a Workspace account, an ordinary busy event everywhere
// else.
// - Through the repository, signed in and over the demo run's repository
//   that commits in the store alone: each block is stored at once, linked to
//   its task, as an undo step; signed in it is `pending`, under an
//   "orvu-temp-" id until Google answers, and sent in the background.
// - In demo mode without such a repository, through `DemoLocalWrites` into
//   the store alone: stamped synced under a "demo-focus-" id, linked to no
//   task, never sent, and without an undo step.
// A mode without what it needs (no repository signed in, neither way in demo
// mode) writes nothing. GUI thread only, over the repository's main context
// (the demo's context); holds no state beyond its collaborators.
class FocusBlockService {
public:
    static constexpr const char* kDefaultTitle = FocusBlockEvent::kDefaultTitle;
    static constexpr double kMinimumSeconds = FocusBlockEvent::kMinimumSeconds;

    struct Sources {
        WriteRoute route{false};
        CalendarRepository* repository = nullptr;  // signed in
        ModelContext* context = nullptr;           // demo mode: the store written
        NotificationCenter* center = nullptr;      // demo mode's announcements; null: the default centre
    };

    struct Environment {
        std::shared_ptr<Clock> clock;         // absent: the repository's clock (the system's in demo)
        std::function<QString()> newUuid;     // absent: a random upper-case UUID
        std::function<QString()> timeZoneID;  // absent: the system zone's identifier
        std::function<bool(const QString&)> isWorkspace;  // an account has a Workspace domain; absent: none
    };

    // One created block. `event` is already stored.
    struct Block {
        std::shared_ptr<Event> event;
        std::optional<FocusBlockLinkDraft> link;
        bool usesFocusTime = false;
    };

    // A range's own title, matched by exactly equal bounds.
    using Titles = std::vector<std::pair<FocusTimeRange, QString>>;

    explicit FocusBlockService(Sources sources, Environment environment = {});

    // One block for the slot, or for the task (its title, when it has one,
    // wins over the slot's). None, writing nothing, when the calendar is
    // read-only or the slot is shorter than ten minutes (a slot ending before
    // its start too), or when the mode lacks what it needs.
    std::optional<Block> createBlock(const FocusBlockSlot& slot, const std::optional<FocusBlockTask>& task,
                                     const std::shared_ptr<Calendar>& calendar,
                                     const FocusBlockSettings& settings = {});

    // A block for every range that can hold one, in range order; signed in
    // as one undo step, named "Schedule Focus Blocks" when it holds more than
    // one block. Ranges that cannot hold a block are skipped.
    std::vector<Block> scheduleBlocks(const std::vector<FocusTimeRange>& ranges, const Titles& titles,
                                      const QString& defaultTitle, const std::shared_ptr<Calendar>& calendar,
                                      const FocusBlockSettings& settings = {});

private:
    bool focusTimeOn(const Calendar& calendar) const;
    // The demo's writer, with the caller's own clock, ids and zone.
    std::optional<DemoLocalWrites> demo() const;

    Sources m_sources;
    DemoLocalWrites::Environment m_demo;
    // Set by the constructor for every field left absent.
    Environment m_environment;
};

}  // namespace orvu
