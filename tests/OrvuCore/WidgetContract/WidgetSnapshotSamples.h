#pragma once

#include "OrvuCore/WidgetContract/WidgetSnapshotCodec.h"

namespace orvu::test {

// One record of each snapshot file with every optional field present, so a
// field that a codec drops or renames shows in a round trip.
inline WidgetEvent sampleWidgetEvent() {
    WidgetEvent event;
    event.id = QStringLiteral("local-1__abc");
    event.title = QStringLiteral("Design review");
    event.startDate = Date(86'400);
    event.endDate = Date(90'000.5);
    event.calendarID = QStringLiteral("team@group.calendar.google.com");
    event.calendarColorHex = QStringLiteral("#0B8043");
    event.calendarName = QStringLiteral("Team");
    event.hasConference = true;
    event.conferenceLink = QStringLiteral("https://meet.google.com/abc-defg-hij");
    event.location = QStringLiteral("Room 4/B");
    event.accountEmail = QStringLiteral("ana@example.com");
    event.googleEventID = QStringLiteral("abc");
    event.kind = QStringLiteral("focus");
    event.responseStatus = QStringLiteral("accepted");
    return event;
}

inline WidgetPayload sampleEventsPayload() {
    return WidgetPayload{{sampleWidgetEvent()}, Date(80'000)};
}

inline WidgetCalendarPayload sampleCalendarsPayload() {
    return WidgetCalendarPayload{
        {{QStringLiteral("c1"), QStringLiteral("team@group.calendar.google.com"), QStringLiteral("Team"),
          QStringLiteral("#0B8043"), QStringLiteral("ana@example.com"), true}},
        Date(80'000)};
}

inline WidgetTasksPayload sampleTasksPayload() {
    return WidgetTasksPayload{
        {{QStringLiteral("t1"), QStringLiteral("Send notes"), Date(86'400), Date(90'000), Date(91'800)},
         {QStringLiteral("t2"), QStringLiteral("(No title)"), Date(86'400), std::nullopt, std::nullopt}},
        Date(80'000)};
}

inline WidgetAppearancePayload sampleAppearancePayload() {
    return WidgetAppearancePayload{{QStringLiteral("Dark"), QStringLiteral("nord"), QStringLiteral("large"),
                                    QStringLiteral("24h"), false},
                                   Date(80'000)};
}

inline WidgetFocusPayload sampleFocusPayload() {
    WidgetFocusPayload payload;
    payload.exportedAt = Date(80'000);
    payload.goalSeconds = 5'400;
    payload.today = FocusReportSummary::empty(FocusReportSummary::Scope::day, Date(0), Date(86'400));
    payload.today.focusSeconds = 1'500;
    payload.today.buckets = {{Date(32'400), 1'500, 300}};
    payload.today.calendars = {{QStringLiteral("team@group.calendar.google.com"), QStringLiteral("Team"),
                                QStringLiteral("#0B8043"), 1'500}};
    payload.week = FocusReportSummary::empty(FocusReportSummary::Scope::week, Date(-86'400), Date(518'400));
    payload.running =
        WidgetFocusPayload::Running{QStringLiteral("Write/plan"), false, false, Date(81'500), 1'500};
    payload.nextBlock =
        WidgetFocusPayload::NextBlock{QStringLiteral("Deep work"), Date(90'000), Date(93'600)};
    return payload;
}

// The JSON document of a whole file, to take apart in a test.
template <typename Record>
json::Value documentOf(const Record& record) {
    return json::parse(WidgetSnapshotCodec<Record>::encode(record));
}

}  // namespace orvu::test
