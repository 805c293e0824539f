/*
 * Runs the orvu-widgets program as a child process and judges it from outside, by its exit code,
 * its error output and the PNG it writes. SetUp builds one environment with a private bus and
 * folders below a temporary home; launch() starts a process in it, and run() also waits for the
 * end. The tests cover the handover between two gallery launches, rendering at a given instant,
 * the present in demo mode and the refusal of bad arguments.
 */
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtDBus/QDBusConnectionInterface>
#include <QtGui/QImage>

#include "OrvuCore/WidgetContract/WidgetPayload.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotCodec.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotWriter.h"
#include "Support/ChildProcess.h"
#include "Support/WaitLimits.h"
#include "tests/OrvuWidgets/Program/ProgramTestSupport.h"
#include "tests/Support/PrivateSessionBus.h"

#ifndef ORVU_WIDGETS_PROGRAM_PATH
#error "ORVU_WIDGETS_PROGRAM_PATH is the orvu-widgets under test"
#endif

namespace orvu {
namespace {

// orvu-widgets as a child process, on a private bus, with home, config and
// data folders of its own.
class WidgetCommandLineTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(m_home.isValid());
        ASSERT_TRUE(m_bus.isRunning());
        m_environment = m_bus.environment();
        m_environment.insert(QStringLiteral("HOME"), m_home.path());
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        // The demo test puts its file in data/orvu/shared, below this folder.
        m_environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        // Qt's offscreen platform needs no display, so the windows open without a desktop.
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_environment.insert(QStringLiteral("TZ"), QStringLiteral("Europe/Warsaw"));
        m_snapshots = m_home.filePath(QStringLiteral("snapshots"));
        ASSERT_TRUE(QDir().mkpath(m_snapshots));
    }

    void launch(QProcess& process, const QStringList& arguments) {
        process.setProcessEnvironment(m_environment);
        process.setProgram(QStringLiteral(ORVU_WIDGETS_PROGRAM_PATH));
        process.setArguments(arguments);
        test::endWithThisProgram(process);
        process.start();
    }
    // Runs to the end; the exit code (-1 when it crashed or hung).
    int run(const QStringList& arguments, QByteArray* errors = nullptr) {
        QProcess process;
        launch(process, arguments);
        // A program that could not be started also ends up here, since waitForFinished() returns
        // false for it too. The child is killed and waited for, so that the QProcess is not
        // destroyed while it still runs. On this path `errors` is left untouched, so a failed
        // check prints an empty message.
        if (!process.waitForFinished(test::scaledMs(60000)) || process.exitStatus() != QProcess::NormalExit) {
            process.kill();
            process.waitForFinished(test::scaledMs(30000));
            return -1;
        }
        if (errors) *errors = process.readAllStandardError();
        return process.exitCode();
    }

    QTemporaryDir m_home;
    test::PrivateSessionBus m_bus{test::PrivateSessionBus::Activation::none};
    QProcessEnvironment m_environment;
    QString m_snapshots;
};

TEST_F(WidgetCommandLineTest, ASecondGalleryLaunchHandsOverToTheFirstAndExitsZero) {
    QProcess first;
    launch(first, {QStringLiteral("--gallery")});
    ASSERT_TRUE(first.waitForStarted(test::scaledMs(30000)));
    QDBusConnection bus = m_bus.connect();
    // A started process does not yet own its bus name. A second launch before the name is
    // registered would find no first gallery to hand over to.
    ASSERT_TRUE(test::spinUntil(
        [&] {
            return bus.interface()->isServiceRegistered(QStringLiteral("app.quillet.orvu.Widgets")).value();
        },
        30000));
    // A second gallery that stayed open instead of handing over would run into the time limit and
    // give -1.
    EXPECT_EQ(run({QStringLiteral("--gallery")}), 0);
    EXPECT_EQ(first.state(), QProcess::Running) << "the first keeps running";
    // Asks the first gallery to close and kills it after 10 seconds (scaled), so that it is gone
    // before the fixture takes the bus and the folders down.
    first.terminate();
    if (!first.waitForFinished(test::scaledMs(10000))) {
        first.kill();
        first.waitForFinished(test::scaledMs(30000));
    }
}

