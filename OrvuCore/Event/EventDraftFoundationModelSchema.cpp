/*
 * Carries an event draft to and from the structured answer of a language model. makeSchema()
 * describes the properties of the answer; the content constructor reads a finished one and
 * eventDraft() turns it into a draft, while generatedContent() goes the other way and also
 * supplies the prompt and instruction text. PartiallyGenerated reads the same properties from an
 * answer still in progress. The property names are repeated as plain strings in the schema, both
 * readers and the writer, so renaming or adding one means changing all four together.
 */
#include "OrvuCore/Event/EventDraftFoundationModelSchema.h"

namespace orvu {

namespace {

// Starting from an explicit array makes an empty list come out as [] rather than null, so the
// property is still a list when it is read back.
json::Value textListValue(const QStringList& list) {
    json::Value array = json::Value::array();
    for (const QString& text : list) array.push_back(json::fromString(text));
    return array;
}

GenerationSchema makeSchema() {
    using Type = GenerationSchema::ValueType;
    // The last argument of Property is its optional flag, false here and true in the helper below.
    // Some descriptions contain Polish letters, so the texts are decoded as UTF-8.
    auto required = [](const char* name, Type type, const char* description) {
        return GenerationSchema::Property{QString::fromUtf8(name), QString::fromUtf8(description), type,
                                          false};
    };
    auto optional = [](const char* name, Type type, const char* description) {
        return GenerationSchema::Property{QString::fromUtf8(name), QString::fromUtf8(description), type,
                                          true};
    };
    // The readers do not enforce what these descriptions ask for: an answer with another relation
    // word or an unreadable startISO is still accepted, and the bad date shows only when
    // startDate() returns nothing.
    return GenerationSchema(
        QStringLiteral("EventDraft.FoundationModelSchema"), std::nullopt,
        {
            required(
                "title", Type::text,
                "Short event title, 2\u20136 words, no trailing punctuation, in the language of the input"),
            required("startISO", Type::text,
                     "ISO8601 start in the user's local timezone, e.g. 2026-04-23T13:00:00+02:00"),
            required(
                "endISO", Type::text,
                "ISO8601 end in the user's local timezone. If only a duration is given, start + duration. "
                "If only a time of day is given, default 60 minutes after start."),
            required(
                "isAllDay", Type::boolean,
                "true if the input has no explicit time of day (e.g. 'tomorrow', 'Thursday', 'whole day')"),
            optional("location", Type::text,
                     "Location verbatim from the input; nil if no location was mentioned"),
            required(
                "attendeeEmails", Type::textList,
                "Only email addresses that appear literally in the input. Do NOT invent emails from bare "
                "names."),
            required(
                "attendeeNames", Type::textList,
                "Bare person names mentioned in the input that look like attendees (e.g. 'Tadek', 'Bogna "
                "Wrzosek'). Do NOT invent names the user did not write."),
            required(
                "attendeeRelations", Type::textList,
                "Relationship keywords mentioned in the phrase. Normalize to canonical values: 'spouse' "
                "(wife, husband, partner, \u017cona, m\u0105\u017c, partner), 'parent' (mom, dad, mother, "
                "father, mama, tata, rodzic), 'child' (son, daughter, syn, c\u00f3rka), 'sibling' (brother, "
                "sister, brat, siostra). Only include when the user wrote the relationship explicitly (e.g. "
                "'my wife', 'z \u017con\u0105')."),
            optional(
                "calendarHint", Type::text,
                "Free-form hint matched later to the calendar list. Use a hashtag segment like '#work' if "
                "present, otherwise nil."),
            required(
                "requestsMeet", Type::boolean,
                "Set true when the phrase implies a virtual meeting: 'meet', 'call', 'zoom', 'google meet', "
                "'online', 'virtual', 'zdalnie', 'wirtualnie'. False otherwise."),
        });
}

}  // namespace

// Copies field by field without parsing the date text, so an unreadable startISO is carried along
// as it is.
EventDraft::FoundationModelSchema::FoundationModelSchema(const EventDraft& draft)
    : title(draft.title),
      startISO(draft.startISO),
      endISO(draft.endISO),
      isAllDay(draft.isAllDay),
      location(draft.location),
      attendeeEmails(draft.attendeeEmails),
      attendeeNames(draft.attendeeNames),
      attendeeRelations(draft.attendeeRelations),
      calendarHint(draft.calendarHint),
      requestsMeet(draft.requestsMeet) {}

// Members initialise in declaration order, which is the schema's order, so
// the first failing required property is the one reported.
EventDraft::FoundationModelSchema::FoundationModelSchema(const GeneratedContent& content)
    : title(content.requiredText("title")),
      startISO(content.requiredText("startISO")),
      endISO(content.requiredText("endISO")),
      isAllDay(content.requiredBool("isAllDay")),
      location(content.optionalText("location")),
      attendeeEmails(content.requiredTextList("attendeeEmails")),
      attendeeNames(content.requiredTextList("attendeeNames")),
      attendeeRelations(content.requiredTextList("attendeeRelations")),
      calendarHint(content.optionalText("calendarHint")),
      requestsMeet(content.requiredBool("requestsMeet")) {}

// Built on the first call and shared afterwards; C++ guarantees that concurrent first calls
// initialise it only once.
const GenerationSchema& EventDraft::FoundationModelSchema::generationSchema() {
    static const GenerationSchema schema = makeSchema();
    return schema;
}

// The arguments are positional, with three texts and three lists side by side, so swapping two of
// the same type would compile and silently mix up fields.
EventDraft EventDraft::FoundationModelSchema::eventDraft() const {
    return EventDraft(title, startISO, endISO, isAllDay, location, attendeeEmails, attendeeNames,
                      attendeeRelations, calendarHint, requestsMeet);
}

// The order of these calls is the schema's order, and a new property belongs at the same position
// here as there.
GeneratedContent EventDraft::FoundationModelSchema::generatedContent() const {
    std::vector<GeneratedContent::Property> properties;
    properties.emplace_back("title", json::fromString(title));
    properties.emplace_back("startISO", json::fromString(startISO));
    properties.emplace_back("endISO", json::fromString(endISO));
    properties.emplace_back("isAllDay", json::Value(isAllDay));
    // Tests presence, not content: a location that is present but blank is still written, which
    // keeps it apart from an absent one.
    if (location) properties.emplace_back("location", json::fromString(*location));
    properties.emplace_back("attendeeEmails", textListValue(attendeeEmails));
    properties.emplace_back("attendeeNames", textListValue(attendeeNames));
    properties.emplace_back("attendeeRelations", textListValue(attendeeRelations));
    if (calendarHint) properties.emplace_back("calendarHint", json::fromString(*calendarHint));
    properties.emplace_back("requestsMeet", json::Value(requestsMeet));
    return GeneratedContent(properties);
}

QString EventDraft::FoundationModelSchema::instructionsText() const {
    return QString::fromUtf8(generatedContent().jsonText());
}

// Delegating keeps the prompt and instruction texts identical.
QString EventDraft::FoundationModelSchema::promptText() const {
    return instructionsText();
}

// A stream that has so far produced only title and startISO has no value for the other eight
// fields, where the required readers would throw. The id takes part in the comparison, so equal
// fields under different identifiers make unequal snapshots.
EventDraft::FoundationModelSchema::PartiallyGenerated::PartiallyGenerated(const GeneratedContent& content)
    : id(content.id() ? *content.id() : GenerationID::fresh()),
      title(content.optionalText("title")),
      startISO(content.optionalText("startISO")),
      endISO(content.optionalText("endISO")),
      isAllDay(content.optionalBool("isAllDay")),
      location(content.optionalText("location")),
      attendeeEmails(content.optionalTextList("attendeeEmails")),
      attendeeNames(content.optionalTextList("attendeeNames")),
      attendeeRelations(content.optionalTextList("attendeeRelations")),
      calendarHint(content.optionalText("calendarHint")),
      requestsMeet(content.optionalBool("requestsMeet")) {}

}  // namespace orvu
