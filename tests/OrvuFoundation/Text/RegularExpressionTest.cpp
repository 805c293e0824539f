/*
 * Pins down the behaviour of the regular expression wrapper: construction errors, matching,
 * replacement, limits and use from several threads. A pattern is compiled once in the constructor
 * and can then be used for many subjects. Positions and lengths count UTF-16 units, as QString
 * does. Absent matches come back as empty optionals or false, while bad patterns, bad templates
 * and exceeded limits are thrown as exceptions.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "OrvuFoundation/Text/RegularExpression.h"

namespace orvu {
namespace {

// Converts to UTF-8 so that a failed comparison prints readable text.
std::string s(const QString& text) {
    return text.toStdString();
}

using Option = RegularExpression::Option;

TEST(RegularExpression, BadPatternsFailAtConstructionWithAClearError) {
    for (const char* bad : {"(unclosed", "a{2,1}", "[z-a]", "*start", "(?<name>x)(?<name>y)"}) {
        try {
            RegularExpression expression{QString::fromLatin1(bad)};
            ADD_FAILURE() << "compiled: " << bad;
        } catch (const RegexError& error) {
            // The message must quote the offending pattern, so that the error can be traced to its
            // source.
            EXPECT_NE(std::string(error.what()).find(bad), std::string::npos) << error.what();
        }
    }
}

TEST(RegularExpression, FindsMatchesWithCaptureGroupsAsUtf16Ranges) {
    // Groups 1 to 3 are the alternatives for a double-quoted, single-quoted or bare href, so only
    // one of them takes part in a match; group 4 is the link text. The (?:...) wrapper captures
    // nothing, which leaves four groups.
    const RegularExpression anchor(
        R"re(<a\s[^>]*?href\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>"']+))[^>]*>(.*?)</a\s*>)re",
        Option::CaseInsensitive | Option::DotMatchesLineSeparators);
    EXPECT_EQ(anchor.captureGroupCount(), 4);
    const QString html =
        QString::fromUtf8("😀 <A HREF='https://x.test/a'>one\ntwo</a> and <a href=\"mailto:b@c\"></a>");
    const QList<RegexMatch> matches = anchor.allMatches(html);
    ASSERT_EQ(matches.size(), 2);

    const RegexMatch& first = matches.at(0);
    // Two units for the emoji plus one for the space put the match at 3.
    EXPECT_EQ(first.range(0).start, 3);  // the emoji is two UTF-16 units
    EXPECT_FALSE(first.hasCaptured(1));
    // A group that took no part has a default range, which sets it apart from group 4 of the
    // second match: that one took part with length 0.
    EXPECT_EQ(first.range(1), RegexMatch::Range{});
    EXPECT_EQ(s(first.captured(2)), "https://x.test/a");
    // The line break inside the link text matches only because of DotMatchesLineSeparators.
    EXPECT_EQ(s(first.captured(4)), "one\ntwo");
    EXPECT_EQ(s(html.mid(first.range(0).start, first.range(0).length)), s(first.captured(0)));

    const RegexMatch& second = matches.at(1);
    EXPECT_EQ(s(second.captured(1)), "mailto:b@c");
    EXPECT_TRUE(second.hasCaptured(4));
    EXPECT_EQ(second.range(4).length, 0);  // took part, matched nothing
    EXPECT_FALSE(second.hasCaptured(7));   // no such group
}

TEST(RegularExpression, OptionsAndInlineFlagsChangeTheMeaning) {
    struct Case {
        const char* pattern;
        RegularExpression::Options options;
        const char* subject;
        bool found;
    };
    // Pairs of rows run one pattern with and without an option, or with the inline flag in place
    // of the option, so each row shows that the setting itself makes the difference.
    const Case cases[] = {
        {"join", {}, "JOIN us", false},
        {"join", Option::CaseInsensitive, "JOIN us", true},
        {"(?i)join", {}, "JOIN us", true},
        {"a.b", {}, "a\nb", false},
        {"a.b", Option::DotMatchesLineSeparators, "a\nb", true},
        {"(?s)a.b", {}, "a\nb", true},
        {"^b$", {}, "a\nb\nc", false},
        {"^b$", Option::AnchorsMatchLines, "a\nb\nc", true},
        {"\\bpin\\b", Option::CaseInsensitive, "PIN: 1234", true},
        {"\\bpin\\b", Option::CaseInsensitive, "spinning", false},
        {"(?<=\\bdial[- ]?in:\\s{0,3})\\d+", {}, "dial-in:  123", true},  // variable-length look-behind
        {"\\s", {}, "a\u3000b", true},                                    // Unicode white space
        {"(?is)<(script|style)[^>]*>.*?</\\1\\s*>", {}, "<STYLE>x\n</style >", true},
    };
    for (const auto& c : cases) {
        const RegularExpression expression(QString::fromLatin1(c.pattern), c.options);
        EXPECT_EQ(expression.matches(QString::fromUtf8(c.subject)), c.found)
            << c.pattern << " on " << c.subject;
    }
    EXPECT_TRUE(RegularExpression("\\d{4}").matchesEntirely("2026"));
    // The four digits alone would satisfy a search; the trailing "-" is what makes the whole-text
    // match fail.
    EXPECT_FALSE(RegularExpression("\\d{4}").matchesEntirely("2026-"));
}

TEST(RegularExpression, FirstMatchStartsAtTheGivenOffset) {
    const RegularExpression digits("\\d+");
    EXPECT_EQ(s(digits.firstMatch("a1b22c333")->captured()), "1");
    // Offset 2 is the "b", so the search skips the "1" and finds "22" at 3.
    EXPECT_EQ(s(digits.firstMatch("a1b22c333", 2)->captured()), "22");
    // The subject has 9 units: 9 is its end, where no digit is left, and 10 and -1 lie outside.
    // Offsets out of range give no match instead of an error.
    EXPECT_FALSE(digits.firstMatch("a1b22c333", 9).has_value());
    EXPECT_FALSE(digits.firstMatch("a1b22c333", 10).has_value());
    EXPECT_FALSE(digits.firstMatch("a1b22c333", -1).has_value());
    EXPECT_FALSE(digits.firstMatch("none").has_value());
    // The empty matches lie at 0, 1 and 2, the end of the text. Each must move the search on, or
    // it would never finish.
    EXPECT_EQ(RegularExpression("x*").allMatches("ab").size(), 3);  // empty matches advance
}

TEST(RegularExpression, ReplacesEveryMatchWithATemplate) {
    struct Case {
        const char* pattern;
        const char* subject;
        const char* replacement;
        const char* expected;
    };
    // Templates take numbered groups as $1 and named ones as ${user}; a literal dollar sign needs
    // a backslash.
    const Case cases[] = {
        {"<[^>]+>", "<b>Hi</b>  there", " ", " Hi   there"},
        {"(\\w+)@(\\w+)", "ann@example bob@test", "$2:$1", "example:ann test:bob"},
        {"(?<user>\\w+)@", "ann@x", "${user} at ", "ann at x"},
        {"\\$", "5$", "\\$\\$", "5$$"},
        {"[\\t ]+", "a \t b", " ", "a b"},
        {"x", "none", "$9", "none"},  // no match: the template is never used
    };
    for (const auto& c : cases) {
        const RegularExpression expression{QString::fromLatin1(c.pattern)};
        EXPECT_EQ(
            s(expression.replaceAll(QString::fromLatin1(c.subject), QString::fromLatin1(c.replacement))),
            c.expected)
            << c.pattern;
    }
    // Once there is a match, a reference to a missing group is an error, not an empty insertion.
    EXPECT_THROW(RegularExpression("(a)").replaceAll("a", "$2"), RegexError);
    EXPECT_THROW(RegularExpression("(a)").replaceAll("a", "${nope}"), RegexError);
}

TEST(RegularExpression, EscapedTextMatchesAndInsertsLiterally) {
    // Holds pattern metacharacters as well as a space, "#", "/" and "-", all of which must match
    // as themselves.
    const QString literal = "a.b*c(d)[e]{f}^$|?+\\g/h i-j#k";
    const RegularExpression exact(RegularExpression::escapedPattern(literal));
    EXPECT_TRUE(exact.matchesEntirely(literal));
    // An unescaped dot would accept the "X" here.
    EXPECT_FALSE(exact.matches("aXb*c(d)[e]{f}^$|?+\\g/h i-j#k"));
    // Without escaping, "$1" would be read as a group reference, and this pattern has no groups.
    EXPECT_EQ(s(RegularExpression("x").replaceAll("x", RegularExpression::escapedTemplate("$1\\n"))),
              "$1\\n");
}

TEST(RegularExpression, CatastrophicBacktrackingEndsWithTheTimeoutError) {
    // The nested quantifiers can split the 40 letters in exponentially many ways, and the final
    // "!" makes every one of them fail at "$".
    const QString subject = QString(40, u'a') + u'!';
    const RegularExpression nested("(a+)+$");
    EXPECT_THROW(nested.matches(subject), RegexTimeoutError);
    EXPECT_THROW(nested.allMatches(subject), RegexTimeoutError);
    EXPECT_THROW(nested.replaceAll(subject, "x"), RegexLimitError);
    // The same expression still serves ordinary text afterwards.
    EXPECT_TRUE(nested.matches("aaa"));

    // Only the time limit is named here, so the other limits keep their defaults.
    const RegularExpression tighter("(a+)+$", {}, RegexLimits{.timeLimit = 1});
    EXPECT_THROW(tighter.matches(subject), RegexTimeoutError);
}

TEST(RegularExpression, InputCapRefusesLongText) {
    const RegularExpression capped("a", {}, RegexLimits{.maxInputLength = 8});
    // Nine units exceed the cap of 8 and are refused, even though an "a" is present. The eight
    // units of the last check are accepted, so the cap is inclusive.
    EXPECT_THROW(capped.matches("12345678a"), RegexInputTooLongError);
    EXPECT_THROW(capped.replaceAll(QString(100, u'a'), "b"), RegexLimitError);
    EXPECT_TRUE(capped.matches("1234567a"));
}

TEST(RegularExpression, OneExpressionServesManyThreads) {
    static const RegularExpression words("(\\w+)\\s+(\\w+)");
    std::vector<std::thread> threads;
    // One slot per thread: each thread writes only its own element, so no lock is needed, and the
    // counts are read after all threads have been joined.
    std::vector<int> failures(8, 0);
    for (int t = 0; t < 8; ++t) {
        // t is captured by value because the loop goes on changing it while the threads run.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 300; ++i) {
                const QString subject = QString("word%1 next%2").arg(t).arg(i);
                const auto match = words.firstMatch(subject);
                // Every subject differs in i, so a match state shared between threads would show
                // up as a wrong second group.
                if (!match || match->captured(2) != QString("next%1").arg(i)) ++failures[t];
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (int count : failures) EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace orvu
