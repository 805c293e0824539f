#include <gtest/gtest.h>

#include <cstdio>

#include "CliChild.h"
#include "OrvuCli/CliOutput.h"
#include "OrvuCli/OrvuCliCommands.h"
#include "Support/PrivateSessionBus.h"

namespace orvu {
namespace {

using test::contents;

TEST(CliBusCommand, WithoutOrvuACommandWithNoAnswerOfItsOwnFailsAsNotRunning) {
    test::PrivateSessionBus bus(test::PrivateSessionBus::Activation::none);
    if (!bus.isRunning()) GTEST_SKIP() << "dbus-daemon is not available";
    CliEnvironment environment = CliEnvironment::system();
    const QDBusConnection connection = bus.connect();
    environment.bus = [connection] { return connection; };
    const CliCommand command =
        busCommand(QStringLiteral("delete-event"), QStringLiteral("Delete Event"), QStringLiteral("Delete"),
                   {QStringLiteral("app.quillet.orvu.Automation1"),
                    QStringLiteral("/app/quillet/orvu/Automation"), QStringLiteral("DeleteEvent")},
                   {}, environment);
    for (const bool json : {false, true}) {
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        ASSERT_TRUE(out && err);
        CliOutput output(json, out, err, stdin);
        CliInvocation invocation;
        invocation.command = command.name;
        invocation.json = json;
        invocation.arguments.insert(QStringLiteral("eventID"), QStringLiteral("e1"));
        invocation.localFlags.append(QStringLiteral("yes"));  // the deletion is confirmed
        EXPECT_EQ(command.run(invocation, output), 1);
        EXPECT_EQ(contents(out), QByteArray());
        EXPECT_EQ(
            contents(err),
            json
                ? QByteArray(
                      R"({"error":{"message":"Orvu is not running.","name":"app.quillet.orvu.Error.NotRunning"}})"
                      "\n")
                : QByteArray("orvu-cli: Orvu is not running.\n"));
        std::fclose(out);
        std::fclose(err);
    }
}

}  // namespace
}  // namespace orvu
