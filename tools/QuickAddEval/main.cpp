// quickadd-eval --cases FILE... [--json] [--diff]
//
// Reads labelled quick-add sentences (the case format of tests/QuickAdd/README.md),
// parses each one and prints, per language and per field, the share read as
// labelled with the ids that were not. Exits 0 whatever the figures; 2 for bad
// arguments, 1 for a case file that cannot be read or holds a malformed line
// (the message names file:line). --diff also prints, after the text report,
// each case not read as labelled with its failing fields.

#include <QtCore/QCoreApplication>
#include <QtCore/QJsonObject>
#include <cstdio>
#include <exception>

#include "QuickAddCases/QuickAddCase.h"
#include "QuickAddEvalReport.h"
#include "orvu_Calendar/QuickAdd/QuickAddPatterns.h"

namespace {

constexpr int kBadArguments = 2;
constexpr int kBadCaseFile = 1;

void printError(const QString& message) {
    std::fprintf(stderr, "quickadd-eval: %s\n", message.toUtf8().constData());
}

int usage(const QString& problem) {
    printError(problem);
    std::fputs("usage: quickadd-eval --cases FILE... [--json] [--diff]\n", stderr);
    return kBadArguments;
}

// A case whose parse threw: every field it labels counts as not read.
orvu::CaseComparison failedEverywhere(const orvu::QuickAddCase& quickAddCase, const QString& reason) {
    orvu::CaseComparison comparison;
    comparison.id = quickAddCase.id;
    for (auto it = quickAddCase.expect.begin(); it != quickAddCase.expect.end(); ++it)
        comparison.fields.push_back({it.key(), false, QString(), reason});
    return comparison;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QStringList files;
    bool json = false;
    bool diff = false;
    bool readingFiles = false;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--cases")) {
            readingFiles = true;
        } else if (argument == QLatin1String("--json")) {
            json = true;
        } else if (argument == QLatin1String("--diff")) {
            diff = true;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            std::fputs("usage: quickadd-eval --cases FILE... [--json] [--diff]\n", stdout);
            return 0;
        } else if (argument.startsWith(QLatin1Char('-'))) {
            return usage(QStringLiteral("unknown option %1").arg(argument));
        } else if (readingFiles) {
            files.append(argument);
        } else {
            return usage(QStringLiteral("%1: name case files after --cases").arg(argument));
        }
    }
    if (files.isEmpty()) return usage(QStringLiteral("no case files given"));

    // Every file loads before any sentence is parsed, so a malformed line
    // stops the run with nothing reported.
    QList<orvu::QuickAddCase> cases;
    for (const QString& file : files) {
        try {
            cases.append(orvu::loadQuickAddCases(file));
        } catch (const orvu::QuickAddCaseError& error) {
            printError(QString::fromUtf8(error.what()));
            return kBadCaseFile;
        }
    }

    const orvu::QuickAddPatterns& patterns = orvu::QuickAddPatterns::shared();
    orvu::QuickAddEvalReport report;
    QString diffs;
    for (const orvu::QuickAddCase& quickAddCase : cases) {
        orvu::CaseComparison comparison;
        try {
            const orvu::PartialDraft parse = orvu::runQuickAddCase(quickAddCase, patterns);
            comparison = orvu::compareQuickAddCase(quickAddCase, parse);
        } catch (const std::exception& error) {
            const QString reason = QStringLiteral("the parse failed: ") + QString::fromUtf8(error.what());
            printError(quickAddCase.where() + QStringLiteral(": ") + reason);
            comparison = failedEverywhere(quickAddCase, reason);
        }
        report.add(quickAddCase.language, comparison);
        if (!comparison.passed())
            diffs += QStringLiteral("\n%1 \"%2\"\n  %3\n")
                         .arg(quickAddCase.where(), quickAddCase.sentence,
                              comparison.diff().replace(QLatin1Char('\n'), QStringLiteral("\n  ")));
    }

    if (json) {
        const QByteArray out = report.json();
        std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
        std::fputc('\n', stdout);
    } else {
        const QString header =
            QStringLiteral("quickadd-eval: %1 cases from %2 files\n\n").arg(cases.size()).arg(files.size());
        const QByteArray out = QString(header + report.text() + (diff ? diffs : QString())).toUtf8();
        std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    }
    return 0;
}
