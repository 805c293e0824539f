#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusContext>
#include <QtDBus/QDBusMessage>
#include <QtGui/QImage>
#include <nlohmann/json.hpp>

#include "CliChild.h"
#include "OrvuIntents/SnippetViews/TodayResultView.h"
#include "Support/FakeNotificationServer.h"
#include "Support/PrivateSessionBus.h"

namespace orvu {
namespace {

using test::CliRun;

CliRun runCli(const test::PrivateSessionBus& bus, const QStringList& arguments) {
    return test::runCli(QStringLiteral(ORVU_CLI_PATH), bus.environment(), arguments);
}

// Orvu's intents interface as the running application would offer it: each
// call is noted, and the answer (or the failure) is the test's.
class FakeIntents : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.quillet.orvu.Intents1")

public:
    QString answer = QStringLiteral(R"({"dialog":"You’re free 10:00–10:30.","slots":[]})");
    QString failName;
    QString failMessage;
    QList<std::pair<QString, QVariantMap>> calls;

public Q_SLOTS:
    QString StartFocus(const QVariantMap& arguments) {
        return respond(QStringLiteral("StartFocus"), arguments);
    }
    QString ShowAvailability(const QVariantMap& arguments) {
        return respond(QStringLiteral("ShowAvailability"), arguments);
    }

private:
    QString respond(const QString& method, const QVariantMap& arguments) {
        calls.append({method, arguments});
        if (!failName.isEmpty()) sendErrorReply(failName, failMessage);
        return answer;
    }
};

class OrvuCliProgram : public ::testing::Test {
protected:
    void SetUp() override {
        if (!bus.isRunning()) GTEST_SKIP() << "dbus-daemon is not available";
    }

