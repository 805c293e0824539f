#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QStringList>
#include <memory>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Notifications/ScheduledNotification.h"

namespace orvu {

class ModelContainer;
class SerialQueue;

// Decides, from the store alone, which local notifications should be pending:
// reminders, "call about to start" and meeting-ending alerts of the timed
// events starting in (now, now + 1 day), alerts of all-day events starting in
// (now, now + 2 days), and at most one schedule conflict. It also names the
// events that may need travel blocks and the stored travel blocks whose event
// has left the window. Each run reads through a context of its own and never
// writes; it may run on any thread (a reader queue in the app).
//
//   auto plan = co_await UpcomingNotifications::plan(reader, container, input);
class UpcomingNotifications {
public:
    // Alerts are made for this many timed events (in start order) and all-day
    // events; later timed events still count for conflicts, the next-meeting
    // line and travel.
    static constexpr int kAlertedTimedEventLimit = 30;
    static constexpr int kAlertedAllDayEventLimit = 10;
    // A meeting-ending alert names the meeting that starts at most this long
    // after the end.
    static constexpr double kNextMeetingGapSeconds = 300;

    struct Input {
        Date now;
        QStringList accountEmails;  // the signed-in accounts
        NotificationPreferenceSnapshot preferences;
        GregorianCalendar calendar;  // the user's calendar: zone, locale, date steps
        CancellationToken cancellation;
    };

    // The whole plan, or an exception: CancelledError when the input's token
    // is cancelled at a checkpoint, a store error unchanged. Never a partial plan.
    static ScheduledNotificationPlan makeNotificationPlan(ModelContainer& container, const Input& input);

    // The same, run on `reader`; the caller resumes on its own thread.
    static QCoro::Task<ScheduledNotificationPlan> plan(std::shared_ptr<SerialQueue> reader,
                                                       std::shared_ptr<ModelContainer> container,
                                                       Input input);
};

}  // namespace orvu
