// The Video menu's choice: equality, the choice shown and the titles.

#include <gtest/gtest.h>

#include <QtCore/QSet>

#include "OrvuCore/Event/Event.h"
#include "orvu_Calendar/Inspector/Sections/People/InspectorVideoChoice.h"

namespace orvu {
namespace {

using Option = EventEditorConferenceOption;
using Choice = InspectorVideoChoice;

// Builds an event in memory, without a store. No conference link is set, so a link can be found
// only in the description or the location.
Event eventWith(std::optional<QString> description, std::optional<QString> location = std::nullopt) {
    Event::Init init;
    init.id = QStringLiteral("primary__e1");
    init.calendarID = QStringLiteral("primary");
    init.title = QStringLiteral("Sync");
    init.eventDescription = std::move(description);
    init.location = std::move(location);
    return Event(init);
}

TEST(InspectorVideoChoice, EqualityAndHashFollowCaseAndOption) {
    EXPECT_NE(Choice::provider(Option::none), Choice::other());
    EXPECT_EQ(Choice::provider(Option::custom), Choice::provider(Option::custom));
    EXPECT_NE(Choice::provider(Option::custom), Choice::provider(Option::zoom));
    QSet<Choice> set;
    // The five options and "other" make six different values; inserting "other" a second time must
    // not add a seventh.
    for (const Option option : EventEditorConferenceOptions::allCases) set.insert(Choice::provider(option));
    set.insert(Choice::other());
    set.insert(Choice::other());
    EXPECT_EQ(set.size(), 6);
}

TEST(InspectorVideoChoice, ANoneOptionWithAMeetingLinkInTheDescriptionReadsAsZoom) {
    const Event event =
        eventWith(QStringLiteral("Agenda\nJoin Zoom Meeting https://us02web.zoom.us/j/81234567890"));
    const auto link = Choice::existingConferenceLink(&event);
    ASSERT_TRUE(link);
    // Link entry is off, so the entered option, custom, is ignored. The model's option is none but
    // a link exists, which gives "other".
    EXPECT_EQ(Choice::current(false, Option::custom, Option::none, link), Choice::other());
    EXPECT_EQ(Choice::title(Option::none, link, &event), QStringLiteral("Zoom"));
    // While a link is entered the entered provider shows; an option set shows itself.
    EXPECT_EQ(Choice::current(true, Option::teams, Option::none, link), Choice::provider(Option::teams));
    EXPECT_EQ(Choice::current(false, Option::custom, Option::googleMeet, link),
              Choice::provider(Option::googleMeet));
    // The same call without a link falls back to the plain None entry.
    EXPECT_EQ(Choice::current(false, Option::custom, Option::none, std::nullopt),
              Choice::provider(Option::none));
}

TEST(InspectorVideoChoice, TitlesOfTheOptions) {
    const Event plain = eventWith(std::nullopt);
    struct Case {
        Option option;
        std::optional<QString> link;
        const char* expected;
    };
    // A provider's option keeps its own title whatever the link is: Zoom with an example.com link
    // still reads "Zoom". Only custom looks at the link: without one it reads "Custom Link", a
    // known provider's host gives that provider's name, and another host is shown as it stands.
    const Case cases[] = {
        {Option::googleMeet, std::nullopt, "Google Meet"},
        {Option::zoom, QStringLiteral("https://example.com/x"), "Zoom"},
        {Option::teams, std::nullopt, "Microsoft Teams"},
        {Option::custom, std::nullopt, "Custom Link"},
        {Option::none, std::nullopt, "None"},
        {Option::custom, QStringLiteral("https://meet.example.org/room"), "meet.example.org"},
        {Option::custom, QStringLiteral("https://teams.microsoft.com/l/meetup-join/1"), "Microsoft Teams"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Choice::title(c.option, c.link, &plain), QString::fromLatin1(c.expected)) << c.expected;
    // Without an event there is no link to find, and a null pointer is accepted.
    EXPECT_FALSE(Choice::existingConferenceLink(nullptr));
    EXPECT_FALSE(Choice::existingConferenceLink(&plain));
}

}  // namespace
}  // namespace orvu
