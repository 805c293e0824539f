/*
 * Checks what the event detail column displays for a given event, by building the real widgets
 * offscreen and reading them back. Tests store an event through the fixture, set its fields, and
 * only then call show, which builds a new column from the inputs and waits until its rows are laid
 * out. Rows and labels are then found by object name, so those names are a contract between the
 * column and these tests. Most expectations sit in tables of cases run in a loop, and clicked
 * links land in the fixture's opened list instead of a browser.
 */
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include "EventDetailContentColumnTestSupport.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuUI/Symbols/SymbolTable.h"
#include "orvu_Calendar/Popovers/EventDetailConferenceSection.h"
#include "orvu_Calendar/Popovers/EventDetailSectionRows.h"

namespace orvu {
namespace {

using test::ContentColumnFixture;

// GoogleTest makes a new object for each test, so the store, the column and the opened list start
// fresh per test. Cases looped inside one test share them.
class EventDetailContentColumnTest : public ::testing::Test, public ContentColumnFixture {};

// Builds an attendee with just the facts these tests vary. The four flags at the end are
// positional, and room is the third of them; the others stay false. A guest has accepted unless
// the caller says otherwise.
EventAttendee guest(const QString& email, std::optional<QString> name = std::nullopt,
                    std::optional<QString> status = QStringLiteral("accepted"), bool room = false) {
    return EventAttendee(email, std::nullopt, std::move(name), std::move(status), false, false, room, false);
}

// Flattens each label and value pair of a meeting section to "Label: value", so a whole block
// compares as one list, order included. A label that is missing or hidden reads as an empty string
// through value(0), so the comparison fails instead of the test crashing.
QStringList detailTexts(const QWidget* section) {
    QStringList out;
    for (const QWidget* pair :
         section->findChildren<QWidget*>(QStringLiteral("eventDetailConferenceDetail"))) {
        const QStringList label = ContentColumnFixture::texts(pair, "eventDetailConferenceDetailLabel");
        const QStringList value = ContentColumnFixture::texts(pair, "eventDetailConferenceDetailValue");
        out.append(label.value(0) + QStringLiteral(": ") + value.value(0));
    }
    return out;
}

// The meeting block of each service: provider, tint, Join, codes and IDs.
TEST_F(EventDetailContentColumnTest, MeetingRowsOfEachService) {
    using EventDetailRows::SystemColor;
    // One link with the stored Zoom facts beside it, and what the section must show. An empty
    // details list means that no code, ID or passcode pair may appear at all.
    struct Case {
        const char* name;
        QString link;
        // With nullopt the event stores nothing, so an ID in the expected details can come only
        // from the link.
        std::optional<QString> storedZoomID, storedZoomPasscode;
        QString provider;
        SystemColor tint;
        bool joins;
        QStringList details;
    };
    // IDs are grouped by length: 11 digits as 3-4-4 (12345678901 gives 123 4567 8901), 10 as
    // 3-3-3-1, 12 as 3-3-3-3, while 9 stay ungrouped. A Zoom passcode is taken from the stored
    // value, trimmed, and not from the link's pwd; none stored, or one of 17 characters, reads
    // Unavailable. Teams does read pwd from the link, and an ID starting with 19: loses its row
    // without taking the passcode with it. An unknown host names itself as the provider.
    const std::vector<Case> cases = {
        {"zoom, 11 digits in the link",
         QStringLiteral("https://us02web.zoom.us/j/12345678901?pwd=secret"),
         std::nullopt,
         std::nullopt,
         QStringLiteral("Zoom"),
         SystemColor::blue,
         true,
         {QStringLiteral("Meeting ID: 123 4567 8901"), QStringLiteral("Passcode: Unavailable")}},
        {"zoom, 10 digits, passcode trimmed",
         QStringLiteral("https://zoom.us/j/1234567890"),
         std::nullopt,
         QStringLiteral("  abc123 "),
         QStringLiteral("Zoom"),
         SystemColor::blue,
         true,
         {QStringLiteral("Meeting ID: 123 456 789 0"), QStringLiteral("Passcode: abc123")}},
        {"zoom, 9 digits, passcode of 17",
         QStringLiteral("https://zoom.us/j/123456789"),
         std::nullopt,
         QStringLiteral("12345678901234567"),
         QStringLiteral("Zoom"),
         SystemColor::blue,
         true,
         {QStringLiteral("Meeting ID: 123456789"), QStringLiteral("Passcode: Unavailable")}},
        {"zoom personal room, stored id",
         QStringLiteral("https://zoom.us/my/team.room"),
         QStringLiteral("98765432101"),
         QStringLiteral("x"),
         QStringLiteral("Zoom"),
         SystemColor::blue,
         true,
         {QStringLiteral("Meeting ID: 987 6543 2101"), QStringLiteral("Passcode: x")}},
        {"meet",
         QStringLiteral("https://meet.google.com/abc-defg-hij"),
         std::nullopt,
         std::nullopt,
         QStringLiteral("Google Meet"),
         SystemColor::green,
         true,
         {QStringLiteral("Code: abc-defg-hij")}},
        {"teams, 12 digits",
         QStringLiteral("https://teams.microsoft.com/meet/x?meetingId=123456789012&pwd=Ab12"),
         std::nullopt,
         std::nullopt,
         QStringLiteral("Microsoft Teams"),
         SystemColor::indigo,
         true,
         {QStringLiteral("Meeting ID: 123 456 789 012"), QStringLiteral("Passcode: Ab12")}},
        {"teams chat thread refused",
         QStringLiteral(
             "https://teams.microsoft.com/l/meetup-join/x?meetingId=19:abcdefghi123456789@thread.v2&pwd=Q"),
         std::nullopt,
         std::nullopt,
         QStringLiteral("Microsoft Teams"),
         SystemColor::indigo,
         true,
         {QStringLiteral("Passcode: Q")}},
        {"teams 19: refused",
         QStringLiteral("https://teams.live.com/meet/x?meetingId=19:123456789012"),
         std::nullopt,
         std::nullopt,
         QStringLiteral("Microsoft Teams"),
         SystemColor::indigo,
         true,
         {}},
        {"unknown host",
         QStringLiteral("https://video.example.org/room/1"),
         std::nullopt,
         std::nullopt,
         QStringLiteral("video.example.org"),
         SystemColor::green,
         true,
         {}},
        {"unparsable link",
         QStringLiteral("not a link at all"),
         std::nullopt,
         std::nullopt,
         QStringLiteral("Video Call"),
         SystemColor::green,
         false,
         {}},
    };
    for (const Case& c : cases) {
        // Adds the case name to failure messages, since all cases fail on the same lines.
        SCOPED_TRACE(c.name);
        auto event = makeEvent();
        event->setConferenceLink(c.link);
        event->setZoomMeetingID(c.storedZoomID);
        event->setZoomPasscode(c.storedZoomPasscode);
        show(event);
        QWidget* section = row("eventDetailConferenceSection");
        // Guards the lookups below, which dereference section. An ASSERT leaves the whole test, so
        // the cases after a failing one do not run.
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(texts(section, "eventDetailConferenceProviderName"), QStringList{c.provider});
        const auto* icon = section->findChild<QWidget*>(QStringLiteral("eventDetailConferenceIcon"));
        ASSERT_NE(icon, nullptr);
        // The tint is read from the icon's property, so no pixels are sampled. A property that is
        // missing gives an invalid colour, which does not equal the expected one.
        EXPECT_EQ(icon->property("tintColor").value<QColor>(),
                  EventDetailRows::systemColor(c.tint, AppTheme::fallback().scheme));
        // Compares presence with the expectation, so the unparsable link also proves that no Join
        // button is offered.
        EXPECT_EQ(section->findChild<QToolButton*>(QStringLiteral("eventDetailJoinButton")) != nullptr,
                  c.joins);
        EXPECT_EQ(detailTexts(section), c.details);
        // The link text stays even when the link cannot be parsed or joined. The label may shorten
        // what it draws at the card's width, so the full text is compared.
        const auto* linkText =
            section->findChild<EventDetailRows::ElidedLabel*>(QStringLiteral("eventDetailConferenceLink"));
        ASSERT_NE(linkText, nullptr);
        EXPECT_EQ(linkText->fullText(), c.link);
    }
}

// Without a stored link the description is searched first, then the location.
TEST_F(EventDetailContentColumnTest, MeetingLinkFoundInDescriptionBeforeLocation) {
    auto event = makeEvent();
    event->setEventDescription(QStringLiteral("Agenda. Join: https://meet.google.com/aaa-bbbb-ccc"));
    // Both fields hold a usable meeting link of different services, so the provider name tells
    // which field won.
    event->setLocation(QStringLiteral("https://zoom.us/j/12345678901"));
    show(event);
    QWidget* section = row("eventDetailConferenceSection");
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(texts(section, "eventDetailConferenceProviderName"),
              QStringList{QStringLiteral("Google Meet")});

    // With no link in any field the section must be absent, not present and empty.
    auto plain = makeEvent(QStringLiteral("evt-2"));
    plain->setEventDescription(QStringLiteral("No meeting here"));
    show(plain);
    EXPECT_EQ(row("eventDetailConferenceSection"), nullptr);
}

// Join opens the meeting for the calendar's account: through the card's
// joiner when it has one, else the Google link under the account goes to the
// link opener.
TEST_F(EventDetailContentColumnTest, JoinOpensTheMeetingForTheCalendarsAccount) {
    auto event = makeEvent();
    event->setConferenceLink(QStringLiteral("https://meet.google.com/abc-defg-hij"));
    auto inputs = inputsFor(event);
    // The fields are positional: the calendar's name, its account, the role, then the names for
    // the "Blocked on" row and those for the "Also on" row. Here the second one matters, as the
    // account the meeting is opened for.
    inputs.calendarContext = EventDetailCalendarContext{
        QStringLiteral("Work"), QStringLiteral("me@example.com"), QStringLiteral("owner"), {}, {}};
    // show takes its inputs by value, so this passes a copy and the same inputs can be extended
    // and shown again below.
    show(inputs);
    auto* join = column().findChild<QToolButton*>(QStringLiteral("eventDetailJoinButton"));
    ASSERT_NE(join, nullptr);
    join->click();
    ASSERT_EQ(opened.size(), 1u);
    // The account is added to the link as authuser, with its @ escaped as %40.
    EXPECT_EQ(opened[0].toString().toStdString(),
              "https://meet.google.com/abc-defg-hij?authuser=me%40example.com");

    std::vector<std::pair<QUrl, QString>> joined;
    // Captures joined by reference, so joined must be declared before it and outlive the click.
    inputs.joinConference = [&](const QUrl& link, const QString& account) {
        joined.emplace_back(link, account);
    };
    show(inputs);
    // The button is looked up again because the second show destroyed the first column, and the
    // join pointer with it.
    column().findChild<QToolButton*>(QStringLiteral("eventDetailJoinButton"))->click();
    ASSERT_EQ(joined.size(), 1u);
    // The joiner gets the link as stored, without authuser, and the account as a separate
    // argument.
    EXPECT_EQ(joined[0].first, QUrl(QStringLiteral("https://meet.google.com/abc-defg-hij")));
    EXPECT_EQ(joined[0].second, QStringLiteral("me@example.com"));
    // Still one entry, from the first click: a joiner replaces the link opener and does not run in
    // addition to it.
    EXPECT_EQ(opened.size(), 1u);
}

// A location that names one of the event's rooms shows the rooms and asks
// for no map; any other location shows the place and its map card.
TEST_F(EventDetailContentColumnTest, RoomNamedByLocationShowsRoomsAndNoMap) {
    QStringList mapsAsked;
    // Gives the column a map factory that records each location it is asked for. The inner lambda
    // outlives this one's call, so it may refer to mapsAsked, which lives as long as the test, but
    // not to the local inputs or event.
    auto inputsWithMap = [&](std::shared_ptr<Event> event) {
        auto inputs = inputsFor(std::move(event));
        inputs.makeMapPreview = [&](const QString& location, QWidget* parent) -> QWidget* {
            mapsAsked.append(location);
            // The card is a child of the widget the column passes in, so Qt deletes it together
            // with that parent.
            auto* card = new QLabel(QStringLiteral("map"), parent);
            card->setObjectName(QStringLiteral("testMapCard"));
            return card;
        };
        return inputs;
    };
    auto event = makeEvent();
    // One person and one room: only the attendee flagged as a room may appear in the rooms
    // section.
    event->setAttendees({guest(QStringLiteral("ann@example.com")),
                         guest(QStringLiteral("c_188@resource.calendar.google.com"),
                               QStringLiteral("Room 4A"), QStringLiteral("accepted"), true)});
    // Differs from the attendee's name "Room 4A" in case only, so the match must ignore case. The
    // section then shows the attendee's spelling, not this one.
    event->setLocation(QStringLiteral("room 4a"));
    show(inputsWithMap(event));
    QWidget* rooms = row("eventDetailRoomsSection");
    ASSERT_NE(rooms, nullptr);
    EXPECT_EQ(texts(rooms, "eventDetailRoomName"), QStringList{QStringLiteral("Room 4A")});
    EXPECT_EQ(row("eventDetailLocationSection"), nullptr);
    // Checks that the factory was not even called; a missing card alone would not prove that.
    EXPECT_TRUE(mapsAsked.isEmpty());

    auto place = makeEvent(QStringLiteral("evt-2"));
    place->setLocation(QStringLiteral("1 Market Street, Springfield"));
    show(inputsWithMap(place));
    QWidget* location = row("eventDetailLocationSection");
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(texts(location, "eventDetailLocation"),
              QStringList{QStringLiteral("1 Market Street, Springfield")});
    EXPECT_NE(location->findChild<QLabel*>(QStringLiteral("testMapCard")), nullptr);
    // Exactly one entry: the map is asked for once per shown column, with the location text
    // unchanged.
    EXPECT_EQ(mapsAsked, QStringList{QStringLiteral("1 Market Street, Springfield")});

    // No provider configured: the factory gives no card, the place still shows.
    auto inputs = inputsFor(place);
    inputs.makeMapPreview = [](const QString&, QWidget*) -> QWidget* { return nullptr; };
    show(inputs);
    EXPECT_NE(row("eventDetailLocationSection"), nullptr);
}

// Reminders are listed by ascending minutes whatever their stored order: 1440, 0, 90 becomes 0 (at
// time of event), 90 (1h 30m) and 1440 (24 times 60, so 1 day). An empty list and no list at all
// both leave the section out.
TEST_F(EventDetailContentColumnTest, RemindersSoonestFirstAndOnlyWhenListed) {
    struct Case {
        std::optional<QList<int>> minutes;
        QStringList lines;
    };
    const std::vector<Case> cases = {
        {QList<int>{30, 10}, {QStringLiteral("10 min before"), QStringLiteral("30 min before")}},
        {QList<int>{1440, 0, 90},
         {QStringLiteral("At time of event"), QStringLiteral("1h 30m before"),
          QStringLiteral("1 day before")}},
        {QList<int>{}, {}},
        {std::nullopt, {}},
    };
    for (const Case& c : cases) {
        auto event = makeEvent();
        event->setReminderMinutes(c.minutes);
        show(event);
        QWidget* section = row("eventDetailRemindersSection");
        EXPECT_EQ(section != nullptr, !c.lines.isEmpty());
        // Needs no null check, because texts returns an empty list for a null parent, which is
        // what the cases without a section expect.
        EXPECT_EQ(texts(section, "eventDetailReminder"), c.lines);
    }
}

// The time row: range and duration, then the start's date; a night that
// crosses midnight names the next day in the range.
TEST_F(EventDetailContentColumnTest, TimeRowShowsRangeDurationAndDate) {
    struct Case {
        const char* start;
        const char* end;
        bool allDay;
        QString range, duration, date;
    };
    // The first case lasts 90 minutes, written "1h 30min" here though reminders write "1h 30m".
    // The second runs from 23:00 to 01:00, so it lasts 2h and the range names the 11th while the
    // date row keeps the start's day. The all-day event ends at the midnight that opens the 11th,
    // yet only the 10th is shown.
    const std::vector<Case> cases = {
        {"2027-03-10T10:00:00Z", "2027-03-10T11:30:00Z", false, QStringLiteral("10:00  \u2192  11:30"),
         QStringLiteral("1h 30min"), QStringLiteral("Wed, 10 Mar")},
        {"2027-03-10T23:00:00Z", "2027-03-11T01:00:00Z", false,
         QStringLiteral("23:00 \u2013 Thu, 11 Mar 01:00"), QStringLiteral("2h"),
         QStringLiteral("Wed, 10 Mar")},
        {"2027-03-10T00:00:00Z", "2027-03-11T00:00:00Z", true, QStringLiteral("All-day"), QString(),
         QStringLiteral("Wed, 10 Mar")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        auto event = makeEvent(QStringLiteral("evt-1"), test::at(c.start), test::at(c.end));
        event->setIsAllDay(c.allDay);
        show(event);
        QWidget* time = row("eventDetailTimeRow");
        ASSERT_NE(time, nullptr);
        EXPECT_EQ(texts(time, "eventDetailTimeRange"), QStringList{c.range});
        // An empty expected duration means no visible label, since texts skips hidden ones; a
        // visible label with empty text would fail.
        EXPECT_EQ(texts(time, "eventDetailDuration"),
                  c.duration.isEmpty() ? QStringList() : QStringList{c.duration});
        EXPECT_EQ(texts(time, "eventDetailDate"), QStringList{c.date});
    }
}

// Which badge rows an event shows, and their texts.
TEST_F(EventDetailContentColumnTest, BadgeRowsFollowTheEventAndItsCalendar) {
    // The loop below looks rows up in this order, so each case must list its expected rows in the
    // same order. It says nothing about their order on the card.
    const char* badgeRows[] = {"eventDetailRecurrenceRow",      "eventDetailGmailRow",
                               "eventDetailFocusRow",           "eventDetailOutOfOfficeRow",
                               "eventDetailWorkingLocationRow", "eventDetailBlockedOnRow",
                               "eventDetailAlsoOnRow",          "eventDetailCreatedByRow"};
    struct Case {
        const char* name;
        std::function<void(Event&)> setUp;
        // With nullopt the column knows nothing of the calendar, so it has no account or calendar
        // name to compare the creator with.
        std::optional<EventDetailCalendarContext> context;
        QStringList rows;
        QString text;  // every label text of the rows, joined by "|"
    };
    const EventDetailCalendarContext work{
        QStringLiteral("Work"),
        QStringLiteral("me@example.com"),
        QStringLiteral("owner"),
        {QStringLiteral("Home"), QStringLiteral("Side"), QStringLiteral("Club")},
        {QStringLiteral("Team")}};
    // The value declineNone adds no text to focus time but does add a line to out of office.
    // Messages and names are trimmed. The created-by row is left out when the creator's address is
    // the account, or when the creator's name matches the calendar's: "  WÖRK " equals "Work" once
    // spaces, case and accents are ignored.
    const std::vector<Case> cases = {
        {"plain", [](Event&) {}, std::nullopt, {}, QString()},
        {"exception of a series",
         [](Event& e) { e.setRecurringEventID(QStringLiteral("series")); },
         std::nullopt,
         {QStringLiteral("eventDetailRecurrenceRow")},
         QStringLiteral("Recurring event")},
        {"focus time, do not disturb only",
         [](Event& e) {
             e.setEventType(QStringLiteral("focusTime"));
             e.setFocusTimeAutoDeclineMode(QStringLiteral("declineNone"));
             e.setFocusTimeChatStatus(QStringLiteral("doNotDisturb"));
         },
         std::nullopt,
         {QStringLiteral("eventDetailFocusRow")},
         QStringLiteral("Focus Time|Do Not Disturb")},
        {"out of office, declines none",
         [](Event& e) {
             e.setEventType(QStringLiteral("outOfOffice"));
             e.setOutOfOfficeAutoDeclineMode(QStringLiteral("declineNone"));
             e.setOutOfOfficeDeclineMessage(QStringLiteral("  Back Monday  "));
         },
         std::nullopt,
         {QStringLiteral("eventDetailOutOfOfficeRow")},
         QStringLiteral("Out of Office|Doesn\u2019t decline conflicts|Back Monday")},
        {"blocked and also on, creator is the account",
         [](Event& e) { e.setCreatorEmail(QStringLiteral("me@example.com")); },
         work,
         {QStringLiteral("eventDetailBlockedOnRow"), QStringLiteral("eventDetailAlsoOnRow")},
         QStringLiteral("Blocked on Home, Side, Club|Also on Team")},
        {"creator names the calendar apart from case and accents",
         [](Event& e) {
             e.setCreatorEmail(QStringLiteral("work@group.example.com"));
             e.setCreatorDisplayName(QStringLiteral("  WÖRK "));
         },
         EventDetailCalendarContext{
             QStringLiteral("Work"), QStringLiteral("me@example.com"), QString(), {}, {}},
         {},
         QString()},
        {"another creator",
         [](Event& e) {
             e.setCreatorEmail(QStringLiteral("boss@example.com"));
             e.setCreatorDisplayName(QStringLiteral("The Boss"));
         },
         std::nullopt,
         {QStringLiteral("eventDetailCreatedByRow")},
         QStringLiteral("Created by The Boss")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto event = makeEvent();
        c.setUp(*event);
        auto inputs = inputsFor(event);
        inputs.calendarContext = c.context;
        show(inputs);
        QStringList shown;
        QStringList labels;
        for (const char* name : badgeRows)
            if (QWidget* badge = row(name)) {
                shown.append(QString::fromLatin1(name));
                // Icon cells are labels too but carry no text, so empty ones are skipped to keep
                // stray separators out of the joined string.
                for (const QLabel* label : badge->findChildren<QLabel*>())
                    if (!label->text().isEmpty()) labels.append(label->text());
            }
        EXPECT_EQ(shown, c.rows);
        EXPECT_EQ(labels.join(QLatin1Char('|')), c.text);
    }
}

// The calendar facts arrive after the column is shown: the rows that need
// them appear, and a creator who turns out to be the account disappears.
TEST_F(EventDetailContentColumnTest, LateCalendarContextRebuildsItsRows) {
    auto event = makeEvent();
    event->setCreatorEmail(QStringLiteral("me@example.com"));
    show(event);
    // Until the account is known the creator counts as someone else, so the row is shown at first.
    EXPECT_NE(row("eventDetailCreatedByRow"), nullptr);
    column().setCalendarContext(EventDetailCalendarContext{QStringLiteral("Work"),
                                                           QStringLiteral("me@example.com"),
                                                           QStringLiteral("owner"),
                                                           {QStringLiteral("Home")},
                                                           {}});
    // Dropped rows are deleted later through the event loop. Without this wait the lookup below
    // could still find the old row.
    settle();
    EXPECT_EQ(row("eventDetailCreatedByRow"), nullptr);
    EXPECT_NE(row("eventDetailBlockedOnRow"), nullptr);
}

// The Gmail source link: only a web link the opener accepts is a button;
// one it refuses is plain text; anything else is not shown.
TEST_F(EventDetailContentColumnTest, SourceLinkOnlyWhatTheOpenerAccepts) {
    // At most one of button and plain is set per case; both empty means the source link is not
    // shown in either form.
    struct Case {
        const char* name;
        QString source;
        QString button;  // empty: no button
        QString plain;   // empty: no plain link text
        QString opens;
    };
    const std::vector<Case> cases = {
        {"gmail, spaces and HTTPS", QStringLiteral("  HTTPS://mail.google.com/mail/u/0/#inbox/abc  "),
         QStringLiteral("Open in Gmail"), QString(),
         QStringLiteral("https://mail.google.com/mail/u/0/#inbox/abc")},
        {"another host", QStringLiteral("https://tickets.example.com/t/1"), QStringLiteral("Open source"),
         QString(), QStringLiteral("https://tickets.example.com/t/1")},
        {"http is refused by the opener", QStringLiteral("http://mail.google.com/x"), QString(),
         QStringLiteral("http://mail.google.com/x"), QString()},
        {"ftp", QStringLiteral("ftp://files.example.com/a"), QString(), QString(), QString()},
        {"no host", QStringLiteral("https://"), QString(), QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is shared by the cases, and front would otherwise return the link opened by an
        // earlier one.
        opened.clear();
        auto event = makeEvent();
        event->setEventType(QStringLiteral("fromGmail"));
        event->setSourceTitle(QStringLiteral("  Your flight  "));
        event->setSourceURL(c.source);
        show(event);
        QWidget* gmail = row("eventDetailGmailRow");
        // The row and its title must be there even when the link is refused or not shown.
        ASSERT_NE(gmail, nullptr);
        EXPECT_EQ(texts(gmail, "eventDetailSourceTitle"), QStringList{QStringLiteral("Your flight")});
        auto* button = gmail->findChild<QPushButton*>(QStringLiteral("eventDetailSourceLink"));
        EXPECT_EQ(button ? button->text() : QString(), c.button);
        // The trailing arrow is the bundled symbol, beside the text.
        if (button) {
            EXPECT_EQ(button->property("symbol").toString(), QStringLiteral("arrow.up.right"));
            // The button must ask for more width than its text alone takes, which leaves room for
            // the arrow.
            EXPECT_GT(button->sizeHint().width(), button->fontMetrics().horizontalAdvance(c.button));
        }
        EXPECT_EQ(texts(gmail, "eventDetailSourceLinkText").value(0), c.plain);
        if (button) button->click();
        // Without a button nothing was clicked, so the list is empty and compares equal to the
        // empty expectation.
        EXPECT_EQ(opened.empty() ? QString() : opened.front().toString(), c.opens);
    }
}

// Every row's icon is the bundled symbol of the row's own name, drawn: none
// is left blank and none borrows another symbol's drawing.
TEST_F(EventDetailContentColumnTest, EveryRowIconIsItsOwnBundledSymbol) {
    struct Case {
        const char* name;
        QString type;
        std::optional<QString> workingLocationType;
        QStringList symbols;  // the icons shown, in any order
    };
    // The first case fills in the fields that bring up the ordinary rows; the others expect just
    // the clock and the one icon of their type. Two rows share person.2, so it is listed twice. A
    // working location without a place type falls back to location.fill.
    const std::vector<Case> cases = {
        {"from Gmail, with every other row",
         QStringLiteral("fromGmail"),
         std::nullopt,
         {"clock", "arrow.2.squarepath", "envelope.open", "person.2", "envelope", "person.2", "mappin",
          "text.alignleft", "bell"}},
        {"focus time", QStringLiteral("focusTime"), std::nullopt, {"clock", "moon.fill"}},
        {"out of office", QStringLiteral("outOfOffice"), std::nullopt, {"clock", "airplane"}},
        {"home", QStringLiteral("workingLocation"), QStringLiteral("homeOffice"), {"clock", "house.fill"}},
        {"office",
         QStringLiteral("workingLocation"),
         QStringLiteral("officeLocation"),
         {"clock", "building.2.fill"}},
        {"custom place",
         QStringLiteral("workingLocation"),
         QStringLiteral("customLocation"),
         {"clock", "mappin.and.ellipse"}},
        {"no place type", QStringLiteral("workingLocation"), std::nullopt, {"clock", "location.fill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto event = makeEvent();
        event->setEventType(c.type);
        event->setWorkingLocationType(c.workingLocationType);
        // Set for the first case only. It also decides whether the calendar context below names
        // another calendar, which would add a row with its own icon.
        const bool everyRow = c.type == QStringLiteral("fromGmail");
        if (everyRow) {
            event->setRecurrenceLines(QStringList{QStringLiteral("RRULE:FREQ=WEEKLY")});
            // Not the account in the context below, so the created-by row is shown.
            event->setCreatorEmail(QStringLiteral("ines@example.com"));
            event->setAttendees({guest(QStringLiteral("ines@example.com"))});
            event->setLocation(QStringLiteral("Harbour Street 1"));
            event->setEventDescription(QStringLiteral("Bring the run book."));
            event->setReminderMinutes(QList<int>{10});
        }
        auto inputs = inputsFor(event);
        inputs.calendarContext =
            EventDetailCalendarContext{QStringLiteral("Work"),
                                       QStringLiteral("me@example.com"),
                                       QStringLiteral("owner"),
                                       {},
                                       everyRow ? QStringList{QStringLiteral("Personal")} : QStringList{}};
        show(std::move(inputs));
        QStringList shown;
        // Searches the whole column, not named rows, so an icon that no case expects is caught as
        // well. Labels without a symbolName are ordinary text and are skipped.
        for (const QLabel* cell : column().findChildren<QLabel*>()) {
            const QString symbol = cell->property("symbolName").toString();
            if (symbol.isEmpty()) continue;
            shown.append(symbol);
            // Two separate checks: the name must exist in the symbol table, and the label must
            // really hold a drawing, since a known name alone could still leave the cell blank.
            EXPECT_TRUE(SymbolTable::contains(symbol)) << symbol.toStdString();
            EXPECT_FALSE(cell->pixmap().isNull()) << symbol.toStdString();
        }
        // Both lists are sorted because the order of icons is not under test. Sorting keeps
        // duplicates, so a missing second person.2 still fails.
        shown.sort();
        QStringList expected = c.symbols;
        expected.sort();
        EXPECT_EQ(shown, expected);
    }
}

}  // namespace
}  // namespace orvu
