#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <memory>
#include <vector>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class Calendar;
class CalendarRepository;
class ModelContainer;
class ModelContext;
class SerialQueue;

// "Event blocking" of the calendar list: every event of a source calendar
// that has not ended gets a "Busy" copy in a target calendar, unless the
// target already holds a block of the source with the same start and end.
// The events are read on a reader queue with a context of its own (only the
// source's coming events and the target's blocks of it); the copies are
// created through the repository like any new event, marked with the source
// in `blockedFromCalendarID`, so they are queued and reach Google.
class CalendarEventBlocking {
public:
    struct Span {
        QString eventID;  // empty for an existing block
        Date start;
        Date end;
    };
    struct Found {
        std::vector<Span> sources;  // the source's events ending after now
        std::vector<Span> blocks;   // the target's blocks of the source
    };

    // On the reader's thread.
    static Found fetch(ModelContext& reader, const QString& sourceGoogleID, const QString& targetGoogleID, Date now);
    // The source events without a block of the same start and end, in
    // source order; two identical sources both get one.
    static std::vector<QString> unblocked(const Found& found);

    // Creates the blocks; returns how many. `now` decides what has ended (the
    // demo clock's time in demo mode). Main thread.
    static QCoro::Task<int> blockEvents(std::shared_ptr<SerialQueue> reader, std::shared_ptr<ModelContainer> container,
                                        std::shared_ptr<CalendarRepository> repository,
                                        std::shared_ptr<Calendar> source, std::shared_ptr<Calendar> target,
                                        Date now, Date modifiedAt);
};

}  // namespace orvu
