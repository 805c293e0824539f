/*
 * Checks the functions that compare, merge and encode maps of settings, where each entry has a
 * value and the time of its change. localEntries turns the current values into timed entries by
 * comparing them with the mirror, merge joins two such maps, and encode and decode carry the
 * result as JSON. Merging must give the same answer on both machines whichever side is called
 * local, or they would keep overwriting each other. An empty value is a tombstone: it keeps a
 * removal and its time in the map, so that an older value cannot return.
 */
#include "OrvuCore/Preferences/SyncedSettingsStore.h"

#include <gtest/gtest.h>

#include <random>

namespace orvu {
namespace {

using Entry = SyncedSettingEntry;

// Tells localEntries which keys it may speak for; mirrored keys outside this prefix get no entry
// and no tombstone.
bool ownsPref(const QString& key) {
    return key.startsWith(QLatin1String("pref."));
}

// Builds a map from few keys, values and times on purpose, so that two maps often share a key with
// equal times and reach the tie rule.
SyncedEntryMap randomMap(std::mt19937& random) {
    static const QString keys[] = {QStringLiteral("pref.a"), QStringLiteral("pref.b"), QStringLiteral("calOrder.x|all"),
                                   QStringLiteral("future.key"), QStringLiteral("taskDefaultColorHex")};
    // "é" precomposed and decomposed are canonically equal but spelled differently.
    static const QString values[] = {QString(), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("\u00e9"),
                                     QStringLiteral("e\u0301"), QStringLiteral("f"), QStringLiteral("\U0001F600")};
    static const double times[] = {0, 1, 2};
    SyncedEntryMap map;
    for (const QString& key : keys) {
        // Leaves out about a third of the keys, so that some exist on one side only.
        if (random() % 3 == 0)
            continue;
        map[key] = Entry{values[random() % std::size(values)], times[random() % std::size(times)]};
    }
    return map;
}

TEST(SyncedSettingsStore, MergeIsCommutativeOnGeneratedMaps) {
    // The seed is fixed and the numbers are used without a library distribution, so a failing
    // round comes back on each run.
    std::mt19937 random(20260201);
    for (int round = 0; round < 2000; ++round) {
        const SyncedEntryMap a = randomMap(random);
        const SyncedEntryMap b = randomMap(random);
        const SyncedEntryMap ab = SyncedSettingsStore::merge(a, b);
        ASSERT_EQ(ab, SyncedSettingsStore::merge(b, a)) << "round " << round;
        // Equal results would not show a key dropped in both directions, so the keys of both
        // inputs are checked as well.
        for (const auto& [key, entry] : a)
            ASSERT_TRUE(ab.contains(key));
        for (const auto& [key, entry] : b)
            ASSERT_TRUE(ab.contains(key));
    }
}

TEST(SyncedSettingsStore, MergeTakesTheLaterChangeAndOnTiesTheGreaterCanonicalValue) {
    struct Case {
        const char* name;
        Entry local;
        Entry remote;
        Entry expected;
    };
    // A later time wins whatever the values are, and an empty value follows the same rule. On
    // equal times the greater value wins after composing characters: the decomposed é begins with
    // a plain "e" and would lose to "f" if compared as spelled, but as U+00E9 it is greater. The
    // winner keeps its own spelling.
    const Case cases[] = {
        {"later local wins", {"new", 20}, {"old", 10}, {"new", 20}},
        {"later remote wins", {"new", 10}, {"old", 20}, {"old", 20}},
        {"tie: greater value", {"b", 5}, {"a", 5}, {"b", 5}},
        {"tie: greater value either side", {"a", 5}, {"b", 5}, {"b", 5}},
        {"tie: decomposed e-acute sorts as U+00E9, after f", {QStringLiteral("e\u0301"), 5}, {"f", 5},
         {QStringLiteral("e\u0301"), 5}},
        {"later tombstone removes", {"", 30}, {"value", 10}, {"", 30}},
        {"older tombstone loses", {"", 3}, {"value", 10}, {"value", 10}},
        {"equal entries keep remote's", {"same", 1}, {"same", 1}, {"same", 1}},
    };
    for (const auto& c : cases) {
        const SyncedEntryMap merged = SyncedSettingsStore::merge({{"k", c.local}}, {{"k", c.remote}});
        EXPECT_EQ(merged.at("k"), c.expected) << c.name;
    }
}

TEST(SyncedSettingsStore, MergeKeepsKeysOfBothSidesIncludingUnknownOnes) {
    const SyncedEntryMap merged =
        SyncedSettingsStore::merge({{"pref.a", {"1", 1}}}, {{"future.key", {"x", 0}}, {"pref.b", {"2", 2}}});
    EXPECT_EQ(merged, (SyncedEntryMap{{"future.key", {"x", 0}}, {"pref.a", {"1", 1}}, {"pref.b", {"2", 2}}}));
}

TEST(SyncedSettingsStore, LocalEntriesKeepMirrorTimesStampChangesAndTombstoneVanishedKeys) {
    const SyncedEntryMap mirror = {
        {"pref.same", {"v", 11}},       {"pref.changed", {"old", 12}}, {"pref.gone", {"x", 13}},
        {"pref.deadAlready", {"", 14}}, {"other.gone", {"y", 15}},
    };
    const SyncedValueMap current = {
        {"pref.same", "v"}, {"pref.changed", "new"}, {"pref.new", "n"}, {"pref.empty", ""}};
    const SyncedEntryMap entries = SyncedSettingsStore::localEntries(current, mirror, 99, ownsPref);
    // With 99 as the current time, the unchanged value keeps 11, and the changed and the new one
    // get 99. pref.gone has left the current values and becomes a tombstone at 99, while the
    // tombstone already in the mirror keeps 14. pref.empty was never mirrored, so there is nothing
    // to remove and no entry is made, and other.gone is not owned.
    EXPECT_EQ(entries, (SyncedEntryMap{
                           {"pref.same", {"v", 11}},
                           {"pref.changed", {"new", 99}},
                           {"pref.new", {"n", 99}},
                           {"pref.gone", {"", 99}},
                           {"pref.deadAlready", {"", 14}},
                       }));
}

TEST(SyncedSettingsStore, EncodesSortedCompactPayloadAndReadsItBack) {
    const SyncedEntryMap map = {{"pref.b", {"x/y", 1.5}}, {"pref.a", {"\"q\"", 1700000000.25}}};
    const std::optional<QByteArray> payload = SyncedSettingsStore::encode(map);
    ASSERT_TRUE(payload);
    // The exact bytes matter here: keys in order, no spaces and slashes escaped, so equal maps
    // give equal payloads.
    EXPECT_EQ(*payload, QByteArray(R"({"pref.a":{"updatedAt":1700000000.25,"value":"\"q\""},)"
                                   R"("pref.b":{"updatedAt":1.5,"value":"x\/y"}})"));
    EXPECT_EQ(SyncedSettingsStore::decode(payload), map);
}

