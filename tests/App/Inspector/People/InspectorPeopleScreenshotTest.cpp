// Screenshots of the inspector's Guests, Location & Video and Notes
// sections for an event with twenty guests and a room, a Zoom meeting and
// an HTML description, light and dark. Written to
// $ORVU_SCREENSHOT_DIR/inspector (else a temp folder).

#include "OrvuUI/Typography/AppFontRegistry.h"
#include "PeopleSectionsFixture.h"
#include "Support/Coro.h"
#include "Support/Screenshots.h"

namespace orvu::test {
namespace {

// Adds nothing to the fixture; it only gives the screenshots a suite name of their own.
class InspectorPeopleScreenshot : public PeopleSectionsTest {};

TEST_F(InspectorPeopleScreenshot, TwentyGuestsARoomAZoomMeetingAndAnHtmlDescription) {
    // Done before any section is built, so the text is laid out with the bundled fonts.
    AppFontRegistry::shared().registerBundledFonts();
    // Removes its folder when the test ends, so pictures written there do not outlast the run.
    QTemporaryDir temporary;
    const QString folder = screenshotFolder(temporary, QStringLiteral("inspector"));
    const auto event = storedEvent("shot", [](Event::Init& init) {
        init.title = text("Quarterly planning");
        init.location = text("Room 2");
        init.eventDescription = text(
            "<p><b>Agenda</b></p><ul><li>Numbers for Q1</li><li>Hiring plan</li><li>Offsite dates</li></ul>"
            "<p>Notes live in <a href=\"https://docs.example.org/q1\">the planning doc</a>.</p>"
            "<p>Dial-in numbers are in the invitation.</p>");
    });
    const char* names[] = {"Ada Lovelace",   "Grace Hopper",  "Alan Turing",       "Edsger Dijkstra",
                           "Barbara Liskov", "Donald Knuth",  "Frances Allen",     "Ken Thompson",
                           "Dennis Ritchie", "John McCarthy", "Margaret Hamilton", "Niklaus Wirth",
                           "Radia Perlman",  "Tony Hoare",    "Leslie Lamport",    "Shafi Goldwasser",
                           "Butler Lampson", "Jean Sammet",   "Vint Cerf"};
    const char* answers[] = {"accepted", "declined", "tentative", "needsAction"};
    // The list ends up with 21 entries: a@x as the user's own entry, 19 guests and the room marked
    // as a resource.
    QList<EventAttendee> attendees;
    attendees.append(EventAttendee(text("a@x"), std::nullopt, std::nullopt, text("accepted"), true,
                                   std::nullopt, std::nullopt, std::nullopt));
    // The bound matches the 19 names above, so both change together. Answers repeat every four
    // guests: guest0 accepted, guest1 declined, guest2 tentative, guest3 without an answer, guest4
    // accepted again.
    for (int i = 0; i < 19; ++i)
        attendees.append(EventAttendee(QStringLiteral("guest%1@example.com").arg(i), std::nullopt,
                                       text(names[i]), text(answers[i % 4]), std::nullopt, std::nullopt,
                                       std::nullopt, std::nullopt));
    attendees.append(EventAttendee(text("room2@resource.calendar.google.com"), std::nullopt, text("Room 2"),
                                   text("accepted"), std::nullopt, std::nullopt, true, std::nullopt));
    // The meeting is set on the event itself; the description holds only a link to a document.
    event->setConferenceLink(text("https://us02web.zoom.us/j/81234567890"));
    event->setConferenceName(text("Zoom"));
    event->setOrganizerEmail(text("a@x"));
    event->setAttendees(attendees);
    mainContext->save();

    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const QString schemeName =
            scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
        const AppTheme theme =
            AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
        inspect(event, theme);
        // inspect() leaves the window 900 high. Here the width stays 320 and the height follows
        // the content, so the picture has neither a cut section nor a long empty tail.
        window->resize(320, window->sizeHint().height());
        // Lets the resize and the pending layout finish before the window is drawn.
        ASSERT_TRUE(test::settleEvents());
        EXPECT_EQ(guests->guestList().size(), 21);
        EXPECT_TRUE(isShown("inspectorJoin"));
        EXPECT_TRUE(isShown("inspectorNotesRendered"));
        const QString path =
            folder + QStringLiteral("/inspector-guests-place-notes-%1@2x.png").arg(schemeName);
        // Drawn at scale 2, the 320 wide window gives a picture 640 pixels wide, hence the @2x in
        // its name.
        ASSERT_TRUE(renderAtScale(*window, 2).save(path)) << path.toStdString();
        // Closed before the next scheme, since the theme is passed in when the sections are built.
        closeInspector();
    }
}

}  // namespace
}  // namespace orvu::test
