#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QSet>

#include "OrvuDesktop/SingleInstance.h"
#include "orvu_Calendar/Automation/Catalogue/AutomationCatalogue.h"

namespace orvu {
namespace {

const QString kToken = QString::fromLatin1(AutomationCatalogue::kApplicationNameToken);

// The groups of the desktop entry, each a map of its keys.
QMap<QString, QMap<QString, QString>> desktopEntryGroups() {
    QFile file(QStringLiteral(ORVU_DESKTOP_FILE_PATH));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QMap<QString, QMap<QString, QString>> groups;
    QString group;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const auto eq = line.indexOf(u'=');
        if (eq > 0) groups[group].insert(line.left(eq), line.mid(eq + 1));
    }
    return groups;
}

TEST(AutomationCatalogue, EveryPhraseHoldsTheNameOnceAtItsStartOrItsEnd) {
    // The phrases that lead with the name; every other one ends with it.
    const QSet<QString> nameFirst{QStringLiteral(" today"), QStringLiteral(" new event"),
                                  QStringLiteral(" create event")};
    int phrases = 0;
    for (const CatalogueEntry& entry : AutomationCatalogue::entries()) {
        ASSERT_FALSE(entry.phrases.isEmpty()) << entry.intent.toStdString();
        for (const QString& phrase : entry.phrases) {
            ++phrases;
            const std::string shown = phrase.toStdString();
            EXPECT_EQ(phrase.count(kToken), 1) << shown;
            const bool first = phrase.startsWith(kToken);
            const QString literal =
                first ? phrase.mid(kToken.size()) : phrase.left(phrase.size() - kToken.size());
            EXPECT_TRUE(first || phrase.endsWith(kToken)) << shown;
            // The literal meets the name with one space and has no other edge blank.
            EXPECT_TRUE(first ? literal.startsWith(u' ') : literal.endsWith(u' ')) << shown;
            EXPECT_EQ(literal.trimmed().size(), literal.size() - 1) << shown;
            const bool expectedFirst = entry.intent == u"FindFreeTimeIntent" || nameFirst.contains(literal);
            EXPECT_EQ(first, expectedFirst) << shown;
            EXPECT_FALSE(phrase.contains(u'\'')) << shown << " has a straight apostrophe";
        }
    }
    EXPECT_EQ(AutomationCatalogue::entries().size(), 10);
    EXPECT_EQ(phrases, 30);
    EXPECT_EQ(AutomationCatalogue::phraseText(AutomationCatalogue::entries().at(0).phrases.at(0),
                                              QStringLiteral("Orvu")),
              QStringLiteral("Show today\u2019s events in Orvu"));
    EXPECT_EQ(AutomationCatalogue::phraseText(AutomationCatalogue::entries().at(0).phrases.at(3),
                                              QStringLiteral("Orvu")),
              QStringLiteral("Orvu today"));
}

// The desktop entry offers the ready-made actions that answer with a
// notification (orvu-cli), and the launcher menu's commands of the window
// (orvu with the action's argument), the Create Event shortcut among them
// as New Event and Quick Add; the bus accepts exactly those.
TEST(AutomationCatalogue, ItsDesktopActionsAreTheDesktopEntrysAndTheBusAcceptsExactlyThem) {
    QStringList actions;
    for (const CatalogueEntry& entry : AutomationCatalogue::entries()) {
        EXPECT_TRUE(entry.desktopAction.isEmpty() <= entry.command.isEmpty()) << entry.intent.toStdString();
        if (!entry.desktopAction.isEmpty()) actions.append(entry.desktopAction);
    }
    const QStringList windowActions{QStringLiteral("new-event"), QStringLiteral("sync-now"),
                                    QStringLiteral("settings"), QStringLiteral("quick-add")};
    QStringList all = actions;
    for (const QString& action : windowActions)
        if (!all.contains(action)) all.append(action);
    const QStringList& exported = SingleInstance::exportedActions();
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()), QSet<QString>(exported.begin(), exported.end()));
    EXPECT_EQ(all.size(), exported.size());
    EXPECT_EQ(AutomationCatalogue::entryForDesktopAction(QStringLiteral("new-event"))->shortTitle,
              QStringLiteral("Create Event"));

    const auto groups = desktopEntryGroups();
    EXPECT_EQ(groups.value(QStringLiteral("Desktop Entry")).value(QStringLiteral("Actions")),
              exported.join(u';') + u';');
    EXPECT_EQ(groups.value(QStringLiteral("Desktop Entry")).value(QStringLiteral("DBusActivatable")),
              QStringLiteral("true"));
    for (const QString& action : actions) {
        const CatalogueEntry* entry = AutomationCatalogue::entryForDesktopAction(action);
        ASSERT_NE(entry, nullptr) << action.toStdString();
        if (entry->command.isEmpty()) continue;
        const auto group = groups.value(QStringLiteral("Desktop Action ") + action);
        EXPECT_EQ(group.value(QStringLiteral("Name")), entry->shortTitle) << action.toStdString();
        EXPECT_EQ(group.value(QStringLiteral("Exec")),
                  QStringLiteral("orvu-cli ") + entry->command.join(u' ') + QStringLiteral(" --notify"));
    }
    const QMap<QString, QString> names{{QStringLiteral("new-event"), QStringLiteral("New Event")},
                                       {QStringLiteral("sync-now"), QStringLiteral("Sync Now")},
                                       {QStringLiteral("settings"), QStringLiteral("Settings…")},
                                       {QStringLiteral("quick-add"), QStringLiteral("Quick Add")}};
    for (const QString& action : windowActions) {
        const auto group = groups.value(QStringLiteral("Desktop Action ") + action);
        EXPECT_EQ(group.value(QStringLiteral("Name")), names.value(action)) << action.toStdString();
        EXPECT_EQ(group.value(QStringLiteral("Exec")), QStringLiteral("orvu --action ") + action);
    }
    EXPECT_EQ(
        AutomationCatalogue::entryForDesktopAction(QStringLiteral("availability"))->command,
        (QStringList{QStringLiteral("availability"), QStringLiteral("--minutes"), QStringLiteral("30")}));
    for (const QString& other : {QString(), QStringLiteral("quit"), QStringLiteral("Today")})
        EXPECT_EQ(AutomationCatalogue::entryForDesktopAction(other), nullptr) << other.toStdString();
}

}  // namespace
}  // namespace orvu
