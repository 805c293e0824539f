/*
 * Checks the value that a calendar tile is drawn from, built either from a stored event or,
 * through a small helper, from loose arguments. The tests then ask it for state, glyph, badge,
 * meta suffix and reply symbol, several of which depend on the account addresses held by the
 * fixture. A focus task is not taken from the event: tests assign it after construction, and it
 * then takes over the glyph and the suffix. The expected values therefore mostly pin precedence
 * between facts that hold at the same time.
 */
#include <gtest/gtest.h>

#include "OrvuUI/Tiles/CalendarEventTilePresentation.h"
#include "OrvuUI/Tiles/OrvuTileStateResolver.h"
#include "OrvuUI/Tiles/TileTestSupport.h"

namespace orvu {
namespace {

using tile_test::eventInit;
using tile_test::guest;

class CalendarEventTilePresentationTest : public tile_test::TileDefaultsTest {
protected:
    // Start and end are fixed at 1000 and 4600, one hour in seconds; the suffix test counts its
    // remaining minutes against that end. Only the guests and the free flag vary, so a differing
    // result comes from one of those two.
    static CalendarEventTilePresentation presentation(QList<CalendarEventAttendeeSnapshot> attendees,
                                                      bool isFree = false) {
        return CalendarEventTilePresentation("cal__e1", "Sync", "Sync", std::nullopt, Date(1000), Date(4600),
                                             false, false, false, std::nullopt, std::nullopt, false,
                                             std::move(attendees), isFree, false);
    }
};

TEST_F(CalendarEventTilePresentationTest, CopiesTheStoredEventOnce) {
    Event event(eventInit());
    event.setColorID(QString("5"));
    event.setLocation(QString("Room 4"));
    event.setTransparency(QString("transparent"));
    // Asserted rather than expected, because the guest comparison further down means nothing if
    // the list was not stored.
    ASSERT_TRUE(event.setAttendees({Event::Attendee("Boss@x.com", QString("p1"), QString("Boss"),
                                                    QString("accepted"), true, true, false, false),
                                    Event::Attendee("me@work.com", std::nullopt, std::nullopt, std::nullopt,
                                                    false, std::nullopt, std::nullopt, true)}));
    const CalendarEventTilePresentation tile(event, true);
    EXPECT_EQ(tile.id, "cal__e1");
    EXPECT_EQ(tile.title, "Planning");
    EXPECT_EQ(tile.displayTitle, "Planning");
    EXPECT_EQ(tile.startDate, event.startDate());
    EXPECT_EQ(tile.endDate, event.endDate());
    EXPECT_EQ(tile.colorID, QString("5"));
    EXPECT_EQ(tile.location, QString("Room 4"));
    EXPECT_TRUE(tile.isFree);
    EXPECT_TRUE(tile.isRoutine);
    EXPECT_FALSE(tile.hasConference);
    EXPECT_FALSE(tile.focusTask.has_value());
    // Four values per guest survive the copy. A name or reply that is absent in the event stays
    // absent instead of turning into empty text, while an absent flag reads as false.
    const QList<CalendarEventAttendeeSnapshot> expected = {
        {"Boss@x.com", QString("Boss"), QString("accepted"), true},
        {"me@work.com", std::nullopt, std::nullopt, false},
    };
    EXPECT_EQ(tile.attendees, expected);

    // Only exactly "transparent" is free; a later change of the event is not followed.
    event.setTransparency(QString("Transparent"));
    EXPECT_FALSE(CalendarEventTilePresentation(event, false).isFree);
    EXPECT_TRUE(tile.isFree);
}

// A stored link is enough by itself. Without one, the texts are searched, and a link on an unknown
// host counts there when a label such as "Zoom:" stands before it.
TEST_F(CalendarEventTilePresentationTest, MeetingLinksComeFromStoredDataElseFromDescriptionThenLocation) {
    struct Case {
        const char* name;
        std::optional<QString> conferenceLink, description, location;
        bool hasConference;
    };
    // In the last row the stored link is two blanks. It must count as no link at all, and since
    // neither "Agenda" nor "Room 4" holds one, the tile shows no conference.
    const Case cases[] = {
        {"stored link", QString("https://meet.google.com/abc"), std::nullopt, std::nullopt, true},
        {"known host in the description", std::nullopt, QString("<p>https://zoom.us/j/1</p>"), std::nullopt,
         true},
        {"labelled link in the description", std::nullopt, QString("Zoom: https://video.example.org/r/1"),
         std::nullopt, true},
        {"link in the location", std::nullopt, QString("Agenda"), QString("https://teams.live.com/meet/1"),
         true},
        {"blank stored link and nothing else", QString("  "), QString("Agenda"), QString("Room 4"), false},
    };
    for (const auto& c : cases) {
        Event event(eventInit());
        event.setConferenceLink(c.conferenceLink);
        event.setEventDescription(c.description);
        event.setLocation(c.location);
        const CalendarEventTilePresentation tile(event, false);
        EXPECT_EQ(tile.hasConference, c.hasConference) << c.name;
        // These events do not repeat, so the badge can only be the video one or none.
        EXPECT_EQ(tile.badge(), c.hasConference ? std::optional(TileBadge::video) : std::nullopt) << c.name;
    }
}

TEST_F(CalendarEventTilePresentationTest, AnInstanceOfASeriesIsRecurringAndVideoWinsOverRepeating) {
    Event instance(eventInit());
    // An instance carries just the id of its series, while the master below carries the recurrence
    // lines. Either one alone has to produce the repeating badge.
    instance.setRecurringEventID(QString("series1"));
    EXPECT_TRUE(CalendarEventTilePresentation(instance, false).isRecurring);
    EXPECT_EQ(CalendarEventTilePresentation(instance, false).badge(), TileBadge::repeating);

    // The instance still repeats, but a tile has a single badge, so adding the link replaces the
    // repeating one.
    instance.setConferenceLink(QString("https://meet.google.com/abc"));
    EXPECT_EQ(CalendarEventTilePresentation(instance, false).badge(), TileBadge::video);

    Event master(eventInit("cal__e2"));
    master.setRecurrenceLines(QStringList{"RRULE:FREQ=WEEKLY"});
    EXPECT_EQ(CalendarEventTilePresentation(master, false).badge(), TileBadge::repeating);
    EXPECT_EQ(CalendarEventTilePresentation(Event(eventInit("cal__e3")), false).badge(), std::nullopt);
}

// The first argument of tileState is the selection. The last decides whether a free event may show
// as free: the same tile gives free with true and accepted with false.
TEST_F(CalendarEventTilePresentationTest, StateAndGlyphOfGuestsAndSelection) {
    const auto none = presentation({});
    EXPECT_EQ(none.tileState(false, m_accounts, true), TileState::accepted);
    EXPECT_EQ(presentation({}, true).tileState(false, m_accounts, true), TileState::free);
    EXPECT_EQ(presentation({}, true).tileState(false, m_accounts, false), TileState::accepted);
    EXPECT_EQ(none.glyph(m_accounts), std::nullopt);
    EXPECT_EQ(none.rsvpIcon(m_accounts), std::nullopt);

    // The selection hides the pending reply in the state but not in the glyph, which is not told
    // about it. With an empty account list no guest counts as the user, so the invitation glyph
    // goes away.
    const auto invited = presentation({guest("me@old-work.com", "needsAction")});
    EXPECT_EQ(invited.tileState(true, m_accounts, false), TileState::selected);
    EXPECT_EQ(invited.glyph(m_accounts), TileGlyph::invitation());
    EXPECT_EQ(invited.glyph(QStringList{}), std::nullopt);

    // The addresses prepared once by ownAddresses must give the same answers as the plain account
    // list.
    const auto own = OrvuTileStateResolver::ownAddresses(m_accounts);
    EXPECT_EQ(invited.tileState(false, own, false), TileState::pending);
    EXPECT_EQ(invited.glyph(own), TileGlyph::invitation());
}

TEST_F(CalendarEventTilePresentationTest, GlyphPrecedenceOfTaskTravelOutOfOfficeAndTitleSymbol) {
    // Travel and out of office both apply to this event, and travel has to win.
    Event travelAway(eventInit());
    travelAway.setTravelSourceEventID(QString("cal__src"));
    travelAway.setEventType(QString("outOfOffice"));
    EXPECT_EQ(CalendarEventTilePresentation(travelAway, false).glyph(m_accounts), TileGlyph::travel());

    Event away(eventInit("cal__e2"));
    away.setEventType(QString("outOfOffice"));
    const CalendarEventTilePresentation awayTile(away, false);
    // The tile must have a title symbol as well, otherwise the next check would not show that out
    // of office goes before it.
    ASSERT_TRUE(awayTile.titleIcon.has_value());
    EXPECT_EQ(awayTile.glyph(m_accounts), TileGlyph::outOfOffice());

    Event focus(eventInit("cal__e3"));
    focus.setEventType(QString("focusTime"));
    // Not const, because the focus task is assigned below. Until then the symbol from the title
    // serves as the glyph; afterwards the task replaces it and passes on its completed flag.
    CalendarEventTilePresentation focusTile(focus, false);
    EXPECT_EQ(focusTile.glyph(m_accounts), TileGlyph::titleIcon("moon.fill"));
    EXPECT_EQ(focusTile.titleLabel(), (EventTitleLabel{QString("moon.fill"), focusTile.displayTitle}));
    focusTile.focusTask = CalendarEventTilePresentation::FocusTask{"Write", true, std::nullopt};
    EXPECT_EQ(focusTile.glyph(m_accounts), TileGlyph::task(true));
}

// Without a focus task the state alone picks the suffix; accepted, cancelled and selected have
// none.
TEST_F(CalendarEventTilePresentationTest, MetaSuffixFollowsTheStateUnlessAFocusTaskIsBound) {
    auto tile = presentation({});
    struct Case {
        TileState state;
        std::optional<TileMetaSuffix> suffix;
    };
    const Case cases[] = {
        {TileState::accepted, std::nullopt},
        {TileState::tentative, TileMetaSuffix::maybe()},
        {TileState::pending, TileMetaSuffix::reply()},
        {TileState::free, TileMetaSuffix::free()},
        {TileState::declined, TileMetaSuffix::declined()},
        {TileState::cancelled, std::nullopt},
        {TileState::selected, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tile.metaSuffix(c.state, Date(2000)), c.suffix) << static_cast<int>(c.state);

    tile.focusTask = CalendarEventTilePresentation::FocusTask{"Write", false, QColor(Qt::red)};
    // From 4539 to the end at 4600 there are 61 seconds, which round up to 2 minutes. The declined
    // state would give its own suffix, but the bound task comes first.
    EXPECT_EQ(tile.metaSuffix(TileState::declined, Date(4600 - 61)), TileMetaSuffix::focus(2));
    // Minutes are counted only while the event runs. 999 lies one second before the start, and
    // 4600 is the end itself, which no longer belongs to the event.
    EXPECT_EQ(tile.metaSuffix(TileState::accepted, Date(999)), TileMetaSuffix::focus(std::nullopt));
    EXPECT_EQ(tile.metaSuffix(TileState::accepted, Date(4600)), TileMetaSuffix::focus(std::nullopt));
    // 2000 lies inside the event, so the missing count here is due to the completion alone.
    tile.focusTask->isCompleted = true;
    EXPECT_EQ(tile.metaSuffix(TileState::accepted, Date(2000)), TileMetaSuffix::focus(std::nullopt));
}

// The user's own decline gives the cross. Otherwise the tick needs an acceptance from the guests,
// with a silent organiser not held against them, and anything still open gives the question mark.
TEST_F(CalendarEventTilePresentationTest, ReplySymbolSumsUpTheGuests) {
    struct Case {
        const char* name;
        QList<CalendarEventAttendeeSnapshot> attendees;
        std::optional<QString> icon;
    };
    const Case cases[] = {
        {"own entry declined, others accepted",
         {guest("a@x.com", "accepted"), guest("ME@work.com", "declined"), guest("b@x.com", "accepted")},
         QString("person.fill.xmark")},
        {"first own entry decides the decline",
         {guest("me@work.com", "accepted"), guest("me@old-work.com", "declined")},
         QString("person.fill.questionmark")},
        {"own entry missing, one guest without a reply",
         {guest("a@x.com", "accepted"), guest("b@x.com")},
         QString("person.fill.questionmark")},
        {"organiser alone without a reply",
         {guest("boss@x.com", std::nullopt, true), guest("a@x.com", "accepted")},
         QString("person.fill.checkmark")},
        {"a tentative guest", {guest("a@x.com", "tentative")}, QString("person.fill.questionmark")},
        {"no guests", {}, std::nullopt},
    };
    const auto own = OrvuTileStateResolver::ownAddresses(m_accounts);
    for (const auto& c : cases) {
        // Both forms of the address argument are run on each row, so the two overloads cannot
        // drift apart.
        EXPECT_EQ(presentation(c.attendees).rsvpIcon(m_accounts), c.icon) << c.name;
        EXPECT_EQ(presentation(c.attendees).rsvpIcon(own), c.icon) << c.name;
    }
}

TEST_F(CalendarEventTilePresentationTest, EqualityCoversTheFocusTaskAndItsColour) {
    auto a = presentation({guest("a@x.com")});
    auto b = a;
    EXPECT_EQ(a, b);
    b.focusTask = CalendarEventTilePresentation::FocusTask{"Write", false, std::nullopt};
    EXPECT_NE(a, b);
    // The two tasks now differ in colour only. Once the colour is reset they are equal again,
    // which proves that it was the colour that told them apart.
    a.focusTask = CalendarEventTilePresentation::FocusTask{"Write", false, QColor(Qt::blue)};
    EXPECT_NE(a, b);
    a.focusTask->color.reset();
    EXPECT_EQ(a, b);
}

TEST(CalendarEventAttendeeSnapshot, HashSeparatesAbsentFromEmptyTexts) {
    // Absent and empty swap places between the second and third field. A hash that treated both
    // alike would see the same content in these two values.
    const CalendarEventAttendeeSnapshot absent{"a@x.com", std::nullopt, QString(""), false};
    const CalendarEventAttendeeSnapshot empty{"a@x.com", QString(""), std::nullopt, false};
    EXPECT_NE(absent, empty);
    EXPECT_NE(qHash(absent), qHash(empty));
    // Equal values must hash alike, or lookups in hashed containers would miss them.
    EXPECT_EQ(qHash(absent), qHash(CalendarEventAttendeeSnapshot(absent)));
}

}  // namespace
}  // namespace orvu
