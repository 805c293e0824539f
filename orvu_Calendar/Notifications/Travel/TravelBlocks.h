#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Notifications/ScheduledNotification.h"

namespace orvu {

class Clock;
class Event;
class LocalNotificationCenter;
class ModelContext;
class NotificationCenter;
class TravelTimeService;
class UserDefaults;

// Travel blocks and their "Time to leave" reminders. For an upcoming timed
// event with a place, the travel-time estimate becomes a local-only event
// (Event::isTravelBlock; id "orvu-travel-" + the event's id) that ends when
// the event starts and lasts the trip, and a reminder for the moment it
// begins. Blocks are written only through the context the caller gives and
// never reach Google: they are not queued, and the sync's merge keeps them.
//
// Estimates come from TravelTimeService, one at a time; without one (the
// shipped providers answer nothing) no block is made and an old one goes.
// Travel times outside 60 s to 12 h (both inclusive) count as no estimate.
//
// Main thread only. The object may go away while a call waits for an
// estimate: the call then finishes without touching it (its state is shared).
//
//   TravelBlocks travel({clock, defaults, travelTime, [this] { return m_center; }});
//   co_await travel.refreshTravel(event, context);  // after an edit
//   auto records = co_await travel.travelPass(plan, context, now, calendar);  // in a reschedule
class TravelBlocks {
public:
    static constexpr double kShortestTravelSeconds = 60;
    static constexpr double kLongestTravelSeconds = 43200;
    // A stored travel time is used again, without a new estimate, while its
    // block starts more than this far ahead and still fits its event.
    static constexpr double kStoredEstimateReuseSeconds = 10800;
    // New estimates of one pass stop once this much time of the clock passed.
    static constexpr double kPassBudgetSeconds = 8;

    struct Dependencies {
        std::shared_ptr<Clock> clock;
        // Travel-time switch and clean-up flag, "alertsEnabledOnThisDevice".
        std::shared_ptr<UserDefaults> defaults;
        // None (or gone): no estimate.
        QPointer<TravelTimeService> travelTime;
        // The current notification centre; none, or null: nothing is added
        // or removed there (blocks are still written).
        std::function<LocalNotificationCenter*()> center;
        // The user's calendar for reminder triggers; none: GregorianCalendar::current().
        std::function<GregorianCalendar()> calendar;
        // Hears "app.quillet.orvu.calendarDidMutate" after blocks were saved,
        // so the calendar views show them; none: nothing is posted.
        NotificationCenter* posts = nullptr;
    };

    explicit TravelBlocks(Dependencies dependencies);
    ~TravelBlocks();

    // Brings the travel block and the pending "Time to leave" reminder of
    // `event` (a record of `context`) up to date right after the user saved
    // it, and saves `context`. A travel block itself changes nothing. Never
    // throws: store and centre errors are skipped.
    QCoro::Task<void> refreshTravel(std::shared_ptr<Event> event, std::shared_ptr<ModelContext> context);

    // The travel pass of a reschedule: updates the blocks of `sources` (the
    // plan's travel sources; blocks among them are skipped), earliest first,
    // deletes `orphanTravelBlockIDs`, saves `context`, and returns the
    // reminders to apply with the plan's own records. With travel time off,
    // deletes the orphans once (the clean-up owed) and returns nothing. New
    // estimates stop after kPassBudgetSeconds: later events keep their
    // blocks and get no reminder in this pass. Never throws.
    QCoro::Task<std::vector<ScheduledNotification>> travelNotificationRequests(
        std::vector<std::shared_ptr<Event>> sources, QStringList orphanTravelBlockIDs,
        std::shared_ptr<ModelContext> context, Date now, GregorianCalendar calendar);
    // The same over a plan: its travelSourceIDs are looked up in `context`.
    QCoro::Task<std::vector<ScheduledNotification>> travelPass(ScheduledNotificationPlan plan,
                                                               std::shared_ptr<ModelContext> context,
                                                               Date now, GregorianCalendar calendar);

    // ---- Builders (plain; any thread with its own context) ----

    // The "Time to leave" reminder of `source` at `fireDate` (its minute in
    // `calendar`): "<minutes> min to <place> — <title>", minutes rounded up,
    // at least 1; the destination name, when given, is the place shown.
    static ScheduledNotification travelNotificationRequest(const Event& source, const QString& place,
                                                           const std::optional<QString>& destinationName,
                                                           Date fireDate, double travelSeconds,
                                                           const GregorianCalendar& calendar);
    // Writes the block of `source` from `start` to its start (an existing one
    // in place, else a new record; a new one marks the switched-off clean-up
    // as owed again in `defaults`). Does not save.
    static std::shared_ptr<Event> upsertTravelBlock(const Event& source, Date start, ModelContext& context,
                                                    double travelSeconds, double distanceMeters, Date now,
                                                    UserDefaults& defaults);
    // Deletes the stored travel blocks among `ids`; other events of those ids
    // stay. A failed read deletes nothing. Does not save.
    static void deleteTravelBlocks(const QStringList& ids, ModelContext& context);
    // The stored event of that id, or null (also when the read fails).
    static std::shared_ptr<Event> event(const QString& id, ModelContext& context);

    struct State;

private:
    std::shared_ptr<State> m_state;
};

}  // namespace orvu
