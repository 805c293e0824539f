/*
 * Checks how preferences become synced entries and how synced entries become preferences again.
 * stringValue and typedValue convert single values by Kind; localEntries gathers the stored values
 * under "pref." keys and compares them with a mirror of earlier entries, and apply writes received
 * entries into the UserDefaults object that the test and the sync object share. An empty text
 * stands for a cleared value in both directions, so it is never sent as a real value.
 */
#include "OrvuCore/Preferences/PreferencesSync.h"

#include <gtest/gtest.h>

namespace orvu {
namespace {

using Kind = PreferencesSync::Kind;

// A value whose type does not fit its Kind gives no text instead of being converted, so the text
// "true" is refused as a boolean and the number 3 is refused as a string.
TEST(PreferencesSync, ValuesTravelAsTextByKind) {
    struct Case {
        const char* name;
        QVariant local;
        Kind kind;
        std::optional<QString> text;
    };
    // A double passes as an integer only when it has no fraction: 30.0 becomes "30", while 30.5
    // gives nothing.
    const Case cases[] = {
        {"bool false", QVariant(false), Kind::boolean, QStringLiteral("false")},
        {"bool true", QVariant(true), Kind::boolean, QStringLiteral("true")},
        {"text where bool expected", QVariant(QStringLiteral("true")), Kind::boolean, std::nullopt},
        {"int", QVariant(qint64(2)), Kind::integer, QStringLiteral("2")},
        {"negative int", QVariant(qint64(-15)), Kind::integer, QStringLiteral("-15")},
        {"integral double", QVariant(30.0), Kind::integer, QStringLiteral("30")},
        {"fractional double", QVariant(30.5), Kind::integer, std::nullopt},
        {"text", QVariant(QStringLiteral("Europe/Warsaw")), Kind::string, QStringLiteral("Europe/Warsaw")},
        {"empty text", QVariant(QString()), Kind::string, std::nullopt},
        {"number where text expected", QVariant(qint64(3)), Kind::string, std::nullopt},
        {"absent", QVariant(), Kind::string, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PreferencesSync::stringValue(c.local, c.kind), c.text) << c.name;
}

TEST(PreferencesSync, SyncedTextsReadBackOnlyInTheirExactForm) {
    struct Case {
        const char* text;
        Kind kind;
        QVariant expected;
    };
    // Reading is strict about spelling but takes a leading plus sign. The last value that fits in
    // qint64 is read, and the next number gives an invalid QVariant instead of wrapping round.
    const Case cases[] = {
        {"true", Kind::boolean, QVariant(true)},
        {"false", Kind::boolean, QVariant(false)},
        {"TRUE", Kind::boolean, QVariant()},
        {"1", Kind::boolean, QVariant()},
        {"2", Kind::integer, QVariant(qint64(2))},
        {"+2", Kind::integer, QVariant(qint64(2))},
        {"-40", Kind::integer, QVariant(qint64(-40))},
        {"2.0", Kind::integer, QVariant()},
        {" 2", Kind::integer, QVariant()},
        {"2-", Kind::integer, QVariant()},
        {"9223372036854775807", Kind::integer, QVariant(qint64(9223372036854775807LL))},
        {"9223372036854775808", Kind::integer, QVariant()},
        {"", Kind::integer, QVariant()},
        {"anything", Kind::string, QVariant(QStringLiteral("anything"))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PreferencesSync::typedValue(QString::fromUtf8(c.text), c.kind), c.expected) << c.text;
}

TEST(PreferencesSync, LocalEntriesIncludeRegisteredDefaultsAndTombstoneClearedValues) {
    auto defaults = UserDefaults::inMemory();
    defaults->registerDefaults({{QStringLiteral("showWeekNumbers"), true}});
    defaults->set(QStringLiteral("weekStartDay"), qint64(2));
    defaults->set(QStringLiteral("defaultCalendarID"), QString());
    defaults->set(QStringLiteral("notSynced"), QStringLiteral("x"));
    PreferencesSync sync(defaults);

    // weekStartDay still equals its mirrored text, so it keeps time 5. defaultCalendarID was
    // "cal-1" and is now empty, so it becomes an empty entry with the passed time 0.
    // showWeekNumbers has only a registered default, yet it is listed, and notSynced is left out.
    const SyncedEntryMap mirror = {{"pref.defaultCalendarID", {"cal-1", 4}}, {"pref.weekStartDay", {"2", 5}}};
    EXPECT_EQ(sync.localEntries(mirror, 0), (SyncedEntryMap{{"pref.showWeekNumbers", {"true", 0}},
                                                            {"pref.weekStartDay", {"2", 5}},
                                                            {"pref.defaultCalendarID", {"", 0}}}));
}

TEST(PreferencesSync, ApplyWritesTypedValuesAndCountsOnlyRealChanges) {
    auto defaults = UserDefaults::inMemory();
    defaults->set(QStringLiteral("defaultEventDurationMinutes"), qint64(30));
    defaults->set(QStringLiteral("defaultCalendarID"), QStringLiteral("cal-1"));
    PreferencesSync sync(defaults);

    // Four entries that change nothing: 30 is already stored, the time zone is already absent,
    // "2.5" is no integer, and the last key is unknown. The result must be false, since true means
    // that some preference really changed.
    EXPECT_FALSE(sync.apply({{"pref.defaultEventDurationMinutes", {"30", 9}},
                             {"pref.secondaryTimeZone", {"", 9}},
                             {"pref.weekStartDay", {"2.5", 9}},
                             {"pref.unknownFutureKey", {"x", 9}}}));
    EXPECT_FALSE(defaults->object(QStringLiteral("weekStartDay")).isValid());
    EXPECT_FALSE(defaults->object(QStringLiteral("unknownFutureKey")).isValid());

    EXPECT_TRUE(sync.apply({{"pref.showWeekNumbers", {"false", 9}},
                            {"pref.weekStartDay", {"+2", 9}},
                            {"pref.defaultCalendarID", {"", 9}}}));
    // An accepted text is stored as a typed value, so "+2" ends up as the integer 2, and the empty
    // text removes the stored calendar.
    EXPECT_EQ(defaults->boolean(QStringLiteral("showWeekNumbers")), false);
    EXPECT_EQ(defaults->integer(QStringLiteral("weekStartDay")), 2);
    EXPECT_FALSE(defaults->object(QStringLiteral("defaultCalendarID")).isValid());
}

}  // namespace
}  // namespace orvu
