// Reading a calendar file beside libical's parse of the same bytes alone:
//   build/release/bench/ServicesBench --benchmark_filter='Ics'
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// BM_IcsParse/10000 (ICSParser::read of a file of 10,000 events, each with a
// zone, an end, a description, a guest and an alarm, every tenth repeating
// with one override) should stay within 1.5 times BM_IcalparserParseString/10000
// (icalparser_parse_string of the same file and freeing the result).
#include <benchmark/benchmark.h>
#include <libical/ical.h>

#include <QtCore/QString>

#include "orvu_Calendar/AppServices/ICSParser.h"

namespace orvu {
namespace {

QString fileOf(int count) {
    QString text = QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//EN\r\n");
    for (int i = 0; i < count; ++i) {
        const int day = 1 + i % 28;
        const QString date = QStringLiteral("202403%1").arg(day, 2, 10, QLatin1Char('0'));
        text += QStringLiteral(
                    "BEGIN:VEVENT\r\nUID:event-%1\r\nSUMMARY:Meeting number %1\\, room B\r\n"
                    "DTSTART;TZID=Europe/Warsaw:%2T090000\r\nDTEND;TZID=Europe/Warsaw:%2T100000\r\n"
                    "DESCRIPTION:Agenda:\\nfirst item\\nsecond item\r\nLOCATION:Hall %1\r\n"
                    "ATTENDEE;CN=Guest %1;PARTSTAT=ACCEPTED:mailto:guest%1@example.com\r\n")
                    .arg(i)
                    .arg(date);
        if (i % 10 == 0) text += QStringLiteral("RRULE:FREQ=WEEKLY;COUNT=8\r\n");
        text += QStringLiteral(
            "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Soon\r\nTRIGGER:-PT15M\r\n"
            "END:VALARM\r\nEND:VEVENT\r\n");
        if (i % 10 == 0)
            text += QStringLiteral(
                        "BEGIN:VEVENT\r\nUID:event-%1\r\nRECURRENCE-ID;TZID=Europe/Warsaw:%2T090000\r\n"
                        "SUMMARY:Moved\r\nDTSTART;TZID=Europe/Warsaw:%2T110000\r\n"
                        "DTEND;TZID=Europe/Warsaw:%2T120000\r\nEND:VEVENT\r\n")
                        .arg(i)
                        .arg(date);
    }
    return text + QStringLiteral("END:VCALENDAR\r\n");
}

void BM_IcsParse(benchmark::State& state) {
    const QString text = fileOf(int(state.range(0)));
    const TimeZone zone = *TimeZone::named(QStringLiteral("Europe/Warsaw"));
    for (auto _ : state) {
        ICSParseResult result = ICSParser::read(text, zone);
        benchmark::DoNotOptimize(result.events.data());
    }
}
BENCHMARK(BM_IcsParse)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_IcalparserParseString(benchmark::State& state) {
    const QByteArray bytes = fileOf(int(state.range(0))).toUtf8();
    for (auto _ : state) {
        icalcomponent* root = icalparser_parse_string(bytes.constData());
        benchmark::DoNotOptimize(root);
        icalcomponent_free(root);
    }
}
BENCHMARK(BM_IcalparserParseString)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
