/*
 * Checks how stored task settings turn into what is shown: cached palette colours, per-list colour
 * overrides, their synced form, and the display rules for tasks. Every store here is an in-memory
 * UserDefaults made by the test itself, so no test sees another's values. Colour data runs from a
 * palette snapshot saved by ColorPaletteCache, through the override text that TaskListColors reads
 * and writes, to TaskListColorsSync, which splits that text into one entry per list and joins it
 * again. Within a test the steps build on each other, because later checks read what earlier calls
 * left in the store.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "OrvuCore/Preferences/ColorPaletteCache.h"
#include "OrvuCore/Preferences/TaskDisplayPreferences.h"
#include "OrvuCore/Preferences/TaskListColors.h"
#include "OrvuCore/Preferences/TaskListColorsSync.h"

namespace orvu {
namespace {

// The first map holds calendar colours and the second event colours, each from an id to a
// background and a foreground. Id "9" stands only among the event colours, so a calendar lookup
// that finds it has searched the wrong map.
ColorPaletteCache::Snapshot palette(Date fetchedAt) {
    return {{{"16", {"#4a5ab0", "#ffffff"}}, {"3", {"#d1001f", "#ffffff"}}},
            {{"9", {"#5484ed", "#1d1d1d"}}},
            fetchedAt};
}

// Staleness is judged from the stored time alone, while load also needs a usable palette. An empty
// store is therefore stale and yields neither a snapshot nor a background.
TEST(ColorPaletteCache, SavedSnapshotLoadsBackAndStalenessCountsOnlyTheTimeKey) {
    auto defaults = UserDefaults::inMemory();
    const Date now = Date::fromUnixSeconds(1'800'000'000);
    EXPECT_TRUE(ColorPaletteCache::isStale(now, *defaults));
    EXPECT_FALSE(ColorPaletteCache::load(*defaults));
    EXPECT_FALSE(ColorPaletteCache::calendarBackground(QStringLiteral("16"), *defaults));

    // 604800 seconds is exactly seven days, the greatest age that still counts as fresh. At now
    // the age is 604800 and the cache is fresh; one second later it is 604801 and stale.
    const ColorPaletteCache::Snapshot saved = palette(now.addingSeconds(-604800));
    ColorPaletteCache::save(saved, *defaults);
    EXPECT_EQ(ColorPaletteCache::load(*defaults), saved);
    // The time lies under its own key as plain Unix seconds, here 1800000000 - 604800 =
    // 1799395200, so it can be read without parsing the palette.
    EXPECT_EQ(defaults->dbl(QString::fromLatin1(ColorPaletteCache::kUpdatedKey)), saved.fetchedAt.unixSeconds());
    EXPECT_FALSE(ColorPaletteCache::isStale(now, *defaults));
    EXPECT_TRUE(ColorPaletteCache::isStale(now.addingSeconds(1), *defaults));

    EXPECT_EQ(ColorPaletteCache::calendarBackground(QStringLiteral("16"), *defaults), QStringLiteral("#4a5ab0"));
    // "9" is a known event colour but no calendar colour, so the answer is empty, as it is for a
    // missing id.
    EXPECT_FALSE(ColorPaletteCache::calendarBackground(QStringLiteral("9"), *defaults));
    EXPECT_FALSE(ColorPaletteCache::calendarBackground(std::nullopt, *defaults));

    // A stored time of zero or below counts as no time at all and makes the cache stale.
    for (double updated : {0.0, -5.0}) {
        defaults->set(QString::fromLatin1(ColorPaletteCache::kUpdatedKey), updated);
        EXPECT_TRUE(ColorPaletteCache::isStale(now, *defaults)) << updated;
    }
    // Well-formed JSON is not enough: with both maps empty, and the time still at -5 from the loop
    // above, load returns nothing.
    defaults->set(QString::fromLatin1(ColorPaletteCache::kStorageKey), QByteArray(R"({"calendar":{},"event":{}})"));
    EXPECT_FALSE(ColorPaletteCache::load(*defaults));
}

// A snapshot with such a time must be refused before either key is touched. Writing the palette
// first and then failing on the time would leave new colours beside an old time.
TEST(ColorPaletteCache, ATimeThatIsNotAFiniteNumberWritesNothing) {
    const Date kept = Date::fromUnixSeconds(1'800'000'000);
    for (double seconds : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        SCOPED_TRACE(seconds);
        auto defaults = UserDefaults::inMemory();
        ColorPaletteCache::save(palette(kept), *defaults);
        // The second save must leave both the palette and the time of the first one in place.
        ColorPaletteCache::save(palette(Date(seconds)), *defaults);
        EXPECT_EQ(ColorPaletteCache::load(*defaults), palette(kept));
        EXPECT_EQ(defaults->dbl(QString::fromLatin1(ColorPaletteCache::kUpdatedKey)), kept.unixSeconds());

        // Starting from an empty store shows that not even one key is created by the refused save.
        auto empty = UserDefaults::inMemory();
        ColorPaletteCache::save(palette(Date(seconds)), *empty);
        EXPECT_TRUE(empty->snapshot().isEmpty());
    }
}

// Each line is split at its first "=", so "b=#x=y" gives b the colour "#x=y". Blank lines, lines
// without "=", and lines with an empty identifier or colour are skipped. When an identifier occurs
// twice the later line wins, which is why c ends as "#444" and not "#111".
TEST(TaskListColors, OverrideTextParsesLeniantlyAndWritesSortedLines) {
    EXPECT_EQ(TaskListColors::overrideHexes(QStringLiteral("c=#111\n\nnoequals\n=#222\nd=\na=#333\nb=#x=y\nc=#444")),
              (std::map<QString, QString>{{"a", "#333"}, {"b", "#x=y"}, {"c", "#444"}}));
    // The whole text is rewritten in identifier order, whatever order it came in: c, a plus a new
    // b becomes a, b, c.
    EXPECT_EQ(TaskListColors::setting(QStringLiteral("#222"), QStringLiteral("b"), QStringLiteral("c=#333\na=#111")),
              QStringLiteral("a=#111\nb=#222\nc=#333"));
    // An empty colour removes the list's line, just as a missing one does below; removing the last
    // line leaves empty text.
    EXPECT_EQ(TaskListColors::setting(QString(), QStringLiteral("a"), QStringLiteral("a=#111\nc=#333")),
              QStringLiteral("c=#333"));
    EXPECT_EQ(TaskListColors::setting(std::nullopt, QStringLiteral("c"), QStringLiteral("c=#333")), QString());
}

// "=" and line breaks are the separators of the override text, so identifiers holding them must be
// escaped, and "%" as well because it starts an escape. Without that last rule the literal
// identifier "%3D" would come back as "=".
TEST(TaskListColors, AnyListIdentifierRoundTripsThroughTheOverrideText) {
    const QString ids[] = {
        "abc==", "=lead", "a=b=c", "100%", "%3D", "line\nbreak", "MTIzNDU2Nzg5MDEyMzQ1Njc4OTA6MDow"};
    QString overrides;
    std::map<QString, QString> expected;
    int n = 0;
    for (const QString& id : ids) {
        // The colour repeats its identifier, so the sixth one is "#6=line" followed by a line
        // break and "break". Separators and percent signs must thus survive on the colour side
        // too. The identifier is filled in last, so that a "%" inside it is not taken for another
        // placeholder.
        const QString color = QStringLiteral("#%1=%2").arg(++n).arg(id);  // colours may hold "=" too
        overrides = TaskListColors::setting(color, id, overrides);
        expected[id] = color;
    }
    // Comparing the whole map after all seven insertions also shows that no rewrite damaged an
    // entry added before it.
    EXPECT_EQ(TaskListColors::overrideHexes(overrides), expected);
    // Callers pass the raw identifier; the escaped form stays inside the text.
    EXPECT_EQ(TaskListColors::hex(QStringLiteral("abc=="), overrides, QString(), *UserDefaults::inMemory()),
              expected.at("abc=="));
    // Plain identifiers are written as they are.
    EXPECT_EQ(
        TaskListColors::setting(QStringLiteral("#111"), QStringLiteral("abc=="), QStringLiteral("b=#222")),
        QStringLiteral("abc%3D%3D=#111\nb=#222"));
    // Removal has to find the escaped line from the raw identifier, otherwise "abc==" could never
    // be reset.
    EXPECT_EQ(TaskListColors::setting(std::nullopt, QStringLiteral("abc=="),
                                      QStringLiteral("abc%3D%3D=#111\nb=#222")),
              QStringLiteral("b=#222"));
}

// The colour is chosen in the order override, then default, then the built-in "#3F51B5". The
// result is then swapped for the cached calendar background if it is a known palette colour. With
// nothing cached the built-in value comes back as it is.
TEST(TaskListColors, PaletteColoursTakeTheCachedCalendarBackground) {
    auto defaults = UserDefaults::inMemory();
    EXPECT_EQ(TaskListColors::hex(QStringLiteral("l"), QString(), QString(), *defaults), QStringLiteral("#3F51B5"));
    ColorPaletteCache::save(palette(Date(0)), *defaults);
    struct Case {
        QString listID, overrides, defaultHex, expected;
    };
    // With the cache filled, "#3F51B5" becomes the background of id "16" and "#D50000" that of id
    // "3". The swap also applies to overrides and ignores case, so "l=#3f51b5" gives "#4a5ab0".
    // "#123456" and "#ABCDEF" match no palette colour and pass through unchanged, and an override
    // for l does not affect the list named other.
    const Case cases[] = {
        {"l", "", "", "#4a5ab0"},
        {"l", "", "#D50000", "#d1001f"},
        {"l", "l=#123456", "#d50000", "#123456"},
        {"other", "l=#123456", "#ABCDEF", "#ABCDEF"},
        {"l", "l=#3f51b5", "", "#4a5ab0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TaskListColors::hex(c.listID, c.overrides, c.defaultHex, *defaults), c.expected)
            << c.overrides.toStdString() << " " << c.defaultHex.toStdString();
}

// localEntries compares the local settings with the entries already known and stamps what differs
// with the number passed in. apply goes the other way and reports whether it changed anything
// locally.
TEST(TaskListColorsSync, PublishesColoursAndRebuildsListColoursFromMergedEntries) {
    auto defaults = UserDefaults::inMemory();
    defaults->set(QStringLiteral("taskDefaultColorHex"), QStringLiteral("#111111"));
    defaults->set(QStringLiteral("taskListColorHexes"), QStringLiteral("a=#aaaaaa\nb=#bbbbbb"));
    TaskListColorsSync sync(defaults);
    // No local line exists for "gone", so its known entry turns into an empty value with the new
    // stamp 8. The empty value carries the removal to the other side; simply leaving the entry out
    // would not tell it apart from one never seen.
    EXPECT_EQ(sync.localEntries({{"taskListColor.gone", {"#000000", 3}}}, 8),
              (SyncedEntryMap{{"taskDefaultColorHex", {"#111111", 8}},
                              {"taskListColor.a", {"#aaaaaa", 8}},
                              {"taskListColor.b", {"#bbbbbb", 8}},
                              {"taskListColor.gone", {"", 8}}}));

    // A removal of the default colour changes nothing locally.
    EXPECT_FALSE(sync.apply({{"taskDefaultColorHex", {"", 9}},
                             {"taskListColor.a", {"#aaaaaa", 9}},
                             {"taskListColor.b", {"#bbbbbb", 9}}}));
    // The list colours are rebuilt from the given entries alone, so apply needs the full merged
    // set. Here b is dropped for its empty value and a because it is absent, which leaves only c.
    // The default colour is absent too, yet it keeps its value.
    EXPECT_TRUE(sync.apply({{"taskListColor.b", {"", 9}}, {"taskListColor.c", {"#cccccc", 9}}}));
    EXPECT_EQ(defaults->string(QStringLiteral("taskListColorHexes")), QStringLiteral("c=#cccccc"));
    EXPECT_EQ(defaults->string(QStringLiteral("taskDefaultColorHex")), QStringLiteral("#111111"));
    // An empty set clears all list colours, and that counts as a change.
    EXPECT_TRUE(sync.apply({}));
    EXPECT_EQ(defaults->string(QStringLiteral("taskListColorHexes")), QString());

    // An identifier with "=" travels under its own key and comes back whole.
    EXPECT_TRUE(sync.apply({{"taskListColor.abc==", {"#abcabc", 10}}}));
    // The known entry for "abc==" has the same value as the local one, so it keeps stamp 10. The
    // default colour is not among the known entries and gets the new stamp 11.
    EXPECT_EQ(
        sync.localEntries({{"taskListColor.abc==", {"#abcabc", 10}}}, 11),
        (SyncedEntryMap{{"taskDefaultColorHex", {"#111111", 11}}, {"taskListColor.abc==", {"#abcabc", 10}}}));
    EXPECT_EQ(TaskListColors::overrideHexes(*defaults->string(QStringLiteral("taskListColorHexes"))),
              (std::map<QString, QString>{{"abc==", "#abcabc"}}));
}

// Open tasks are included whatever the setting. For completed ones the week is measured from the
// completion time, or from the due date if there is none.
TEST(TaskDisplayPreferences, CompletedTasksStayListedForAWeekUnderRecentlyCompleted) {
    using Visibility = TaskDisplayPreferences::CompletedVisibility;
    const Date now = Date(1'000'000);
    struct Case {
        const char* name;
        bool completed;
        std::optional<Date> completedAt, due;
        Visibility visibility;
        bool included;
    };
    // The limit is inclusive: 604800 seconds ago is still listed, 604801 is not. A completion time
    // in the future counts as recent, so a clock running ahead does not hide the task. With no
    // date at all nothing proves the task recent, and only "always" shows it.
    const Case cases[] = {
        {"open", false, std::nullopt, std::nullopt, Visibility::hidden, true},
        {"hidden", true, now, std::nullopt, Visibility::hidden, false},
        {"always, no dates", true, std::nullopt, std::nullopt, Visibility::always, true},
        {"recent, no dates", true, std::nullopt, std::nullopt, Visibility::recentlyCompleted, false},
        {"exactly a week ago", true, now.addingSeconds(-604800), std::nullopt, Visibility::recentlyCompleted, true},
        {"a week and a second", true, now.addingSeconds(-604801), std::nullopt, Visibility::recentlyCompleted, false},
        {"due date stands in", true, std::nullopt, now.addingSeconds(-3600), Visibility::recentlyCompleted, true},
        {"future completion", true, now.addingSeconds(86400), std::nullopt, Visibility::recentlyCompleted, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TaskDisplayPreferences::includes(c.completed, c.completedAt, c.due, c.visibility, now), c.included)
            << c.name;
}

// Missing or unusable stored values give the default instead of an error: recentlyCompleted for an
// absent or unknown text such as "sometimes", and 30 minutes for a length of zero or less.
TEST(TaskDisplayPreferences, StoredValuesFallBackSilently) {
    auto defaults = UserDefaults::inMemory();
    EXPECT_EQ(TaskDisplayPreferences::completedVisibility(*defaults),
              TaskDisplayPreferences::CompletedVisibility::recentlyCompleted);
    defaults->set(QStringLiteral("tasksCompletedVisibility"), QStringLiteral("always"));
    EXPECT_EQ(TaskDisplayPreferences::completedVisibility(*defaults), TaskDisplayPreferences::CompletedVisibility::always);
    defaults->set(QStringLiteral("tasksCompletedVisibility"), QStringLiteral("sometimes"));
    EXPECT_EQ(TaskDisplayPreferences::completedVisibility(*defaults),
              TaskDisplayPreferences::CompletedVisibility::recentlyCompleted);

    for (qint64 minutes : {qint64(0), qint64(-5)}) {
        defaults->set(QStringLiteral("tasksDefaultBlockMinutes"), minutes);
        EXPECT_EQ(TaskDisplayPreferences::blockMinutes(*defaults), 30);
    }
    defaults->set(QStringLiteral("tasksDefaultBlockMinutes"), qint64(45));
    EXPECT_EQ(TaskDisplayPreferences::blockMinutes(*defaults), 45);

    // The two days are multiples of 86400 seconds, so they lie exactly one day apart. Yesterday
    // moves up to today only for the flags false, true; switching off the second flag or setting
    // the first one keeps the original day.
    const Date today(86400 * 10);
    const Date yesterday(86400 * 9);
    EXPECT_EQ(TaskDisplayPreferences::displayDay(yesterday, false, true, today), today);
    EXPECT_EQ(TaskDisplayPreferences::displayDay(yesterday, false, false, today), yesterday);
    EXPECT_EQ(TaskDisplayPreferences::displayDay(yesterday, true, true, today), yesterday);
}

}  // namespace
}  // namespace orvu
