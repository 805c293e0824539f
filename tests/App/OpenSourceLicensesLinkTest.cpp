// The licences sheet against the program as built: every shared library the
// built `orvu` needs, and every one its own shared libraries need (a ci or
// dev build links Orvu's modules as shared libraries), is one of the
// packages the sheet lists, as the resource's "libraries" of each package
// say, and the sheet shows that package's licence. A library linked later
// fails here until its package and licence are in the list.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <nlohmann/json.hpp>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "Support/ChildProcess.h"
#include "Support/WaitLimits.h"
#include "orvu_Calendar/Settings/About/AboutWindow.h"
#include "orvu_Calendar/Shared/OpenSourceLicenses.h"

namespace orvu {
namespace {

// The C library and the compiler's runtime (its sanitizers in a sanitizer
// build): the system's own, which every program on it uses.
bool isSystemRuntime(const QString& stem) {
    static const QStringList runtime{
        QStringLiteral("libc"),     QStringLiteral("libm"),    QStringLiteral("libstdc++"),
        QStringLiteral("libgcc_s"), QStringLiteral("libasan"), QStringLiteral("libubsan"),
        QStringLiteral("libtsan"),  QStringLiteral("liblsan"), QStringLiteral("libpthread"),
        QStringLiteral("libdl"),    QStringLiteral("librt")};
    return runtime.contains(stem) || stem.startsWith(QLatin1String("ld-linux"));
}

struct DynamicSection {
    QStringList needed;
    QStringList searchPath;  // RUNPATH or RPATH, $ORIGIN resolved
};

DynamicSection dynamicSection(const QString& readelf, const QString& file) {
    QProcess process;
    test::endWithThisProgram(process);
    process.start(readelf, {QStringLiteral("-d"), QStringLiteral("-W"), file});
    EXPECT_TRUE(process.waitForFinished(test::scaledMs(30000))) << file.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << file.toStdString();
    DynamicSection section;
    static const QRegularExpression entry(QStringLiteral(R"(\((NEEDED|RUNPATH|RPATH)\)[^\[]*\[([^\]]*)\])"));
    const QString origin = QFileInfo(file).absolutePath();
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n')) {
        const QRegularExpressionMatch match = entry.match(line);
        if (!match.hasMatch()) continue;
        if (match.captured(1) == QLatin1String("NEEDED")) {
            section.needed.append(match.captured(2));
        } else {
            for (QString folder : match.captured(2).split(u':', Qt::SkipEmptyParts))
                section.searchPath.append(folder.replace(QStringLiteral("$ORIGIN"), origin));
        }
    }
    return section;
}

// The library's name without ".so" and what follows it ("libQt6Core.so.6" -> "libQt6Core").
QString stem(const QString& soname) {
    const qsizetype at = soname.indexOf(QLatin1String(".so"));
    return at < 0 ? soname : soname.left(at);
}

// The libraries of other projects that `program` and, recursively, the
// shared libraries of this build it needs, need: by stem.
QSet<QString> linkedLibraries(const QString& readelf, const QString& program) {
    const QString buildRoot = QFileInfo(program).absoluteDir().absoluteFilePath(QStringLiteral(".."));
    const QString root = QDir(buildRoot).canonicalPath();
    QSet<QString> external;
    QSet<QString> visited;
    QStringList pending{program};
    while (!pending.isEmpty()) {
        const QString file = pending.takeFirst();
        if (visited.contains(file)) continue;
        visited.insert(file);
        const DynamicSection section = dynamicSection(readelf, file);
        for (const QString& soname : section.needed) {
            QString own;
            for (const QString& folder : section.searchPath) {
                const QFileInfo candidate(QDir(folder).absoluteFilePath(soname));
                if (candidate.exists() && candidate.canonicalFilePath().startsWith(root + u'/'))
                    own = candidate.canonicalFilePath();
            }
            if (!own.isEmpty())
                pending.append(own);
            else if (!isSystemRuntime(stem(soname)))
                external.insert(stem(soname));
        }
    }
    return external;
}

TEST(OpenSourceLicensesLink, TheLicencesSheetListsEveryLibraryTheProgramLinks) {
    const QString readelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
    ASSERT_FALSE(readelf.isEmpty()) << "readelf is missing: run scripts/deps --install";
    const QSet<QString> linked = linkedLibraries(readelf, QStringLiteral(ORVU_PROGRAM_PATH));
    // What the check itself relies on: the program's own libraries were followed.
    ASSERT_TRUE(linked.contains(QStringLiteral("libQt6Core"))) << "no library found in " ORVU_PROGRAM_PATH;

    QFile resource(QString::fromLatin1(OpenSourceLicense::kResourcePath));
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    const QByteArray data = resource.readAll();
    QMap<QString, QString> packageOf;  // library stem -> package name
    for (const auto& element : nlohmann::json::parse(data.constBegin(), data.constEnd()))
        for (const auto& library : element.value("libraries", nlohmann::json::array()))
            packageOf.insert(QString::fromStdString(library.get<std::string>()),
                             QString::fromStdString(element.at("name").get<std::string>()));

    AboutWindow::Environment environment;
    environment.defaults = UserDefaults::inMemory();
    AboutWindow window(environment);
    window.present();
    window.licensesButton()->click();
    OpenSourceLicensesView* sheet = window.licensesSheet();
    ASSERT_NE(sheet, nullptr);
    QMap<QString, int> rowOf;
    for (int row = 0; row < sheet->list()->count(); ++row) {
        rowOf.insert(sheet->list()->item(row)->data(Qt::AccessibleTextRole).toString(), row);
    }

    QStringList unlisted;
    for (const QString& library : linked) {
        const QString package = packageOf.value(library);
        if (package.isEmpty() || !rowOf.contains(package)) {
            unlisted.append(library);
            continue;
        }
        sheet->showDetail(rowOf.value(package));
        EXPECT_GT(sheet->detailText()->toPlainText().size(), 200)
            << package.toStdString() << " shows no licence text";
        sheet->showList();
    }
    unlisted.sort();
    EXPECT_TRUE(unlisted.isEmpty()) << "linked, but no listed package names them: "
                                    << unlisted.join(QStringLiteral(", ")).toStdString();
    sheet->reject();
}

}  // namespace
}  // namespace orvu