TEST_F(WidgetCommandLineTest, RenderWritesTheEntryAtTheInstantAsAPng) {
    // A snapshot without events is enough here, as the table checks the size of the picture and
    // not what it shows.
    ASSERT_TRUE(writeSnapshot(m_snapshots, WidgetPayload{{}, Date(800'000'000)}));
    struct Row {
        const char* kind;
        const char* family;
        const char* scale;
        QSize size;
    };
    // The sizes are in pixels, that is, the widget's size times the scale: a large widget of 364
    // by 382 at scale 2 gives 728 by 764.
    const std::vector<Row> rows = {
        {"OrvuAgendaWidget", "medium", "1", QSize(364, 170)},
        {"OrvuMonthAgendaWidget", "large", "2", QSize(728, 764)},
        {"OrvuFocusWidget", "small", "1", QSize(170, 170)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        const QString out = m_home.filePath(QString::fromLatin1(row.kind) + u".png");
        QByteArray errors;
        EXPECT_EQ(
            run({QStringLiteral("--render"), QString::fromLatin1(row.kind), QStringLiteral("--family"),
                 QString::fromLatin1(row.family), QStringLiteral("--at"),
                 QStringLiteral("2026-03-29T09:10:00+02:00"), QStringLiteral("--snapshots"), m_snapshots,
                 QStringLiteral("--out"), out, QStringLiteral("--scale"), QString::fromLatin1(row.scale)},
                &errors),
            0)
            << errors.toStdString();
        const QImage image(out);
        // An image that is missing or cannot be read has the size 0 by 0, so this also checks that
        // a PNG was written.
        EXPECT_EQ(image.size(), row.size);
        EXPECT_EQ(QFileInfo(out).permissions() & QFileDevice::WriteOther, 0);
    }
}

// The widgets dated their day by the machine's clock beside a demo run
// ("No Events Today" next to the demo's Thursday): in demo mode, switched on
// or read from the files a demo run exported, the program's present is the
// demo's frozen morning, so a widget drawn "now" is the one of that morning.
TEST_F(WidgetCommandLineTest, InDemoModeTheWidgetsPresentIsTheDemosMorning) {
    const Date demoMorning = *Date::fromIso8601(QStringLiteral("2027-04-01T09:41:00+02:00"));
    // Counted from 09:41, the review runs from 09:45 to 10:30 (240 s, then 45 minutes) and the
    // product demo from 15:30 to 16:30 (5 h 49 min, then one hour).
    const std::vector<WidgetEvent> thursday{
        test::makeEvent(QStringLiteral("Design review"), demoMorning.addingSeconds(240),
                        demoMorning.addingSeconds(240 + 45 * 60)),
        test::makeEvent(QStringLiteral("Weekly product demo"), demoMorning.addingSeconds(5 * 3600 + 49 * 60),
                        demoMorning.addingSeconds(6 * 3600 + 49 * 60))};
    // A plain folder, and the app-group folder with the file as a demo run
    // writes it: the same events, and "demo": true.
    ASSERT_TRUE(writeSnapshot(m_snapshots, WidgetPayload{thursday, demoMorning}));
    const QString shared = m_home.filePath(QStringLiteral("data/orvu/shared"));
    ASSERT_TRUE(QDir().mkpath(shared));
    QByteArray demoFile = WidgetSnapshotCodec<WidgetPayload>::encode(WidgetPayload{thursday, demoMorning});
    // Goes in before the brace that closes the outer object. The leading comma relies on the
    // encoded object having at least one member already.
    demoFile.insert(demoFile.lastIndexOf('}'), QByteArrayLiteral(",\"demo\":true"));
    QFile written(QDir(shared).filePath(QStringLiteral("widget-events.json")));
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    ASSERT_EQ(written.write(demoFile), demoFile.size());
    // Closing writes out what QFile still buffers, so the child process reads the complete file.
    written.close();
    const QProcessEnvironment plain = m_environment;
    // Draws the medium agenda from `folder` at `at` and loads the result. `name` is also the file
    // name, so no picture is compared with a file left by another run.
    const auto image = [&](const QString& folder, const QString& at, const QString& name) {
        const QString out = m_home.filePath(name + u".png");
        QByteArray errors;
        EXPECT_EQ(run({QStringLiteral("--render"), QStringLiteral("OrvuAgendaWidget"),
                       QStringLiteral("--family"), QStringLiteral("medium"), QStringLiteral("--at"), at,
                       QStringLiteral("--snapshots"), folder, QStringLiteral("--out"), out},
                      &errors),
                  0)
            << name.toStdString() << ": " << errors.toStdString();
        return QImage(out);
    };
    // The picture to compare with: the plain folder, no demo mode and the morning given as an
    // explicit instant.
    const QImage atTheMorning = image(m_snapshots, QStringLiteral("2027-04-01T09:41:00+02:00"), "morning");
    ASSERT_FALSE(atTheMorning.isNull());
    // Without this, a widget that ignored the instant would pass the comparisons below.
    EXPECT_NE(image(m_snapshots, QStringLiteral("2027-06-15T12:00:00+02:00"), "june"), atTheMorning)
        << "the widget does not show its day";

    struct Row {
        const char* how;
        bool switched;
        QString folder;
    };
    // One row per way into demo mode. The first has just the mark in the exported file, the second
    // just the environment variable, with a folder whose file carries no mark.
    const Row rows[] = {
        {"beside a demo run's files", false, shared},
        {"launched with ORVU_DEMO_MODE=1", true, m_snapshots},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.how);
        m_environment = plain;
        if (row.switched) m_environment.insert(QStringLiteral("ORVU_DEMO_MODE"), QStringLiteral("1"));
        // The demo's zone is the program's own choice in demo mode.
        m_environment.remove(QStringLiteral("TZ"));
        // "now" has to come out as the demo's morning. Taken from the machine's clock it would
        // show another day and differ from the picture.
        EXPECT_EQ(image(row.folder, QStringLiteral("now"), QString::fromLatin1(row.how)), atTheMorning);
    }
    m_environment = plain;
}

