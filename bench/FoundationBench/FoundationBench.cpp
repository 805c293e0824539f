// Speed of the foundation's hot paths: decoding a full Google Calendar events
// page, and persisting preference writes one by one.

#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <cstdio>
#include <random>
#include <string>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Json/Json.h"

namespace orvu {
namespace {

constexpr int kEventsPerPage = 2500;
constexpr int kWritesPerRun = 1000;

// A deterministic events page shaped like Google's answer to events.list:
// timed and all-day events, recurring instances, attendees, reminders,
// extended properties, some long descriptions and non-ASCII text.
QByteArray makeEventsPage(int eventCount) {
    std::mt19937 random(20260201);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const char* const titles[] = {"Stand-up",
                                  "Design review",
                                  "1:1 with Łucja",
                                  "Sprint planning",
                                  "Lunch",
                                  "Focus time",
                                  "Dentist",
                                  "Quarterly business review",
                                  "Spotkanie zespołu",
                                  "Interview: backend"};
    const char* const zones[] = {"Europe/Warsaw", "America/New_York", "Asia/Kolkata", "UTC"};
    const char* const offsets[] = {"+01:00", "-05:00", "+05:30", "Z"};
    const char* const replies[] = {"needsAction", "accepted", "declined", "tentative"};
    const std::string lorem =
        "Agenda: review the open items, agree on owners and dates. Join with Google Meet: "
        "https://meet.google.com/abc-defg-hij Dial-in: +48 22 000 00 00 PIN: 123456789#. ";

    json::Value items = json::Value::array();
    for (int i = 0; i < eventCount; ++i) {
        char id[40];
        std::snprintf(id, sizeof id, "e%08x%04dq7k3m2n1p0r9s8", static_cast<unsigned>(random()), i);
        const int zone = pick(4);
        const int day = 1 + pick(28);
        const int hour = 7 + pick(10);
        const bool allDay = pick(10) == 0;
        char start[96], end[96], created[96];
        std::snprintf(start, sizeof start, "2026-03-%02dT%02d:%02d:00%s", day, hour, pick(2) * 30,
                      offsets[zone]);
        std::snprintf(end, sizeof end, "2026-03-%02dT%02d:%02d:00%s", day, hour + 1, pick(2) * 30,
                      offsets[zone]);
        std::snprintf(created, sizeof created, "2025-%02d-%02dT%02d:%02d:%02d.000Z", 1 + pick(12),
                      1 + pick(28), pick(24), pick(60), pick(60));

        json::Value event = json::Value::object();
        event["kind"] = "calendar#event";
        event["etag"] = "\"33" + std::to_string(100000000000000 + static_cast<long long>(random())) + "\"";
        event["id"] = id;
        event["status"] = pick(20) == 0 ? "cancelled" : "confirmed";
        event["htmlLink"] =
            std::string("https://www.google.com/calendar/event?eid=") + id + "YWRhQGV4YW1wbGUuY29t";
        event["created"] = created;
        event["updated"] = created;
        event["summary"] = std::string(titles[pick(10)]) + " #" + std::to_string(i);
        if (pick(3) == 0)
            event["description"] =
                lorem + lorem.substr(0, static_cast<size_t>(pick(static_cast<int>(lorem.size()))));
        if (pick(4) == 0) event["location"] = "Sala Konferencyjna 3, ul. Marszałkowska 1, Warszawa";
        event["creator"] = {{"email", "ada@example.com"}, {"self", true}};
        event["organizer"] = {{"email", "team-calendar@group.calendar.google.com"}, {"displayName", "Team"}};
        if (allDay) {
            char date[48], nextDate[48];
            std::snprintf(date, sizeof date, "2026-03-%02d", day);
            std::snprintf(nextDate, sizeof nextDate, "2026-03-%02d", day + 1);
            event["start"] = {{"date", date}};
            event["end"] = {{"date", nextDate}};
        } else {
            event["start"] = {{"dateTime", start}, {"timeZone", zones[zone]}};
            event["end"] = {{"dateTime", end}, {"timeZone", zones[zone]}};
        }
        if (pick(5) == 0) {
            event["recurringEventId"] = std::string(id).substr(0, 12);
            event["originalStartTime"] = {{"dateTime", start}, {"timeZone", zones[zone]}};
        }
        event["iCalUID"] = std::string(id) + "@google.com";
        event["sequence"] = pick(4);
        json::Value attendees = json::Value::array();
        const int attendeeCount = pick(8);
        for (int a = 0; a < attendeeCount; ++a) {
            json::Value attendee = {{"email", "person" + std::to_string(pick(500)) + "@example.com"},
                                    {"responseStatus", replies[pick(4)]}};
            if (a == 0) attendee["organizer"] = true;
            if (pick(3) == 0) attendee["displayName"] = "Person " + std::to_string(a);
            if (pick(6) == 0) attendee["optional"] = true;
            attendees.push_back(std::move(attendee));
        }
        if (attendeeCount > 0) event["attendees"] = std::move(attendees);
        if (pick(2) == 0) {
            event["reminders"] = {{"useDefault", true}};
        } else {
            event["reminders"] = {
                {"useDefault", false},
                {"overrides", json::Value::array({{{"method", "popup"}, {"minutes", 10}},
                                                  {{"method", "email"}, {"minutes", 1440}}})}};
        }
        if (pick(3) == 0) {
            event["extendedProperties"] = {
                {"private", {{"orvuLocalId", "3F2504E0-4F89-11D3-9A0C-0305E82C" + std::to_string(1000 + i)}}},
                {"shared", {{"orvu.color", "#3366FF"}, {"orvu.focus", "true"}}}};
        }
        event["eventType"] = pick(10) == 0 ? "focusTime" : "default";
        if (pick(3) == 0) event["hangoutLink"] = "https://meet.google.com/abc-defg-hij";
        items.push_back(std::move(event));
    }

    json::Value page = json::Value::object();
    page["kind"] = "calendar#events";
    page["etag"] = "\"p32ofplf6rvu8g0o\"";
    page["summary"] = "ada@example.com";
    page["description"] = "";
    page["updated"] = "2026-02-01T09:30:00.000Z";
    page["timeZone"] = "Europe/Warsaw";
    page["accessRole"] = "owner";
    page["defaultReminders"] = json::Value::array({{{"method", "popup"}, {"minutes", 10}}});
    page["nextPageToken"] = "CigKGjRvYzVkZm9xdTM4ZzRxYm9xNmY4cjk4aWJnGAEggICA6Nv";
    page["items"] = std::move(items);
    return json::encode(page);
}

void BM_JsonDecodeEventsPage(benchmark::State& state) {
    static const QByteArray page = makeEventsPage(kEventsPerPage);
    for (auto _ : state) {
        json::Value decoded = json::parse(page);
        benchmark::DoNotOptimize(decoded);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * page.size());
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kEventsPerPage);
    state.counters["pageBytes"] = static_cast<double>(page.size());
}
BENCHMARK(BM_JsonDecodeEventsPage)->Unit(benchmark::kMillisecond);

// 1,000 writes to one suite on disk, each replacing the file (temp file,
// fsync, rename, folder fsync) before the next one starts.
void BM_UserDefaultsWrite(benchmark::State& state) {
    QTemporaryDir dir;
    if (!dir.isValid()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    auto defaults = UserDefaults::atPath(dir.filePath(QStringLiteral("bench.json")));
    // A realistic suite: a few dozen keys of mixed types besides the written one.
    for (int i = 0; i < 40; ++i)
        defaults->set(QStringLiteral("orvu.setting.%1.v1").arg(i),
                      i % 2 ? QVariant(qint64(i)) : QVariant(QStringLiteral("value %1").arg(i)));
    qint64 counter = 0;
    for (auto _ : state) {
        for (int i = 0; i < kWritesPerRun; ++i)
            defaults->set(QStringLiteral("orvu.pomodoro.session"), ++counter);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kWritesPerRun);
}
BENCHMARK(BM_UserDefaultsWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace orvu

BENCHMARK_MAIN();
