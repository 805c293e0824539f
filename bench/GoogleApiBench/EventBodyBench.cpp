// Speed of turning events into Google write bodies: googleEventBody over a
// mix of default (timed, all-day, recurring, with guests and a meeting
// link), focus-time, out-of-office, working-location and birthday events,
// in the modes the event writes use for each.

#include <benchmark/benchmark.h>

#include <QtCore/QByteArray>
#include <memory>
#include <vector>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuGoogleAPI/GoogleEventBody.h"

namespace {

using orvu::Date;
using orvu::Event;
using orvu::GoogleEventBodyMode;

// One prepared input: the event, owned here, and the write mode its body is built in. Both are
// fixed before timing starts, so the timed loop only reads them.
struct Sample {
    std::unique_ptr<Event> event;
    GoogleEventBodyMode mode;
};

// Builds the event for an index, which must not be negative. The remainder of index by 8 picks the
// kind, so equal indexes give equal events and each run of eight covers every kind once: index 10
// leaves 2 and becomes the weekly recurring event.
std::unique_ptr<Event> makeEvent(int index) {
    Event::Init init;
    init.id = QStringLiteral("cal__e%1").arg(index);
    init.calendarID = QStringLiteral("cal");
    init.title = QStringLiteral("Event %1").arg(index);
    // Starts lie an hour apart, so index 2 starts at 800,007,200. The .0 makes the product a
    // double.
    init.startDate = Date(800'000'000 + index * 3600.0);
    init.endDate = init.startDate.addingSeconds(1800);
    init.timeZone = QStringLiteral("Europe/Warsaw");
    init.lastModified = Date(799'000'000);
    switch (index % 8) {
        case 0:
            init.location = QStringLiteral("Room 4");
            init.eventDescription = QStringLiteral("Agenda for the week");
            break;
        case 1:
            init.isAllDay = true;
            // Replaces the half-hour end set above with one a full 86,400 seconds after the start.
            init.endDate = init.startDate.addingSeconds(86400);
            break;
        case 2:
            init.recurrenceRule = QStringLiteral("FREQ=WEEKLY;BYDAY=MO,WE");
            break;
        case 3:
            init.eventType = QStringLiteral("focusTime");
            init.focusTimeChatStatus = QStringLiteral("doNotDisturb");
            init.focusTimeDeclineMessage = QStringLiteral("Focusing");
            break;
        case 4:
            init.eventType = QStringLiteral("outOfOffice");
            init.outOfOfficeAutoDeclineMode = QStringLiteral("declineAllConflictingInvitations");
            break;
        case 5:
            init.eventType = QStringLiteral("workingLocation");
            init.workingLocationType = QStringLiteral("officeLocation");
            init.workingLocationOfficeBuildingID = QStringLiteral("B1");
            init.workingLocationOfficeDeskID = QStringLiteral("D4");
            break;
        case 6:
            init.eventType = QStringLiteral("birthday");
            break;
        // Only remainder 7 arrives here; it also asks for a conference further down.
        default:
            init.colorID = QStringLiteral("5");
            break;
    }
    auto event = std::make_unique<Event>(init);
    // Link, attendees and reminders go through setters once the event exists, and only for
    // remainder 0, which modeFor always pairs with insert.
    if (index % 8 == 0) {
        event->setConferenceLink(QStringLiteral("https://zoom.us/j/123456"));
        event->setAttendees(
            {Event::Attendee(QStringLiteral("a@example.com"), std::nullopt, QStringLiteral("Ann"),
                             QStringLiteral("accepted"), std::nullopt, std::nullopt, std::nullopt,
                             std::nullopt),
             Event::Attendee(QStringLiteral("r1@resource.calendar.google.com"), std::nullopt, std::nullopt,
                             std::nullopt, std::nullopt, std::nullopt, true, std::nullopt)});
        event->setReminderMinutes(QList<int>{10, 30});
    }
    if (index % 8 == 7) event->setRequestConference(true);
    return event;
}

// Since 8 is even, index parity follows the kind, so a kind always gets the same mode: 0, 2, 4 and
// 6 insert, 1, 3 and 7 patch. Remainder 5 is odd and would fall to patch, so it is tested first.
GoogleEventBodyMode modeFor(int index) {
    if (index % 8 == 5) return GoogleEventBodyMode::update;
    return index % 2 == 0 ? GoogleEventBodyMode::insert : GoogleEventBodyMode::patch;
}

void BM_EventBody(benchmark::State& state) {
    auto defaults = orvu::UserDefaults::inMemory();
    orvu::UserDefaults::setStandardForTesting(defaults);
    std::vector<Sample> samples;
    const int count = static_cast<int>(state.range(0));
    samples.reserve(static_cast<std::size_t>(count));
    // Event construction stays outside the timed loop.
    for (int i = 0; i < count; ++i) samples.push_back({makeEvent(i), modeFor(i)});

    for (auto _ : state) {
        qsizetype bytes = 0;
        for (const Sample& sample : samples) {
            const QByteArray body = orvu::googleEventBody(*sample.event, sample.mode);
            bytes += body.size();
        }
        // Consuming the summed sizes keeps the compiler from dropping the body calls as unused
        // work.
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["events"] = static_cast<double>(count);
    // The rate is count * 1e-6 per second of iteration time, and inverting it gives microseconds
    // per event. With 10,000 events at 20 ms an iteration: 0.01 / 0.02 = 0.5, inverted 2.
    state.counters["per_event_us"] =
        benchmark::Counter(static_cast<double>(count) * 1e-6,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // Takes back the process-wide override, so later benchmarks don't inherit it.
    orvu::UserDefaults::setStandardForTesting(nullptr);
}

}  // namespace

// 10,000 events make 1,250 of each kind.
BENCHMARK(BM_EventBody)->Arg(10000)->Unit(benchmark::kMillisecond);

// The one main() of the GoogleApiBench program.
