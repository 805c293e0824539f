#include "OrvuSync/GoogleEventConversions.h"

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuSync/GoogleEventDateReaders.h"
#include "OrvuSync/GoogleEventFieldMapping.h"

namespace orvu {

std::optional<QString> GoogleEventConversions::conferenceLink(const GoogleEvent& googleEvent,
                                                              const ConferenceLinkPattern& links) {
    return orvu::conferenceLink(googleEvent, links);
}

std::optional<QString> GoogleEventConversions::conferenceName(const GoogleEvent& googleEvent,
                                                              const ConferenceLinkPattern& links) {
    const auto& conference = googleEvent.conferenceData;
    if (conference && conference->conferenceSolution && conference->conferenceSolution->name)
        return conference->conferenceSolution->name;
    const auto link = conferenceLink(googleEvent, links);
    if (!link) return std::nullopt;
    return links.serviceName(*link, ConferenceLinkPattern::WebexNaming::excluded);
}

Date GoogleEventConversions::date(const GoogleEventDateTime& value, const Clock& clock) {
    const auto readers = GoogleEventDateReaders::standard(TimeZone::current());
    return parseGoogleEventDate(value, readers, clock.now());
}

}  // namespace orvu