TEST(SyncedSettingsStore, PayloadLimitIsSixteenKilobytesBothWays) {
    const auto mapOfSize = [](qsizetype bytes) {
        // Measures the payload with an empty value; each added "v" takes one byte, so the padded
        // map encodes to exactly the wanted size.
        const qsizetype base = SyncedSettingsStore::encode({{"k", {"", 0}}})->size();
        return SyncedEntryMap{{"k", {QString(bytes - base, QLatin1Char('v')), 0}}};
    };
    const SyncedEntryMap exact = mapOfSize(16384);
    const std::optional<QByteArray> payload = SyncedSettingsStore::encode(exact);
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->size(), 16384);
    EXPECT_EQ(SyncedSettingsStore::decode(payload), exact);

    EXPECT_FALSE(SyncedSettingsStore::encode(mapOfSize(16385)));
    // The added space keeps the JSON readable, so only the size can be the reason for the empty
    // result.
    const QByteArray tooLong = *payload + QByteArray(" ");  // valid JSON, one byte over
    EXPECT_TRUE(SyncedSettingsStore::decode(tooLong).empty());

    // The mirror has no cap.
    const SyncedEntryMap large = mapOfSize(40000);
    const std::optional<QByteArray> mirrored = SyncedSettingsStore::encodeMirror(large);
    ASSERT_TRUE(mirrored);
    EXPECT_EQ(mirrored->size(), 40000);
    EXPECT_EQ(SyncedSettingsStore::decodeMirror(mirrored), large);
}

TEST(SyncedSettingsStore, UnreadablePayloadsDecodeAsEmpty) {
    // Reading is all or nothing: in the seventh payload the good "ok" entry is dropped because its
    // neighbour holds a number as its value. Times must be numbers, so the text "1" is refused
    // too.
    const char* payloads[] = {
        "",
        "not json",
        "[]",
        R"({"k":{"updatedAt":1}})",
        R"({"k":{"value":"v"}})",
        R"({"k":{"updatedAt":"1","value":"v"}})",
        R"({"ok":{"updatedAt":1,"value":"v"},"bad":{"updatedAt":1,"value":2}})",
        R"({"k":"v"})",
    };
    for (const char* payload : payloads)
        EXPECT_TRUE(SyncedSettingsStore::decode(QByteArray(payload)).empty()) << payload;
    EXPECT_TRUE(SyncedSettingsStore::decode(std::nullopt).empty());
    // An unknown field inside an entry is ignored, so it does not make the payload unreadable.
    EXPECT_EQ(SyncedSettingsStore::decode(QByteArray(R"({"k":{"updatedAt":2,"value":"v","extra":true}})")),
              (SyncedEntryMap{{"k", {"v", 2}}}));
}

}  // namespace
}  // namespace orvu
