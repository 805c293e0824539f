#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <atomic>
#include <memory>

#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"

namespace orvu {

class ModelContainer;
class ModelContext;

// Turns one calendar query (a window and the user's visibility choices) into
// the render model the day, week, month and agenda views draw. It reads on a
// worker thread of its own with a store context made for each read and
// dropped at its end, and hands back values only; two calls on one reader run
// one after the other.
//
// Every result carries the generation the call was given when it was made;
// isLatest() tells whether a newer call has been made since, so a caller drops
// results that arrive after a newer request.
//
//   CalendarEventReader reader(container);
//   const auto result = co_await reader.read(request, 500, cancellation);
//   if (reader.isLatest(result)) page.setData(result.data);
class CalendarEventReader {
public:
    struct Request {
        CalendarRenderData::Window window;
        bool showBirthdays = true;
        bool showDeclined = true;
        bool showPending = true;
        QSet<QString> accounts;  // lower-cased; empty switches the declined and pending filters off
        QString defaultCalendarID;
        bool showsTravel = true;
        TimeDisplayMode timeMode = TimeDisplayMode::twentyFourHour;
        QSet<QString> excludedCalendarIDs;
        QSet<QString> routineSeriesIDs;
        GregorianCalendar calendar;
        bool agenda = true;  // whether the result's data lists the agenda (BuildOptions::agenda)

        bool operator==(const Request&) const = default;
    };

    struct Result {
        CalendarRenderData::Window window;
        CalendarRenderData data;
        qint64 visibleCalendarCount = 0;  // visible calendar ids the read used, repeats counted
        qint64 matchingCount = 0;         // events the store query returned, before per-event filters
        quint64 generation = 0;

        bool operator==(const Result&) const = default;
    };

    explicit CalendarEventReader(std::shared_ptr<ModelContainer> container);
    ~CalendarEventReader();
    CalendarEventReader(const CalendarEventReader&) = delete;
    CalendarEventReader& operator=(const CalendarEventReader&) = delete;

    // A full read on the worker. Throws CancelledError when cancelled (the
    // wait ends at once, also with no event loop running; a read already
    // running finishes on the worker and is dropped) and passes on store and
    // builder errors; a failed call returns nothing.
    QCoro::Task<Result> read(Request request, qint64 pageSize, CancellationToken cancellation = {});
    // `previous` rebuilt with every snapshot of the event's id replaced by
    // `event` (nothing is added when none matches); window and counts carry
    // over. Reads no store. Cancelled like read().
    QCoro::Task<Result> replacingEvent(CalendarRenderEvent event, Result previous, Request request,
                                       CancellationToken cancellation = {});

    // Whether no call was made on this reader after the one that gave `result`.
    bool isLatest(const Result& result) const;

    // The same two operations on the calling thread; `context` must belong to it.
    static Result read(ModelContext& context, const Request& request, qint64 pageSize,
                       const CancellationToken& cancellation);
    static Result replacing(const CalendarRenderEvent& event, const Result& previous, const Request& request,
                            const CancellationToken& cancellation);

private:
    struct State {
        std::shared_ptr<ModelContainer> container;
        std::atomic<quint64> generation{0};
    };
    std::shared_ptr<State> m_state;
    SerialQueue m_queue;
};

}  // namespace orvu
