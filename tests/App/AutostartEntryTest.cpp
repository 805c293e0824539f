// "Run in the background at login": the autostart entry, the one question,
// and the background run it starts (a real child process on a private bus).
#include <gtest/gtest.h>
#include <signal.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include "OrvuDesktop/Notifications/DesktopNotificationCenter.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "Support/ChildProcess.h"
#include "Support/Coro.h"
#include "Support/FakeNotificationServer.h"
#include "Support/PrivateSessionBus.h"
#include "Support/WaitLimits.h"
#include "orvu_Calendar/App/AutostartEntry.h"
#include "orvu_Calendar/Runtime/CommandLine.h"

namespace orvu {
namespace {

class AutostartEntryTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString entryPath() const {
        return QDir(root.path()).filePath(QStringLiteral("config/autostart/app.quillet.orvu.desktop"));
    }
};

// The writer's own behaviour (mode, removal, refusals) is AutostartFile's.
TEST_F(AutostartEntryTest, TheEntryStartsABackgroundRunPassesTheValidatorAndGoesWhenOff) {
    AutostartEntry entry(entryPath());
    EXPECT_FALSE(entry.isEnabled());
    ASSERT_TRUE(entry.setEnabled(true));
    ASSERT_TRUE(entry.isEnabled());
    QFile file(entryPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_EQ(text, AutostartEntry::contents());
    EXPECT_TRUE(text.contains("\nExec=orvu --background\n")) << text.constData();

    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    ASSERT_FALSE(validator.isEmpty()) << "desktop-file-validate is missing: run scripts/deps --install";
    QProcess check;
    test::endWithThisProgram(check);
    check.start(validator, {entryPath()});
    ASSERT_TRUE(check.waitForFinished(test::scaledMs(30000)));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().constData();
    EXPECT_TRUE(check.readAllStandardOutput().trimmed().isEmpty());

    ASSERT_TRUE(entry.setEnabled(false));
    EXPECT_FALSE(QFile::exists(entryPath()));
    EXPECT_EQ(parseCommandLine({"orvu", "--background"}, root.path()).options->background, true);
}

TEST_F(AutostartEntryTest, TheQuestionIsAskedOnceAndItsAnswerApplied) {
    const struct {
        const char* name;
        bool answer;
    } rows[] = {{"yes", true}, {"no", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto defaults = UserDefaults::inMemory();
        AutostartEntry entry(entryPath());
        entry.setEnabled(!row.answer);
        int asked = 0;
        const auto ask = [&] {
            ++asked;
            return row.answer;
        };
        EXPECT_TRUE(entry.offerOnce(*defaults, ask));
        EXPECT_FALSE(entry.offerOnce(*defaults, ask));
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(entry.isEnabled(), row.answer);
    }
}

TEST_F(AutostartEntryTest, TheUsersAnswerInTheQuestionWindowWritesTheEntry) {
    auto defaults = UserDefaults::inMemory();
    AutostartEntry entry(entryPath());
    entry.offerOnceWithQuestion(defaults, nullptr);
    QMessageBox* question = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QStringLiteral("autostartQuestion") && widget->isVisible())
            question = qobject_cast<QMessageBox*>(widget);
    ASSERT_TRUE(question);
    EXPECT_EQ(question->text(), QStringLiteral("Run in the background at login?"));
    question->button(QMessageBox::Yes)->click();
    EXPECT_TRUE(test::spinUntil([&] { return entry.isEnabled(); }));
    EXPECT_EQ(defaults->boolean(QString::fromLatin1(AutostartEntry::kAskedKey)), true);
    // Asked already: no second window.
    entry.offerOnceWithQuestion(defaults, nullptr);
    QCoreApplication::processEvents();
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->objectName() == QStringLiteral("autostartQuestion") && widget->isVisible());
}

// ---- The background run ----

// The application's entry (windowless probe) in a temporary XDG tree on `bus`.
class ProbeLaunch {
public:
    ProbeLaunch(const QString& root, const QStringList& arguments, const test::PrivateSessionBus& bus) {
        QProcessEnvironment environment = bus.environment();
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            environment.insert(QString::fromLatin1(name), QDir(root).filePath(QString::fromLatin1(name)));
        test::makeRuntimeFolder(QDir(root).filePath(QStringLiteral("XDG_RUNTIME_DIR")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("ORVU_UNIT_TESTING"), QStringLiteral("1"));
        environment.remove(QStringLiteral("ORVU_DEMO_MODE"));
        m_process.setProcessEnvironment(environment);
        test::endWithThisProgram(m_process);
        m_process.start(QStringLiteral(ORVU_APP_PROBE_PATH), arguments);
    }
    ~ProbeLaunch() {
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.kill();
        m_process.waitForFinished(test::scaledMs(10000));
    }
    // Whether a line starting with `prefix` has come, reading what is there.
    bool said(const QString& prefix) {
        while (m_process.canReadLine()) m_lines.append(QString::fromUtf8(m_process.readLine()).trimmed());
        for (const QString& line : m_lines)
            if (line.startsWith(prefix)) return true;
        return false;
    }
    bool finished() const { return m_process.state() == QProcess::NotRunning; }
    int exitCode() const { return m_process.exitCode(); }
    void terminate() { ::kill(static_cast<pid_t>(m_process.processId()), SIGTERM); }

private:
    QProcess m_process;
    QStringList m_lines;
};

TEST(BackgroundRun, StartsWithoutAWindowDeliversADueReminderAndALaterLaunchShowsTheWindow) {
    QTemporaryDir root;
    test::PrivateSessionBus bus(test::PrivateSessionBus::Activation::none);
    ASSERT_TRUE(bus.isRunning());
    test::FakeNotificationServer server;
    ASSERT_TRUE(server.start(bus.connect()));
    {
        // A reminder the last run left pending, due a second after it was added.
        NotificationCenter posts;
        DesktopNotificationCenter stored(
            QDBusConnection(QStringLiteral("orvu-no-bus")),
            QDir(root.path()).filePath(QStringLiteral("XDG_DATA_HOME/orvu/notifications.db")),
            makeSystemClock(), &posts);
        stored.start();
        NotificationRequest reminder;
        reminder.identifier = QStringLiteral("orvu-event-review-0");
        reminder.title = QStringLiteral("Design review");
        reminder.body = QStringLiteral("10:10");
        reminder.category = QStringLiteral("ORVU_EVENT");
        reminder.userInfo = {{QStringLiteral("eventID"), QStringLiteral("review")}};
        reminder.trigger = NotificationTrigger::after(1);
        stored.add(reminder);
    }

    // The probe speaks only through its windows, which a background run does not make.
    ProbeLaunch first(root.path(), {QStringLiteral("--background")}, bus);
    ASSERT_TRUE(test::spinUntil([&] { return !server.notifications().isEmpty() || first.finished(); }));
    ASSERT_FALSE(server.notifications().isEmpty());
    EXPECT_EQ(server.notifications()[0].summary, QStringLiteral("Design review"));
    EXPECT_EQ(server.notifications()[0].appName, QStringLiteral("Orvu"));
    EXPECT_FALSE(first.said(QStringLiteral("window")));

    ProbeLaunch second(root.path(), {}, bus);
    ASSERT_TRUE(test::spinUntil([&] { return second.finished(); }));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_FALSE(second.said(QStringLiteral("window")));
    EXPECT_TRUE(test::spinUntil([&] { return first.said(QStringLiteral("window")); }));

    first.terminate();
    EXPECT_TRUE(test::spinUntil([&] { return first.finished(); }));
    EXPECT_EQ(first.exitCode(), 0);
}

}  // namespace
}  // namespace orvu