    // Puts the fake on the bus under Orvu's name.
    void startOrvu() {
        orvu = bus.connect();
        ASSERT_TRUE(orvu.registerObject(QStringLiteral("/app/quillet/orvu/Intents"), &intents,
                                        QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(orvu.registerService(QStringLiteral("app.quillet.orvu")));
    }

    test::PrivateSessionBus bus{test::PrivateSessionBus::Activation::none};
    QDBusConnection orvu{QString()};
    FakeIntents intents;
};

TEST_F(OrvuCliProgram, HelpVersionAndUsageMistakesExitAsTheyShould) {
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* out;  // a pattern standard output matches
        const char* err;  // a pattern standard error matches
    };
    const Case cases[] = {
        {{"--help"},
         0,
         "^Usage: orvu-cli \\[--json\\] COMMAND \\[OPTIONS\\]\n(.|\n)*  start-focus (.|\n)*availability",
         "^$"},
        {{"-h"}, 0, "^Usage: orvu-cli ", "^$"},
        {{"--version"}, 0, "^orvu-cli \\d+\\.\\d+\\.\\d+\n$", "^$"},
        {{"availability", "--help"},
         0,
         "^Usage: orvu-cli \\[--json\\] availability \\[OPTIONS\\]\n(.|\n)*--minutes MINUTES "
         "(.|\n)*--notify ",
         "^$"},
        {{"--json", "start-focus", "-h"}, 0, "^Usage: orvu-cli \\[--json\\] start-focus ", "^$"},
        {{"today", "--help"},
         0,
         "^Usage: orvu-cli \\[--json\\] today \\[OPTIONS\\]\n(.|\n)*--at TIME (.|\n)*--render PNG "
         "(.|\n)*--actions ",
         "^$"},
        {{"events", "-h"},
         0,
         "^Usage: orvu-cli \\[--json\\] events \\[OPTIONS\\] \\[\\[--\\] ID…\\]\n",
         "^$"},
        {{"today", "--frob"},
         2,
         "^$",
         "^orvu-cli: unknown option ‘--frob’\n\nUsage: orvu-cli \\[--json\\] today "},
        {{"calendars", "work"}, 2, "^$", "^orvu-cli: calendars takes no text \\(‘work’\\)\n"},
        {{}, 2, "^$", "^orvu-cli: no command given\n\nUsage: orvu-cli "},
        {{"frobnicate"},
         2,
         "^$",
         "^orvu-cli: unknown command ‘frobnicate’\n\nUsage: orvu-cli \\[--json\\] COMMAND"},
        {{"--frob", "start-focus"}, 2, "^$", "^orvu-cli: unknown option ‘--frob’\n"},
        {{"availability", "--frob"},
         2,
         "^$",
         "^orvu-cli: unknown option ‘--frob’\n\nUsage: orvu-cli \\[--json\\] availability "},
        {{"availability", "--minutes"}, 2, "^$", "^orvu-cli: --minutes needs a value\n"},
        {{"availability", "--minutes", "soon"},
         2,
         "^$",
         "^orvu-cli: --minutes needs a whole number, not ‘soon’\n"},
        {{"availability", "--minutes=30", "--minutes", "45"},
         2,
         "^$",
         "^orvu-cli: --minutes is given twice\n"},
        {{"start-focus", "now"}, 2, "^$", "^orvu-cli: start-focus takes no text \\(‘now’\\)\n"},
        {{"start-focus", "--notify=yes"}, 2, "^$", "^orvu-cli: --notify takes no value\n"},
        // "--" ends the options: what follows is a command's name, not an option.
        {{"--", "--help"}, 2, "^$", "^orvu-cli: unknown command ‘--help’\n"},
        {{"start-focus", "--", "--help"}, 2, "^$", "^orvu-cli: start-focus takes no text \\(‘--help’\\)\n"},
        {{"start-focus", "--", "--json"}, 2, "^$", "^orvu-cli: start-focus takes no text \\(‘--json’\\)\n"},
        {{"availability", "--json", "--frob"},
         2,
         "^$",
         "^\\{\"error\":\\{\"message\":\"unknown option "
         "‘--frob’\",\"name\":\"org.freedesktop.DBus.Error.InvalidArgs\"\\}\\}\n$"},
        // The tables' checks, made before anything is sent (Orvu is not
        // running here): each names the option it is about.
        {{"create-event", "--title", "Review", "--start", "tomorrow 10:00"},
         2,
         "^$",
         "^orvu-cli: --start is not an ISO 8601 date and time with a zone \\(for example "
         "2027-04-01T10:00:00\\+02:00\\)\n$"},
        {{"create-event", "--title", "Review"}, 2, "^$", "^orvu-cli: --start is required\n"},
        {{"upcoming-events", "--end-date", "2127-01-05T09:00:00Z"},
         2,
         "^$",
         "^orvu-cli: --end-date is more than a century away"},
        {{"availability", "--minutes", "1"}, 2, "^$", "^orvu-cli: --minutes must be from 5 to 480\n"},
        {{"respond", "abc", "--response", "maybe"},
         2,
         "^$",
         "^orvu-cli: --response must be one of accepted, declined, tentative, RsvA, RsvD, RsvT\n"},
        {{"schedule-event", "--title", "Planning", "--start", "2027-04-01T10:00:00+02:00", "--repeat",
          "weekly", "--interval", "0"},
         2,
         "^$",
         "^orvu-cli: --interval: [Oo]rvu can repeat an event daily, weekly, monthly or yearly"},
        {{"schedule-event", "--title", "Planning", "--start", "2027-04-01T10:00:00+02:00", "--repeat",
          "weekly", "--count", "3", "--until", "2027-05-01T00:00:00Z"},
         2,
         "^$",
         "^orvu-cli: --count cannot be given with --until\n"},
        {{"schedule-event", "--title", "Planning", "--start", "2027-04-01T10:00:00+02:00", "--guest",
          "Eve <e@x.example> Mallory <m@x.example>"},
         2,
         "^$",
         "^orvu-cli: --guest: ‘Eve <e@x.example> Mallory <m@x.example>’ is not one guest; join guests with "
         "‘,’\n"},
        {{"schedule-event", "--title", "Planning", "--start", "2027-04-01T10:00:00+02:00", "--guest",
          "Eve, "},
         2,
         "^$",
         "^orvu-cli: --guest: ‘Eve’ has no e-mail address\n"},
        {{"--json", "join", "--", "\u202E"},
         2,
         "^$",
         "^\\{\"error\":\\{\"message\":\"EVENT-ID contains a control character\",\"name\":\"org.freedesktop."
         "DBus.Error.InvalidArgs\"\\}\\}\n$"},
    };
    for (const Case& c : cases) {
        const CliRun run = runCli(bus, c.arguments);
        const std::string shown = c.arguments.join(u' ').toStdString();
        EXPECT_EQ(run.exitCode, c.exitCode) << shown << "\n" << run.err.toStdString();
        EXPECT_TRUE(QRegularExpression(QString::fromUtf8(c.out)).match(run.out).hasMatch())
            << shown << "\nstdout: " << run.out.toStdString();
        EXPECT_TRUE(QRegularExpression(QString::fromUtf8(c.err)).match(run.err).hasMatch())
            << shown << "\nstderr: " << run.err.toStdString();
    }
    EXPECT_TRUE(intents.calls.isEmpty());

    // With --json a mistake is one error object and nothing else.
    const CliRun json = runCli(bus, {"--json", "frobnicate"});
    EXPECT_EQ(json.exitCode, 2);
    const auto error = nlohmann::json::parse(json.err.toStdString(), nullptr, false);
    ASSERT_TRUE(error.is_object()) << json.err.toStdString();
    EXPECT_EQ(error["error"]["name"], "org.freedesktop.DBus.Error.InvalidArgs");
    EXPECT_EQ(error["error"]["message"], "unknown command ‘frobnicate’");
}

TEST_F(OrvuCliProgram, WithoutOrvuStartFocusAndAvailabilityGiveTheirOwnAnswersWithoutStartingIt) {
    test::FakeNotificationServer notifications;
    ASSERT_TRUE(notifications.start(bus.connect()));

    const CliRun focus = runCli(bus, {"start-focus", "--notify"});
    EXPECT_EQ(focus.exitCode, 0) << focus.err.toStdString();
    EXPECT_EQ(focus.out, QStringLiteral("Open orvu once to start Focus.\n"));
    ASSERT_EQ(notifications.notifications().size(), 1);
    EXPECT_EQ(notifications.notifications()[0].summary, QStringLiteral("Start Focus"));
    EXPECT_EQ(notifications.notifications()[0].body, QStringLiteral("Open orvu once to start Focus."));

    const CliRun json = runCli(bus, {"--json", "availability", "--minutes", "30"});
    EXPECT_EQ(json.exitCode, 0) << json.err.toStdString();
    const auto answer = nlohmann::json::parse(json.out.toStdString(), nullptr, false);
    ASSERT_TRUE(answer.is_object()) << json.out.toStdString();
    EXPECT_EQ(answer["dialog"], "Open orvu Calendar to sign in first.");
    EXPECT_EQ(answer["snippet"]["kind"], "status");
    EXPECT_EQ(answer["snippet"]["message"], "Open orvu Calendar to sign in first.");

    // The answer's snippet drawn as the painters draw it.
    QTemporaryDir pictures;
    ASSERT_TRUE(pictures.isValid());
    const QString png = pictures.filePath(QStringLiteral("focus.png"));
    const CliRun drawn = runCli(bus, {"start-focus", "--render", png, "--scale", "2"});
    EXPECT_EQ(drawn.exitCode, 0) << drawn.err.toStdString();
    const auto focusAnswer = nlohmann::json::parse(runCli(bus, {"--json", "start-focus"}).out.toStdString());
    EXPECT_EQ(focusAnswer["snippet"]["kind"], "startFocus");
    const std::optional<SnippetPicture> expected =
        renderSnippetReply(focusAnswer["snippet"], 380, 2, ColorScheme::light);
    ASSERT_TRUE(expected);
    EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_ARGB32),
              expected->image.convertToFormat(QImage::Format_ARGB32));

