/*
 * Checks the JSON reader mainly by comparison: one helper parses a text with both tryParse and a
 * reference parser and requires the same verdict and equally typed values. Three tests feed it
 * hand-picked texts, randomly damaged copies of a sample document, and generated objects with many
 * members. The random generators have fixed seeds, so a failing text comes up again on the next
 * run. The last test covers what the comparison leaves out, which is the position and wording of
 * errors and the treatment of NUL bytes.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "OrvuFoundation/Json/Json.h"
#include "tests/OrvuFoundation/Json/SameTypedJson.h"

namespace orvu::json {
namespace {

// Our reader must accept exactly what a reference parser accepts, with the
// same values and number kinds. Two deliberate differences: a NUL byte does
// not end the text, and nesting is bounded (see JsonParse tests).
void expectAgreesWithReference(const std::string& text) {
    const QByteArray bytes = QByteArray::fromStdString(text);
    const std::optional<Value> ours = tryParse(bytes);
    // The false makes the reference return a discarded value for malformed text instead of
    // throwing.
    const Value reference = Value::parse(text, nullptr, false);
    // A different verdict is a fatal failure, which callers can detect with HasFatalFailure. If
    // both parsers reject the text there is nothing more to compare.
    ASSERT_EQ(ours.has_value(), !reference.is_discarded()) << "text: " << text;
    if (ours) {
        EXPECT_TRUE(sameTyped(*ours, reference)) << "text: " << text << "\nours: " << ours->dump();
    }
}

TEST(JsonEventReader, AgreesWithTheReferenceParserOnValuesNumberKindsAndErrors) {
    // No outcomes are listed, since the reference decides them. Several numbers sit right at a
    // limit: 18446744073709551615 is the largest unsigned 64-bit value and the next case is one
    // more; -9223372036854775808 is the smallest signed one and the next case is one less. 1e400
    // is too large for a double and 1e-400 too small.
    const char* cases[] = {
        // numbers: kinds, limits and malformed forms
        "0",
        "-0",
        "12",
        "-12",
        "12.0",
        "-0.0",
        "1e2",
        "1E+2",
        "1e-2",
        "0.5",
        "123456789012345678",
        "18446744073709551615",
        "18446744073709551616",
        "-9223372036854775808",
        "-9223372036854775809",
        "1e400",
        "-1e400",
        "1e-400",
        "4.9e-324",
        "1.7976931348623157e308",
        "01",
        "-01",
        "1.",
        ".5",
        "+1",
        "-",
        "1e",
        "1e+",
        "--1",
        "0x10",
        "1.5.2",
        "Infinity",
        "NaN",
        // literals
        "true",
        "false",
        "null",
        "tru",
        "nul",
        "True",
        "nulll",
        // strings: escapes, surrogates, UTF-8 and control characters
        R"("")",
        R"("a\"b\\c\/d\b\f\n\r\t")",
        R"("\u00e9\u20AC\uD83D\uDE00")",
        R"("\u0000")",
        R"("\uD83D")",
        R"("\uD83Dx")",
        R"("\uD83D\u0041")",
        R"("\uDE00")",
        R"("\u12")",
        R"("\u12G4")",
        R"("\x")",
        "\"\\",
        "\"abc",
        "\"tab\there\"",
        "\"nl\nhere\"",
        "\"\x7f\"",
        "\"é😀\"",
        "\"\xC0\x80\"",
        "\"\xC2\"",
        "\"\xE0\x80\x80\"",
        "\"\xED\xA0\x80\"",
        "\"\xED\x9F\xBF\"",
        "\"\xF4\x8F\xBF\xBF\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\xF5\x80\x80\x80\"",
        "\"\xFF\"",
        "\"\x80\"",
        "\"\xE2\x82\"",
        // containers, separators and white space
        "[]",
        "{}",
        "[1,2,[3,{}]]",
        R"({"a":{"b":[null,true]}})",
        "[1,]",
        "[,1]",
        "[1 2]",
        "{,}",
        R"({"a":1,})",
        R"({"a" 1})",
        R"({"a":})",
        R"({a:1})",
        "{'a':1}",
        R"({"a":1,"a":2,"b":3})",
        " \t\r\n[ 1 , 2 ]\n ",
        "[1]]",
        "[1}",
        R"({"a":1]})",
        "",
        " ",
        "[",
        "{",
        "]",
        // byte-order mark and text after the value
        "\xEF\xBB\xBF{}",
        "\xEF\xBB{}",
        R"({} {})",
        "1 2",
        "[] x",
    };
    for (const char* text : cases) expectAgreesWithReference(text);
    // Each kind of byte at every position of a long run, where the reader
    // checks eight bytes at a time.
    for (const std::string special : {"\"", "\\n", "\x1f", "\x7f", " ", "\xC3\xA9", "\xC3", "\x80", "~"})
        for (size_t at = 0; at < 17; ++at)
            expectAgreesWithReference("[\"" + std::string(at, 'a') + special + "bcdefghijklmnop\"]");
}

TEST(JsonEventReader, AgreesWithTheReferenceParserOnMutatedDocuments) {
    // A valid document that mixes escapes, raw UTF-8, the different number kinds, nesting and
    // empty containers, so that a small edit can hit many kinds of syntax. The adjacent literals
    // join into one text.
    const std::string sample =
        R"({"id":"e1","summary":"Caf\u00e9 \ud83d\ude00 review","n":-12,"u":12,"f":12.5e-1,"ok":true,)"
        R"("none":null,"list":[1,"two",{"three":[3.0]}],"start":{"dateTime":"2026-03-29T02:30:00+02:00"},)"
        "\"raw\":\"Zürich 😀\",\"empty\":{},\"arr\":[]}";
    // Bytes a mutation writes: structure, digits, escapes, UTF-8 fragments and
    // control characters (never NUL, which ends the text for the reference).
    const std::string alphabet =
        "{}[]:,\"\\/-+.eE0129aAuUtfnlrsx \t\n\x01\x1f\x7f\x80\xBF\xC3\xE2\xED\xF0\xF4\xFF";
    // The C++ standard fixes the output of mt19937 for a given seed. Taking remainders directly,
    // instead of using a distribution class, keeps the edits the same across standard libraries.
    std::mt19937 random(20261217);
    for (int round = 0; round < 3000; ++round) {
        std::string text = sample;
        // One to three edits, few enough that much of the document stays intact and some results
        // are still valid JSON.
        const int edits = 1 + int(random() % 3);
        // An earlier edit may have emptied the text, and the remainder by its size would then
        // divide by zero.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const size_t at = random() % text.size();
            switch (random() % 4) {
                case 0:
                    text[at] = alphabet[random() % alphabet.size()];
                    break;
                case 1:
                    text.insert(at, 1, alphabet[random() % alphabet.size()]);
                    break;
                case 2:
                    text.erase(at, 1);
                    break;
                default:
                    // Cuts the text off at this position. Position 0 leaves an empty text, which
                    // ends the edits for this round.
                    text.resize(at);
                    break;
            }
        }
        expectAgreesWithReference(text);
        // A fatal failure inside the helper returns only from the helper. Without this check the
        // remaining rounds would go on after a wrong verdict.
        if (HasFatalFailure()) return;
    }
}

// Objects small and wide (wide ones find names through an index), siblings at
// one depth and wide objects nested in wide ones: the last of duplicate names
// wins, at the first one's position, exactly as in the reference parser.
TEST(JsonEventReader, WideObjectsKeepTheLastOfDuplicateNamesAtTheFirstPosition) {
    std::mt19937 random(20261217);
    // The first distinctNames members get the names 0, 1, 2 and so on, and the later ones repeat
    // one of these at random. With 16 members and 3 names, that is k0, k1 and k2 followed by 13
    // duplicates.
    const auto object = [&](int members, int distinctNames, const std::string& prefix,
                            const std::string& inner) {
        std::string text = "{";
        for (int i = 0; i < members; ++i) {
            if (i) text += ',';
            const int name = i < distinctNames ? i : int(random() % unsigned(distinctNames));
            text += "\"" + prefix + std::to_string(name) + "\":";
            // Members 3, 10, 17 and so on hold the inner object, if there is one. The others hold
            // their own index, so the value that survives tells which duplicate won.
            text += i % 7 == 3 && !inner.empty() ? inner : std::to_string(i);
        }
        return text + "}";
    };
    for (const int members : {15, 16, 17, 33, 200, 2000}) {
        // No duplicates, about half the names distinct, or almost nothing but duplicates: for 200
        // members that is 200, 101 and 3 names.
        for (const int distinct : {members, members / 2 + 1, 3}) {
            expectAgreesWithReference(object(members, distinct, "k", ""));
            // The inner object has 15 duplicates of its own, so names must be resolved separately
            // at both levels.
            const std::string inner = object(40, 25, "n", "");
            expectAgreesWithReference(object(members, distinct, "k", inner));
            // The first and third objects share the prefix "a" at the same depth. Names remembered
            // from the first would therefore disturb the third.
            expectAgreesWithReference("[" + object(members, distinct, "a", "") + "," +
                                      object(members, distinct, "b", inner) + "," + object(5, 5, "a", "") +
                                      "]");
        }
    }
    const Value parsed = parse(R"({"x":1,"y":2,"x":3})");
    // Compares the encoded text with a fixed string, which shows the order as well: x takes the
    // value 3 but stays ahead of y.
    EXPECT_EQ(encode(parsed), R"({"x":3,"y":2})");
}

TEST(JsonEventReader, ErrorsNameTheLineAndColumnAndANulIsNotTheEnd) {
    struct Case {
        QByteArray text;
        qsizetype line, column;
        const char* mentions;
    };
    // The two texts with a NUL pass their length, 5, because the constructor would otherwise stop
    // at that byte. The last text is one bracket deeper than the limit, so the error falls on that
    // last bracket.
    const Case cases[] = {
        {"{\n  \"a\": tru\n}", 2, 8, "invalid literal"},
        {"[1,\n2,\n]", 3, 1, "value"},
        {"\"caf\xC3\"", 1, 5, "UTF-8"},
        {QByteArray("{}\0{}", 5), 1, 3, "after the value"},
        {QByteArray("\"a\0b\"", 5), 1, 3, "control character"},
        {QByteArray(kMaxNestingDepth + 1, '['), 1, kMaxNestingDepth + 1, "nesting deeper than 512"},
    };
    // Gives readEvents a method to call for each kind of event and does nothing in them, because
    // only the returned error is of interest.
    struct Ignore {
        void null() {}
        void boolean(bool) {}
        void integer(std::int64_t) {}
        void unsignedInteger(std::uint64_t) {}
        void floating(double) {}
        void string(std::string&) {}
        void key(std::string&) {}
        void startObject() {}
        void endObject() {}
        void startArray() {}
        void endArray() {}
    } ignore;
    for (const auto& c : cases) {
        const std::optional<SyntaxError> error =
            readEvents(std::string_view(c.text.constData(), size_t(c.text.size())), ignore);
        // Has to be an ASSERT, as the checks below dereference the error.
        ASSERT_TRUE(error.has_value()) << c.text.toStdString();
        EXPECT_EQ(error->line, c.line) << c.text.toStdString();
        EXPECT_EQ(error->column, c.column) << c.text.toStdString();
        EXPECT_TRUE(error->message.contains(QLatin1StringView(c.mentions)))
            << error->describe().toStdString();
    }
    // The same text as the first case, but through parse, which throws instead of returning the
    // error and puts "malformed JSON: " before the description.
    try {
        parse("{\n  \"a\": tru\n}");
        ADD_FAILURE() << "accepted";
    } catch (const DecodeError& error) {
        EXPECT_EQ(error.reason(), "malformed JSON: syntax error at line 2, column 8: invalid literal");
    }
}

}  // namespace
}  // namespace orvu::json
