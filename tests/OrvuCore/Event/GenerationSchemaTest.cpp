/*
 * Checks that a schema property holding a list of objects renders the entry's full schema inside
 * it, and that equality looks into that nested schema rather than at the pointer that holds it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "OrvuCore/Event/GenerationSchema.h"

namespace orvu {
namespace {

// The trailing true makes the note optional, which keeps it out of "required"; its absent
// description leaves that key out of the JSON.
GenerationSchema entrySchema(const char* description) {
    return GenerationSchema(
        QStringLiteral("Entry"), std::nullopt,
        {{QStringLiteral("number"), QString::fromLatin1(description), GenerationSchema::ValueType::integer},
         {QStringLiteral("note"), std::nullopt, GenerationSchema::ValueType::text, true}});
}

// Each call allocates its own entry schema, so two lists never share a pointer and can be equal
// only by content.
GenerationSchema listSchema(const char* entryDescription) {
    return GenerationSchema(
        QStringLiteral("Entries"), std::nullopt,
        {{QStringLiteral("entries"), QStringLiteral("Every entry"), GenerationSchema::ValueType::objectList,
          false, std::make_shared<GenerationSchema>(entrySchema(entryDescription))}});
}

TEST(GenerationSchema, AnObjectListRendersEachEntrysSchemaAndComparesByIt) {
    // The list's own description stands beside "items", while the descriptions of an entry's
    // properties stay inside it.
    const json::Value expected = json::parse(
        R"({"title":"Entries","type":"object","properties":{"entries":{"type":"array","items":)"
        R"({"title":"Entry","type":"object","properties":{"number":{"type":"integer","description":"The number"},)"
        R"("note":{"type":"string"}},"required":["number"],"additionalProperties":false},)"
        R"("description":"Every entry"}},"required":["entries"],"additionalProperties":false})");
    EXPECT_EQ(listSchema("The number").jsonSchema(), expected);
    // Separately made schemas of the same shape are equal; another entry
    // description makes them differ.
    EXPECT_EQ(listSchema("The number"), listSchema("The number"));
    EXPECT_NE(listSchema("The number"), listSchema("Another number"));
}

}  // namespace
}  // namespace orvu
