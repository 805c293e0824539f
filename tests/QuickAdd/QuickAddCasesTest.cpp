// Every case of every tests/QuickAdd/cases/*.jsonl file through the parser,
// one test per case, named after the file and the case's id.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>

#include "QuickAddCases/QuickAddCase.h"
#include "orvu_Calendar/QuickAdd/QuickAddPatterns.h"

namespace orvu {
namespace {

// Either loadError is empty and quickAddCase holds a case read from a file, or loadError says what
// went wrong and quickAddCase is just a default object that must not be parsed.
struct CaseEntry {
    QuickAddCase quickAddCase;
    QString loadError;  // a file that does not load is one failing entry
    std::string name;
};

// Google Test accepts only ASCII letters, digits and underscores in parameter names, so every
// other character becomes an underscore: file "places" with id "es-01" gives "places_es_01". Ids
// in one file that differ only in such characters collide, and Google Test refuses duplicate
// names.
std::string testNameOf(const QString& file, const QString& id) {
    QString name = file + QLatin1Char('_') + id;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
    return name.toStdString();
}

std::vector<CaseEntry> allCases() {
    std::vector<CaseEntry> entries;
    const QDir directory(QStringLiteral(ORVU_QUICKADD_CASES_DIR));
    for (const QString& file : directory.entryList({QStringLiteral("*.jsonl")}, QDir::Files, QDir::Name)) {
        // Six characters are the length of ".jsonl".
        const QString base = file.chopped(6);
        try {
            for (QuickAddCase& quickAddCase : loadQuickAddCases(directory.filePath(file))) {
                // The name has to be built first, since the next line moves the case, id included,
                // into the entry.
                std::string name = testNameOf(base, quickAddCase.id);
                entries.push_back({std::move(quickAddCase), QString(), std::move(name)});
            }
        } catch (const QuickAddCaseError& error) {
            entries.push_back({QuickAddCase(), QString::fromUtf8(error.what()), testNameOf(base, QStringLiteral("load"))});
        }
    }
    // An empty list would produce no case tests, so a wrong directory becomes one failing entry
    // instead.
    if (entries.empty())
        entries.push_back({QuickAddCase(), QStringLiteral("no case files under ") + directory.path(), "none"});
    return entries;
}

// A failing case names itself in the test name and the message, not as bytes.
void PrintTo(const CaseEntry& entry, std::ostream* out) {
    *out << entry.name;
}

class QuickAddCases : public ::testing::TestWithParam<CaseEntry> {};

TEST_P(QuickAddCases, ReadAsExpected) {
    const CaseEntry& entry = GetParam();
    ASSERT_TRUE(entry.loadError.isEmpty()) << entry.loadError.toStdString();
    const QuickAddCase& quickAddCase = entry.quickAddCase;
    const PartialDraft parse = runQuickAddCase(quickAddCase, QuickAddPatterns::shared());
    const CaseComparison comparison = compareQuickAddCase(quickAddCase, parse);
    EXPECT_TRUE(comparison.passed()) << quickAddCase.where().toStdString() << "\n  sentence: \""
                                     << quickAddCase.sentence.toStdString() << "\"\n  "
                                     << comparison.diff().replace(QLatin1Char('\n'), QStringLiteral("\n  ")).toStdString();
}

// allCases() runs while tests are being registered, before any test body, which is why load errors
// travel inside the entries and fail later.
INSTANTIATE_TEST_SUITE_P(Files, QuickAddCases, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<CaseEntry>& info) { return info.param.name; });

}  // namespace
}  // namespace orvu
