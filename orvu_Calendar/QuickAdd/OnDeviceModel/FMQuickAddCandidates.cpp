/*
 * A calendar phrase is turned into a model request for a place, a person or both, and the
 * structured answer is read back into two optional texts. extract drives the whole path: it builds
 * the prompt, sends it with the fixed instructions and schema, and converts the content with
 * fromContent. Failures along the way become an empty result instead of an exception.
 */
#include "orvu_Calendar/QuickAdd/OnDeviceModel/FMQuickAddCandidates.h"

#include <QtCore/QStringList>

namespace orvu {

namespace {

// The schema, the readers and the writer share these names, so a value written by generatedContent
// is found again by fromContent.
const QString kPlace = QStringLiteral("place");
const QString kPerson = QStringLiteral("person");

}  // namespace

const GenerationSchema& FMQuickAddCandidates::Schema::generationSchema() {
    static const GenerationSchema kSchema(
        QStringLiteral("Schema"), std::nullopt,
        {
            {kPlace,
             QStringLiteral("A venue, business or address that the phrase literally names, copied from the "
                            "phrase. Nil when the phrase names none."),
             GenerationSchema::ValueType::text, true},
            {kPerson,
             QStringLiteral("A person's name that the phrase literally names, copied from the phrase. Nil "
                            "when the phrase names no person."),
             GenerationSchema::ValueType::text, true},
        });
    return kSchema;
}

FMQuickAddCandidates::Schema FMQuickAddCandidates::Schema::fromContent(const GeneratedContent& content) {
    return {content.optionalText(kPlace), content.optionalText(kPerson)};
}

GeneratedContent FMQuickAddCandidates::Schema::generatedContent() const {
    std::vector<GeneratedContent::Property> properties;
    // An absent value is left out altogether, while a present but empty text is still written.
    if (place) properties.emplace_back(kPlace, json::fromString(*place));
    if (person) properties.emplace_back(kPerson, json::fromString(*person));
    return GeneratedContent(properties);
}

// Content without an identifier gets a fresh one, so two such snapshots do not share an id.
FMQuickAddCandidates::Schema::PartiallyGenerated::PartiallyGenerated(const GeneratedContent& content)
    : id(content.id().value_or(GenerationID::fresh())),
      place(content.optionalText(kPlace)),
      person(content.optionalText(kPerson)) {}

const QString& FMQuickAddCandidates::instructions() {
    static const QString kInstructions =
        QStringList{
            QStringLiteral("You read a short calendar phrase. Report a place or a person only when"),
            QStringLiteral("the phrase itself names one, copied exactly as written. Never guess,"),
            QStringLiteral("translate or invent. Times, dates and common nouns are not places."),
            QStringLiteral("If unsure, leave the field empty."),
        }
            .join(u'\n');
    return kInstructions;
}

// With both items wanted the question ends "a place and a person?"; with only the person it ends
// "a person?". With neither, nothing would follow the colon, which is why extract returns before
// calling this.
QString FMQuickAddCandidates::prompt(const QString& phrase, bool place, bool person) {
    QStringList wanted;
    if (place) wanted << QStringLiteral("a place");
    if (person) wanted << QStringLiteral("a person");
    return QStringLiteral("Phrase: \"") + phrase + QStringLiteral("\"\n\nWhich of these does the phrase name: ") +
           wanted.join(QStringLiteral(" and ")) + u'?';
}

QCoro::Task<std::optional<FMQuickAddCandidates::Schema>> FMQuickAddCandidates::extract(
    FMModelAccess access, QString phrase, bool place, bool person, CancellationToken cancellation) {
    if (!access.isAvailable() || (!place && !person)) co_return std::nullopt;
    QString request = prompt(phrase, place, person);
    if (cancellation.isCancelled()) co_return std::nullopt;
    std::optional<Schema> answer;
    try {
        const GeneratedContent content = co_await access.makeSession(instructions())
                                             .respond(std::move(request), Schema::generationSchema(),
                                                      std::move(cancellation));
        // The conversion stays inside the try block because it throws when a property has another
        // kind, and that too must count as no result.
        answer = Schema::fromContent(content);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
    // The schema always offers both properties, so the model may fill in one that was not asked
    // for; it is dropped here.
    if (!place) answer->place.reset();
    if (!person) answer->person.reset();
    // A model that found neither item still gives a Schema with two empty fields, which differs
    // from the nullopt of a failed request.
    co_return answer;
}

}  // namespace orvu
