// The evaluation report: its counting over fixed readings, and the program's
// output shape, exit codes and errors over a small fixture file.

#include <gtest/gtest.h>

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <map>

#include "OrvuCore/Event/PartialDraft.h"
#include "QuickAddCases/QuickAddCase.h"
#include "QuickAddEvalReport.h"
#include "Support/ChildProcess.h"
#include "Support/WaitLimits.h"

namespace orvu {
namespace {

const QString kFixtures = QStringLiteral(ORVU_QUICKADD_EVAL_FIXTURES);

PartialDraft draftOf(const QString& title, const QString& startISO, const QStringList& emails,
                     const QStringList& names, bool requestsMeet) {
    return PartialDraft(EventDraft(title, startISO, startISO, false, std::nullopt, emails, names, {}, std::nullopt,
                                   requestsMeet),
                        {}, true);
}

struct Figure {
    int read;
    int labelled;
    QStringList failing;
};

void expectFigures(const QuickAddEvalReport::Group& group, const std::map<QString, Figure>& figures) {
    const QStringList& names = QuickAddEvalReport::fieldNames();
    for (qsizetype i = 0; i < names.size(); ++i) {
        const auto it = figures.find(names[i]);
        const Figure expected = it == figures.end() ? Figure{0, 0, {}} : it->second;
        const QuickAddEvalReport::FieldTally& tally = group.fields[size_t(i)];
        EXPECT_EQ(tally.read, expected.read) << group.language.toStdString() << " " << names[i].toStdString();
        EXPECT_EQ(tally.labelled, expected.labelled) << group.language.toStdString() << " " << names[i].toStdString();
        EXPECT_EQ(tally.failingIds, expected.failing) << group.language.toStdString() << " " << names[i].toStdString();
    }
}

// Each fixture case gets a fixed reading: fx-a as labelled, fx-b with a wrong
// title and no address (its start is the labelled instant written in UTC),
// fx-c without the video meeting.
TEST(QuickAddEvalReport, CountsEachFieldOverTheCasesThatLabelIt) {
    const std::map<QString, PartialDraft> readings = {
        {QStringLiteral("fx-a"), draftOf(QStringLiteral("Alpha"), QString(), {}, {QStringLiteral("Ann")}, false)},
        {QStringLiteral("fx-b"), draftOf(QStringLiteral("Gamma"), QStringLiteral("2026-03-14T12:00:00Z"), {}, {}, false)},
        {QStringLiteral("fx-c"), draftOf(QStringLiteral("Rozmowa"), QString(), {}, {}, false)},
    };
    QuickAddEvalReport report;
    for (const QuickAddCase& quickAddCase : loadQuickAddCases(kFixtures + QStringLiteral("/report.jsonl")))
        report.add(quickAddCase.language, compareQuickAddCase(quickAddCase, readings.at(quickAddCase.id)));

    ASSERT_EQ(report.languages().size(), 2u);
    EXPECT_EQ(report.languages()[0].language, QStringLiteral("en"));
    EXPECT_EQ(report.languages()[0].cases, 2);
    expectFigures(report.languages()[0], {{QStringLiteral("title"), {1, 2, {QStringLiteral("fx-b")}}},
                                          {QStringLiteral("start"), {2, 2, {}}},
                                          {QStringLiteral("end"), {1, 1, {}}},
                                          {QStringLiteral("all-day"), {2, 2, {}}},
                                          {QStringLiteral("location"), {1, 1, {}}},
                                          {QStringLiteral("guests"), {1, 2, {QStringLiteral("fx-b")}}},
                                          {QStringLiteral("calendar"), {1, 1, {}}}});
    EXPECT_EQ(report.languages()[1].language, QStringLiteral("pl"));
    expectFigures(report.languages()[1], {{QStringLiteral("start"), {1, 1, {}}},
                                          {QStringLiteral("meet"), {0, 1, {QStringLiteral("fx-c")}}}});
    EXPECT_EQ(report.total().cases, 3);
    expectFigures(report.total(), {{QStringLiteral("title"), {1, 2, {QStringLiteral("fx-b")}}},
                                   {QStringLiteral("start"), {3, 3, {}}},
                                   {QStringLiteral("end"), {1, 1, {}}},
                                   {QStringLiteral("all-day"), {2, 2, {}}},
                                   {QStringLiteral("location"), {1, 1, {}}},
                                   {QStringLiteral("guests"), {1, 2, {QStringLiteral("fx-b")}}},
                                   {QStringLiteral("calendar"), {1, 1, {}}},
                                   {QStringLiteral("meet"), {0, 1, {QStringLiteral("fx-c")}}}});

    const QString text = report.text();
    EXPECT_TRUE(text.contains(QStringLiteral("1/2   50.0%  failing: fx-b"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("0/0       -"))) << text.toStdString();
}

struct EvalRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

EvalRun runEval(const QStringList& arguments) {
    QProcess process;
    test::endWithThisProgram(process);
    process.start(QStringLiteral(ORVU_QUICKADD_EVAL_PATH), arguments);
    const bool finished = process.waitForFinished(test::scaledMs(120000));
    EvalRun run;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    if (finished && process.exitStatus() == QProcess::NormalExit) run.exitCode = process.exitCode();
    return run;
}

// The fixture through the real parser: what is labelled does not depend on
// the parse, so the shape and the labelled counts are fixed.
TEST(QuickAddEvalProgram, PrintsJsonPerLanguageAndFieldAndExitsZero) {
    const EvalRun run = runEval({QStringLiteral("--cases"), kFixtures + QStringLiteral("/report.jsonl"),
                             QStringLiteral("--json")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonParseError parseError;
    const QJsonObject root = QJsonDocument::fromJson(run.out, &parseError).object();
    ASSERT_EQ(parseError.error, QJsonParseError::NoError) << run.out.toStdString();
    EXPECT_EQ(root.value(QStringLiteral("cases")).toInt(), 3);
    EXPECT_EQ(root.value(QStringLiteral("fields")).toArray(), QJsonArray::fromStringList(QuickAddEvalReport::fieldNames()));

    const QJsonArray languages = root.value(QStringLiteral("languages")).toArray();
    ASSERT_EQ(languages.size(), 2);
    const std::map<QString, std::map<QString, int>> labelled = {
        {QStringLiteral("en"),
         {{QStringLiteral("title"), 2}, {QStringLiteral("start"), 2}, {QStringLiteral("end"), 1},
          {QStringLiteral("all-day"), 2}, {QStringLiteral("location"), 1}, {QStringLiteral("guests"), 2},
          {QStringLiteral("calendar"), 1}, {QStringLiteral("meet"), 0}}},
        {QStringLiteral("pl"),
         {{QStringLiteral("title"), 0}, {QStringLiteral("start"), 1}, {QStringLiteral("end"), 0},
          {QStringLiteral("all-day"), 0}, {QStringLiteral("location"), 0}, {QStringLiteral("guests"), 0},
          {QStringLiteral("calendar"), 0}, {QStringLiteral("meet"), 1}}},
    };
    std::vector<QJsonObject> groups;
    for (const QJsonValue& language : languages) groups.push_back(language.toObject());
    groups.push_back(root.value(QStringLiteral("total")).toObject());
    EXPECT_EQ(groups[0].value(QStringLiteral("language")).toString(), QStringLiteral("en"));
    EXPECT_EQ(groups[1].value(QStringLiteral("language")).toString(), QStringLiteral("pl"));
    for (size_t g = 0; g < groups.size(); ++g) {
        const QJsonObject fields = groups[g].value(QStringLiteral("fields")).toObject();
        EXPECT_EQ(fields.keys().size(), QuickAddEvalReport::fieldNames().size());
        for (const QString& name : QuickAddEvalReport::fieldNames()) {
            const QJsonObject field = fields.value(name).toObject();
            const int read = field.value(QStringLiteral("read")).toInt(-1);
            const int count = field.value(QStringLiteral("labelled")).toInt(-1);
            const QJsonArray failing = field.value(QStringLiteral("failing")).toArray();
            if (g < 2) {
                EXPECT_EQ(count, labelled.at(groups[g].value(QStringLiteral("language")).toString()).at(name)) << name.toStdString();
            } else {
                EXPECT_EQ(count, labelled.at(QStringLiteral("en")).at(name) + labelled.at(QStringLiteral("pl")).at(name));
            }
            EXPECT_EQ(read + failing.size(), count) << name.toStdString();
            if (count == 0)
                EXPECT_TRUE(field.value(QStringLiteral("share")).isNull()) << name.toStdString();
            else
                EXPECT_DOUBLE_EQ(field.value(QStringLiteral("share")).toDouble(), double(read) / count);
        }
    }
}

TEST(QuickAddEvalProgram, PrintsTextBlocksPerLanguageThenAll) {
    const EvalRun run = runEval({QStringLiteral("--cases"), kFixtures + QStringLiteral("/report.jsonl")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString text = QString::fromUtf8(run.out);
    EXPECT_TRUE(text.startsWith(QStringLiteral("quickadd-eval: 3 cases from 1 files\n"))) << run.out.toStdString();
    const qsizetype en = text.indexOf(QStringLiteral("\nen (2 cases)\n"));
    const qsizetype pl = text.indexOf(QStringLiteral("\npl (1 case)\n"));
    const qsizetype all = text.indexOf(QStringLiteral("\nall languages (3 cases)\n"));
    EXPECT_TRUE(en > 0 && pl > en && all > pl) << run.out.toStdString();
}

TEST(QuickAddEvalProgram, RefusesBadArgumentsAndBadFilesNamingTheLine) {
    struct Row {
        QStringList arguments;
        int exitCode;
        QString message;
    };
    const QString malformed = kFixtures + QStringLiteral("/malformed.jsonl");
    const QString missing = kFixtures + QStringLiteral("/no-such-file.jsonl");
    const std::vector<Row> rows = {
        {{}, 2, QStringLiteral("no case files given")},
        {{QStringLiteral("--cases")}, 2, QStringLiteral("no case files given")},
        {{QStringLiteral("--cases"), malformed, QStringLiteral("--verbose")}, 2, QStringLiteral("unknown option --verbose")},
        {{kFixtures + QStringLiteral("/report.jsonl")}, 2, QStringLiteral("name case files after --cases")},
        {{QStringLiteral("--cases"), kFixtures + QStringLiteral("/report.jsonl"), malformed}, 1, malformed + QStringLiteral(":2:")},
        {{QStringLiteral("--cases"), missing, QStringLiteral("--json")}, 1, missing},
    };
    for (const Row& row : rows) {
        const EvalRun run = runEval(row.arguments);
        EXPECT_EQ(run.exitCode, row.exitCode) << row.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(QString::fromUtf8(run.err).contains(row.message)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}

}  // namespace
}  // namespace orvu
