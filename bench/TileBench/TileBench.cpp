// Event tiles as a grid build sees them: presentations made from stored
// events whose descriptions must be searched for a meeting link, and the
// state and glyph of every tile of a scene.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/AccountAliasStore.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuUI/Tiles/CalendarEventTilePresentation.h"
#include "OrvuUI/Tiles/OrvuTileStateResolver.h"

namespace orvu {
namespace {

const QStringList kAccounts{"me@work.com", "me@home.org", "team@work.com"};

// In-memory standard preferences with a few aliases per account, so that no
// run touches the user's own preference file.
std::shared_ptr<UserDefaults> benchDefaults() {
    static const auto defaults = [] {
        auto d = UserDefaults::inMemory();
        AccountAliasStore::setAliases({"me@old-work.com", "m.e@work.com", "me@work.co.uk"}, "me@work.com",
                                      *d);
        AccountAliasStore::setAliases({"me@home.net"}, "me@home.org", *d);
        UserDefaults::setStandardForTesting(d);
        return d;
    }();
    return defaults;
}

// About 10 KB of invitation HTML with ordinary links and no meeting link, so
// that the known-host pass and the labelled pass both run over all of it.
QString description(int index, const QString& tail = QString()) {
    QString html;
    html.reserve(10'500);
    int block = 0;
    while (html.size() < 10'000) {
        html += QStringLiteral(
                    "<p>Quarterly planning &amp; review %1.%2 for the <b>Platform</b> team.</p>"
                    "<ul><li>Roadmap &ndash; status</li><li>Budget&nbsp;Q3</li><li>Hiring</li></ul>"
                    "<p>Notes: <a href=\"https://docs.example.com/d/%1-%2?x=1&amp;y=2\">planning doc</a>, "
                    "<a href='mailto:lead@example.com'>mail the lead</a>.</p><br>"
                    "Agenda: https://wiki.example.com/pages/%1/%2<br>Room: 4.12 (north wing)<br>\n")
                    .arg(index)
                    .arg(block++);
    }
    return html + tail;
}

std::vector<std::unique_ptr<Event>> events(int count, const QString& tail = QString()) {
    benchDefaults();
    std::vector<std::unique_ptr<Event>> result;
    result.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Event::Init init;
        init.id = QStringLiteral("cal__e%1").arg(i);
        init.calendarID = QStringLiteral("cal");
        init.title = QStringLiteral("Planning %1").arg(i);
        init.startDate = Date(800'000'000 + 1800.0 * i);
        init.endDate = init.startDate.addingSeconds(3600);
        init.eventDescription = description(i, tail);
        init.location = QStringLiteral("Room %1").arg(i % 40);
        auto event = std::make_unique<Event>(init);
        event->setAttendees(
            {Event::Attendee("boss@work.com", std::nullopt, QString("Boss"), QString("accepted"), true,
                             std::nullopt, std::nullopt, std::nullopt),
             Event::Attendee("me@old-work.com", std::nullopt, std::nullopt,
                             i % 3 == 0 ? QStringLiteral("needsAction") : QStringLiteral("accepted"),
                             std::nullopt, std::nullopt, std::nullopt, std::nullopt)});
        result.push_back(std::move(event));
    }
    return result;
}

std::vector<CalendarEventTilePresentation> presentations(int count) {
    std::vector<CalendarEventTilePresentation> result;
    result.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        QList<CalendarEventAttendeeSnapshot> attendees;
        for (int g = 0; g < 6; ++g)
            attendees.append({QStringLiteral("guest%1@partner.example").arg(g), std::nullopt,
                              QStringLiteral("accepted"), g == 0});
        attendees.append({QStringLiteral("Me@Old-Work.com"), std::nullopt,
                          i % 3 == 0 ? QStringLiteral("needsAction") : QStringLiteral("tentative"), false});
        result.emplace_back(QStringLiteral("cal__e%1").arg(i), QStringLiteral("Sync"), QStringLiteral("Sync"),
                            std::nullopt, Date(1000.0 * i), Date(1000.0 * i + 1800), false, i % 2 == 0, false,
                            std::nullopt, std::nullopt, false, attendees, i % 5 == 0, false);
    }
    return result;
}

void BM_TilePresentation(benchmark::State& state) {
    const auto stored = events(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        int withConference = 0;
        for (const auto& event : stored) {
            const CalendarEventTilePresentation tile(*event, false);
            withConference += tile.hasConference ? 1 : 0;
        }
        if (withConference != 0) state.SkipWithError("a description without a meeting link produced one");
        benchmark::DoNotOptimize(withConference);
    }
}
BENCHMARK(BM_TilePresentation)->Arg(2000)->Unit(benchmark::kMillisecond);

// The same with a label and a link on a host outside the meeting services
// split by markup at the end of each description, so that every description
// is reduced to plain text and searched by the labelled pattern.
void BM_TilePresentationLabelledMarkup(benchmark::State& state) {
    const auto stored =
        events(static_cast<int>(state.range(0)),
               QStringLiteral("<p>Join: <a href=\"https://notes.example.com/n\">notes</a></p>"));
    for (auto _ : state) {
        int withConference = 0;
        for (const auto& event : stored) {
            const CalendarEventTilePresentation tile(*event, false);
            withConference += tile.hasConference ? 1 : 0;
        }
        if (withConference != 0) state.SkipWithError("a description without a meeting link produced one");
        benchmark::DoNotOptimize(withConference);
    }
}
BENCHMARK(BM_TilePresentationLabelledMarkup)->Arg(2000)->Unit(benchmark::kMillisecond);

// A scene build: one read of the alias dictionary, then state and glyph of
// every tile against the prepared own-address set.
void BM_TileState(benchmark::State& state) {
    benchDefaults();
    const auto tiles = presentations(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto own = OrvuTileStateResolver::ownAddresses(kAccounts);
        int pending = 0;
        for (const auto& tile : tiles) {
            pending += tile.tileState(false, own, true) == TileState::pending ? 1 : 0;
            benchmark::DoNotOptimize(tile.glyph(own));
        }
        benchmark::DoNotOptimize(pending);
    }
}
BENCHMARK(BM_TileState)->Arg(2000)->Unit(benchmark::kMillisecond);

// The baseline: every tile's state and glyph read the alias dictionary.
void BM_TileStatePerCallAliasRead(benchmark::State& state) {
    benchDefaults();
    const auto tiles = presentations(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        int pending = 0;
        for (const auto& tile : tiles) {
            pending += tile.tileState(false, kAccounts, true) == TileState::pending ? 1 : 0;
            benchmark::DoNotOptimize(tile.glyph(kAccounts));
        }
        benchmark::DoNotOptimize(pending);
    }
}
BENCHMARK(BM_TileStatePerCallAliasRead)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
