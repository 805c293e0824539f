#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include "Support/ChildProcess.h"
#include "Support/WaitLimits.h"

// scripts/run's choice of mode, with the build left out: its start_orvu
// function runs a stand-in program that answers --has-accounts and prints
// the arguments it was started with. And scripts/deps, which scripts/run
// calls first, on this machine (ready: scripts/test installed everything).

namespace {

// A script of the tree, found from the desktop file this test program knows.
QString treeScript(const QString& name) {
    QDir tree = QFileInfo(QStringLiteral(ORVU_DESKTOP_FILE_PATH)).dir();  // orvu_Calendar/App
    tree.cdUp();
    tree.cdUp();
    return tree.filePath(QStringLiteral("scripts/") + name);
}

QString runScript() {
    return treeScript(QStringLiteral("run"));
}

// Writes an executable shell script.
void writeScript(const QString& path, const QByteArray& text) {
    QFile script(path);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(text);
    script.close();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(RunScript, AReadyMachineCallsNeitherSudoNorAptGet) {
    // Stand-ins ahead of the real ones on PATH record any call and fail it.
    QTemporaryDir folder;
    const QString log = folder.filePath(QStringLiteral("calls"));
    for (const char* tool : {"sudo", "apt-get", "apt"}) {
        writeScript(folder.filePath(QString::fromLatin1(tool)),
                    QByteArray("#!/bin/sh\necho \"") + tool + " $*\" >> \"$CALL_LOG\"\nexit 1\n");
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"),
                       folder.path() + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    environment.insert(QStringLiteral("CALL_LOG"), log);
    QProcess deps;
    deps.setProcessEnvironment(environment);
    orvu::test::endWithThisProgram(deps);
    deps.start(treeScript(QStringLiteral("deps")), {QStringLiteral("--install")});
    ASSERT_TRUE(deps.waitForFinished(orvu::test::scaledMs(60000)));
    EXPECT_EQ(deps.exitCode(), 0) << deps.readAllStandardOutput().toStdString()
                                  << deps.readAllStandardError().toStdString();
    QFile calls(log);
    EXPECT_FALSE(calls.exists()) << (calls.open(QIODevice::ReadOnly) ? calls.readAll().toStdString()
                                                                     : std::string());
}

TEST(RunScript, TheDemoModeVariableDecidesBeforeTheAccountCheck) {
    QTemporaryDir folder;
    const QString app = folder.filePath(QStringLiteral("orvu"));
    writeScript(app,
                "#!/bin/sh\n"
                "if [ \"$1\" = --has-accounts ]; then exit \"$FAKE_ACCOUNTS_STATUS\"; fi\n"
                "echo \"mode=${ORVU_DEMO_MODE-unset} $*\"\n");

    struct Case {
        const char* demoMode;  // nullptr: unset
        bool hasAccounts;
        const char* started;
    };
    const Case cases[] = {
        {nullptr, false, "mode=unset --orvu-demo a:b.ics"},
        {nullptr, true, "mode=unset a:b.ics"},
        {"0", false, "mode=0 a:b.ics"},
        {"0", true, "mode=0 a:b.ics"},
        {"1", true, "mode=1 a:b.ics"},
        {"", false, "mode= --orvu-demo a:b.ics"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.demoMode ? c.demoMode : "unset");
        SCOPED_TRACE(c.hasAccounts ? "an account" : "no account");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("ORVU_DEMO_MODE"));
        if (c.demoMode) environment.insert(QStringLiteral("ORVU_DEMO_MODE"), QString::fromLatin1(c.demoMode));
        environment.insert(QStringLiteral("FAKE_ACCOUNTS_STATUS"), c.hasAccounts ? "0" : "1");
        QProcess bash;
        bash.setProcessEnvironment(environment);
        orvu::test::endWithThisProgram(bash);
        bash.start(QStringLiteral("bash"),
                   {QStringLiteral("-c"), QStringLiteral("source \"$1\" && start_orvu \"$2\" a:b.ics"),
                    QStringLiteral("bash"), runScript(), app});
        ASSERT_TRUE(bash.waitForFinished(orvu::test::scaledMs(30000)));
        EXPECT_EQ(bash.exitCode(), 0) << bash.readAllStandardError().toStdString();
        EXPECT_EQ(QString::fromUtf8(bash.readAllStandardOutput()).trimmed(), QLatin1String(c.started));
    }
}

}  // namespace
