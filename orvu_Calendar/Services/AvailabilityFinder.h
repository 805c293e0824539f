#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuGoogleAPI/FreeBusyService.h"
#include "orvu_Calendar/AppServices/FreeTime/LocalFreeSlots.h"

namespace orvu {

class Calendar;

// The user's free time between two days, inside working hours, across the
// calendars that are switched on: for the availability sheet.
//
// With connected Google accounts the busy time comes from Google's free/busy
// service, one query per account (holiday calendars never asked; a
// calendar's account matches a signed-in address whatever its letter case,
// and the query names the signed-in address); in demo
// mode nothing goes to Google and the busy time is that of the stored events
// of the switched-on calendars. Either way the free time is cut to the
// weekdays' working hours, never starts before the clock's present instant
// and keeps only slots at least the minimum long. Every failure is a
// Failure whose text is a finished message for the user.
//
//   AvailabilityFinder::Environment env{accounts, freeBusy, clock};
//   const auto slots = co_await AvailabilityFinder::findFreeSlots(calendars, env, from, to, 9, 17, 30);
//
// Keeps no state between searches; the environment is copied into the task.
class AvailabilityFinder {
public:
    AvailabilityFinder() = delete;

    using TimeSlot = FreeBusyService::TimeSlot;

    class Failure : public std::exception {
    public:
        explicit Failure(QString errorDescription);
        const QString& errorDescription() const { return m_description; }
        const char* what() const noexcept override { return m_what.constData(); }

    private:
        QString m_description;
        QByteArray m_what;
    };

    // What the search needs of one calendar record.
    struct CalendarChoice {
        QString googleID;
        QString name;
        QString accountEmail;
        bool isVisible = true;
        bool showEvents = true;

        static CalendarChoice from(const Calendar& calendar);
    };

    // One stored event for the demo path: its calendar's Google id, times and
    // what decides whether it takes time.
    using LocalEvent = LocalFreeSlots::StoredEvent;

    using LocalEventsReader = std::function<QCoro::Task<std::vector<LocalEvent>>(Date from, Date to)>;

    struct Environment {
        QStringList accounts;  // the signed-in Google accounts, in order
        std::shared_ptr<const FreeBusyService> freeBusy;
        std::shared_ptr<Clock> clock;  // the present instant (the demo clock in demo mode)
        bool demo = false;
        LocalEventsReader localEvents;  // the stored events overlapping a window (demo path)
    };

    // The free slots in time order, each at least `minimumSlotMinutes` long,
    // from the start of `startDate`'s day to the end of `endDate`'s day, days
    // reckoned in the user's current calendar.
    static QCoro::Task<std::vector<TimeSlot>> findFreeSlots(std::vector<CalendarChoice> calendars,
                                                            Environment environment, Date startDate,
                                                            Date endDate, int workStart, int workEnd,
                                                            int minimumSlotMinutes);

    // Calendars grouped by account e-mail as stored (letter case counts), each
    // list in input order.
    static std::map<QString, std::vector<CalendarChoice>> calendarsByAccount(
        const std::vector<CalendarChoice>& calendars);

    // An error's own description, for the log: AppError's and
    // AccountQueryError's text, else what() of a std::exception.
    static QString describe(std::exception_ptr error);

    // The message for a failed free/busy call (the error as it was thrown):
    // words for the user; the error's own text goes to the log.
    static QString failureMessage(std::exception_ptr error, const std::vector<CalendarChoice>& visible);
};

}  // namespace orvu
