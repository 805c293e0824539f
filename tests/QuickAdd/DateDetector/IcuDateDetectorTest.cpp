// The Linux date detector: the case files under cases/ (one per language,
// JSON Lines, see README.md beside them), every sample of the word tables,
// offsets after emoji and combining marks, and sentences built to stall it.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <string>
#include <thread>
#include <vector>

#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/QuickAdd/DateDetector/DateWordTables.h"
#include "orvu_Calendar/QuickAdd/DateDetector/IcuDateDetector.h"

namespace orvu {
namespace {

struct DetectorCase {
    std::string id;
    QString sentence;
    Date now;
    TimeZone zone = TimeZone::utc();
    QString locale;
    bool expectsMatch = false;
    QString text;
    std::optional<Date> date;
    double durationSeconds = 0;
    std::string line;
};

// Beside this file; a relative __FILE__ is relative to the build tree, the
// parent of the test program's folder (read before any QCoreApplication).
QString casesFolder() {
    const QFileInfo source(QString::fromUtf8(__FILE__));
    const QString folder =
        source.isAbsolute()
            ? source.absolutePath()
            : QFileInfo(QFileInfo(QFileInfo("/proc/self/exe").symLinkTarget()).absolutePath() + "/../" +
                        source.filePath())
                  .absolutePath();
    return folder + "/cases";
}

std::vector<DetectorCase> loadCases() {
    std::vector<DetectorCase> cases;
    const QStringList files = QDir(casesFolder()).entryList({"*.jsonl"}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        QFile file(casesFolder() + "/" + name);
        if (!file.open(QIODevice::ReadOnly)) continue;
        int lineNumber = 0;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            ++lineNumber;
            if (line.isEmpty()) continue;
            DetectorCase c;
            c.line = QString(name + ":" + QString::number(lineNumber)).toStdString();
            const json::Value value = json::parse(line);
            c.id = json::requiredString(value, "id").toStdString();
            c.sentence = json::requiredString(value, "sentence");
            c.now = *Date::fromIso8601(json::requiredString(value, "now"));
            c.zone = *TimeZone::named(json::requiredString(value, "zone"));
            c.locale = json::optionalString(value, "locale").value_or("en_US");
            const auto expect = value.find("expect");
            if (expect != value.end() && expect->is_object()) {
                c.expectsMatch = true;
                c.text = json::requiredString(*expect, "text");
                if (const auto date = json::optionalString(*expect, "date"))
                    c.date = Date::fromIso8601(*date);
                c.durationSeconds = json::optionalDouble(*expect, "duration").value_or(0);
            }
            cases.push_back(std::move(c));
        }
    }
    return cases;
}

void PrintTo(const DetectorCase& c, std::ostream* out) {
    *out << c.line << " " << c.sentence.toStdString();
}

class IcuDateDetectorCases : public ::testing::TestWithParam<DetectorCase> {};

TEST_P(IcuDateDetectorCases, ReadsTheCase) {
    const DetectorCase& c = GetParam();
    const IcuDateDetector detector(c.locale);
    const auto found = detector.firstMatch(c.sentence, c.now, c.zone);
    SCOPED_TRACE(c.line);
    if (!c.expectsMatch) {
        EXPECT_FALSE(found) << "found \"" << c.sentence.mid(found->location, found->length).toStdString()
                            << "\"";
        return;
    }
    ASSERT_TRUE(found);
    ASSERT_GE(found->location, 0);
    ASSERT_LE(found->location + found->length, c.sentence.size());
    EXPECT_EQ(c.sentence.mid(found->location, found->length).toStdString(), c.text.toStdString());
    ASSERT_TRUE(found->date);
    if (c.date) {
        EXPECT_EQ(found->date->iso8601().toStdString(), c.date->iso8601().toStdString());
    }
    EXPECT_EQ(found->durationSeconds, c.durationSeconds);
}

INSTANTIATE_TEST_SUITE_P(Languages, IcuDateDetectorCases, ::testing::ValuesIn(loadCases()),
                         [](const ::testing::TestParamInfo<DetectorCase>& info) {
                             std::string name = info.param.id;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

const Date kFriday = *Date::fromIso8601("2026-03-13T10:00:00+01:00");

// Every sample of the word tables is read as one whole match, with a time
// exactly when the table says so.
TEST(IcuDateDetector, ReadsEveryTableSampleWhole) {
    const IcuDateDetector detector("en_US");
    const IcuDateDetector dayFirst("pl_PL");
    const IcuDateDetector yearFirst("ja_JP");
    const auto warsaw = *TimeZone::named("Europe/Warsaw");
    for (const auto& sample : DateWordTables::shared().samples) {
        const bool cjk = sample.language == "ja" || sample.language == "zh" || sample.language == "ko";
        const IcuDateDetector& reader = cjk ? yearFirst : (sample.language == "en" ? detector : dayFirst);
        const auto found = reader.firstMatch(sample.text, kFriday, warsaw);
        SCOPED_TRACE(sample.language.toStdString() + ": " + sample.text.toStdString());
        ASSERT_TRUE(found);
        EXPECT_EQ(sample.text.mid(found->location, found->length).toStdString(), sample.text.toStdString());
        EXPECT_EQ(found->hasTime, sample.hasTime);
        EXPECT_TRUE(found->date);
    }
}

TEST(IcuDateDetector, ReportsUtf16OffsetsAfterEmojiAndCombiningMarks) {
    const IcuDateDetector detector("en_US");
    const auto utc = TimeZone::utc();
    struct Case {
        QString sentence;
        QString text;
    };
    const Case cases[] = {
        {QString::fromUtf8("🎉🎂 party tomorrow at 9pm 🥳"), "tomorrow at 9pm"},
        {QString::fromUtf8("Cafe\u0301 ☕️ with Zoe\u0308 fri 3pm"), "fri 3pm"},
        {QString::fromUtf8("👨‍👩‍👧 金曜日 9時 🍣"), QString::fromUtf8("金曜日 9時")},
        {QString::fromUtf8("e\u0301e\u0301 w piątek o 9 👍"), QString::fromUtf8("w piątek o 9")},
    };
    for (const auto& c : cases) {
        const auto found = detector.firstMatch(c.sentence, kFriday, utc);
        ASSERT_TRUE(found) << c.sentence.toStdString();
        EXPECT_EQ(found->location, c.sentence.indexOf(c.text)) << c.sentence.toStdString();
        EXPECT_EQ(found->length, c.text.size()) << c.sentence.toStdString();
    }
}

// Long sentences of numbers, dashes and time words hold no date and end
// without running into a limit.
TEST(IcuDateDetector, FindsNothingInLongSentencesBuiltToStallIt) {
    const IcuDateDetector detector("en_US");
    const auto utc = TimeZone::utc();
    QString digitsAndDashes;
    while (digitsAndDashes.size() < 100000) digitsAndDashes += "1234-5678-";
    QString repeatedAt;
    while (repeatedAt.size() < 100000) repeatedAt += "at ";
    QString words;
    while (words.size() < 100000) words += "lunch with the team and then a call ";
    for (const QString& sentence : {digitsAndDashes, repeatedAt, words})
        EXPECT_FALSE(detector.firstMatch(sentence, kFriday, utc)) << sentence.left(20).toStdString();
}

// One detector shared by several threads reads every case as it does alone.
TEST(IcuDateDetector, SharedBetweenThreadsReadsAsAlone) {
    const std::vector<DetectorCase> cases = loadCases();
    const IcuDateDetector detector("en_US");
    const auto readAll = [&] {
        std::vector<std::optional<DetectedDate>> found;
        for (const DetectorCase& c : cases) found.push_back(detector.firstMatch(c.sentence, c.now, c.zone));
        return found;
    };
    std::vector<std::vector<std::optional<DetectedDate>>> results(4);
    std::vector<std::thread> threads;
    for (auto& result : results) threads.emplace_back([&result, &readAll] { result = readAll(); });
    for (auto& thread : threads) thread.join();
    const auto alone = readAll();
    for (const auto& result : results) EXPECT_EQ(result, alone);
}

TEST(IcuDateDetector, OrdersNumericDatesAsTheLocaleDoes) {
    EXPECT_EQ(IcuDateDetector("en_US").numericOrder(), IcuDateDetector::NumericOrder::MonthDayYear);
    EXPECT_EQ(IcuDateDetector("pl_PL").numericOrder(), IcuDateDetector::NumericOrder::DayMonthYear);
    EXPECT_EQ(IcuDateDetector("de_DE").numericOrder(), IcuDateDetector::NumericOrder::DayMonthYear);
    EXPECT_EQ(IcuDateDetector("ja_JP").numericOrder(), IcuDateDetector::NumericOrder::YearMonthDay);
}

}  // namespace
}  // namespace orvu
