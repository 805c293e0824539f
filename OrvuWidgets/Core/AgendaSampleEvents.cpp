/*
 * Builds three fixed events at offsets from a given instant and keeps one list of them for the
 * whole process. The list is filled once by buildSamples and then handed out as a shared pointer
 * to const, so no caller can change it for the others.
 */
#include "OrvuWidgets/Core/AgendaSampleEvents.h"

namespace orvu {
namespace {

WidgetEvent sampleEvent(const char* id, const char* title, Date start, double startOffset, double endOffset,
                        const char* calendarID, const char* colorHex, const char* calendarName) {
    WidgetEvent event;
    event.id = QString::fromLatin1(id);
    event.title = QString::fromUtf8(title);
    event.startDate = start.addingSeconds(startOffset);
    event.endDate = start.addingSeconds(endOffset);
    event.calendarID = QString::fromLatin1(calendarID);
    event.calendarColorHex = QString::fromLatin1(colorHex);
    event.calendarName = QString::fromUtf8(calendarName);
    return event;
}

// With `t` at 09:00 the events run 09:00 to 09:30, 11:00 to 12:00 and 13:00 to 13:30. They must be
// written in start order, because the placeholder does not sort them.
std::vector<WidgetEvent> buildSamples(Date t) {
    constexpr const char* kWork = "work.calendar@example.com";
    constexpr const char* kPersonal = "personal.calendar@example.com";
    WidgetEvent next = sampleEvent("1", "Your next event", t, 0, 1'800, kWork, "#4285F4", "Work");
    next.hasConference = true;
    next.conferenceLink = QStringLiteral("https://meet.google.com/abc-defg-hij");
    WidgetEvent placed =
        sampleEvent("2", "Another event", t, 7'200, 10'800, kPersonal, "#0B8043", "Personal");
    placed.location = QStringLiteral("Its place");
    WidgetEvent call = sampleEvent("3", "A call later today", t, 14'400, 16'200, kWork, "#D50000", "Work");
    call.hasConference = true;
    call.conferenceLink = QStringLiteral("https://zoom.us/j/123");
    return {next, placed, call};
}

}  // namespace

std::shared_ptr<const std::vector<WidgetEvent>> sampleAgendaEvents(Date now) {
    // A function-local static is initialised once even when threads race here, so buildSamples
    // runs for one `now` only.
    static const std::shared_ptr<const std::vector<WidgetEvent>> samples =
        std::make_shared<const std::vector<WidgetEvent>>(buildSamples(now));
    return samples;
}

}  // namespace orvu
