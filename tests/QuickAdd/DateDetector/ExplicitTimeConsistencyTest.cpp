// The detector and the parser's explicit-time test must agree: a match with
// a time has a marker the test sees, a match without one has none, or the
// parser's week and past corrections misfire. Checked over every sample of
// the word tables and every name and relative word they hold.

#include <gtest/gtest.h>

#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/QuickAdd/DateDetector/DateWordTables.h"
#include "orvu_Calendar/QuickAdd/DateDetector/IcuDateDetector.h"
#include "orvu_Calendar/QuickAdd/SentenceParser.h"

namespace orvu {
namespace {

const Date kFriday = *Date::fromIso8601("2026-03-13T10:00:00+01:00");

void expectAgreement(const IcuDateDetector& detector, const QString& text, bool hasTime) {
    const auto found = detector.firstMatch(text, kFriday, TimeZone::utc());
    ASSERT_TRUE(found) << text.toStdString();
    EXPECT_EQ(found->hasTime, hasTime) << text.toStdString();
    EXPECT_EQ(SentenceParser::hasExplicitTime(*found, text), found->hasTime) << text.toStdString();
}

TEST(ExplicitTimeConsistency, EveryTableSampleAgreesWithTheParser) {
    const IcuDateDetector detector("pl_PL");
    for (const auto& sample : DateWordTables::shared().samples)
        expectAgreement(detector, sample.text, sample.hasTime);
}

TEST(ExplicitTimeConsistency, EveryNameAndRelativeWordReadsAsADayWithoutATime) {
    const IcuDateDetector detector("en_US");
    const DateWordTables& tables = DateWordTables::shared();
    for (const QString& name : IcuDateDetector::weekdayNames()) expectAgreement(detector, name, false);
    for (const QString& name : IcuDateDetector::monthNames()) {
        expectAgreement(detector, "10 " + name, false);
        expectAgreement(detector, "10 " + name + " 2027", false);
    }
    for (auto it = tables.relativeDays.cbegin(); it != tables.relativeDays.cend(); ++it)
        expectAgreement(detector, it.key(), false);
    for (const QString& word : tables.nextWeekWords) expectAgreement(detector, word, false);
}

}  // namespace
}  // namespace orvu