    // Nothing took Orvu's name: no call started it.
    EXPECT_FALSE(bus.connect().interface()->isServiceRegistered(QStringLiteral("app.quillet.orvu")).value());
    EXPECT_TRUE(intents.calls.isEmpty());
}

TEST_F(OrvuCliProgram, ACommandCallsOrvuWithItsOptionsAndNotifiesTheAnswer) {
    startOrvu();
    test::FakeNotificationServer notifications;
    ASSERT_TRUE(notifications.start(bus.connect()));

    const CliRun run = runCli(bus, {"availability", "--minutes", "30", "--notify"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("You’re free 10:00–10:30.\n"));
    ASSERT_EQ(intents.calls.size(), 1);
    EXPECT_EQ(intents.calls[0].first, QStringLiteral("ShowAvailability"));
    EXPECT_EQ(intents.calls[0].second, (QVariantMap{{QStringLiteral("durationMinutes"), qint64(30)}}));
    ASSERT_EQ(notifications.notifications().size(), 1);
    EXPECT_EQ(notifications.notifications()[0].summary, QStringLiteral("Show My Availability"));
    EXPECT_EQ(notifications.notifications()[0].body, QStringLiteral("You’re free 10:00–10:30."));
    EXPECT_EQ(notifications.notifications()[0].hints.value(QStringLiteral("desktop-entry")).toString(),
              QStringLiteral("app.quillet.orvu"));

    // --json prints Orvu's answer as it came; without --notify nothing is shown.
    const CliRun json = runCli(bus, {"start-focus", "--json"});
    EXPECT_EQ(json.exitCode, 0);
    EXPECT_EQ(json.out.trimmed(), intents.answer);
    EXPECT_EQ(intents.calls.last().second, QVariantMap());
    EXPECT_EQ(notifications.notifications().size(), 1);

    // Orvu's failure: its message, exit 1, and with --notify the message as the notification.
    intents.failName = QStringLiteral("app.quillet.orvu.Error.NotReady");
    intents.failMessage = QStringLiteral("orvu is still opening its calendar store. Try again in a moment.");
    const CliRun failed = runCli(bus, {"start-focus", "--notify"});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.out, QString());
    EXPECT_EQ(failed.err, QStringLiteral("orvu-cli: ") + intents.failMessage + u'\n');
    ASSERT_EQ(notifications.notifications().size(), 2);
    EXPECT_EQ(notifications.notifications()[1].body, intents.failMessage);
    const CliRun failedJson = runCli(bus, {"--json", "start-focus"});
    EXPECT_EQ(failedJson.exitCode, 1);
    const auto error = nlohmann::json::parse(failedJson.err.toStdString(), nullptr, false);
    EXPECT_EQ(error["error"]["name"], "app.quillet.orvu.Error.NotReady");
    EXPECT_EQ(error["error"]["message"], intents.failMessage.toStdString());
}

}  // namespace
}  // namespace orvu

#include "OrvuCliProgramTest.moc"
