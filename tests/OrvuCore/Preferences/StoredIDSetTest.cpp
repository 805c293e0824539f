/*
 * Exercises sets of ids that are kept as text in preferences. RoutineSeriesSet stores a JSON array
 * in the order of first appearance, within limits on count, length and bytes, while StoredIDSet
 * stores sorted lines. The calendar and sidebar helpers use the line form as lists of exceptions,
 * so an empty text means the normal state. Sorted output must follow code points, so that equal
 * sets give equal text whatever order the ids came in.
 */
#include <gtest/gtest.h>

#include "OrvuCore/Preferences/GrantedScopes.h"
#include "OrvuCore/Preferences/RoutineSeriesSet.h"
#include "OrvuCore/Preferences/StoredIDSet.h"
#include "OrvuCore/Preferences/TaskListColors.h"

namespace orvu {
namespace {

QStringList shortIDs(int count) {
    QStringList ids;
    for (int i = 0; i < count; ++i) ids.append(QStringLiteral("s%1").arg(i));
    return ids;
}

TEST(RoutineSeriesSet, StoredTextReadsOnlyAsAJsonArrayOfTexts) {
    // A single element that is not a text, such as the 1 here, makes the whole array read as
    // empty.
    for (const char* text : {"", "not json", "{}", R"(["a",1])"})
        EXPECT_TRUE(RoutineSeriesSet::fromStored(QString::fromUtf8(text)).ids().isEmpty()) << text;
    // The repeated "b" and the empty text are dropped, and "b" stays before "a" because this form
    // is not sorted.
    const RoutineSeriesSet set = RoutineSeriesSet::fromStored(QStringLiteral(R"(["b","a","b",""])"));
    EXPECT_EQ(set.ids(), (QStringList{"b", "a"}));
    EXPECT_EQ(set.stored(), QStringLiteral(R"(["b","a"])"));
    EXPECT_EQ(RoutineSeriesSet().stored(), QString());
}

TEST(RoutineSeriesSet, SanitisingKeepsWithinCountLengthAndByteBudgets) {
    // The first 150 ids are kept and the rest are cut, after which add refuses even a new id.
    RoutineSeriesSet full(shortIDs(200));
    EXPECT_EQ(full.ids(), shortIDs(150));
    EXPECT_FALSE(full.canAdd());
    EXPECT_FALSE(full.add(QStringLiteral("new")));

    const QString exact(128, QLatin1Char('a'));
    const QString tooLong(129, QLatin1Char('b'));
    // An id that is too long is skipped, and the next one is still taken.
    EXPECT_EQ(RoutineSeriesSet({tooLong, exact}).ids(), QStringList{exact});

    // 128 three-byte characters cost 388 bytes each: 21 fit in 8192 with the
    // two-byte frame, a 22nd does not, but a short one after it still does.
    const QString wide(127, QChar(0x20AC));
    QStringList ids;
    // The last character differs each time, so that the ids are not dropped as duplicates.
    for (int i = 0; i < 22; ++i) ids.append(wide + QChar(0x4E00 + i));
    // 21 ids take 21 × 388 + 2 = 8150 bytes, which leaves 42, too few for another wide id but
    // enough for "tiny".
    EXPECT_EQ(RoutineSeriesSet(ids).ids().size(), 21);
    ids.append(QStringLiteral("tiny"));
    const RoutineSeriesSet mixed(ids);
    EXPECT_EQ(mixed.ids().size(), 22);
    EXPECT_EQ(mixed.ids().last(), QStringLiteral("tiny"));
}

// The result of toggle tells whether the id is in the set now, not whether the call worked. A null
// or empty id can never be a member, so both give false.
TEST(RoutineSeriesSet, ToggleReportsMembershipAfterwards) {
    RoutineSeriesSet set;
    EXPECT_TRUE(set.toggle(QStringLiteral("series")));
    EXPECT_TRUE(set.contains(QStringLiteral("series")));
    EXPECT_FALSE(set.add(QStringLiteral("series")));
    EXPECT_FALSE(set.toggle(QStringLiteral("series")));
    EXPECT_FALSE(set.contains(std::nullopt));
    EXPECT_FALSE(set.toggle(QString()));
}

TEST(RoutineSeriesSet, SeriesIdentifierOfAnEvent) {
    struct Case {
        std::optional<QString> recurring;
        QString google;
        bool isRecurring;
        std::optional<QString> expected;
    };
    // A recurring id wins even when the event is not marked as recurring. Otherwise a recurring
    // event stands for itself, unless its id is empty or temporary. The day ending is cut only
    // from a recurring row and only when it has eight digits and some text before it: "2027040"
    // has seven, and "-20270402" has nothing in front.
    const Case cases[] = {
        {QStringLiteral("series"), QStringLiteral("occ_1"), false, QStringLiteral("series")},
        {QString(), QStringLiteral("master"), true, QStringLiteral("master")},
        {QString(), QStringLiteral("orvu-temp-1"), true, std::nullopt},
        {std::nullopt, QStringLiteral("master"), false, std::nullopt},
        {std::nullopt, QString(), true, std::nullopt},
        // A row of a series kept a row per day stands for its series; an
        // ordinary event named so does not, nor a key that is not a day's.
        {std::nullopt, QStringLiteral("wren-focus-weekly-review-20270402"), true,
         QStringLiteral("wren-focus-weekly-review")},
        {std::nullopt, QStringLiteral("wren-primary-inbox-20270402"), false, std::nullopt},
        {std::nullopt, QStringLiteral("weekly-review-2027040"), true,
         QStringLiteral("weekly-review-2027040")},
        {std::nullopt, QStringLiteral("-20270402"), true, QStringLiteral("-20270402")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoutineSeriesSet::seriesID(c.recurring, c.google, c.isRecurring), c.expected)
            << c.google.toStdString();
}

TEST(StoredIDSet, SettingWritesSortedLinesWhateverTheInputOrder) {
    EXPECT_EQ(StoredIDSet::setting(true, QStringLiteral("b"), QStringLiteral("c\na")),
              QStringLiteral("a\nb\nc"));
    // Blank lines and repeats vanish, but spaces are not trimmed, so " b" is a different id from
    // "b".
    EXPECT_EQ(StoredIDSet::ids(QStringLiteral("a\n\n b\na\n")), (QSet<QString>{"a", " b"}));
    EXPECT_EQ(StoredIDSet::toggling(QStringLiteral("a"), QStringLiteral("a\nb")), QStringLiteral("b"));
    EXPECT_TRUE(AgendaCalendarVisibility::isVisible(QStringLiteral("any"), QString()));
    // The text lists the hidden calendars: turning visibility off adds the id, and an empty text
    // shows all of them. The meeting activity setting works the same way, so turning it on removes
    // the id.
    EXPECT_EQ(AgendaCalendarVisibility::setting(false, QStringLiteral("cal"), QString()),
              QStringLiteral("cal"));
    EXPECT_EQ(MeetingActivityCalendars::setting(true, QStringLiteral("cal"), QStringLiteral("cal")),
              QString());
    EXPECT_FALSE(
        SidebarSectionCollapse::isExpanded(QStringLiteral("jane#owned"), QStringLiteral("jane#owned")));
    // Without an account the key is the bare section name, with no "#" in front.
    EXPECT_EQ(SidebarSectionCollapse::key(QString(), QStringLiteral("owned")), QStringLiteral("owned"));
    EXPECT_EQ(SidebarSectionCollapse::key(QStringLiteral("jane@x.com"), QStringLiteral("owned")),
              QStringLiteral("jane@x.com#owned"));
}

// Ascending text order is the order of code points: a character beyond U+FFFF
// comes after U+E000..U+FFFF, although its UTF-16 units come first.
TEST(StoredIDSet, SortedTextsFollowCodePointOrder) {
    // The first UTF-16 unit of the emoji is 0xD83D, below 0xE000 and 0xFF01, so a plain QString
    // comparison would put it first instead of last.
    const QString emoji = QString::fromUcs4(U"cal\U0001F600");
    const QString fullWidth = QString::fromUcs4(U"cal\uFF01");
    const QString privateUse = QString::fromUcs4(U"cal\uE000");
    EXPECT_EQ(StoredIDSet::setting(true, emoji, fullWidth + u'\n' + privateUse),
              privateUse + u'\n' + fullWidth + u'\n' + emoji);
    EXPECT_EQ(
        TaskListColors::setting(QStringLiteral("#111111"), emoji, fullWidth + QStringLiteral("=#222222")),
        fullWidth + QStringLiteral("=#222222\n") + emoji + QStringLiteral("=#111111"));
    const QString emojiScope = QString::fromUcs4(U"https://x.example/\U0001F600");
    const QString fullWidthScope = QString::fromUcs4(U"https://x.example/\uFF01");
    // With no granted scopes at all, each requested scope is missing, and the list comes back
    // sorted rather than in the order of the request.
    EXPECT_EQ(GrantedScopes::missing(emojiScope + u' ' + fullWidthScope, std::nullopt),
              (QStringList{fullWidthScope, emojiScope}));
}

}  // namespace
}  // namespace orvu
