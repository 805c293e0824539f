/*
 * Checks the text functions behind the tray label by calling them straight on MenuBarManager, so
 * no manager object, store or clock is built. Countdown wording comes first, then the joining of
 * title and countdown under a character limit, then the focus clock's text. The cases are tables
 * of input and expected string, and a failure prints the input that caused it.
 */
#include <gtest/gtest.h>

#include "orvu_Calendar/MenuBar/MenuBarManager.h"

namespace orvu {
namespace {

// An arbitrary fixed instant: the countdown functions take the present as an argument, so just the
// distance to the target matters.
const Date kNow(800000000.0);

TEST(MenuBarLabel, CountdownsReadWholeMinutesTowardZero) {
    struct Case {
        double secondsAhead;
        const char* starts;
        const char* ends;
    };
    // Seconds are dropped, not rounded: 2 h 5 min 30 s is 7530 s, or 125 whole minutes, hence "2h
    // 5m". From 1 to 59 s the minute count would be 0, so separate words stand in, and a target
    // reached or passed reads "now" from both functions.
    const Case cases[] = {
        {59, "in <1m", "ending"},
        {30, "in <1m", "ending"},
        {60, "in 1m", "ends in 1m"},
        {3600, "in 1h 0m", "ends in 1h 0m"},
        {61 * 60, "in 1h 1m", "ends in 1h 1m"},
        {2 * 3600 + 5 * 60 + 30, "in 2h 5m", "ends in 2h 5m"},
        {17 * 3600 + 30 * 60, "in 17h 30m", "ends in 17h 30m"},
        {0, "now", "now"},
        {-5, "now", "now"},
    };
    for (const Case& c : cases) {
        const Date target = kNow.addingSeconds(c.secondsAhead);
        EXPECT_EQ(MenuBarManager::startsInText(kNow, target), QString::fromUtf8(c.starts)) << c.secondsAhead;
        EXPECT_EQ(MenuBarManager::endsInText(kNow, target), QString::fromUtf8(c.ends)) << c.secondsAhead;
    }
}

TEST(MenuBarLabel, TitleIsCutToTheRoomLeftBesideTheCountdown) {
    const QString title22 = QStringLiteral("Quarterly roadmap sync");  // 22 characters
    const QString title40 = QStringLiteral("Design review with the platform team ok");
    ASSERT_EQ(title22.size(), 22);
    // The "!" that the second case appends makes 40 characters, well over its room of 22.
    ASSERT_EQ(title40.size() + 1, 40);
    struct Case {
        QString title;
        QString countdown;
        int limit;
        QString visible;
    };
    // The room for the title is the limit less the 3 characters of the separator and the length of
    // the countdown. A title that is too long gives up one more place to the ellipsis, so a room
    // of 22 keeps 21 of its characters.
    const Case cases[] = {
        // 30 - 3 - 5 = 22 characters of room.
        {title22, QStringLiteral("in 5m"), 30, title22 + QStringLiteral(" \u00B7 in 5m")},
        {title40 + u'!', QStringLiteral("in 5m"), 30,
         title40.left(21) + QStringLiteral("\u2026 \u00B7 in 5m")},
        // A room of one: the ellipsis alone.
        {title22, QStringLiteral("a countdown of 26 letters."), 30,
         QStringLiteral("\u2026 \u00B7 a countdown of 26 letters.")},
        // No room: the countdown alone.
        {title22, QStringLiteral("a countdown of 27 letters.."), 30,
         QStringLiteral("a countdown of 27 letters..")},
        // Demo mode's limit of 24: 24 - 3 - 5 = 16 characters of room.
        {title22, QStringLiteral("in 5m"), 24, title22.left(15) + QStringLiteral("\u2026 \u00B7 in 5m")},
        // Graphemes, not code units: a decomposed "é" is one character, and
        // a cut never splits it from its mark.
        {QStringLiteral("Caf") + QStringLiteral("e\u0301") + QStringLiteral(" with the whole team now"),
         QStringLiteral("in 5m"), 24,
         QStringLiteral("Caf") + QStringLiteral("e\u0301") +
             QStringLiteral(" with the w\u2026 \u00B7 in 5m")},
        // Graphemes, not code units: a flag is one character.
        {QStringLiteral("\U0001F1F5\U0001F1F1 Team"), QStringLiteral("in 5m"), 30,
         QStringLiteral("\U0001F1F5\U0001F1F1 Team \u00B7 in 5m")},
    };
    for (const Case& c : cases) {
        const MenuBarLabelTexts texts = MenuBarManager::labelText(c.title, c.countdown, true, c.limit);
        // What is read aloud is never shortened, even where the visible text drops the title
        // altogether.
        EXPECT_EQ(texts.visible, c.visible) << c.title.toStdString() << " / " << c.countdown.toStdString();
        EXPECT_EQ(texts.accessibility, c.title + QStringLiteral(" \u00B7 ") + c.countdown)
            << c.title.toStdString();
    }
}

TEST(MenuBarLabel, BlankOrHiddenTitleLeavesTheCountdownAlone) {
    for (const std::optional<QString>& title :
         {std::optional<QString>(QStringLiteral("   \n ")), std::optional<QString>(),
          std::optional<QString>(QString())}) {
        // The countdown is trimmed as well, and a blank title must not leave a separator in front
        // of it. With no limit passed, the default applies.
        const MenuBarLabelTexts texts = MenuBarManager::labelText(title, QStringLiteral(" in 5m "), true);
        EXPECT_EQ(texts, (MenuBarLabelTexts{QStringLiteral("in 5m"), QStringLiteral("in 5m")}));
    }
    EXPECT_EQ(MenuBarManager::labelText(QStringLiteral("Standup"), QStringLiteral("in 5m"), false).visible,
              QStringLiteral("in 5m"));
    // The label is plain text: markup is kept as typed.
    EXPECT_EQ(
        MenuBarManager::labelText(QStringLiteral("<b>x</b><img src=y>"), QStringLiteral("now"), true).visible,
        QStringLiteral("<b>x</b><img src=y> \u00B7 now"));
}

TEST(MenuBarLabel, FocusClockShowsUnlessIdleAtAPhaseStart) {
    struct Case {
        MenuBarPomodoroReading reading;
        std::optional<QString> text;
    };
    // Remaining and full seconds are compared: a stopped clock with 1500 of 1500 s left has
    // nothing to show, while one stopped at 754 s still reads 12:34. The second flag selects the
    // word "Break".
    const Case cases[] = {
        {{false, false, 12 * 60 + 34, 25 * 60}, QStringLiteral("Focus 12:34")},  // paused part-way
        {{true, false, 24 * 60 + 59, 25 * 60}, QStringLiteral("Focus 24:59")},
        {{true, true, 4 * 60, 5 * 60}, QStringLiteral("Break 04:00")},
        {{true, false, 25 * 60, 25 * 60}, QStringLiteral("Focus 25:00")},  // just started
        {{false, false, 25 * 60, 25 * 60}, std::nullopt},                  // reset and stopped
    };
    for (const Case& c : cases)
        EXPECT_EQ(MenuBarManager::pomodoroStatusText(c.reading), c.text) << c.reading.timeRemainingSeconds;
    EXPECT_EQ(MenuBarManager::pomodoroStatusText(std::nullopt), std::nullopt);
}

}  // namespace
}  // namespace orvu
