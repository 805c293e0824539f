#pragma once

#include <QtCore/QString>
#include <functional>
#include <memory>
#include <vector>

#include "OrvuFoundation/Async/Lifetime.h"
#include "OrvuFoundation/Time/Date.h"

class QWidget;

namespace orvu {

class Calendar;
class CalendarRepository;
class Clock;
class Event;
class MainWindowModel;

// Which events a block covers: the clicked event, every stored event of its
// series, or every event of its calendar that has not ended yet.
enum class BlockScope { thisEvent = 0, allInSeries = 1, allFromCalendar = 2 };
// What a blocking copy shows: "Busy" alone, or the event's title, place and notes.
enum class BlockMode { busy = 0, details = 1 };

// A question asked before blocking; the block goes ahead only on a yes.
struct BlockQuestion {
    enum class Kind {
        manyCopies,            // more than kCopiesWithoutAsking copies
        detailsToOtherAccount  // event details copied into another account's calendar
    };
    Kind kind;
    QString title;
    QString message;
    QString confirmLabel;
};

// Blocks the time of an event (or of its series, or of its calendar's
// coming events) in another calendar with new events that remember the
// calendar they were blocked from. Each copy is a new event with a plain
// UUID as its id, handed to the repository (stored at once, sent to Google
// in the background); a refused copy does not stop the ones after it.
//
// Before creating anything it asks, in this order: whether to copy details
// into a calendar of another account (they carry private text), and whether
// to create more than 20 copies. A "no" to either creates nothing.
//
// Main thread only. The window owns one and calls blockEvent() when the
// block sheet is confirmed; without a repository it does nothing.
class MainWindowBlocking {
public:
    using RepositoryAccess = std::function<std::shared_ptr<CalendarRepository>()>;
    using TravelTimeFollowUp = std::function<void(const std::shared_ptr<Event>&)>;
    // Shows the question and later calls `answer` once with the user's
    // choice (false when the question is dismissed).
    using Asker = std::function<void(const BlockQuestion& question, std::function<void(bool)> answer)>;

    static constexpr int kCopiesWithoutAsking = 20;

    MainWindowBlocking(RepositoryAccess repository, std::shared_ptr<Clock> clock, Asker asker,
                       TravelTimeFollowUp travelTimeFollowUp = {});

    // Over the window's model: its repository and clock.
    MainWindowBlocking(MainWindowModel& model, Asker asker, TravelTimeFollowUp travelTimeFollowUp = {});

    // The block sheet was confirmed: blocks the model's block-sheet item with
    // the chosen scope and mode, and closes the sheet (the item becomes none).
    // Nothing happens without an item.
    void confirmBlockSheet(BlockScope scope, BlockMode mode);

    void blockEvent(const std::shared_ptr<Event>& event, const std::shared_ptr<Calendar>& target,
                    BlockScope scope, BlockMode mode);

    // The events a block of `event` covers, by start:
    //  - thisEvent: the event;
    //  - allInSeries: the stored events of its series in its calendar (the
    //    series is an occurrence's recurringEventID, a master's own Google
    //    id, so the master is included); the event alone when it belongs to
    //    no series or none is found;
    //  - allFromCalendar: the events of its calendar that end after `now`.
    // A failed read gives the event alone.
    static std::vector<std::shared_ptr<Event>> sources(CalendarRepository& repository,
                                                       const std::shared_ptr<Event>& event, BlockScope scope,
                                                       Date now);
    // The copy of `source` for `target`, not inserted: "Busy" without place
    // or notes, or the source's title, place and notes; the source's times,
    // all-day flag and zone; pending; last modified `now`; blocked from the
    // source's calendar.
    static std::shared_ptr<Event> makeBlockingCopy(const Event& source, const Calendar& target,
                                                   BlockMode mode, Date now);
    // The questions a block needs, in the order they are asked.
    static std::vector<BlockQuestion> questions(CalendarRepository& repository, const Event& event,
                                                const Calendar& target, BlockMode mode, int copyCount);

    // An asker that shows each question as a window-modal message box over
    // `parent`.
    static Asker messageBoxAsker(QWidget* parent);

private:
    void askThenCreate(std::vector<BlockQuestion> remaining, std::function<void()> create);

    MainWindowModel* m_model = nullptr;
    RepositoryAccess m_repository;
    std::shared_ptr<Clock> m_clock;
    Asker m_asker;
    TravelTimeFollowUp m_travelTimeFollowUp;
    Lifetime m_lifetime;  // what its queued work checks; the last member, so it ends first
};

}  // namespace orvu
