#include <gtest/gtest.h>

#include "OrvuCli/CliCommand.h"
#include "OrvuCli/CliRunner.h"
#include "Support/WholeMessageTranslator.h"

namespace orvu {
namespace {

// The usage line is one message of the tables around the command line's own
// syntax, which stays as typed in every language.
TEST(CliRunner, TheUsageLineIsOneMessageAroundTheSyntax) {
    CliCommand today;
    today.name = QStringLiteral("today");
    today.summary = QStringLiteral("List today's events");
    const CliRunner runner({today}, QStringLiteral("1.0"));
    const test::WholeMessageTranslator table;
    EXPECT_TRUE(
        runner.usage().startsWith(QStringLiteral("\u27E6Usage: orvu-cli [--json] COMMAND [OPTIONS]\u27E7\n")))
        << runner.usage().toStdString();
    EXPECT_TRUE(runner.usage(today).startsWith(
        QStringLiteral("\u27E6Usage: orvu-cli [--json] today [OPTIONS]\u27E7\n")))
        << runner.usage(today).toStdString();
}

}  // namespace
}  // namespace orvu
