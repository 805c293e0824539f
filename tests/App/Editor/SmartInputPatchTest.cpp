/*
 * Covers the step from a parsed draft to the patch the event editor applies. A table feeds
 * hand-made drafts, the typed sentence and a fixed calendar list to make() and compares whole
 * patches, so a field filled by mistake fails a case as well as a missing one. A second test
 * checks the text form of the field names, and the last runs the real sentence parser in front of
 * make() to show that the two fit together. A patch exists only if something besides the title was
 * understood.
 */
#include <gtest/gtest.h>

#include "OrvuCore/Event/EventDraft.h"
#include "OrvuCore/Store/Calendar.h"
#include "orvu_Calendar/Editor/SmartInputPatch.h"
#include "orvu_Calendar/QuickAdd/QuickAddPatterns.h"
#include "orvu_Calendar/QuickAdd/SentenceParser.h"

namespace orvu {
namespace {

using Field = EventEditorSmartInputPatch::Field;
using Conference = EventEditorConferenceOption;

// One hour apart; the cases also use them equal and swapped to form ranges that must be refused.
const QString kStart = QStringLiteral("2026-03-03T10:00:00Z");
const QString kEnd = QStringLiteral("2026-03-03T11:00:00Z");

// A draft with a title and nothing else; each case sets what it reads.
EventDraft titleOnly(const QString& title) {
    return EventDraft(title, QString(), QString(), false, std::nullopt, {}, {}, {}, std::nullopt, false);
}

// The first argument to Calendar is prefixed with googleID, but the patches below are expected to
// carry the bare googleID as calendarID.
std::shared_ptr<Calendar> calendar(const QString& googleID, const QString& name, const QString& role) {
    return std::make_shared<Calendar>(googleID + "__ada@example.com", googleID, name, "#039BE5", true, false, role,
                                      0, "ada@example.com");
}

// The order matters to the hint cases. The read-only calendar comes first and contains "work", so
// it would win if its role were ignored; "Homework" precedes "Work", so list order can be told
// apart from an exact match.
std::vector<std::shared_ptr<Calendar>> calendars() {
    return {calendar("shared-ro", "Work (read only)", "reader"), calendar("home-work", "Homework", "owner"),
            calendar("work", "Work", "writer"), calendar("family", "Family", "owner")};
}

TEST(EventEditorSmartInputPatch, ReadsEachFieldGroupByTheEditorsRules) {
    struct Case {
        const char* name;
        // Changes a draft whose title is already set, just before make() is called.
        std::function<void(EventDraft&)> edit;
        QString typed;
        std::optional<EventEditorSmartInputPatch> expected;  // title "Lunch" unless the edit changes it
    };
    // Builds the expected patch from the title plus whatever fill sets; fields that fill leaves
    // alone must be unset in the result too.
    auto patch = [](std::function<void(EventEditorSmartInputPatch&)> fill) {
        EventEditorSmartInputPatch p;
        p.title = QStringLiteral("Lunch");
        fill(p);
        return std::optional<EventEditorSmartInputPatch>(p);
    };
    // When a case spoils its only extra field, the title alone remains and the expected result is
    // no patch at all, not a patch with just a title. The refused date ranges, the "NULL" place
    // and the read-only hint all end this way.
    const Case cases[] = {
        {"a lone title is no patch", [](EventDraft&) {}, "Lunch", std::nullopt},
        {"end equal to start gives no dates", [](EventDraft& d) { d.startISO = kStart, d.endISO = kStart; },
         "Lunch", std::nullopt},
        {"end before start gives no dates", [](EventDraft& d) { d.startISO = kEnd, d.endISO = kStart; }, "Lunch",
         std::nullopt},
        {"a range", [](EventDraft& d) { d.startISO = kStart, d.endISO = kEnd, d.isAllDay = true; }, "Lunch",
         patch([](auto& p) {
             p.startDate = EventDraft::isoFormatter().date(kStart);
             p.endDate = EventDraft::isoFormatter().date(kEnd);
             // The flag is taken from the draft as it stands, even though this range lasts just
             // one hour.
             p.isAllDay = true;
             p.appliedFields = {Field::title, Field::dateAndTime};
         })},
        {"NULL and Nil are no place", [](EventDraft& d) { d.location = QStringLiteral(" NULL "); }, "Lunch",
         std::nullopt},
        {"Nil", [](EventDraft& d) { d.location = QStringLiteral("Nil"); }, "Lunch", std::nullopt},
        {"a place, trimmed", [](EventDraft& d) { d.location = QStringLiteral("  Harbour Café\n"); }, "Lunch",
         patch([](auto& p) {
             p.location = QStringLiteral("Harbour Café");
             p.appliedFields = {Field::title, Field::location};
         })},
        {"Homework before Work: the first calendar containing the hint wins",
         [](EventDraft& d) { d.calendarHint = QStringLiteral(" work "); }, "Lunch", patch([](auto& p) {
             // The hint is trimmed to "work". "Work (read only)" is skipped for its role, then
             // "Homework" contains the hint and is taken before the exact name "Work" is reached.
             p.calendarID = QStringLiteral("home-work");
             p.appliedFields = {Field::title, Field::calendar};
         })},
        {"a read-only calendar is never matched", [](EventDraft& d) { d.calendarHint = QStringLiteral("read only"); },
         "Lunch", std::nullopt},
        {"an exact name ignoring case", [](EventDraft& d) { d.calendarHint = QStringLiteral("FAMILY"); }, "Lunch",
         patch([](auto& p) {
             p.calendarID = QStringLiteral("family");
             p.appliedFields = {Field::title, Field::calendar};
         })},
        {"e-mails: the first of a case-folded pair, trimmed; no at sign dropped",
         [](EventDraft& d) {
             // Traced: the first entry is kept with its own capitals, the second is the same
             // address when case is ignored, the third has no at sign, and the fourth is new,
             // which leaves two guests.
             d.attendeeEmails = {" Ada@Example.com ", "ada@example.COM", "not-an-address", "bo@example.com"};
         },
         "Lunch", patch([](auto& p) {
             p.attendeeEmails = {"Ada@Example.com", "bo@example.com"};
             p.appliedFields = {Field::title, Field::guests};
         })},
        {"Kim, \"kim \" and mother give Kim and my mother",
         [](EventDraft& d) {
             // "kim " equals "Kim" once trimmed and compared without case, and the blank entry is
             // dropped.
             d.attendeeNames = {"Kim", "kim ", "  "};
             // A relation becomes a guest name with "my" in front and follows the plain names.
             d.attendeeRelations = {"mother"};
         },
         "Lunch", patch([](auto& p) {
             p.attendeeNames = {"Kim", "my mother"};
             p.appliedFields = {Field::title, Field::guests};
         })},
        {"zoomed counts as Zoom", [](EventDraft&) {}, "Lunch, we zoomed", patch([](auto& p) {
             // The draft says nothing about a call here; the provider is found in the typed
             // sentence, and for Zoom a longer word containing the name is enough.
             p.conferenceOption = Conference::zoom;
             p.appliedFields = {Field::title, Field::videoCall};
         })},
        {"Zoom beats Teams", [](EventDraft&) {}, "Lunch on Teams or ZOOM", patch([](auto& p) {
             // Teams is mentioned first, so the choice follows a fixed priority and not the
             // position in the sentence.
             p.conferenceOption = Conference::zoom;
             p.appliedFields = {Field::title, Field::videoCall};
         })},
        {"Meet asked with \"ms teams\" in the sentence gives Teams",
         [](EventDraft& d) { d.requestsMeet = true; }, "Lunch via ms teams", patch([](auto& p) {
             // A provider named in the sentence overrides the draft's request for Meet.
             p.conferenceOption = Conference::teams;
             p.appliedFields = {Field::title, Field::videoCall};
         })},
        {"teams as a word", [](EventDraft&) {}, "Lunch (Teams)", patch([](auto& p) {
             // Brackets do not stop the match, but Teams must stand as a word of its own: the next
             // case has "steamship", which contains the letters "teams", and expects nothing.
             p.conferenceOption = Conference::teams;
             p.appliedFields = {Field::title, Field::videoCall};
         })},
        {"steamship is no Teams", [](EventDraft&) {}, "Lunch about the steamship schedule", std::nullopt},
        {"Meet when asked", [](EventDraft& d) { d.requestsMeet = true; }, "Lunch online", patch([](auto& p) {
             // The sentence names no provider, so the draft's request decides.
             p.conferenceOption = Conference::googleMeet;
             p.appliedFields = {Field::title, Field::videoCall};
         })},
        {"an empty title: the video call alone",
         [](EventDraft& d) { d.title = QStringLiteral(" \n"); }, "zoom", patch([](auto& p) {
             // A title of whitespace counts as empty and is left out of appliedFields, yet one
             // other understood field still makes a patch.
             p.title = QString();
             p.conferenceOption = Conference::zoom;
             p.appliedFields = {Field::videoCall};
         })},
        {"every group in the fixed order",
         [](EventDraft& d) {
             d.startISO = kStart, d.endISO = kEnd;
             d.location = QStringLiteral("Café");
             d.calendarHint = QStringLiteral("family");
             d.attendeeNames = {"Kim"};
             d.requestsMeet = true;
         },
         "Lunch", patch([](auto& p) {
             p.startDate = EventDraft::isoFormatter().date(kStart);
             p.endDate = EventDraft::isoFormatter().date(kEnd);
             p.isAllDay = false;
             p.location = QStringLiteral("Café");
             p.calendarID = QStringLiteral("family");
             p.attendeeNames = {"Kim"};
             p.conferenceOption = Conference::googleMeet;
             // The list is compared with its order, which is the same order allFields() is
             // expected to give in the next test.
             p.appliedFields = {Field::title,    Field::dateAndTime, Field::location,
                                Field::calendar, Field::guests,      Field::videoCall};
         })},
    };
    const auto list = calendars();
    for (const Case& c : cases) {
        // The padding around the title makes every case that expects "Lunch" check trimming as
        // well.
        EventDraft draft = titleOnly(QStringLiteral("  Lunch\t"));
        c.edit(draft);
        EXPECT_EQ(EventEditorSmartInputPatch::make(draft, c.typed, list), c.expected) << c.name;
    }
}

TEST(EventEditorSmartInputPatch, FieldsRoundTripThroughTheirRawValues) {
    QStringList raws;
    // Goes from field to text and back, collecting the texts so that their spelling and order can
    // be checked together afterwards.
    for (Field field : EventEditorSmartInputPatch::allFields()) {
        raws << EventEditorSmartInputPatch::rawValue(field);
        EXPECT_EQ(EventEditorSmartInputPatch::fieldFromRawValue(raws.last()), field);
    }
    EXPECT_EQ(raws, QStringList({"title", "dateAndTime", "location", "calendar", "guests", "videoCall"}));
    // Matching is case-sensitive: "title" is a field, "Title" is not.
    EXPECT_EQ(EventEditorSmartInputPatch::fieldFromRawValue("Title"), std::nullopt);
    EXPECT_EQ(EventEditorSmartInputPatch::fieldFromRawValue(""), std::nullopt);
}

// The patch over what the real parser reads from a typed sentence.
TEST(EventEditorSmartInputPatch, FollowsTheSentenceParser) {
    SentenceParseContext context;
    context.now = Date::fromUnixSeconds(1772535600);  // 2026-03-03 11:00 UTC, a Tuesday
    context.currentMoment = context.now;
    context.zone = TimeZone::utc();
    // These names inform the parser only; make() gets its own list from calendars() below.
    context.calendarNames = {"Homework", "Work"};
    context.patterns = &QuickAddPatterns::shared();
    // Returns the patch for a sentence. ASSERT_TRUE cannot be used in a lambda that returns a
    // value, so a missing draft is reported by EXPECT_TRUE and the conditional below keeps it from
    // being dereferenced.
    auto parse = [&](const QString& sentence) {
        const PartialDraft partial = SentenceParser::parse(sentence, context);
        EXPECT_TRUE(partial.draft.has_value()) << sentence.toStdString();
        return partial.draft ? EventEditorSmartInputPatch::make(*partial.draft, sentence, calendars())
                             : std::nullopt;
    };

    EXPECT_EQ(parse("Dentist"), std::nullopt) << "a lone word is an ordinary title";

    // One sentence fills three groups: the same address in two spellings gives one guest,
    // "tomorrow at noon" gives the dates and "zoom" gives the call.
    const auto patch = parse("Lunch with ada@example.com and ADA@example.com tomorrow at noon on zoom");
    ASSERT_TRUE(patch.has_value());
    EXPECT_EQ(patch->attendeeEmails, QStringList({"ada@example.com"}));
    EXPECT_EQ(patch->conferenceOption, Conference::zoom);
    // Must stop the test on failure, since the next line dereferences both dates.
    ASSERT_TRUE(patch->startDate && patch->endDate);
    EXPECT_GT(*patch->endDate, *patch->startDate);
    // Only the ends and the membership are checked, so the parser may fill other groups in between
    // without breaking the test.
    EXPECT_EQ(patch->appliedFields.first(), Field::title);
    EXPECT_TRUE(patch->appliedFields.contains(Field::dateAndTime));
    EXPECT_TRUE(patch->appliedFields.contains(Field::guests));
    EXPECT_EQ(patch->appliedFields.last(), Field::videoCall);
}

}  // namespace
}  // namespace orvu
