/*
 * Times the layout of timed events, the search for free slots and the text work done on event
 * descriptions. Every benchmark builds its input before the timed loop, from a fixed seed or
 * repeated text, so repetitions of one build work on the same data. The loop then gives that input
 * to the helper again and again and hands each result to DoNotOptimize, which keeps the compiler
 * from dropping the call. The benchmarks share only constants and the functions that make their
 * input.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "OrvuCore/EventHelpers/AvailabilitySlotFinder.h"
#include "OrvuCore/EventHelpers/EventDescriptionSummary.h"
#include "OrvuCore/EventHelpers/TimedEventLayout.h"

namespace orvu {
namespace {

constexpr double kDay = 86400.0;
constexpr double kMinute = 60.0;
const Date kMonday = Date::fromUnixSeconds(1772409600.0);  // 2026-03-02 00:00 UTC

// Holds what the layout reads through the callbacks passed to it, so the layout needs no stored
// event.
struct Tile {
    int id;
    Date start;
    Date end;
    bool background;
    bool unanswered;
};

// One week of timed events packed into working hours, so most overlap.
std::vector<std::vector<Tile>> weekOfTiles(int count) {
    std::mt19937 random(42);
    std::uniform_int_distribution<int> startMinute(8 * 60, 18 * 60);
    std::uniform_int_distribution<int> lengthMinutes(15, 180);
    std::uniform_int_distribution<int> percent(0, 99);
    std::vector<std::vector<Tile>> days(7);
    for (int i = 0; i < count; ++i) {
        const int day = i % 7;
        // Minutes are counted from midnight UTC: day 2 with a draw of 600 starts 2 * 86400 + 600 *
        // 60 = 208,800 s after kMonday, at 10:00. The latest start is 18:00 and the longest tile
        // 180 minutes, so no tile runs past 21:00 into the next day's list.
        const Date start = kMonday.addingSeconds(day * kDay + startMinute(random) * kMinute);
        // Braces evaluate their values from left to right, so the random draws keep one order:
        // length, background, unanswered. Adding or moving a draw changes every later tile. The
        // two percent draws are separate, so a tile can be both background and unanswered.
        days[static_cast<std::size_t>(day)].push_back({i, start,
                                                       start.addingSeconds(lengthMinutes(random) * kMinute),
                                                       percent(random) < 5, percent(random) < 10});
    }
    return days;
}

void BM_TimedEventLayout(benchmark::State& state) {
    // 2,000 tiles dealt out in turn give 286 to each of the first five days and 285 to the other
    // two. One iteration lays out all seven days, each by its own call.
    const auto days = weekOfTiles(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const auto& day : days) {
            auto placed = TimedEventLayout::layout(
                day, [](const Tile& t) { return t.start; }, [](const Tile& t) { return t.end; },
                [](const Tile& t) { return t.background; }, [](const Tile&) { return false; },
                [](const Tile& t) { return t.unanswered; });
            benchmark::DoNotOptimize(placed);
        }
    }
}
BENCHMARK(BM_TimedEventLayout)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_FreeSlots(benchmark::State& state) {
    const int calendars = static_cast<int>(state.range(0));
    std::mt19937 random(7);
    std::uniform_real_distribution<double> offset(0, 90 * kDay);
    std::uniform_int_distribution<int> lengthMinutes(15, 120);
    std::vector<AvailabilitySlotFinder::Participant> participants;
    for (int p = 0; p < calendars; ++p) {
        AvailabilitySlotFinder::Participant participant{
            QStringLiteral("person%1@example.com").arg(p), p < 3, {}};
        // With 120 calendars this makes 24,000 busy spans. They are left unsorted and may overlap,
        // and one that starts near the end of the 90 days can reach past it.
        for (int b = 0; b < 200; ++b) {
            const Date start = kMonday.addingSeconds(offset(random));
            participant.busy.push_back({start, start.addingSeconds(lengthMinutes(random) * kMinute)});
        }
        participants.push_back(std::move(participant));
    }
    AvailabilitySlotFinder::Options options;
    // Durations are in seconds: 1,800 for the meeting and 900 for the granularity.
    options.duration = 30 * kMinute;
    options.searchStart = kMonday;
    options.searchEnd = kMonday.addingSeconds(90 * kDay);
    options.workingHourStart = 9;
    options.workingHourEnd = 17;
    options.includesWeekends = true;
    options.granularity = 15 * kMinute;
    options.maxSuggestions = 5;
    // The search starts at midnight UTC, which is 01:00 in Warsaw, and the 90 days include the
    // change to summer time there. The zone lookup is dereferenced unchecked, so it needs
    // time-zone data that knows this name.
    options.calendar =
        GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_US"));
    for (auto _ : state) {
        auto suggestions = AvailabilitySlotFinder::suggestions(participants, options);
        benchmark::DoNotOptimize(suggestions);
    }
}
BENCHMARK(BM_FreeSlots)->Arg(120)->Unit(benchmark::kMillisecond);

// A long invitation-style HTML description of about `bytes` UTF-16 units.
QString htmlDescription(qsizetype bytes) {
    const QString block = QStringLiteral(
        "<p>Quarterly planning &amp; review for the <b>Platform</b> team.</p>"
        "<ul><li>Roadmap &ndash; status</li><li>Budget&nbsp;Q3</li><li>Hiring</li></ul>"
        "<p>Notes: <a href=\"https://docs.example.com/d/abc?x=1&amp;y=2\">planning doc</a>, "
        "<a href='mailto:lead@example.com'>mail the lead</a>.</p><br>"
        "Join Zoom Meeting<br>https://us02web.zoom.us/j/85512345678?pwd=AbC123<br>"
        "Meeting ID: 855 1234 5678<br>Passcode: 424242<br>Dial-in: +1 669 900 6833<br>\n");
    QString html;
    // Only whole blocks are added, so the text can pass `bytes` by up to one block less a unit;
    // the extra reserve covers that without growing the string again. No tag is cut off at the
    // end, and a size of 0 gives an empty string.
    html.reserve(bytes + block.size());
    while (html.size() < bytes) html += block;
    return html;
}

void BM_DescriptionSummary(benchmark::State& state) {
    const QString html = htmlDescription(state.range(0));
    for (auto _ : state) {
        auto summary = EventDescriptionSummary::fallbackSummary(html);
        benchmark::DoNotOptimize(summary);
    }
}
BENCHMARK(BM_DescriptionSummary)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_DescriptionSourceHash(benchmark::State& state) {
    const QString html = htmlDescription(state.range(0));
    for (auto _ : state) {
        auto hash = EventDescriptionSummary::sourceHash(html);
        benchmark::DoNotOptimize(hash);
    }
}
BENCHMARK(BM_DescriptionSourceHash)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_DescriptionDisplayText(benchmark::State& state) {
    const QString html = htmlDescription(state.range(0));
    for (auto _ : state) {
        auto text = EventDescriptionSummary::displayAttributedText(html);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_DescriptionDisplayText)->Arg(200000)->Unit(benchmark::kMillisecond);

// 10,000 unclosed anchors (argument 0) or script tags (argument 1): every
// operation a view runs on a description, end to end.
void BM_DescriptionSummaryAdversarial(benchmark::State& state) {
    QString hostile;
    for (int i = 0; i < 10000; ++i) {
        // No tag is ever closed, so the text holds no '>' at all: 100,000 units for the anchors,
        // 80,000 for the scripts. A scan that ran to the end of the text from every tag would show
        // here as quadratic time.
        hostile += state.range(0) == 0 ? QStringLiteral("<a href=x ") : QStringLiteral("<script ");
    }
    for (auto _ : state) {
        // The four calls share one iteration, so the reported time is their sum.
        auto text = EventDescriptionSummary::displayAttributedText(hostile);
        auto plain = EventDescriptionSummary::displayPlainText(hostile);
        auto summary = EventDescriptionSummary::fallbackSummary(hostile);
        auto hash = EventDescriptionSummary::sourceHash(hostile);
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(plain);
        benchmark::DoNotOptimize(summary);
        benchmark::DoNotOptimize(hash);
    }
}
BENCHMARK(BM_DescriptionSummaryAdversarial)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
