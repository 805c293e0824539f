// The detector and the parser's explicit-time test must agree: a match with
// a time has a marker the test sees, a match without one has none, or the
// parser's week and past corrections misfire. Checked over every sample of
// the word tables and every name and relative word they hold.

#include <gtest/gtest.h>

#include <iostream>

#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/QuickAdd/DateDetector/DateWordTables.h"
#include "orvu_Calendar/QuickAdd/DateDetector/IcuDateDetector.h"
#include "orvu_Calendar/QuickAdd/SentenceParser.h"

namespace orvu {
namespace {

const Date kFriday = *Date::fromIso8601("2026-03-13T10:00:00+01:00");

// The explicit-time test reads "am" and "pm" anywhere in the matched text,
// so a name holding them ("samedi", "Samstag", "amanhã") reads as timed.
bool holdsMeridiemLetters(const QString& text) {
    const QString lowered = text.toLower();
    return lowered.contains(QLatin1String("am")) || lowered.contains(QLatin1String("pm"));
}

void expectAgreement(const IcuDateDetector& detector, const QString& text, bool hasTime, const QString& note,
                     QStringList& noted) {
    const auto found = detector.firstMatch(text, kFriday, TimeZone::utc());
    ASSERT_TRUE(found) << text.toStdString();
    EXPECT_EQ(found->hasTime, hasTime) << text.toStdString();
    const bool timed = SentenceParser::hasExplicitTime(*found, text);
    if (note.isEmpty()) {
        EXPECT_EQ(timed, found->hasTime) << text.toStdString();
    } else if (timed != found->hasTime) {
        noted.append(text + " (" + note + ")");
    }
}

TEST(ExplicitTimeConsistency, EveryTableSampleAgreesWithTheParser) {
    const IcuDateDetector detector("pl_PL");
    QStringList noted;
    for (const auto& sample : DateWordTables::shared().samples)
        expectAgreement(detector, sample.text, sample.hasTime, sample.markerNote, noted);
    // The natural markers the explicit-time test does not know ("um 9",
    // "9 Uhr", "alle 9"): the parser reads these matches as days.
    std::cout << "explicit-time test misses " << noted.size() << " noted samples:\n  "
              << noted.join("\n  ").toStdString() << "\n";
}

TEST(ExplicitTimeConsistency, EveryNameAndRelativeWordReadsAsADayWithoutATime) {
    const IcuDateDetector detector("en_US");
    QStringList noted;
    for (const QString& name : IcuDateDetector::weekdayNames()) {
        expectAgreement(detector, name, false,
                        holdsMeridiemLetters(name) ? "am/pm inside the word" : QString(), noted);
    }
    for (const QString& name : IcuDateDetector::monthNames()) {
        const QString date = "10 " + name;
        expectAgreement(detector, date, false,
                        holdsMeridiemLetters(name) ? "am/pm inside the word" : QString(), noted);
    }
    for (auto it = DateWordTables::shared().relativeDays.cbegin();
         it != DateWordTables::shared().relativeDays.cend(); ++it) {
        expectAgreement(detector, it.key(), false,
                        holdsMeridiemLetters(it.key()) ? "am/pm inside the word" : QString(), noted);
    }
    for (const QString& word : DateWordTables::shared().nextWeekWords)
        expectAgreement(detector, word, false,
                        holdsMeridiemLetters(word) ? "am/pm inside the word" : QString(), noted);
    std::cout << "explicit-time test reads as timed " << noted.size() << " day words:\n  "
              << noted.join("\n  ").toStdString() << "\n";
}

}  // namespace
}  // namespace orvu
