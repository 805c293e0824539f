#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "OrvuFoundation/Json/Json.h"

namespace orvu::json {
namespace {

std::string text(const QByteArray& bytes) {
    return bytes.toStdString();
}

TEST(JsonEncode, FollowsThePlatformEncoderConventions) {
    struct Case {
        Value value;
        const char* expected;
    };
    const Case cases[] = {
        {Value{{"zone", "Europe/Warsaw"}}, R"({"zone":"Europe\/Warsaw"})"},
        {Value{{"b", 1}, {"a", 2}, {"c", Value::array({1, 2})}}, R"({"b":1,"a":2,"c":[1,2]})"},
        {Value::parse(R"({"z":{"y":1,"x":null},"e":[],"o":{}})"), R"({"z":{"y":1,"x":null},"e":[],"o":{}})"},
        {Value("q\"b\\s\n\r\t\b\f\x01\x1f é😀"), R"("q\"b\\s\n\r\t\b\f\u0001\u001f é😀")"},
        {Value(""), R"("")"},
        {Value("plain text"), R"("plain text")"},
        {Value("/a//b/"), R"("\/a\/\/b\/")"},
        {Value("\n\"\x7f\x1f"), "\"\\n\\\"\x7f\\u001f\""},
        {Value{{"k\"/", "\tv"}}, R"({"k\"\/":"\tv"})"},
        {Value(true), "true"},
        {Value(nullptr), "null"},
        {Value(std::int64_t{-9223372036854775807LL - 1}), "-9223372036854775808"},
        {Value(std::uint64_t{18446744073709551615ULL}), "18446744073709551615"},
        {Value(12), "12"},
    };
    for (const auto& c : cases) EXPECT_EQ(text(encode(c.value)), c.expected) << c.value.dump();
}

TEST(JsonEncode, WritesDoublesInTheShortestPlatformForm) {
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {1.5, "1.5"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {12.0, "12"},
        {-3.0, "-3"},
        {0.0, "0"},
        {-0.0, "-0"},
        {790000000.5, "790000000.5"},
        {1.0 / 3.0, "0.3333333333333333"},
        {0.0001, "0.0001"},
        {0.00001, "1e-05"},
        {0.000123, "0.000123"},
        {1.5e-7, "1.5e-07"},
        {1e15, "1000000000000000"},
        {18014398509481984.0, "18014398509481984"},  // 2^54: still decimal
        {36028797018963968.0, "3.602879701896397e+16"},
        {1e100, "1e+100"},
        {-2.5e300, "-2.5e+300"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    };
    for (const auto& c : cases) EXPECT_EQ(text(encode(Value(c.value))), c.expected) << c.expected;
}

TEST(JsonEncode, DoublesReadBackBitForBit) {
    const double values[] = {0.1,
                             1.0 / 3.0,
                             2.0 / 3.0,
                             790000000.123456,
                             -1e-300,
                             4.9e-324,
                             1e21,
                             123456.789e-10,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::min()};
    for (const double value : values) {
        const Value read = parse(encode(Value(value)));
        const double back = read.get<double>();
        EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0) << encode(Value(value)).toStdString();
    }
}

TEST(JsonEncode, SortedKeysOrdersEveryLevelByBytes) {
    const Value value = Value::parse(R"({"b":{"z":1,"a":[{"y":2,"x":3}]},"B":0,"a":1,"é":2})");
    EXPECT_EQ(text(encodeSortedKeys(value)), R"({"B":0,"a":1,"b":{"a":[{"x":3,"y":2}],"z":1},"é":2})");
    // The unsorted form keeps insertion order.
    EXPECT_EQ(text(encode(value)), R"({"b":{"z":1,"a":[{"y":2,"x":3}]},"B":0,"a":1,"é":2})");
}

TEST(JsonEncode, PlainSlashesOptionLeavesEveryOtherEscapeAlone) {
    const Value value{{"link", "https://meet.example/abc-def"}, {"a/b", "q\"\\\n"}};
    EXPECT_EQ(text(encode(value, {.sortedKeys = true, .escapeSlashes = false})),
              R"({"a/b":"q\"\\\n","link":"https://meet.example/abc-def"})");
    EXPECT_EQ(text(encode(value, {.sortedKeys = false, .escapeSlashes = false})),
              R"({"link":"https://meet.example/abc-def","a/b":"q\"\\\n"})");
    EXPECT_EQ(text(encode(value, EncodeOptions{})), text(encode(value)));
}

TEST(JsonEncode, RefusesValuesWithoutJsonForm) {
    const Value cases[] = {
        Value(std::numeric_limits<double>::quiet_NaN()),
        Value{{"ok", 1}, {"bad", std::numeric_limits<double>::infinity()}},
        Value::array({1, -std::numeric_limits<double>::infinity()}),
        Value::binary({1, 2, 3}),
    };
    for (const auto& value : cases) {
        EXPECT_THROW(encode(value), EncodeError);
        EXPECT_FALSE(tryEncode(value).has_value());
        EXPECT_FALSE(tryEncodeSortedKeys(value).has_value());
    }
    EXPECT_EQ(tryEncode(Value{{"a", 1}}), QByteArray(R"({"a":1})"));
}

TEST(JsonParse, MalformedTextGivesAClearError) {
    const QByteArray cases[] = {
        "",
        "{",
        "[1,]",
        R"({"a":1} trailing)",
        R"({"a":})",
        "\"\xff\xfe\"",  // not UTF-8
        "{'a':1}",
        QByteArray(100000, '['),
        QByteArray(kMaxNestingDepth + 1, '[') + QByteArray(kMaxNestingDepth + 1, ']'),
    };
    for (const auto& bytes : cases) {
        try {
            parse(bytes);
            ADD_FAILURE() << "accepted " << bytes.left(40).toStdString();
        } catch (const DecodeError& error) {
            EXPECT_TRUE(error.reason().startsWith(QStringLiteral("malformed JSON: "))) << error.what();
            EXPECT_TRUE(error.path().isEmpty());
        }
        EXPECT_FALSE(tryParse(bytes).has_value());
    }
}

TEST(JsonParse, AcceptsDeepButBoundedNestingAndKeepsKeyOrder) {
    const QByteArray deep = QByteArray(kMaxNestingDepth, '[') + QByteArray(kMaxNestingDepth, ']');
    EXPECT_NO_THROW(parse(deep));
    // Brackets inside strings do not count as nesting.
    const QByteArray quoted = "[\"" + QByteArray(2000, '[') + "\\\"\"]";
    EXPECT_EQ(parse(quoted)[0].get<std::string>().size(), 2001u);

    const Value value = parse(R"( {"z":1,"a":2,"m":{"y":1,"b":2}} )");
    EXPECT_EQ(text(encode(value)), R"({"z":1,"a":2,"m":{"y":1,"b":2}})");
    EXPECT_EQ(parse(R"({"a":1,"a":2})")["a"], 2);
}

TEST(JsonRead, IntegersAcceptIntegralNumbersOnly) {
    struct Case {
        const char* json;
        std::optional<qint64> expected;  // nullopt: DecodeError
    };
    const Case cases[] = {
        {R"({"n":12})", 12},
        {R"({"n":12.0})", 12},
        {R"({"n":-7})", -7},
        {R"({"n":1e2})", 100},
        {R"({"n":9223372036854775807})", std::numeric_limits<qint64>::max()},
        {R"({"n":-9223372036854775808})", std::numeric_limits<qint64>::min()},
        {R"({"n":12.5})", std::nullopt},
        {R"({"n":"12"})", std::nullopt},
        {R"({"n":true})", std::nullopt},
        {R"({"n":[12]})", std::nullopt},
        {R"({"n":18446744073709551615})", std::nullopt},
        {R"({"n":9.3e18})", std::nullopt},
    };
    for (const auto& c : cases) {
        const Value object = parse(c.json);
        if (c.expected) {
            EXPECT_EQ(optionalInteger(object, "n"), c.expected) << c.json;
            EXPECT_EQ(requiredInteger(object, "n"), *c.expected) << c.json;
            EXPECT_EQ(lenientInteger(object, "n"), c.expected) << c.json;
        } else {
            EXPECT_THROW(optionalInteger(object, "n"), DecodeError) << c.json;
            EXPECT_THROW(requiredInteger(object, "n"), DecodeError) << c.json;
            EXPECT_EQ(lenientInteger(object, "n"), std::nullopt) << c.json;
        }
    }
}

TEST(JsonRead, MissingNullAndWrongTypesFollowTheReaderKind) {
    const Value object = parse(R"({"s":"text","b":false,"d":2.5,"i":3,"null":null,"o":{},"a":["x"]})");

    // Missing or null: optional readers give nothing, required ones throw.
    for (const char* key : {"absent", "null"}) {
        EXPECT_EQ(optionalString(object, key), std::nullopt);
        EXPECT_EQ(optionalBool(object, key), std::nullopt);
        EXPECT_EQ(optionalDouble(object, key), std::nullopt);
        EXPECT_EQ(optionalDate(object, key), std::nullopt);
        EXPECT_EQ(optionalObject(object, key), nullptr);
        EXPECT_EQ(optionalArray(object, key), nullptr);
        EXPECT_THROW(requiredString(object, key), DecodeError);
        EXPECT_THROW(requiredBool(object, key), DecodeError);
        EXPECT_THROW(requiredDouble(object, key), DecodeError);
        EXPECT_THROW(requiredObject(object, key), DecodeError);
        EXPECT_THROW(requiredArray(object, key), DecodeError);
    }

    EXPECT_EQ(requiredString(object, "s"), QStringLiteral("text"));
    EXPECT_EQ(requiredBool(object, "b"), false);
    EXPECT_EQ(requiredDouble(object, "d"), 2.5);
    EXPECT_EQ(requiredDouble(object, "i"), 3.0);  // any number is a double
    EXPECT_EQ(optionalStringArray(object, "a"), QStringList{QStringLiteral("x")});

    // No conversions: each reader refuses the others' types.
    EXPECT_THROW(optionalString(object, "i"), DecodeError);
    EXPECT_THROW(optionalBool(object, "i"), DecodeError);
    EXPECT_THROW(optionalBool(object, "s"), DecodeError);
    EXPECT_THROW(optionalDouble(object, "s"), DecodeError);
    EXPECT_THROW(optionalDouble(object, "b"), DecodeError);
    EXPECT_THROW(optionalObject(object, "a"), DecodeError);
    EXPECT_THROW(optionalArray(object, "o"), DecodeError);
    EXPECT_THROW(toQString(object["i"]), DecodeError);

    // The lenient readers give nothing instead.
    EXPECT_EQ(lenientString(object, "i"), std::nullopt);
    EXPECT_EQ(lenientBool(object, "s"), std::nullopt);
    EXPECT_EQ(lenientString(object, "s"), QStringLiteral("text"));
    EXPECT_EQ(lenientBool(Value::array(), "b"), std::nullopt);

    // A container that is not an object is itself an error for the strict readers.
    EXPECT_THROW(optionalString(Value::array(), "s"), DecodeError);
}

TEST(JsonRead, ErrorsNameThePathOfTheValue) {
    const Value page = parse(
        R"({"items":[{},{},{},{"start":{"dateTime":5},"attendees":["a",7],"sequence":2.5,"busy":"yes"}]})");
    const Value& item = page["items"][3];
    const QString itemPath = indexPath(childPath(QString(), "items"), 3);
    EXPECT_EQ(itemPath, QStringLiteral("items[3]"));

    struct Case {
        std::function<void()> read;
        QString path;
        QString reason;  // empty: not checked
    };
    const Case cases[] = {
        {[&] { requiredString(item["start"], "dateTime", childPath(itemPath, "start")); },
         QStringLiteral("items[3].start.dateTime"), QStringLiteral("expected a string, found an integer")},
        {[&] { requiredString(item, "summary", itemPath); }, QStringLiteral("items[3].summary"),
         QStringLiteral("required value is missing or null")},
        {[&] { optionalStringArray(item, "attendees", itemPath); }, QStringLiteral("items[3].attendees[1]"),
         QStringLiteral("expected a string, found an integer")},
        {[&] { requiredInteger(page, "nextPageToken"); }, QStringLiteral("nextPageToken"), {}},
        {[&] { optionalInteger(item, "sequence", itemPath); }, QStringLiteral("items[3].sequence"),
         QStringLiteral("expected an integer, found 2.5")},
        {[&] { optionalBool(item, "busy", itemPath); }, QStringLiteral("items[3].busy"),
         QStringLiteral("expected a boolean, found a string")},
        {[&] { optionalDate(item, "busy", itemPath); }, QStringLiteral("items[3].busy"),
         QStringLiteral("expected a number, found a string")},
        {[&] { optionalObject(item, "attendees", itemPath); }, QStringLiteral("items[3].attendees"),
         QStringLiteral("expected an object, found an array")},
        {[&] { requiredArray(item, "start", itemPath); }, QStringLiteral("items[3].start"),
         QStringLiteral("expected an array, found an object")},
        // The container itself is not an object: the error names the container.
        {[&] { optionalString(item["attendees"], "email", childPath(itemPath, "attendees")); },
         QStringLiteral("items[3].attendees"), QStringLiteral("expected an object, found an array")},
    };
    for (const auto& c : cases) {
        try {
            c.read();
            ADD_FAILURE() << "no error for " << c.path.toStdString();
        } catch (const DecodeError& error) {
            EXPECT_EQ(error.path(), c.path);
            if (!c.reason.isEmpty()) {
                EXPECT_EQ(error.reason(), c.reason) << c.path.toStdString();
            }
            EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(c.path + QStringLiteral(": ")))
                << error.what();
        }
    }
}

TEST(JsonWrite, AbsentOptionalsAreLeftOutAndDatesAreSecondsSince2001) {
    Value object = Value::object();
    putIfPresent(object, "title", std::optional<QString>(QStringLiteral("Stand-up / daily")));
    putIfPresent(object, "location", std::optional<QString>());
    putIfPresent(object, "count", std::optional<int>(3));
    putIfPresent(object, "weight", std::optional<double>());
    putIfPresent(object, "at", std::optional<Date>(Date::fromUnixSeconds(978307200.0 + 86400.5)));
    putIfPresent(object, "never", std::optional<Date>());
    EXPECT_EQ(text(encode(object)), R"({"title":"Stand-up \/ daily","count":3,"at":86400.5})");
    EXPECT_EQ(optionalDate(object, "at"), Date(86400.5));
    EXPECT_EQ(requiredDate(object, "at"), Date(86400.5));
    EXPECT_EQ(toQString(fromString(QStringLiteral("zażółć"))), QStringLiteral("zażółć"));
}

}  // namespace
}  // namespace orvu::json
