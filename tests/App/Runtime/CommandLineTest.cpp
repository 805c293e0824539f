#include <gtest/gtest.h>

#include <QtCore/QUrl>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Runtime/CommandLine.h"

namespace orvu {
namespace {

const QString kHere = QStringLiteral("/home/ada/work");

TEST(CommandLine, ReadsTheSwitchesAndKeepsUrlsAndFilesInOrder) {
    const CommandLineParse parse =
        parseCommandLine({"orvu", "--orvu-demo", "orvu://event/abc?date=2027-04-01", "notes/Team.ics",
                          "-platform", "offscreen", "/tmp/b c.ICS", "--", "--literal.ics"},
                         kHere);
    ASSERT_TRUE(parse.options) << parse.error.toStdString();
    EXPECT_TRUE(parse.options->demo);
    EXPECT_FALSE(parse.options->hasAccountsQuery);
    EXPECT_EQ(parse.options->targets, (QList<QUrl>{QUrl("orvu://event/abc?date=2027-04-01"),
                                                   QUrl::fromLocalFile("/home/ada/work/notes/Team.ics"),
                                                   QUrl::fromLocalFile("/tmp/b c.ICS"),
                                                   QUrl::fromLocalFile("/home/ada/work/--literal.ics")}));
}

TEST(CommandLine, OnlyTheOwnSchemeAndRealUrlsAreLinksAndAnyOtherColonIsPartOfAFileName) {
    struct Case {
        const char* operand;
        QUrl target;
    };
    const Case cases[] = {
        {"meeting:notes.ics", QUrl::fromLocalFile("/home/ada/work/meeting:notes.ics")},
        {"./a:b.ics", QUrl::fromLocalFile("/home/ada/work/a:b.ics")},
        {"C:calendar.ics", QUrl::fromLocalFile("/home/ada/work/C:calendar.ics")},
        {"notes/10:30 stand-up.ics", QUrl::fromLocalFile("/home/ada/work/notes/10:30 stand-up.ics")},
        {"orvu://event/abc", QUrl("orvu://event/abc")},
        {"ORVU:event/abc", QUrl("ORVU:event/abc")},
        {"https://example.com/team.ics", QUrl("https://example.com/team.ics")},
        {"file:///tmp/a.ics", QUrl::fromLocalFile("/tmp/a.ics")},
    };
    for (const Case& c : cases) {
        const CommandLineParse parse = parseCommandLine({"orvu", c.operand}, kHere);
        ASSERT_TRUE(parse.options) << c.operand << ": " << parse.error.toStdString();
        EXPECT_EQ(parse.options->targets, QList<QUrl>{c.target}) << c.operand;
    }
}

TEST(CommandLine, EachKnownSwitchSetsItsFlag) {
    struct Case {
        const char* argument;
        bool CommandLineOptions::*flag;
    };
    const Case cases[] = {
        {"--has-accounts", &CommandLineOptions::hasAccountsQuery},
        {"--help", &CommandLineOptions::showHelp},
        {"--orvu-demo", &CommandLineOptions::demo},
        {"--orvu-large-debug-store", &CommandLineOptions::largeDebugStore},
        {"--orvu-demo-focus-plan", &CommandLineOptions::demoFocusPlan},
        {"-uiTesting", &CommandLineOptions::uiTesting},
        {"--uitesting", &CommandLineOptions::uiTesting},
        {"--disable-telemetry-for-testing", &CommandLineOptions::disableTelemetryForTesting},
    };
    for (const Case& c : cases) {
        const CommandLineParse parse = parseCommandLine({"orvu", c.argument}, kHere);
        ASSERT_TRUE(parse.options) << c.argument;
        EXPECT_TRUE((*parse.options).*c.flag) << c.argument;
        EXPECT_TRUE(parse.options->targets.isEmpty()) << c.argument;
    }
}

TEST(CommandLine, RejectsWhatNoOneReads) {
    const QStringList bad[] = {
        {"orvu", "--bogus"},  {"orvu", "-x"},           {"orvu", "--orvu-demo=1"},
        {"orvu", "-style"},   {"orvu", "http://[::1"},  {"orvu", ""},
        {"orvu", "--action"}, {"orvu", "--action", ""}, {"orvu", "--action", "new-event", "orvu://today"},
    };
    for (const QStringList& arguments : bad) {
        const CommandLineParse parse = parseCommandLine(arguments, kHere);
        EXPECT_FALSE(parse.options) << arguments.join(' ').toStdString();
        EXPECT_FALSE(parse.error.isEmpty()) << arguments.join(' ').toStdString();
    }
    EXPECT_TRUE(commandLineUsage().startsWith(QStringLiteral("Usage: orvu")));
}

// The desktop entry's window actions start `orvu --action <id>`.
TEST(CommandLine, ActionTakesTheLaunchersActionName) {
    const CommandLineParse parse = parseCommandLine({"orvu", "--action", "sync-now"}, kHere);
    ASSERT_TRUE(parse.options) << parse.error.toStdString();
    EXPECT_EQ(parse.options->action, QStringLiteral("sync-now"));
    EXPECT_TRUE(parse.options->targets.isEmpty());
    EXPECT_FALSE(parseCommandLine({"orvu"}, kHere).options->action.has_value());
}

TEST(CommandLine, HasAccountsAnswersFromTheStoredAccountList) {
    struct Case {
        const char* name;
        QVariant accounts;
        int expected;
    };
    const Case cases[] = {
        {"absent", QVariant(), 1},
        {"empty", QVariantList(), 1},
        {"one account", QVariantList{QStringLiteral("ada@example.com")}, 0},
        {"not a list", QStringLiteral("ada@example.com"), 1},
    };
    for (const Case& c : cases) {
        auto defaults = UserDefaults::inMemory();
        if (c.accounts.isValid()) defaults->set(QStringLiteral("accounts"), c.accounts);
        EXPECT_EQ(hasAccountsExitStatus(*defaults), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace orvu
