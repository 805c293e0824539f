/*
 * Pins down the event draft and its exchange format with a language model. Drafts hold their times
 * as text, and the date tests fix which texts denote an instant. The schema tests take a draft
 * through Schema to GeneratedContent and JSON and back again, and compare the published JSON
 * schema byte for byte. Further tests cover content that is incomplete, mistyped or still being
 * produced, where the complete reader throws but the partial reader accepts absent properties.
 */
#include <gtest/gtest.h>

#include "OrvuCore/Event/EventDraft.h"
#include "OrvuCore/Event/EventDraftFoundationModelSchema.h"

namespace orvu {
namespace {

using Schema = EventDraft::FoundationModelSchema;

// The varying arguments are the two optional properties, location and calendarHint, so a test can
// choose whether they are present; the other values stay fixed for comparison.
EventDraft lunchDraft(std::optional<QString> location = std::nullopt,
                      std::optional<QString> calendarHint = std::nullopt) {
    return EventDraft("Lunch with Ola", "2026-04-23T11:00:00Z", "2026-04-23T12:00:00Z", false,
                      std::move(location), {"ola@example.com", "jan@example.com"}, {"Ola"}, {"spouse"},
                      std::move(calendarHint), true);
}

// Keeps "no date" apart from any number, so valid and rejected texts can share one table and one
// EXPECT_EQ.
std::optional<double> seconds(const std::optional<Date>& date) {
    if (!date) return std::nullopt;
    return date->unixSeconds();
}

TEST(EventDraftDates, OnlyInternetDateTimeTextDenotesAnInstant) {
    const double elevenUtc = 1776942000.0;  // 2026-04-23 11:00:00 UTC
    struct Case {
        const char* text;
        std::optional<double> unixSeconds;
    };
    // The first three are the same instant: 13:00 at +02:00 and 06:30 at -04:30 both give 11:00
    // UTC. The rest must be rejected, each for one departure: empty text, no time, fractions of a
    // second, no zone, an offset without its colon, a space for the T, no seconds, a day that
    // February lacks, and a trailing space.
    const Case cases[] = {
        {"2026-04-23T13:00:00+02:00", elevenUtc},
        {"2026-04-23T11:00:00Z", elevenUtc},
        {"2026-04-23T06:30:00-04:30", elevenUtc},
        {"", std::nullopt},
        {"2026-04-23", std::nullopt},
        {"2026-04-23T11:00:00.500Z", std::nullopt},
        {"2026-04-23T11:00:00", std::nullopt},
        {"2026-04-23T13:00:00+0200", std::nullopt},
        {"2026-04-23 11:00:00Z", std::nullopt},
        {"2026-04-23T11:00Z", std::nullopt},
        {"2026-02-30T11:00:00Z", std::nullopt},
        {"2026-04-23T11:00:00Z ", std::nullopt},
    };
    for (const auto& c : cases) {
        EventDraft draft = lunchDraft();
        // Both fields get the same text, so startDate() and endDate() are held to the same rules.
        draft.startISO = c.text;
        draft.endISO = c.text;
        EXPECT_EQ(seconds(draft.startDate()), c.unixSeconds) << c.text;
        EXPECT_EQ(seconds(draft.endDate()), c.unixSeconds) << c.text;
    }
}

TEST(EventDraftDates, FormatterWritesUtcThatReadsBackToTheSameInstant) {
    const auto& formatter = EventDraft::isoFormatter();
    // Equal addresses show that one formatter is shared by all calls and not built for each.
    EXPECT_EQ(&formatter, &EventDraft::isoFormatter());
    const auto instant = formatter.date("2026-04-23T13:00:00+02:00");
    ASSERT_TRUE(instant.has_value());
    // The original offset is not kept: text written at +02:00 comes back as UTC with a Z, though
    // the instant is the same.
    EXPECT_EQ(formatter.string(*instant), "2026-04-23T11:00:00Z");
    EXPECT_EQ(formatter.date(formatter.string(*instant)), instant);
}

TEST(EventDraftEquality, ComparesEveryFieldAndListsInOrder) {
    const EventDraft draft = lunchDraft(QString("Cafe"));
    EXPECT_EQ(draft, lunchDraft(QString("Cafe")));

    // The same two addresses in another order make a different draft.
    EventDraft reordered = draft;
    reordered.attendeeEmails = {"jan@example.com", "ola@example.com"};
    EXPECT_NE(draft, reordered);

    EventDraft noPlace = draft;
    noPlace.location = std::nullopt;
    EXPECT_NE(draft, noPlace);
    // An absent location and an empty one are different values, which matters because only the
    // absent one is left out of generated content.
    EventDraft emptyPlace = draft;
    emptyPlace.location = QString("");
    EXPECT_NE(noPlace, emptyPlace);

    EventDraft noMeet = draft;
    noMeet.requestsMeet = false;
    EXPECT_NE(draft, noMeet);
}

TEST(EventDraftSchema, PublishesTheTenPropertiesAsPinnedJsonSchema) {
    const GenerationSchema& schema = Schema::generationSchema();
    EXPECT_EQ(&schema, &Schema::generationSchema());
    EXPECT_FALSE(schema.description().has_value());
    ASSERT_EQ(schema.properties().size(), 10u);

    // The comparison covers wording, property order and punctuation, so any edit to a description
    // in the schema needs the same edit here. The raw strings use the delimiter j because some
    // descriptions contain a closing parenthesis followed by a quote, which would end a plain raw
    // string early. The required list holds eight of the ten names, without location and
    // calendarHint.
    const QByteArray expected = QByteArray(
        R"j({"title":"EventDraft.FoundationModelSchema","type":"object","properties":{)j"
        R"j("title":{"type":"string","description":"Short event title, 2–6 words, no trailing punctuation, in the language of the input"},)j"
        R"j("startISO":{"type":"string","description":"ISO8601 start in the user's local timezone, e.g. 2026-04-23T13:00:00+02:00"},)j"
        R"j("endISO":{"type":"string","description":"ISO8601 end in the user's local timezone. If only a duration is given, start + duration. If only a time of day is given, default 60 minutes after start."},)j"
        R"j("isAllDay":{"type":"boolean","description":"true if the input has no explicit time of day (e.g. 'tomorrow', 'Thursday', 'whole day')"},)j"
        R"j("location":{"type":"string","description":"Location verbatim from the input; nil if no location was mentioned"},)j"
        R"j("attendeeEmails":{"type":"array","items":{"type":"string"},"description":"Only email addresses that appear literally in the input. Do NOT invent emails from bare names."},)j"
        R"j("attendeeNames":{"type":"array","items":{"type":"string"},"description":"Bare person names mentioned in the input that look like attendees (e.g. 'Tadek', 'Bogna Wrzosek'). Do NOT invent names the user did not write."},)j"
        R"j("attendeeRelations":{"type":"array","items":{"type":"string"},"description":"Relationship keywords mentioned in the phrase. Normalize to canonical values: 'spouse' (wife, husband, partner, żona, mąż, partner), 'parent' (mom, dad, mother, father, mama, tata, rodzic), 'child' (son, daughter, syn, córka), 'sibling' (brother, sister, brat, siostra). Only include when the user wrote the relationship explicitly (e.g. 'my wife', 'z żoną')."},)j"
        R"j("calendarHint":{"type":"string","description":"Free-form hint matched later to the calendar list. Use a hashtag segment like '#work' if present, otherwise nil."},)j"
        R"j("requestsMeet":{"type":"boolean","description":"Set true when the phrase implies a virtual meeting: 'meet', 'call', 'zoom', 'google meet', 'online', 'virtual', 'zdalnie', 'wirtualnie'. False otherwise."}},)j"
        R"j("required":["title","startISO","endISO","isAllDay","attendeeEmails","attendeeNames","attendeeRelations","requestsMeet"],)j"
        R"j("additionalProperties":false})j");
    EXPECT_EQ(schema.jsonSchemaText(), expected);
}

TEST(EventDraftSchema, GeneratedContentLeavesOutAbsentOptionalsAndReadsBackTheSameDraft) {
    struct Case {
        std::optional<QString> location, calendarHint;
        QStringList names;
    };
    // The order counts, since propertyNames() is compared as a list; removing the two optionals
    // leaves the other eight in sequence.
    const QStringList all = {"title",        "startISO",       "endISO",        "isAllDay",
                             "location",     "attendeeEmails", "attendeeNames", "attendeeRelations",
                             "calendarHint", "requestsMeet"};
    QStringList withoutOptionals = all;
    withoutOptionals.removeAll("location");
    withoutOptionals.removeAll("calendarHint");
    const Case cases[] = {
        {std::nullopt, std::nullopt, withoutOptionals},
        {QString("Biuro, ul. Długa 5"), QString("#work"), all},
    };
    for (const auto& c : cases) {
        const EventDraft draft = lunchDraft(c.location, c.calendarHint);
        const Schema value(draft);
        const GeneratedContent content = value.generatedContent();
        EXPECT_EQ(content.propertyNames(), c.names);
        // Content made from a finished draft carries no identifier, unlike the answers in the
        // partial test below.
        EXPECT_FALSE(content.id().has_value());
        // The round trip is checked at two levels: the schema value itself, then the draft taken
        // out of it.
        EXPECT_EQ(Schema(content), value);
        EXPECT_EQ(Schema(content).eventDraft(), draft);
        EXPECT_EQ(value.promptText(), QString::fromUtf8(content.jsonText()));
        EXPECT_EQ(value.instructionsText(), value.promptText());
    }
    // The absent location and calendarHint are missing from the text altogether and are not
    // written as null.
    EXPECT_EQ(
        Schema(lunchDraft()).generatedContent().jsonText(),
        R"j({"title":"Lunch with Ola","startISO":"2026-04-23T11:00:00Z","endISO":"2026-04-23T12:00:00Z",)j"
        R"j("isAllDay":false,"attendeeEmails":["ola@example.com","jan@example.com"],"attendeeNames":["Ola"],)j"
        R"j("attendeeRelations":["spouse"],"requestsMeet":true})j");
}

TEST(EventDraftSchema, ReadingFailsAtTheFirstMissingOrMistypedRequiredProperty) {
    // Lacks both optional properties and still reads. The empty start and end texts also pass, as
    // reading checks that they are text and not that they denote a date.
    const QByteArray complete =
        R"j({"title":"Lunch","startISO":"","endISO":"","isAllDay":true,"attendeeEmails":[],)j"
        R"j("attendeeNames":[],"attendeeRelations":[],"requestsMeet":false})j";
    const Schema read(GeneratedContent::fromJSON(complete));
    EXPECT_FALSE(read.location.has_value());
    EXPECT_FALSE(read.calendarHint.has_value());
    EXPECT_TRUE(read.isAllDay);

    struct Case {
        const char* json;
        GeneratedContentError::Kind kind;
        const char* property;
    };
    // Properties are read in schema order and the first problem is the one reported. The second
    // case also lacks endISO and more, yet names title, whose null counts as missing. With
    // "location":7 the error is wrongKind: an optional property may be absent but not of another
    // type. A single number among the addresses makes the whole list the wrong kind.
    const Case cases[] = {
        {R"j({"startISO":"","endISO":"","isAllDay":true,"attendeeEmails":[],"attendeeNames":[],)j"
         R"j("attendeeRelations":[],"requestsMeet":false})j",
         GeneratedContentError::Kind::missingProperty, "title"},
        {R"j({"title":null,"startISO":""})j", GeneratedContentError::Kind::missingProperty, "title"},
        {R"j({"title":"Lunch","startISO":"","endISO":"","isAllDay":"yes"})j",
         GeneratedContentError::Kind::wrongKind, "isAllDay"},
        {R"j({"title":"Lunch","startISO":"","endISO":"","isAllDay":true,"location":7})j",
         GeneratedContentError::Kind::wrongKind, "location"},
        {R"j({"title":"Lunch","startISO":"","endISO":"","isAllDay":true,"attendeeEmails":["a@x.com",3]})j",
         GeneratedContentError::Kind::wrongKind, "attendeeEmails"},
        {R"j({"title":"Lunch","startISO":"","endISO":"","isAllDay":true,"attendeeEmails":[],)j"
         R"j("attendeeNames":[],"attendeeRelations":[]})j",
         GeneratedContentError::Kind::missingProperty, "requestsMeet"},
    };
    for (const auto& c : cases) {
        try {
            Schema value(GeneratedContent::fromJSON(c.json));
            // Reached only if the read did not throw; without it a case that wrongly succeeds
            // would pass unnoticed.
            ADD_FAILURE() << "read without error: " << c.json;
        } catch (const GeneratedContentError& error) {
            EXPECT_EQ(error.kind(), c.kind) << c.json;
            EXPECT_EQ(error.property(), c.property) << c.json;
        }
    }
    // Well-formed JSON that is not an object and text cut off midway raise different error types,
    // so a caller handling both must catch both.
    EXPECT_THROW(GeneratedContent::fromJSON("[1,2]"), GeneratedContentError);
    EXPECT_THROW(GeneratedContent::fromJSON("{\"title\":"), json::DecodeError);
}

TEST(EventDraftSchema, PartialContentKeepsWhatIsProducedAndTheAnswersIdentifier) {
    const GeneratedContent titleOnly({{"title", json::fromString("Dentist")}}, GenerationID("answer-1"));
    const Schema::PartiallyGenerated partial(titleOnly);
    EXPECT_EQ(partial.id, GenerationID("answer-1"));
    EXPECT_EQ(partial.title, "Dentist");
    // Tests whether each optional holds a value, not what the value is: an isAllDay that had
    // arrived as false would also make this fail.
    EXPECT_FALSE(partial.startISO || partial.endISO || partial.isAllDay || partial.location ||
                 partial.attendeeEmails || partial.attendeeNames || partial.attendeeRelations ||
                 partial.calendarHint || partial.requestsMeet);

    // Without an identifier in the content, each partial value gets a fresh one. Two reads of the
    // same content therefore differ, although their titles are equal.
    const GeneratedContent anonymous({{"title", json::fromString("Dentist")}});
    const Schema::PartiallyGenerated first(anonymous);
    const Schema::PartiallyGenerated second(anonymous);
    EXPECT_FALSE(first.id.token().isEmpty());
    EXPECT_NE(first.id, second.id);
    EXPECT_NE(first, second);  // the identifier is compared first
    EXPECT_EQ(first.title, second.title);

    const Schema::PartiallyGenerated whole(Schema(lunchDraft(QString("Cafe"))).generatedContent());
    EXPECT_EQ(whole.location, "Cafe");
    EXPECT_EQ(whole.attendeeEmails, (QStringList{"ola@example.com", "jan@example.com"}));
    EXPECT_EQ(whole.requestsMeet, true);

    // Leniency covers absent properties only. The number 1 is not taken as true, so the partial
    // reader throws too.
    const GeneratedContent mistyped(
        {{"title", json::fromString("Dentist")}, {"requestsMeet", json::Value(1)}});
    // The braces are needed: with parentheses the statement would declare a new variable named
    // mistyped and leave the content unread.
    EXPECT_THROW(Schema::PartiallyGenerated{mistyped}, GeneratedContentError);
}

// The second title replaces the value but not the position, so the names stay title, isAllDay and
// not the reverse.
TEST(GeneratedContentValue, RepeatedNameKeepsItsPlaceAndTheLaterValue) {
    const GeneratedContent content({{"title", json::fromString("First")},
                                    {"isAllDay", json::Value(true)},
                                    {"title", json::fromString("Second")}});
    EXPECT_EQ(content.propertyNames(), (QStringList{"title", "isAllDay"}));
    EXPECT_EQ(content.requiredText("title"), "Second");
}

}  // namespace
}  // namespace orvu
