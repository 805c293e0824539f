/*
 * Tests how the editor's conference choice is written to an event. For each row a fresh event is
 * filled with a link, both flags and the meetings of both providers, the applier runs with the new
 * choice, the original choice and the typed link, and the result is read back into one comparable
 * value. Since everything starts out set, whatever the applier has to remove or reset shows up as
 * a difference.
 */
#include <gtest/gtest.h>

#include "OrvuUI/Editor/EventEditorConferenceApplier.h"
#include "tests/OrvuUI/Editor/EditorTestSupport.h"

namespace orvu {
namespace {

using Option = EventEditorConferenceOption;

// What the applier may change, read back from the event.
struct ConferenceFields {
    // Absent and empty are different values here: a removed link must read back as nullopt, not as
    // an empty string.
    std::optional<QString> link, name;
    bool requestConference = false;
    bool shouldClearConference = false;
    bool hasZoom = false;   // all five Zoom fields present
    bool hasTeams = false;  // all three Teams fields present

    // Compares every member, so a field added to this struct is checked by all rows at once.
    bool operator==(const ConferenceFields&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ConferenceFields& f) {
    return out << "link=" << f.link.value_or("<none>").toStdString()
               << " name=" << f.name.value_or("<none>").toStdString() << " request=" << f.requestConference
               << " clear=" << f.shouldClearConference << " zoom=" << f.hasZoom << " teams=" << f.hasTeams;
}

class EventEditorConferenceApplierTest : public editor_test::EventFixture {
protected:
    // An event that holds a link, a name, a pending Meet request and both providers' meetings.
    std::unique_ptr<Event> eventWith(const QString& link, const std::optional<QString>& name) {
        auto event = makeEvent();
        event->setConferenceLink(link);
        event->setConferenceName(name);
        // Both flags start as true, so the rows that expect false prove that the applier resets
        // them and does not merely leave them alone.
        event->setRequestConference(true);
        event->setShouldClearConference(true);
        event->setZoomMeetingID(QString("81234"));
        event->setZoomJoinURL(QString("https://zoom.us/j/81234"));
        event->setZoomStartURL(QString("https://zoom.us/s/81234"));
        event->setZoomPasscode(QString("secret"));
        event->setZoomLastSyncedAt(Date(800'000'000));
        event->setTeamsMeetingID(QString("t-1"));
        event->setTeamsJoinURL(QString("https://teams.microsoft.com/l/meetup-join/t-1"));
        event->setTeamsLastSyncedAt(Date(800'000'000));
        return event;
    }

    static ConferenceFields fieldsOf(const Event& event) {
        // Reads each provider's group twice, once as all present and once as any present. The two
        // agree only when the group is complete or entirely gone. If the applier dropped just the
        // passcode, all would be false and any true, and the expectation below would fail.
        const bool zoom = event.zoomMeetingID() && event.zoomJoinURL() && event.zoomStartURL() &&
                          event.zoomPasscode() && event.zoomLastSyncedAt();
        const bool anyZoom = event.zoomMeetingID() || event.zoomJoinURL() || event.zoomStartURL() ||
                             event.zoomPasscode() || event.zoomLastSyncedAt();
        const bool teams = event.teamsMeetingID() && event.teamsJoinURL() && event.teamsLastSyncedAt();
        const bool anyTeams = event.teamsMeetingID() || event.teamsJoinURL() || event.teamsLastSyncedAt();
        EXPECT_EQ(zoom, anyZoom) << "Zoom fields are kept or cleared together";
        EXPECT_EQ(teams, anyTeams) << "Teams fields are kept or cleared together";
        return {event.conferenceLink(),
                event.conferenceName(),
                event.requestConference(),
                event.shouldClearConference(),
                zoom,
                teams};
    }
};

TEST_F(EventEditorConferenceApplierTest, AppliesTheChoiceAndKeepsTheChosenProvidersMeeting) {
    const QString zoomLink = "https://zoom.us/j/81234";
    const QString meetLink = "https://meet.google.com/abc-defg-hij";
    const QString teamsLink = "https://teams.microsoft.com/l/meetup-join/t-1";
    struct Case {
        const char* name;
        QString storedLink;
        std::optional<QString> storedName;
        // First the choice being applied, then the one the editor started with. The second matters
        // for leaving Meet: the clear flag is expected only in rows that go from Meet to something
        // else.
        Option option, original;
        QString manualLink;
        ConferenceFields expected;
    };
    // The four booleans of an expected value are request, clear, Zoom and Teams. A typed link is
    // trimmed, and a blank one leaves no link, even if a link was stored before. Zoom and Teams
    // write their own name, while none and custom remove it. Meet keeps a stored Meet link
    // together with its name, present or not; over a Zoom link it drops both and requests a new
    // conference.
    const Case cases[] = {
        {"Meet to none clears the Meet conference",
         meetLink,
         QString("Google Meet"),
         Option::none,
         Option::googleMeet,
         "",
         {std::nullopt, std::nullopt, false, true, false, false}},
        {"Zoom to none",
         zoomLink,
         QString("Zoom"),
         Option::none,
         Option::zoom,
         "",
         {std::nullopt, std::nullopt, false, false, false, false}},
        {"Meet over a Zoom link requests a new conference",
         zoomLink,
         QString("Zoom"),
         Option::googleMeet,
         Option::zoom,
         "",
         {std::nullopt, std::nullopt, true, false, false, false}},
        {"Meet over a Meet link keeps it",
         meetLink,
         QString("Google Meet"),
         Option::googleMeet,
         Option::googleMeet,
         "",
         {meetLink, QString("Google Meet"), false, false, false, false}},
        {"Meet over a Meet link without its scheme keeps it",
         "meet.google.com/abc-defg-hij",
         std::nullopt,
         Option::googleMeet,
         Option::none,
         "",
         {QString("meet.google.com/abc-defg-hij"), std::nullopt, false, false, false, false}},
        {"Zoom with a blank field",
         zoomLink,
         QString("Zoom"),
         Option::zoom,
         Option::zoom,
         "  \n\t",
         {std::nullopt, QString("Zoom"), false, false, true, false}},
        {"Zoom with a pasted link",
         meetLink,
         std::nullopt,
         Option::zoom,
         Option::googleMeet,
         " " + zoomLink + "\n",
         {zoomLink, QString("Zoom"), false, true, true, false}},
        {"Teams with a pasted link",
         zoomLink,
         QString("Zoom"),
         Option::teams,
         Option::zoom,
         teamsLink,
         {teamsLink, QString("Microsoft Teams"), false, false, false, true}},
        {"Teams with a blank field",
         zoomLink,
         QString("Zoom"),
         Option::teams,
         Option::teams,
         "",
         {std::nullopt, QString("Microsoft Teams"), false, false, false, true}},
        {"custom with a pasted link",
         zoomLink,
         QString("Zoom"),
         Option::custom,
         Option::zoom,
         "https://example.com/room",
         {QString("https://example.com/room"), std::nullopt, false, false, false, false}},
        {"custom with a blank field",
         zoomLink,
         QString("Zoom"),
         Option::custom,
         Option::custom,
         " ",
         {std::nullopt, std::nullopt, false, false, false, false}},
    };
    for (const Case& c : cases) {
        // A new event per row, since applying changes it and a leftover from one row would hide a
        // missing reset in the next.
        auto event = eventWith(c.storedLink, c.storedName);
        EventEditorConferenceApplier::apply(c.option, c.original, c.manualLink, *event);
        EXPECT_EQ(fieldsOf(*event), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace orvu
