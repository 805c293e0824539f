/*
 * Covers the conference choices of the event editor in two parts. The first is a table of fixed
 * properties per choice, including the way from a choice to its raw text and back. The second
 * works out the choice for an existing event from its stored name, link, texts and Meet request,
 * with a simple link finder passed in as a function, so that the order of these sources can be
 * tested on its own.
 */
#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>

#include "OrvuUI/Editor/EventEditorConferenceOption.h"
#include "tests/OrvuUI/Editor/EditorTestSupport.h"

namespace orvu {
namespace {

using Option = EventEditorConferenceOption;
using Color = EventEditorConferenceIconColor;

// Stands in for the tiles' link resolver: the first http(s) word of the
// texts, in the order given.
std::optional<QString> firstLinkInText(const QList<std::optional<QString>>& texts) {
    for (const std::optional<QString>& text : texts) {
        if (!text) continue;
        for (const QString& word :
             text->split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            if (word.startsWith(QStringLiteral("https://")) || word.startsWith(QStringLiteral("http://")))
                return word;
        }
    }
    return std::nullopt;
}

TEST(EventEditorConferenceOptions, EachOptionCarriesItsLabelSymbolColourAndPrompt) {
    struct Case {
        Option option;
        const char* label;
        const char* icon;
        Color color;
        std::optional<QString> savedName;
        bool manual;
    };
    // The saved name is not simply the label: Meet and the custom link have a label but save no
    // name. The last column marks the choices for which the user supplies the link.
    const Case cases[] = {
        {Option::none, "None", "video.slash", Color::secondary, std::nullopt, false},
        {Option::googleMeet, "Google Meet", "video.fill", Color::green, std::nullopt, false},
        {Option::zoom, "Zoom", "video.fill", Color::blue, QString("Zoom"), true},
        {Option::teams, "Microsoft Teams", "video.fill", Color::indigo, QString("Microsoft Teams"), true},
        {Option::custom, "Custom Link", "link", Color::orange, std::nullopt, true},
    };
    for (const Case& c : cases) {
        // Adds the label to every failure in this pass, as the expectations themselves do not say
        // which choice they belong to.
        SCOPED_TRACE(c.label);
        EXPECT_EQ(EventEditorConferenceOptions::rawValue(c.option), c.label);
        // The label doubles as the raw value, so changing a label also changes which text is
        // recognised.
        EXPECT_EQ(EventEditorConferenceOptions::fromRawValue(c.label), c.option);
        EXPECT_EQ(EventEditorConferenceOptions::icon(c.option), c.icon);
        EXPECT_EQ(EventEditorConferenceOptions::iconColor(c.option), c.color);
        EXPECT_EQ(EventEditorConferenceOptions::savedName(c.option), c.savedName);
        EXPECT_EQ(EventEditorConferenceOptions::needsManualLink(c.option), c.manual);
        // A prompt exists exactly for the choices that need a typed link.
        EXPECT_EQ(EventEditorConferenceOptions::linkPrompt(c.option).isEmpty(), !c.manual);
    }
    EXPECT_EQ(EventEditorConferenceOptions::linkPrompt(Option::teams), "Paste Teams meeting link");
    // Raw values are matched with their letter case; other spellings give no choice instead of
    // falling back to none.
    EXPECT_EQ(EventEditorConferenceOptions::fromRawValue("google meet"), std::nullopt);
}

// Adds nothing of its own; it gives the resolve tests the event factory and the in-memory
// preferences.
class EventEditorConferenceResolveTest : public editor_test::EventFixture {};

TEST_F(EventEditorConferenceResolveTest, ResolvesByNameThenByTheLinksHost) {
    struct Case {
        const char* name;
        std::optional<QString> link;
        std::optional<QString> conferenceName;
        std::optional<QString> description;
        std::optional<QString> location;
        bool requestConference;
        Option expected;
    };
    // A known name decides first, even against the host. Otherwise the host is compared as a whole
    // domain or a subdomain of it: acme.zoom.com counts as Zoom, whereas zoom.us.example.com ends
    // in example.com and is custom. The texts are used when no link is stored, and a Meet request
    // counts when there is no link at all.
    const Case cases[] = {
        {"nothing, Meet requested", std::nullopt, std::nullopt, std::nullopt, std::nullopt, true,
         Option::googleMeet},
        {"nothing at all", std::nullopt, std::nullopt, std::nullopt, std::nullopt, false, Option::none},
        {"a blank stored link is no link", QString("  "), std::nullopt, std::nullopt, std::nullopt, false,
         Option::none},
        {"Zoom link only in the description", std::nullopt, std::nullopt,
         QString("Join Zoom Meeting https://us02web.zoom.us/j/8123"), std::nullopt, false, Option::zoom},
        {"Teams link only in the location", std::nullopt, std::nullopt, std::nullopt,
         QString("https://teams.live.com/meet/93"), false, Option::teams},
        {"stored link wins over the description", QString("https://meet.google.com/abc-defg-hij"),
         std::nullopt, QString("https://zoom.us/j/1"), std::nullopt, false, Option::googleMeet},
        {"host letter case does not matter", QString("https://MEET.GOOGLE.COM/abc-defg-hij"), std::nullopt,
         std::nullopt, std::nullopt, false, Option::googleMeet},
        {"a meeting domain elsewhere in the link is no host",
         QString("https://example.com/?next=meet.google.com/x"), std::nullopt, std::nullopt, std::nullopt,
         false, Option::custom},
        {"a Meet link pasted without its scheme", QString("meet.google.com/abc-defg-hij"), std::nullopt,
         std::nullopt, std::nullopt, false, Option::googleMeet},
        {"look-alike host", QString("https://zoom.us.example.com/j/1"), std::nullopt, std::nullopt,
         std::nullopt, false, Option::custom},
        {"second Zoom domain", QString("https://acme.zoom.com/j/1"), std::nullopt, std::nullopt, std::nullopt,
         false, Option::zoom},
        {"Teams work host", QString("https://teams.microsoft.com/l/meetup-join/x"), std::nullopt,
         std::nullopt, std::nullopt, false, Option::teams},
        {"Webex is a custom link here", QString("https://acme.webex.com/meet/x"), std::nullopt, std::nullopt,
         std::nullopt, false, Option::custom},
        {"name Zoom on any link", QString("https://example.com/x"), QString("Zoom"), std::nullopt,
         std::nullopt, false, Option::zoom},
        {"name Microsoft Teams", QString("https://example.com/x"), QString("Microsoft Teams"), std::nullopt,
         std::nullopt, false, Option::teams},
        {"Meet name wins over a Zoom host", QString("https://zoom.us/j/1"), QString("Google Meet"),
         std::nullopt, std::nullopt, false, Option::googleMeet},
        {"names compare exactly", QString("https://example.com/x"), QString("zoom"), std::nullopt,
         std::nullopt, false, Option::custom},
    };
    for (const Case& c : cases) {
        auto event = makeEvent();
        // Every input that the table varies is set, absent values included, so no row depends on
        // the defaults of the event.
        event->setConferenceLink(c.link);
        event->setConferenceName(c.conferenceName);
        event->setEventDescription(c.description);
        event->setLocation(c.location);
        event->setRequestConference(c.requestConference);
        EXPECT_EQ(EventEditorConferenceOptions::resolve(*event, firstLinkInText), c.expected) << c.name;
    }
}

TEST_F(EventEditorConferenceResolveTest, DescriptionIsSearchedBeforeTheLocation) {
    auto event = makeEvent();
    event->setEventDescription(QString("https://zoom.us/j/1"));
    event->setLocation(QString("https://teams.microsoft.com/l/meetup-join/x"));
    // Both texts hold a link of a known provider, so the answer Zoom can only come from looking at
    // the description first.
    EXPECT_EQ(EventEditorConferenceOptions::resolve(*event, firstLinkInText), Option::zoom);
    // An empty function is a valid argument: resolve must check it before calling, and then goes
    // by the stored fields alone.
    EXPECT_EQ(EventEditorConferenceOptions::resolve(*event, {}), Option::none) << "no finder, no text search";
}

}  // namespace
}  // namespace orvu
