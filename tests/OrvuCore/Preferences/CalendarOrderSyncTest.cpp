/*
 * Covers the text form of sidebar orders and their exchange with synced settings. A group's order
 * is stored as ids separated by newlines. localEntries turns stored orders and seeds into
 * timestamped entries, and apply writes incoming entries back, clears the seed they replace and
 * raises a revision when the stored order changes. Each test that stores something uses its own
 * in-memory defaults, so revisions start from nothing.
 */
#include "OrvuCore/Preferences/CalendarOrderSync.h"
#include "OrvuCore/Preferences/CalendarSidebarOrder.h"

#include <gtest/gtest.h>

namespace orvu {
namespace {

QString lines(const QStringList& ids) {
    return ids.join(QLatin1Char('\n'));
}

QStringList numbered(int count) {
    QStringList ids;
    for (int i = 0; i < count; ++i)
        ids.append(QStringLiteral("cal%1").arg(i));
    return ids;
}

TEST(CalendarSidebarOrder, ReadsListsWithoutEmptyLinesOrRepeatsAndAtMost200) {
    // The first occurrence keeps its place: the second "a" is dropped, so the list reads a, b, c.
    // Of 250 ids the first 200 are kept.
    EXPECT_EQ(CalendarSidebarOrder::readList(QStringLiteral("a\n\nb\na\nc")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_EQ(CalendarSidebarOrder::readList(lines(numbered(250))), numbered(200));
    EXPECT_TRUE(CalendarSidebarOrder::readList(QString()).isEmpty());
}

TEST(CalendarSidebarOrder, SortedPutsRankedItemsFirstAndTheRestInFallbackOrder) {
    const std::vector<QString> items = {"z", "a", "b", "c", "y"};
    // The repeated "b" in the ranking must not emit the item twice or move it behind "a". Unranked
    // items follow in the comparator's order, here c, y, z.
    const auto sorted = CalendarSidebarOrder::sorted<QString>(
        items, [](const QString& s) { return s; }, {QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b")},
        [](const QString& l, const QString& r) { return l < r; });
    EXPECT_EQ(sorted, (std::vector<QString>{"b", "a", "c", "y", "z"}));
}

TEST(CalendarOrderSync, OwnsOnlyGroupsWithAKnownSectionAfterTheLastBar) {
    struct Case {
        QString key;
        bool owned;
    };
    // The section is whatever follows the last bar, so an account may itself contain one:
    // "a|b|all" splits into "a|b" and "all". The account must not be empty. Length counts too: 195
    // letters plus "|all" make a group of 199 characters, which is owned, while 197 letters make
    // 201, which is not.
    const Case cases[] = {
        {QStringLiteral("calOrder.jane@x.com|owned"), true},
        {QStringLiteral("calOrder.unassigned|all"), true},
        {QStringLiteral("calOrder.a|b|all"), true},
        {QStringLiteral("calOrder.|owned"), false},
        {QStringLiteral("calOrder.jane@x.com|mine"), false},
        {QStringLiteral("calOrder.jane@x.com"), false},
        {QStringLiteral("calOrder.") + QString(195, QLatin1Char('a')) + QStringLiteral("|all"), true},
        {QStringLiteral("calOrder.") + QString(197, QLatin1Char('a')) + QStringLiteral("|all"), false},
        {QStringLiteral("pref.jane|all"), false},
    };
    CalendarOrderSync sync(UserDefaults::inMemory());
    for (const auto& c : cases)
        EXPECT_EQ(sync.owns(c.key), c.owned) << c.key.toStdString();
}

TEST(CalendarOrderSync, PublishesStoredOrdersCappedAt40AndSeedsStampedZero) {
    auto defaults = UserDefaults::inMemory();
    CalendarSidebarOrder::store(numbered(50), QStringLiteral("jane@x.com|owned"), *defaults);
    // This group already has a stored order, so its seed must not be published. The seed named
    // "bad" further down has no section and is skipped as well.
    defaults->set(QStringLiteral("calendarSidebarOrder.seed.v1.jane@x.com|owned"), QStringLiteral("ignored"));
    defaults->set(QStringLiteral("calendarSidebarOrder.seed.v1.jane@x.com|other"), QStringLiteral("s1\ns2"));
    defaults->set(QStringLiteral("calendarSidebarOrder.seed.v1.bad"), QStringLiteral("s1"));
    CalendarOrderSync sync(defaults);

    const SyncedEntryMap entries = sync.localEntries({}, 500);
    // The stored order goes out with the time passed in, 500, and is cut from 50 ids to 40. The
    // seed goes out with 0, a stamp lower than any positive time, so a default doesn't look like a
    // fresh choice.
    EXPECT_EQ(entries, (SyncedEntryMap{{"calOrder.jane@x.com|owned", {lines(numbered(40)), 500}},
                                       {"calOrder.jane@x.com|other", {"s1\ns2", 0}}}));
    // A seed equal to the mirror keeps the mirror's time.
    const SyncedEntryMap mirror = {{"calOrder.jane@x.com|other", {"s1\ns2", 77}}};
    // Without this rule the unchanged seed would drop from 77 back to 0 on each publish.
    EXPECT_EQ(sync.localEntries(mirror, 500).at("calOrder.jane@x.com|other"), (SyncedSettingEntry{"s1\ns2", 77}));
}

TEST(CalendarOrderSync, ApplyingAnArrangementReplacesTheSeedAndRaisesTheRevision) {
    auto defaults = UserDefaults::inMemory();
    const QString group = QStringLiteral("jane@x.com|owned");
    defaults->set(QStringLiteral("calendarSidebarOrder.seed.v1.") + group, QStringLiteral("a\nb"));
    CalendarOrderSync sync(defaults);

    // The entry with a malformed key is skipped without stopping the valid one, and the revision
    // rises by one, not by the number of entries.
    EXPECT_TRUE(sync.apply({{"calOrder." + group, {"b\na", 10}}, {"calOrder.bad", {"x", 10}}}));
    EXPECT_FALSE(defaults->object(QStringLiteral("calendarSidebarOrder.seed.v1.") + group).isValid());
    EXPECT_EQ(CalendarSidebarOrder::storedIDs(group, *defaults), (QStringList{"b", "a"}));
    EXPECT_EQ(defaults->boolean(CalendarSidebarOrder::manualKey(group)), true);
    EXPECT_EQ(defaults->integerValue(QString::fromLatin1(CalendarSidebarOrder::revisionKey)), 1);

    // The same order again: seed removed if present, nothing else changes.
    defaults->set(QStringLiteral("calendarSidebarOrder.seed.v1.") + group, QStringLiteral("a\nb"));
    // The return value reports a changed order. Removing a leftover seed doesn't count, so the
    // result is false and the revision stays at 1 although the entry has a newer time.
    EXPECT_FALSE(sync.apply({{"calOrder." + group, {"b\na", 11}}}));
    EXPECT_FALSE(defaults->object(QStringLiteral("calendarSidebarOrder.seed.v1.") + group).isValid());
    EXPECT_EQ(defaults->integerValue(QString::fromLatin1(CalendarSidebarOrder::revisionKey)), 1);

    // A tombstone removes the stored order once.
    EXPECT_TRUE(sync.apply({{"calOrder." + group, {"", 12}}}));
    EXPECT_FALSE(defaults->object(QStringLiteral("calendarSidebarOrder.v1.") + group).isValid());
    EXPECT_EQ(defaults->boolean(CalendarSidebarOrder::manualKey(group)), true);
    EXPECT_EQ(defaults->integerValue(QString::fromLatin1(CalendarSidebarOrder::revisionKey)), 2);
    EXPECT_FALSE(sync.apply({{"calOrder." + group, {"", 12}}}));
}

TEST(CalendarOrderSync, ALongLocalOrderWhoseFirst40MatchIsLeftAlone) {
    auto defaults = UserDefaults::inMemory();
    const QString group = QStringLiteral("g|all");
    CalendarSidebarOrder::store(numbered(45), group, *defaults);
    CalendarOrderSync sync(defaults);
    // Just 40 ids are ever published, so an incoming list of 40 may be this device's own order
    // coming back. Treating it as different from the 45 stored ids would lose cal40 to cal44.
    EXPECT_FALSE(sync.apply({{"calOrder." + group, {lines(numbered(40)), 1}}}));
    EXPECT_EQ(CalendarSidebarOrder::storedIDs(group, *defaults).size(), 45);
}

}  // namespace
}  // namespace orvu
