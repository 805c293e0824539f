// The detector stage's corrections over a detector that answers as told.

#include <gtest/gtest.h>

#include <atomic>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/QuickAdd/DateDetector/DateDetector.h"
#include "orvu_Calendar/QuickAdd/QuickAddPatterns.h"
#include "orvu_Calendar/QuickAdd/SentenceParser.h"

namespace orvu {
namespace {

// Answers every sentence with one scripted match, and counts the questions.
class ScriptedDateDetector final : public DateDetector {
public:
    explicit ScriptedDateDetector(std::optional<DetectedDate> answer) : m_answer(std::move(answer)) {}
    std::optional<DetectedDate> firstMatch(const QString&, Date, const TimeZone&) const override {
        ++m_calls;
        return m_answer;
    }
    int calls() const { return m_calls; }

private:
    std::optional<DetectedDate> m_answer;
    mutable std::atomic<int> m_calls{0};
};

Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

TimeZone warsaw() {
    return *TimeZone::named(QStringLiteral("Europe/Warsaw"));
}

// The match covers the whole sentence.
DetectedDate detected(const QString& sentence, const char* iso, double durationSeconds = 0) {
    return DetectedDate{0, static_cast<int>(sentence.size()), at(iso), durationSeconds};
}

std::optional<SentenceParser::DateMatch> dateOf(const QString& sentence, const ScriptedDateDetector& detector,
                                                const char* now, bool demo = false, const char* current = nullptr) {
    SentenceParser::DateStageInputs inputs{at(now), warsaw(), &detector, demo, at(current ? current : now)};
    return SentenceParser::matchDate(sentence, inputs, QuickAddPatterns::shared());
}

constexpr const char* kFridayTen = "2026-03-13T10:00:00+01:00";

TEST(DetectedDateStage, AnExplicitTimeInThePastMovesAWeekAndADayWithoutOneDoesNot) {
    const QString nineAm = QStringLiteral("at 9am");
    const ScriptedDateDetector timed(detected(nineAm, "2026-03-13T09:00:00+01:00"));
    const auto moved = dateOf(nineAm, timed, kFridayTen);
    ASSERT_TRUE(moved && moved->start);
    EXPECT_EQ(*moved->start, at("2026-03-20T09:00:00+01:00"));
    EXPECT_EQ(*moved->end, at("2026-03-20T10:00:00+01:00"));
    EXPECT_FALSE(moved->isAllDay);

    const QString day = QStringLiteral("the standup");
    const ScriptedDateDetector untimed(detected(day, "2026-03-13T09:00:00+01:00"));
    const auto whole = dateOf(day, untimed, kFridayTen);
    ASSERT_TRUE(whole && whole->start);
    EXPECT_EQ(*whole->start, at("2026-03-13T00:00:00+01:00"));
    EXPECT_EQ(*whole->end, at("2026-03-14T00:00:00+01:00"));
    EXPECT_TRUE(whole->isAllDay);
}

TEST(DetectedDateStage, ATimeInThePastMovesAWeekOnTheWallClockAcrossAClockChange) {
    struct Case {
        const char* what;
        const char* now;
        const char* detectedStart;
        const char* start;
        const char* end;
    };
    const Case cases[] = {
        {"into the short spring day", "2026-03-22T10:00:00+01:00", "2026-03-22T09:00:00+01:00",
         "2026-03-29T09:00:00+02:00", "2026-03-29T10:00:00+02:00"},
        {"into the long autumn day", "2026-10-18T10:00:00+02:00", "2026-10-18T09:00:00+02:00",
         "2026-10-25T09:00:00+01:00", "2026-10-25T10:00:00+01:00"},
    };
    const QString nineAm = QStringLiteral("at 9am");
    for (const Case& c : cases) {
        const ScriptedDateDetector timed(detected(nineAm, c.detectedStart));
        const auto moved = dateOf(nineAm, timed, c.now);
        ASSERT_TRUE(moved && moved->start && moved->end) << c.what;
        EXPECT_EQ(*moved->start, at(c.start)) << c.what;
        EXPECT_EQ(*moved->end, at(c.end)) << c.what;
    }
}

TEST(DetectedDateStage, TodaysWeekdayReadAsNextWeekComesBackUnlessSaidNext) {
    const QString fri = QStringLiteral("fri 3pm");
    const ScriptedDateDetector nextWeek(detected(fri, "2026-03-20T15:00:00+01:00"));
    const auto today = dateOf(fri, nextWeek, kFridayTen);
    ASSERT_TRUE(today && today->start);
    EXPECT_EQ(*today->start, at("2026-03-13T15:00:00+01:00"));
    EXPECT_EQ(*today->end, at("2026-03-13T16:00:00+01:00"));

    const QString nextFri = QStringLiteral("next fri 3pm");
    const ScriptedDateDetector said(detected(nextFri, "2026-03-20T15:00:00+01:00"));
    const auto kept = dateOf(nextFri, said, kFridayTen);
    ASSERT_TRUE(kept && kept->start);
    EXPECT_EQ(*kept->start, at("2026-03-20T15:00:00+01:00"));

    // Today's 15:00 more than a minute past: the week ahead stays.
    const auto late = dateOf(fri, nextWeek, "2026-03-13T15:02:00+01:00");
    EXPECT_EQ(*late->start, at("2026-03-20T15:00:00+01:00"));
}

TEST(DetectedDateStage, ALengthWithoutAClockTimeIsAllDayButKeepsTheDetectorsTimes) {
    const QString sentence = QStringLiteral("the offsite");
    const ScriptedDateDetector detector(detected(sentence, "2026-03-16T08:00:00+01:00", 7200));
    const auto match = dateOf(sentence, detector, kFridayTen);
    ASSERT_TRUE(match && match->start);
    EXPECT_TRUE(match->isAllDay);
    EXPECT_EQ(*match->start, at("2026-03-16T08:00:00+01:00"));
    EXPECT_EQ(*match->end, at("2026-03-16T10:00:00+01:00"));
}

TEST(DetectedDateStage, AKeywordSentenceNeverReachesTheDetectorAndNoMatchFallsToOffsets) {
    const ScriptedDateDetector detector(detected(QStringLiteral("x"), "2030-01-01T00:00:00Z"));
    const auto keyword = dateOf(QStringLiteral("tomorrow at 5pm"), detector, kFridayTen);
    EXPECT_EQ(detector.calls(), 0);
    EXPECT_EQ(*keyword->start, at("2026-03-14T17:00:00+01:00"));

    const ScriptedDateDetector silent(std::nullopt);
    const auto offset = dateOf(QStringLiteral("in 20 minutes"), silent, kFridayTen);
    EXPECT_EQ(silent.calls(), 1);
    ASSERT_TRUE(offset && offset->start);
    EXPECT_EQ(*offset->start, at("2026-03-13T10:20:00+01:00"));
}

TEST(DetectedDateStage, ARangeOutsideTheSentenceGivesDatesWithoutARange) {
    const QString sentence = QStringLiteral("at 9:30");
    const ScriptedDateDetector detector(DetectedDate{3, 40, at("2026-03-13T11:30:00+01:00"), 0});
    const auto match = dateOf(sentence, detector, kFridayTen);
    ASSERT_TRUE(match && match->start);
    EXPECT_FALSE(match->range.has_value());
    EXPECT_FALSE(match->isAllDay);  // a match that does not map counts as timed
}

TEST(DetectedDateStage, DemoModeMovesTheDetectorsDayByTheDaysBetweenTheRealMomentAndTheDemoDate) {
    // The detector read "overmorrow" against the real moment, a Saturday in December.
    const QString sentence = QStringLiteral("overmorrow 9:00");
    const ScriptedDateDetector detector(detected(sentence, "2026-12-21T09:00:00+01:00"));
    const auto rebased = dateOf(sentence, detector, kFridayTen, true, "2026-12-19T12:00:00+01:00");
    ASSERT_TRUE(rebased && rebased->start);
    EXPECT_EQ(*rebased->start, at("2026-03-15T09:00:00+01:00"));

    const auto real = dateOf(sentence, detector, "2026-12-19T12:00:00+01:00");
    EXPECT_EQ(*real->start, at("2026-12-21T09:00:00+01:00"));
}

TEST(DetectedDateStage, ANamedWeekdayInDemoModeIsThatWeekdayAfterTheDemoDate) {
    if (GregorianCalendar(warsaw()).weekdaySymbols(GregorianCalendar::SymbolWidth::Short).value(1) !=
        QLatin1String("Mon"))
        GTEST_SKIP() << "the process locale names weekdays in another language";
    const Date detectedMonday = at("2026-12-21T09:00:00+01:00");
    EXPECT_EQ(SentenceParser::rebaseDetectedDate(detectedMonday, QStringLiteral("mon 9:00"), at(kFridayTen),
                                                 at("2026-12-19T12:00:00+01:00"), warsaw()),
              at("2026-03-16T09:00:00+01:00"));
}

}  // namespace
}  // namespace orvu
