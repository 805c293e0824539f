#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <memory>

#include "OrvuFoundation/Async/Lifetime.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class Event;
class GoogleCalendarService;
struct GoogleEvent;
struct GoogleEventDateReaders;

// The Google ids of the customised occurrences (exceptions) among a series'
// fetched instances from `from` on: not cancelled, not the master itself,
// with a start whose series place (originalStartTime, else start) is at or
// after `from`, and changed against the master: another title, description,
// location or colour (trimmed, absent as empty), a start more than a second
// from its place, or a duration more than a second off the master's.
// Unreadable times read as `now`.
QSet<QString> seriesExceptionIDs(const QList<GoogleEvent>& instances, const Event& master, Date from,
                                 const GoogleEventDateReaders& readers, Date now);

// Deletes the events on Google one after the other, an event Google no
// longer has counting as deleted; stops at the first other failure, or when
// the repository (`alive`) goes. True when every one is gone.
QCoro::Task<bool> deleteAllOnGoogle(std::shared_ptr<GoogleCalendarService> service, QStringList eventIDs,
                                    QString calendarID, QString sendUpdates, Lifetime::Watch alive);

}  // namespace orvu
