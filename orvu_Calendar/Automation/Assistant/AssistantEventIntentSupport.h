#pragma once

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
class OrvuScripting;

// What the assistant's event intents work with once the store is open: the
// application's repository (its main context serves every read and write),
// the scripting layer they share the default calendar and the wait for
// Google's identifier with (configured; it must outlive the intent), the
// clock and the user's current calendar (zone and locale). The intents run
// on the main thread; a repository destroyed while an intent waits ends the
// wait.
struct AssistantEventIntentEnvironment {
    QPointer<CalendarRepository> repository;
    const OrvuScripting* scripting = nullptr;
    std::shared_ptr<Clock> clock;
    GregorianCalendar calendar;
};

// The rules the create, open and update intents share.
struct AssistantEventIntentSupport {
    AssistantEventIntentSupport() = delete;

    // The first stored calendar whose `id` is `id`, when the user can edit
    // it; else `calendarNotWritable` (later records with the id are not looked at).
    static std::shared_ptr<Calendar> editableCalendar(
        const QString& id, const std::vector<std::shared_ptr<Calendar>>& calendars);
};

}  // namespace orvu
