#include <gtest/gtest.h>

#include "orvu_Calendar/QuickAdd/DateDetector/DateDetector.h"
#include "orvu_Calendar/QuickAdd/SentenceParser.h"

namespace orvu {
namespace {

DetectedDate whole(const QString& sentence) {
    return DetectedDate{0, static_cast<int>(sentence.size()), Date(), 0};
}

TEST(ExplicitTime, ClockMarkersOfEveryLanguageCountAndDayNamesDoNot) {
    struct Case {
        const char* text;
        bool timed;
    };
    const Case cases[] = {
        {"friday 3pm", true},       {"at 9", true},          {"17:30", true},        {"noon", true},
        {"o 9", true},              {"a las 9", true},       {"às 9", true},         {"в 9", true},
        {"kl. 9", true},            {"9時", true},           {"9시", true},          {"9 giờ", true},
        {"lúc 9", true},            {"9 uur", true},         {"9u", true},           {"الساعة ٩", true},
        {"10h", true},              {"friday", false},       {"next week", false},   {"12 march", false},
        {"пятницу", false},         {"金曜日", false},       {"3月10日", false},     {"tomorrow", false},
        // Markers of German and Italian, and words that only hold the letters of one.
        {"um 9", true},             {"9 Uhr", true},         {"alle 9", true},       {"alle ore 15", true},
        {"5 p.m.", true},           {"samedi", false},       {"amanhã", false},      {"Samstag", false},
        {"10 marzo 2027", false},   {"format 10", false},    {"from 3 to 5", true},  {"od 9 do 11", true},
        {"2026-03-10", false},
    };
    for (const Case& c : cases) {
        const QString sentence = QString::fromUtf8(c.text);
        EXPECT_EQ(SentenceParser::hasExplicitTime(whole(sentence), sentence), c.timed) << c.text;
    }
}

TEST(ExplicitTime, OnlyTheMatchedTextIsReadAndAMatchOutsideTheSentenceCountsAsTimed) {
    const QString sentence = QStringLiteral("friday meeting at 5pm");
    EXPECT_FALSE(SentenceParser::hasExplicitTime(DetectedDate{0, 6, Date(), 0}, sentence));
    EXPECT_TRUE(SentenceParser::hasExplicitTime(DetectedDate{15, 10, Date(), 0}, sentence));
}

}  // namespace
}  // namespace orvu