TEST_F(WidgetCommandLineTest, RenderRefusesBadArgumentsWithExitTwoAndWritesNothing) {
    const QString out = m_home.filePath(QStringLiteral("refused.png"));
    // Option names stand at the even indexes and their values at the odd ones: 1 the kind, 3 the
    // family, 5 the instant, 7 the snapshot folder, 9 the output. The rows below count on this
    // order.
    const QStringList good = {QStringLiteral("--render"),    QStringLiteral("OrvuAgendaWidget"),
                              QStringLiteral("--family"),    QStringLiteral("small"),
                              QStringLiteral("--at"),        QStringLiteral("2026-06-10T09:10:00Z"),
                              QStringLiteral("--snapshots"), m_snapshots,
                              QStringLiteral("--out"),       out};
    auto with = [&](int index, const QString& value) {
        QStringList arguments = good;
        arguments[index] = value;
        return arguments;
    };
    struct Row {
        const char* situation;
        QStringList arguments;
        const char* says;
    };
    // Each row breaks one thing in a good command line. The family stays "small" when the kind
    // becomes the month agenda, which does not offer it; mid(0, 9) cuts off the path after --out;
    // the last row leaves out indexes 4 and 5, the --at pair.
    const std::vector<Row> rows = {
        {"unknown kind", with(1, QStringLiteral("OrvuClockWidget")), "unknown widget kind"},
        {"unknown family", with(3, QStringLiteral("huge")), "unknown family"},
        {"family not offered", with(1, QStringLiteral("OrvuMonthAgendaWidget")), "not offered"},
        {"no zone in the instant", with(5, QStringLiteral("2026-06-10T09:10:00")), "ISO 8601"},
        {"no snapshot folder", with(7, m_home.filePath(QStringLiteral("nowhere"))), "no folder"},
        {"output in a missing folder", with(9, m_home.filePath(QStringLiteral("nowhere/out.png"))), "--out"},
        {"missing value", good.mid(0, 9), "needs a value"},
        {"unknown option", good + QStringList{QStringLiteral("--colour")}, "unknown option"},
        {"no instant", good.mid(0, 4) + good.mid(6), "--at is missing"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.situation);
        QByteArray errors;
        // Exit code 2 is the program's own refusal; a crash or a hang would come back from run()
        // as -1.
        EXPECT_EQ(run(row.arguments, &errors), 2);
        EXPECT_TRUE(errors.contains(row.says)) << errors.toStdString();
        EXPECT_FALSE(QFileInfo::exists(out));
        // Two rows name this folder, one to read from and one to write into, and neither may cause
        // it to be created.
        EXPECT_FALSE(QFileInfo::exists(m_home.filePath(QStringLiteral("nowhere"))));
    }
    QByteArray errors;
    // A misspelt option must not open the gallery, which would keep running until the time limit.
    EXPECT_EQ(run({QStringLiteral("--galery")}, &errors), 2);
}

}  // namespace
}  // namespace orvu
