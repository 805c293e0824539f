// The availability popover and the availability finder against the slot
// finder alone on the same busy data, and the popover's first paint:
//   build/release/bench/PopoverBench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// BM_AvailabilityLanes/30x40 and BM_FreeSlotsDemo/2000 should stay within
// 1.5 times BM_SlotFinderBaseline of the same size; BM_LanesPaint/30 under 16 ms.
#include <benchmark/benchmark.h>

#include <QCoro/QCoroTask>
#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Popovers/AvailabilityPopover.h"
#include "orvu_Calendar/Services/AvailabilityFinder.h"

// Synthetic busy calendars, all placed relative to kDayStart, are run through the slot finder, the
// popover's computation, the asynchronous finder and a rendered popover. busyDay and popoverInputs
// number their guests alike, and participantsOf joins the two by index for the baseline.
// demoEvents supplies the one-calendar week that the baseline and the finder share. Test data is
// built before the timed loops, except for the popover's inputs in the paint benchmark. Since that
// benchmark renders a widget, the application is a QApplication, and the platform variable has to
// be set before it is constructed.
std::unique_ptr<QCoreApplication> orvuBenchApplication(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QApplication>(argc, argv);
}

namespace {

using namespace orvu;
using Availability = FreeBusyService::CalendarAvailability;

// Wednesday 10 March 2027, 08:00 UTC: the start of the popover's window.
const Date kDayStart = *Date::fromIso8601(QStringLiteral("2027-03-10T08:00:00Z"));
// Eleven hours from 08:00 reach 19:00, the same span as the working hours in dayOptions. Change
// them together.
constexpr double kWindow = 11 * 3600.0;

QString guestID(int index) {
    return QStringLiteral("guest%1@example.com").arg(index);
}

// `people` calendars of `blocks` short busy blocks each, spread over the window.
std::vector<Availability> busyDay(int people, int blocks) {
    std::vector<Availability> result;
    for (int person = 0; person < people; ++person) {
        Availability entry{guestID(person), {}, false};
        // With 40 blocks a step is 39600 / 40 = 990 seconds, of which 297 are busy.
        const double step = kWindow / blocks;
        for (int block = 0; block < blocks; ++block) {
            // The shift of 0 to 6 minutes keeps lanes from lining up, and repeats every seven
            // guests. With 40 blocks, guest 6's last block starts 38970 seconds in and ends at
            // 39267, still inside the 39600-second window.
            const Date start = kDayStart.addingSeconds(block * step + (person % 7) * 60.0);
            entry.busy.emplace_back(start, start.addingSeconds(step * 0.3));
        }
        result.push_back(std::move(entry));
    }
    return result;
}

AvailabilityPopover::Inputs popoverInputs(int people) {
    AvailabilityPopover::Inputs inputs;
    // IDs come from guestID, as in busyDay, so attendees and busy data match. The person % 5 == 4
    // flag is set for guests 4, 9, 14 and so on, six of thirty.
    for (int person = 0; person < people; ++person)
        inputs.attendees.append(
            EventAttendee(guestID(person), std::nullopt, QStringLiteral("Guest %1").arg(person),
                          QStringLiteral("accepted"), false, person % 5 == 4, false, false));
    // The event runs from 10:00 to 11:00 UTC, one hour like the duration in dayOptions.
    inputs.eventStart = kDayStart.addingSeconds(2 * 3600);
    inputs.eventEnd = kDayStart.addingSeconds(3 * 3600);
    inputs.timeZone = TimeZone::utc();
    inputs.timeMode = TimeDisplayMode::twentyFourHour;
    return inputs;
}

// Entry i of the data belongs to attendee i, so inputs must hold at least as many attendees as
// data has calendars, in the same order.
std::vector<AvailabilitySlotFinder::Participant> participantsOf(const std::vector<Availability>& data,
                                                                const AvailabilityPopover::Inputs& inputs) {
    std::vector<AvailabilitySlotFinder::Participant> participants;
    for (std::size_t i = 0; i < data.size(); ++i) {
        // An attendee whose optional value is unset is treated as not optional.
        AvailabilitySlotFinder::Participant participant{
            data[i].calendarID, !inputs.attendees[int(i)].optional.value_or(false), {}};
        for (const auto& slot : data[i].busy) participant.busy.push_back({slot.start, slot.end});
        participants.push_back(std::move(participant));
    }
    return participants;
}

// Describes the popover's search; the one-calendar baseline overrides part of it. The UTC calendar
// makes hours 8 and 19 coincide with the ends of the search window.
AvailabilitySlotFinder::Options dayOptions() {
    AvailabilitySlotFinder::Options options;
    options.duration = 3600;
    options.searchStart = kDayStart;
    options.searchEnd = kDayStart.addingSeconds(kWindow);
    options.workingHourStart = 8;
    options.workingHourEnd = 19;
    options.includesWeekends = true;
    options.granularity = 900;
    options.maxSuggestions = 5;
    options.calendar = GregorianCalendar(TimeZone::utc(), QStringLiteral("en_US"));
    return options;
}

// The demo store: `count` events over Monday 8 to Friday 12 March.
std::vector<AvailabilityFinder::LocalEvent> demoEvents(int count) {
    std::vector<AvailabilityFinder::LocalEvent> events;
    const Date monday = kDayStart.addingSeconds(-2 * 86400.0);
    // For 2000 events a step is 432000 / 2000 = 216 seconds: 86.4 busy, then 129.6 free. No gap
    // between events can therefore hold the half-hour slot being searched for.
    const double step = 5 * 86400.0 / count;
    for (int i = 0; i < count; ++i) {
        const Date start = monday.addingSeconds(i * step);
        events.push_back({QStringLiteral("work"), start, start.addingSeconds(step * 0.4)});
    }
    return events;
}

// Runs a task to its end from ordinary code by turning the Qt event loop, and returns only once
// the task has produced a value.
template <typename T>
T runNow(QCoro::Task<T> task) {
    std::optional<T> value;
    // The lambda refers to value and task by reference, so all three must stay in this frame until
    // the coroutine has finished.
    auto drive = [&]() -> QCoro::Task<void> { value = co_await std::move(task); };
    QCoro::Task<void> driving = drive();
    while (!value) QCoreApplication::processEvents();
    return std::move(*value);
}

void BM_SlotFinderBaseline(benchmark::State& state) {
    const int people = int(state.range(0));
    const int blocks = int(state.range(1));
    std::vector<AvailabilitySlotFinder::Participant> participants;
    AvailabilitySlotFinder::Options options = dayOptions();
    // A people count of 1 selects the week-long search instead of a popover with one guest; blocks
    // then means the number of events.
    if (people == 1) {
        // The demo search's busy data: one participant, the events of the week.
        AvailabilitySlotFinder::Participant work{QStringLiteral("work"), true, {}};
        for (const auto& event : demoEvents(blocks)) work.busy.push_back({event.start, event.end});
        participants.push_back(std::move(work));
        // Two days and eight hours before Wednesday 08:00 is Monday 00:00, and five days later the
        // search ends at Saturday 00:00.
        options.searchStart = kDayStart.addingSeconds(-2 * 86400.0 - 8 * 3600.0);
        options.searchEnd = options.searchStart.addingSeconds(5 * 86400.0);
        options.workingHourStart = 9;
        options.workingHourEnd = 17;
        options.duration = 1800;
        options.maxSuggestions = 1000;
        options.includesWeekends = false;
    } else {
        participants = participantsOf(busyDay(people, blocks), popoverInputs(people));
    }
    for (auto _ : state) benchmark::DoNotOptimize(AvailabilitySlotFinder::suggestions(participants, options));
}
BENCHMARK(BM_SlotFinderBaseline)->Args({30, 40})->Args({1, 2000})->Unit(benchmark::kMicrosecond);

// Calls the popover's computation directly, without a widget, on the same guests and blocks as the
// baseline of that size.
void BM_AvailabilityLanes(benchmark::State& state) {
    const int people = int(state.range(0));
    const auto data = busyDay(people, int(state.range(1)));
    const auto inputs = popoverInputs(people);
    // Built once per popover, as the baseline's options calendar is built once.
    const GregorianCalendar calendar = AvailabilityPopover::calendarFor(inputs);
    for (auto _ : state)
        benchmark::DoNotOptimize(AvailabilityPopover::compute(inputs, data, QColor(Qt::blue), calendar));
}
BENCHMARK(BM_AvailabilityLanes)->Args({30, 40})->Unit(benchmark::kMicrosecond);

void BM_FreeSlotsDemo(benchmark::State& state) {
    // Fixes the current zone to UTC so that days and hours don't depend on the machine; the
    // override is lifted after the loop for whatever runs next.
    TimeZone::setCurrentForTesting(TimeZone::utc());
    const auto events = demoEvents(int(state.range(0)));
    // The clock stands at Sunday 7 March, 08:00, so the searched days all lie ahead of it.
    auto clock = std::make_shared<ManualClock>(kDayStart.addingSeconds(-3 * 86400.0));
    AvailabilityFinder::Environment env{{}, nullptr, clock, true};
    // Ignores the requested range and returns a copy of the whole list, so that copy is timed too.
    // The list is captured by reference and must outlive env.
    env.localEvents = [&events](Date, Date) -> QCoro::Task<std::vector<AvailabilityFinder::LocalEvent>> {
        co_return events;
    };
    const std::vector<AvailabilityFinder::CalendarChoice> calendars{{QStringLiteral("work"), "Work", ""}};
    const Date monday = kDayStart.addingSeconds(-2 * 86400.0);
    for (auto _ : state)
        benchmark::DoNotOptimize(runNow(AvailabilityFinder::findFreeSlots(
            calendars, env, monday, monday.addingSeconds(4 * 86400.0), 9, 17, 30)));
    TimeZone::setCurrentForTesting(std::nullopt);
}
BENCHMARK(BM_FreeSlotsDemo)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The popover's first paint with 30 lanes: loaded, laid out and rendered.
void BM_LanesPaint(benchmark::State& state) {
    const int people = int(state.range(0));
    const auto data = busyDay(people, 8);
    for (auto _ : state) {
        // Inputs and popover are made afresh in each iteration, so every render is a first paint
        // and construction is timed.
        AvailabilityPopover::Inputs inputs = popoverInputs(people);
        inputs.loader = [&data](QString, QStringList, Date, Date,
                                CancellationToken) -> QCoro::Task<std::vector<Availability>> {
            co_return data;
        };
        AvailabilityPopover popover(inputs);
        popover.reload();
        popover.adjustSize();
        // The image takes its size from the popover, so it has to come after adjustSize.
        QImage image(popover.size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so it is cleared before rendering.
        image.fill(Qt::transparent);
        popover.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_LanesPaint)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
