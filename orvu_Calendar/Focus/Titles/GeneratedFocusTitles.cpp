/*
 * Turns the model's JSON answer into focus title values and back, and describes its shape for the
 * request. Strict reading goes from the list through its entries and throws when a property is
 * missing. The partial types read the same keys through the same helpers but leave absent
 * properties empty. Both ways throw for a block number or a list of the wrong kind, so a partial
 * answer is lenient about what is absent, not about what is malformed.
 */
#include "orvu_Calendar/Focus/Titles/GeneratedFocusTitles.h"

#include <limits>
#include <memory>

namespace orvu {

namespace {

// The schemas, the readers and the writers share these keys, so a renamed key changes in all three
// together.
const QString kBlock = QStringLiteral("block");
const QString kTitle = QStringLiteral("title");
const QString kReason = QStringLiteral("reason");
const QString kBlocks = QStringLiteral("blocks");

// A property's value when present and not null.
const json::Value* property(const GeneratedContent& content, const QString& name) {
    const json::Value& object = content.jsonValue();
    const auto found = object.find(name.toStdString());
    // A null counts as absent: {"block": null} is a missing property to the strict reader and an
    // empty optional to the partial one.
    if (found == object.end() || found->is_null()) return nullptr;
    return &*found;
}

// Empty only when the number is absent or null; a present value of another kind throws, for
// partial entries too.
std::optional<int> optionalBlockNumber(const GeneratedContent& content) {
    const json::Value* value = property(content, kBlock);
    if (!value) return std::nullopt;
    if (value->is_number_integer()) {
        const auto number = value->get<long long>();
        // The range is checked before narrowing to int: 3000000000 fits a long long but not an
        // int, so it falls through to the throw below.
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return static_cast<int>(number);
    } else if (value->is_number_unsigned()) {
        const auto number = value->get<unsigned long long>();
        if (number <= static_cast<unsigned long long>(std::numeric_limits<int>::max()))
            return static_cast<int>(number);
    }
    // Text such as "3" and fractions such as 3.5 end here as well; nothing is converted or
    // rounded.
    throw GeneratedContentError(GeneratedContentError::Kind::wrongKind, kBlock, QStringLiteral("integer"));
}

// The entries of "blocks", each as content of its own; none when absent.
std::optional<std::vector<GeneratedContent>> optionalEntries(const GeneratedContent& content) {
    const json::Value* value = property(content, kBlocks);
    // Absent and empty differ: no list gives nullopt, while [] gives an engaged, empty vector.
    if (!value) return std::nullopt;
    if (!value->is_array())
        throw GeneratedContentError(GeneratedContentError::Kind::wrongKind, kBlocks, QStringLiteral("array"));
    std::vector<GeneratedContent> entries;
    for (const json::Value& entry : *value) {
        // A single entry that is not an object rejects the whole list, whichever reader asked.
        if (!entry.is_object())
            throw GeneratedContentError(GeneratedContentError::Kind::wrongKind, kBlocks,
                                        QStringLiteral("object"));
        // The entry is written out as JSON and read again, which gives it content that does not
        // point into the parent's JSON.
        entries.push_back(GeneratedContent::fromJSON(json::encode(entry)));
    }
    return entries;
}

}  // namespace

const GenerationSchema& GeneratedFocusTitle::generationSchema() {
    // Built once, on the first call, and kept until the program ends, so callers may hold on to
    // the reference.
    static const GenerationSchema kSchema(
        QStringLiteral("GeneratedFocusTitle"), std::nullopt,
        {
            {kBlock, QStringLiteral("The number of the focus block, as given in the prompt"),
             GenerationSchema::ValueType::integer},
            {kTitle,
             QStringLiteral(
                 "\"Focus\" or \"Focus: <topic>\", 1-4 words after the colon; \"Focus: Prep <event>\" "
                 "for an upcoming event"),
             GenerationSchema::ValueType::text},
            {kReason,
             QStringLiteral("One short sentence naming the event, task or recent title the topic comes from, "
                            "and whether it is before or after the block"),
             GenerationSchema::ValueType::text},
        });
    return kSchema;
}

GeneratedFocusTitle GeneratedFocusTitle::fromContent(const GeneratedContent& content) {
    const std::optional<int> block = optionalBlockNumber(content);
    // Being an integer that fits an int is the only condition on the number; it is not compared
    // with the number of blocks asked about.
    if (!block) throw GeneratedContentError(GeneratedContentError::Kind::missingProperty, kBlock);
    return {*block, content.requiredText(kTitle), content.requiredText(kReason)};
}

GeneratedContent GeneratedFocusTitle::generatedContent() const {
    return GeneratedContent(
        {{kBlock, block}, {kTitle, json::fromString(title)}, {kReason, json::fromString(reason)}});
}

// An id carried by the content is kept and a fresh one is made only without it. Title and reason
// may still be empty here, where the strict reader requires them.
GeneratedFocusTitle::PartiallyGenerated::PartiallyGenerated(const GeneratedContent& content)
    : id(content.id().value_or(GenerationID::fresh())),
      block(optionalBlockNumber(content)),
      title(content.optionalText(kTitle)),
      reason(content.optionalText(kReason)) {}

const GenerationSchema& GeneratedFocusTitles::generationSchema() {
    // The list's schema holds its own copy of the entry's schema, so a change to the entry's
    // properties reaches the list without an edit here.
    static const GenerationSchema kSchema(
        QStringLiteral("GeneratedFocusTitles"), std::nullopt,
        {
            {kBlocks, QStringLiteral("One entry for every focus block"),
             GenerationSchema::ValueType::objectList, false,
             std::make_shared<GenerationSchema>(GeneratedFocusTitle::generationSchema())},
        });
    return kSchema;
}

GeneratedFocusTitles GeneratedFocusTitles::fromContent(const GeneratedContent& content) {
    const auto entries = optionalEntries(content);
    if (!entries) throw GeneratedContentError(GeneratedContentError::Kind::missingProperty, kBlocks);
    GeneratedFocusTitles titles;
    // An entry that throws abandons the titles gathered so far; an empty list passes and gives no
    // titles.
    for (const GeneratedContent& entry : *entries)
        titles.blocks.push_back(GeneratedFocusTitle::fromContent(entry));
    return titles;
}

GeneratedContent GeneratedFocusTitles::generatedContent() const {
    // Starts as an array, so that no blocks are written as [] and read back as an empty list; a
    // null would read back as a missing property.
    json::Value list = json::Value::array();
    for (const GeneratedFocusTitle& entry : blocks) list.push_back(entry.generatedContent().jsonValue());
    return GeneratedContent({{kBlocks, std::move(list)}});
}

GeneratedFocusTitles::PartiallyGenerated::PartiallyGenerated(const GeneratedContent& content)
    : id(content.id().value_or(GenerationID::fresh())) {
    if (const auto entries = optionalEntries(content)) {
        // Engaged before the first entry is read, so a list that has arrived empty can be told
        // from one that has not arrived.
        blocks.emplace();
        for (const GeneratedContent& entry : *entries) blocks->emplace_back(entry);
    }
}

}  // namespace orvu
