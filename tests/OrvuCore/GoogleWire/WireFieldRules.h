#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OrvuFoundation/Json/Json.h"

// Checks the missing / null / wrong-type rules of every declared field of a
// Google wire record against one table per record:
//
//   - a valid value under the key decodes and the field is present;
//   - an optional field whose key is missing or null decodes absent;
//   - a required field whose key is missing or null fails at that key;
//   - every wrong-typed value fails at that key, optional fields included.
namespace orvu::test {

enum class Presence { Optional, Required };

enum class WireKind { Text, Flag, Integer, Object, List, TextList, TextMap };

template <typename Record>
struct FieldRule {
    std::string key;
    WireKind kind;
    Presence presence;
    // Whether the decoded field holds a value; unused for required fields.
    std::function<bool(const Record&)> isPresent;
    // A valid value, for objects and lists whose content matters.
    json::Value valid = nullptr;
};

inline json::Value validValueOf(WireKind kind) {
    switch (kind) {
        case WireKind::Text:
            return "text";
        case WireKind::Flag:
            return false;
        case WireKind::Integer:
            return 12;
        case WireKind::Object:
            return json::Value::object();
        case WireKind::List:
        case WireKind::TextList:
            return json::Value::array();
        case WireKind::TextMap:
            return json::Value{{"key", "value"}};
    }
    return nullptr;
}

// Values of another JSON type, and for integers numbers that are not integral.
inline std::vector<json::Value> wrongValuesOf(WireKind kind) {
    switch (kind) {
        case WireKind::Text:
            return {12, true, json::Value::array(), json::Value::object()};
        case WireKind::Flag:
            return {"true", 1, json::Value::object()};
        case WireKind::Integer:
            return {12.5, "12", true, 1e300};
        case WireKind::Object:
            return {"text", 12, json::Value::array()};
        case WireKind::List:
            return {"text", json::Value::object(), 12};
        case WireKind::TextList:
            return {"text", json::Value{1, 2}, json::Value{"a", nullptr}};
        case WireKind::TextMap:
            return {"text", json::Value{{"key", 1}}, json::Value{{"key", nullptr}}};
    }
    return {};
}

template <typename Record>
void expectFieldRules(const json::Value& base, const std::vector<FieldRule<Record>>& rules) {
    for (const auto& rule : rules) {
        SCOPED_TRACE("field \"" + rule.key + "\"");
        const json::Value valid = rule.valid.is_null() ? validValueOf(rule.kind) : rule.valid;

        json::Value withValue = base;
        withValue[rule.key] = valid;
        const Record decoded = Record::decode(withValue);
        if (rule.presence == Presence::Optional) {
            EXPECT_TRUE(rule.isPresent(decoded)) << "a valid value reads as absent";
        }

        json::Value missing = base;
        missing.erase(rule.key);
        json::Value null = base;
        null[rule.key] = nullptr;
        for (const json::Value* object : {&missing, &null}) {
            if (rule.presence == Presence::Optional) {
                EXPECT_FALSE(rule.isPresent(Record::decode(*object))) << object->dump();
            } else {
                try {
                    (void)Record::decode(*object);
                    ADD_FAILURE() << "decoded without the required value: " << object->dump();
                } catch (const json::DecodeError& error) {
                    EXPECT_EQ(error.path().toStdString(), rule.key);
                }
            }
        }

        for (const json::Value& wrong : wrongValuesOf(rule.kind)) {
            json::Value withWrong = base;
            withWrong[rule.key] = wrong;
            try {
                (void)Record::decode(withWrong);
                ADD_FAILURE() << "decoded a wrong value: " << wrong.dump();
            } catch (const json::DecodeError& error) {
                EXPECT_TRUE(error.path().startsWith(QString::fromStdString(rule.key)))
                    << wrong.dump() << " failed at " << error.path().toStdString();
            }
        }
    }
}

// The path of the failure of `decode`, or "<decoded>" when it succeeds.
template <typename Decode>
std::string failurePath(Decode&& decode) {
    try {
        decode();
    } catch (const json::DecodeError& error) {
        return error.path().toStdString();
    }
    return "<decoded>";
}

}  // namespace orvu::test
