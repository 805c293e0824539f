#pragma once

#include <QtCore/QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuSync/FocusBlockLinkDraft.h"
#include "orvu_Calendar/AppServices/FocusBlocks/FocusBlockEvent.h"
#include "orvu_Calendar/Focus/Planning/FocusScheduleRequest.h"
#include "orvu_Calendar/Focus/Planning/FocusTimeSlot.h"

namespace orvu {

class Calendar;
class CalendarRepository;
class Clock;
class Event;

// The time a block takes, and its title when it is not for a task.
struct FocusBlockSlot {
    Date start;
    Date end;
    std::optional<QString> title;
};

// Writes focus blocks to the calendar through the repository: a Google
// focus-time event on the editable primary calendar of a Workspace account,
// an ordinary busy event everywhere else. Each block is stored at once
// (`pending`, under an "orvu-temp-" id until Google answers) and sent in the
// background by the repository. GUI thread only, over the repository's main
// context; holds no state beyond its collaborators.
class FocusBlockService {
public:
    static constexpr const char* kDefaultTitle = FocusBlockEvent::kDefaultTitle;
    static constexpr double kMinimumSeconds = FocusBlockEvent::kMinimumSeconds;

    struct Environment {
        std::shared_ptr<Clock> clock;                     // absent: the repository's clock
        std::function<QString()> newUuid;                 // absent: a random upper-case UUID
        std::function<QString()> timeZoneID;              // absent: the system zone's identifier
        std::function<bool(const QString&)> isWorkspace;  // an account has a Workspace domain; absent: none
    };

    // One created block. `event` is already stored through the repository.
    struct Block {
        std::shared_ptr<Event> event;
        std::optional<FocusBlockLinkDraft> link;
        bool usesFocusTime = false;
    };

    // A range's own title, matched by exactly equal bounds.
    using Titles = std::vector<std::pair<FocusTimeRange, QString>>;

    FocusBlockService(CalendarRepository& repository, Environment environment = {});

    // One block for the slot, or for the task (its title wins over the
    // slot's). None, writing nothing, when the calendar is read-only or the
    // slot is shorter than ten minutes (a slot ending before its start too).
    std::optional<Block> createBlock(const FocusBlockSlot& slot, const std::optional<FocusBlockTask>& task,
                                     const std::shared_ptr<Calendar>& calendar,
                                     const FocusBlockSettings& settings = {});

    // A block for every range that can hold one, in range order, as one undo
    // step; the step is named "Schedule Focus Blocks" when it holds more than
    // one block. Ranges that cannot hold a block are skipped.
    std::vector<Block> scheduleBlocks(const std::vector<FocusTimeRange>& ranges, const Titles& titles,
                                      const QString& defaultTitle, const std::shared_ptr<Calendar>& calendar,
                                      const FocusBlockSettings& settings = {});

private:
    CalendarRepository& m_repository;
    Environment m_environment;
};

}  // namespace orvu
