/*
 * Checks the JSON-lines format of the quick-add cases: how a file is loaded and refused, and how a
 * parse is compared with what a case expects. The first test writes small files to a temporary
 * directory and reads the error that loading throws. The second builds a case and a parse in
 * memory, compares them, then changes the expectations and compares again.
 */
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "QuickAddCases/QuickAddCase.h"

namespace orvu {
namespace {

// Each call overwrites the same file, since opening with WriteOnly truncates it. The QFile closes
// when the function returns, so the content is on disk before the caller loads the path.
QString writeFile(const QTemporaryDir& directory, const QByteArray& content) {
    const QString path = directory.filePath(QStringLiteral("cases.jsonl"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

TEST(QuickAddCaseFormat, ABadLineIsRefusedWithItsFileAndLine) {
    QTemporaryDir directory;
    // A valid first line, so that the refusal comes from the line under test. Its id "a" is also
    // what the last case repeats to be refused as a duplicate.
    const QByteArray good =
        R"({"id":"a","sentence":"lunch","now":"2026-03-13T10:00:00+01:00","zone":"Europe/Warsaw"})";
    const struct {
        QByteArray line;
        const char* reason;
    } cases[] = {
        {"{not json", "not JSON"},
        {R"({"id":"b","sentence":"x","zone":"Europe/Warsaw"})", "\"now\" is required"},
        {R"({"id":"b","sentence":"x","now":"2026-03-13T10:00:00","zone":"Europe/Warsaw"})", "with an offset"},
        {R"({"id":"b","sentence":"x","now":"2026-03-13T10:00:00Z","zone":"Mars/Base"})", "unknown zone"},
        {R"({"id":"b","sentence":"x","now":"2026-03-13T10:00:00Z","zone":"UTC","expect":{"colour":"red"}})",
         "unknown expect key \"colour\""},
        {R"({"id":"b","sentence":"x","now":"2026-03-13T10:00:00Z","zone":"UTC","detector":"apple"})", "\"detector\""},
        {R"({"id":"a","sentence":"x","now":"2026-03-13T10:00:00Z","zone":"UTC"})", "used twice"},
    };
    for (const auto& c : cases) {
        const QString path = writeFile(directory, good + "\n\n" + c.line + "\n");
        try {
            loadQuickAddCases(path);
            // Reached only if loading did not throw. It records a failure and lets the loop go on
            // to the remaining cases.
            ADD_FAILURE() << "accepted: " << c.line.toStdString();
        } catch (const QuickAddCaseError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(QString(path + QStringLiteral(":3: ")).toStdString()), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
}

TEST(QuickAddCaseFormat, OnlyTheNamedFieldsAreComparedAndAFailureSaysWhichAndHow) {
    QuickAddCase quickAddCase = parseQuickAddCase(
        R"({"id":"c","sentence":"lunch tomorrow at 1pm","now":"2026-03-13T10:00:00+01:00","zone":"Europe/Warsaw",)"
        R"("expect":{"start":"2026-03-14T13:00:00+01:00","location":null,"spans":[{"kind":"date","text":"tomorrow at 1pm","at":6}]}})",
        QStringLiteral("inline"), 1);
    // The draft starts at 12:00 UTC and the case expects 13:00+01:00. That is the same instant, so
    // the start passes although the texts differ. The title is not among the expected fields and
    // is not compared.
    const EventDraft draft(QStringLiteral("Lunch"), QStringLiteral("2026-03-14T12:00:00Z"),
                           QStringLiteral("2026-03-14T13:00:00Z"), false, std::nullopt, {}, {}, {}, std::nullopt, true);
    // "lunch " takes 6 characters and "tomorrow at 1pm" takes 15, so the span runs from 6 up to,
    // but not including, 21.
    const PartialDraft parse(draft, {ParsedSpan(ParsedSpan::Range(6, 21), ParsedSpan::Kind::date)}, true);
    CaseComparison comparison = compareQuickAddCase(quickAddCase, parse);
    EXPECT_TRUE(comparison.passed()) << comparison.diff().toStdString();
    EXPECT_EQ(comparison.fields.size(), 3u);

    // Replaces the expected start with one an hour later and adds a field this parse does not
    // meet. The two fields left alone must still pass, which shows that each is judged by itself.
    quickAddCase.expect.insert(QStringLiteral("start"), QStringLiteral("2026-03-14T14:00:00+01:00"));
    quickAddCase.expect.insert(QStringLiteral("empty"), true);
    comparison = compareQuickAddCase(quickAddCase, parse);
    EXPECT_TRUE(comparison.failed(QStringLiteral("start")));
    EXPECT_TRUE(comparison.failed(QStringLiteral("empty")));
    EXPECT_FALSE(comparison.failed(QStringLiteral("location")));
    EXPECT_FALSE(comparison.failed(QStringLiteral("spans")));
    // The draft's own instant and its wall time in the case's zone.
    EXPECT_NE(comparison.diff().indexOf(QStringLiteral("\"2026-03-14T12:00:00Z\" (2026-03-14T13:00:00+01:00)")), -1)
        << comparison.diff().toStdString();
}

}  // namespace
}  // namespace orvu
