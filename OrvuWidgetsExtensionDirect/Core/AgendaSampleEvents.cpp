#include "OrvuWidgetsExtensionDirect/Core/AgendaSampleEvents.h"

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

std::vector<WidgetEvent> buildSamples(Date t) {
    constexpr const char* kWork = "work.calendar@example.com";
    constexpr const char* kPersonal = "personal.calendar@example.com";
    WidgetEvent standup = sampleEvent("1", "Team Standup", t, 0, 1'800, kWork, "#4285F4", "Work");
    standup.hasConference = true;
    standup.conferenceLink = QStringLiteral("https://meet.google.com/abc-defg-hij");
    WidgetEvent lunch =
        sampleEvent("2", "Lunch with Noor", t, 7'200, 10'800, kPersonal, "#0B8043", "Personal");
    lunch.location = QStringLiteral("Riverside Bistro");
    WidgetEvent review = sampleEvent("3", "Code Review", t, 14'400, 16'200, kWork, "#D50000", "Work");
    review.hasConference = true;
    review.conferenceLink = QStringLiteral("https://zoom.us/j/123");
    return {standup, lunch, review};
}

}  // namespace

std::shared_ptr<const std::vector<WidgetEvent>> sampleAgendaEvents(Date now) {
    static const std::shared_ptr<const std::vector<WidgetEvent>> samples =
        std::make_shared<const std::vector<WidgetEvent>>(buildSamples(now));
    return samples;
}

}  // namespace orvu
