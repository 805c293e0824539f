#pragma once

#include <qcoro/qcorotask.h>

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>
#include <vector>

#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

class Calendar;
class CalendarRepository;
class Clock;
class Event;
class ModelContext;

// What the assistant's event intents work with once the store is open: the
// application's repository (its main context serves every read and write),
// the clock, the user's current calendar (zone and locale) and the connected
// accounts in the authentication service's order. The intents run on the
// main thread; a repository destroyed while an intent waits ends the wait.
struct OrvuSiriEventIntentEnvironment {
    QPointer<CalendarRepository> repository;
    std::shared_ptr<Clock> clock;
    GregorianCalendar calendar;
    QStringList accounts;
};

// The rules the create, open and update intents share.
struct OrvuSiriEventIntentSupport {
    OrvuSiriEventIntentSupport() = delete;

    // The first stored calendar whose `id` is `id`, when the user can edit
    // it; else `calendarNotWritable` (later records with the id are not looked at).
    static std::shared_ptr<Calendar> editableCalendar(
        const QString& id, const std::vector<std::shared_ptr<Calendar>>& calendars);
    // The calendar new events go to when none is named: among the editable
    // calendars of the first connected account its primary one, else its
    // first; else the first editable calendar of any account. Throws
    // `noAccount` without accounts and `noWritableCalendar` without an
    // editable calendar.
    static std::shared_ptr<Calendar> defaultWritableCalendar(
        const QStringList& accounts, const std::vector<std::shared_ptr<Calendar>>& calendars);
    // The stored event whose `id` is exactly `id`; else `eventNotFound`.
    static std::shared_ptr<Event> findEvent(const QString& id, ModelContext& context);
    // Polls every 0.1 s on the clock, for at most `timeoutSeconds`, until the
    // event carries Google's identifier (true) or is no longer pending (false).
    static QCoro::Task<bool> waitForGoogleIdentifier(std::shared_ptr<Event> event,
                                                     std::shared_ptr<Clock> clock, double timeoutSeconds);
};

}  // namespace orvu
