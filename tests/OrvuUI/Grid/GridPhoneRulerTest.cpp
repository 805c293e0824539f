/*
 * Checks two scenes of GridPhoneBuilder: the hour ruler and the row of weekday chips. The ruler
 * lists its hour labels, then a rule, then the now line if shown; labels that would meet the now
 * line's pill are left out, and times of a second zone can sit under the hours. Expected numbers
 * rest on 60 points an hour and on the fixture's fake fonts and display scale. The fixture also
 * fixes the current zone to UTC, which one test sets against a ruler calendar in another zone.
 */
#include <gtest/gtest.h>

#include <set>

#include "GridTestSupport.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Grid/GridPhoneRuler.h"

namespace orvu {
namespace {

using test::december;
using test::shapeAt;
using test::textAt;

// Texts in en_US; the user's current zone is UTC.
class GridPhoneRulerTest : public test::EnglishTextsTest {
protected:
    GridPhoneRulerTest() : EnglishTextsTest(TimeZone::utc()) {}

    std::set<int> shownHours(const GridScene& scene) const {
        std::set<int> hours;
        // The hour is read back from the id, after the five characters of "hour-". toInt gives 0
        // for text that isn't a number, so an id of another form would count as midnight.
        for (const GridElement& element : scene.elements)
            if (element.kind == GridElementKind::hourLabel) hours.insert(element.id.mid(5).toInt());
        return hours;
    }

    const GregorianCalendar calendar{TimeZone::utc(), QStringLiteral("en_US")};
    // A phone style at display scale 2, so half points survive snapping.
    // Fake fonts are 15 points a line.
    const GridStyle style = test::fakeStyle({.idiom = GridIdiom::phone, .displayScale = 2});
};

std::set<int> allHoursBut(std::initializer_list<int> dropped) {
    std::set<int> hours;
    for (int hour = 0; hour < 24; ++hour) hours.insert(hour);
    for (const int hour : dropped) hours.erase(hour);
    return hours;
}

TEST_F(GridPhoneRulerTest, WithoutNowEveryHourIsLabelledThenTheRule) {
    const GridScene scene = GridPhoneBuilder::ruler({44, 60, december(14, 10), false, {}}, style, calendar);
    EXPECT_EQ(scene.size, QSizeF(44, 1440));
    ASSERT_EQ(scene.elements.size(), 25);
    for (int hour = 0; hour < 24; ++hour) {
        const GridElement& label = scene.elements.at(hour);
        SCOPED_TRACE(hour);
        EXPECT_EQ(label.id, QStringLiteral("hour-") + QString::number(hour));
        // A label starts 7 points above its hour, so hour 10 at 600 spans 593 to 608. Midnight
        // would start at -7, outside the scene, and is placed at 4 instead.
        EXPECT_EQ(label.frame, QRectF(0, hour == 0 ? 4 : hour * 60 - 7, 44, 15))
            << "midnight below the top edge";
        ASSERT_EQ(label.parts.size(), 1);
        EXPECT_EQ(textAt(label, 0).string, QString::asprintf("%02d:00", hour));
        // The text ends 6 points before the ruler's right edge: 44 - 6 = 38.
        EXPECT_EQ(textAt(label, 0).rect, QRectF(0, 0, 38, 15));
        EXPECT_EQ(textAt(label, 0).align, GridText::Align::trailing);
        EXPECT_EQ(textAt(label, 0).color, style.colors().secondaryLabel);
        EXPECT_FALSE(label.isInteractive);
    }
    const GridElement& rule = scene.elements.last();
    EXPECT_EQ(rule.id, QStringLiteral("rule"));
    EXPECT_EQ(rule.kind, GridElementKind::columnRule);
    EXPECT_EQ(rule.frame, QRectF(43.5, 0, 0.5, 1440));
    EXPECT_EQ(shapeAt(rule, 0).rect, QRectF(0, 0, 0.5, 1440));
    EXPECT_EQ(shapeAt(rule, 0).fill, style.colors().label.opacity(0.08));
    EXPECT_FALSE(scene.element(QStringLiteral("now")));
}

TEST_F(GridPhoneRulerTest, HourLabelsMeetingTheNowBandAreLeftOut) {
    QList<std::optional<QString>> zones(24, std::nullopt);
    zones[10] = QStringLiteral("16:00");
    // One entry short. The list is then ignored as a whole, so hour 10 is judged by its plain
    // height although its entry has a text.
    const QList<std::optional<QString>> shortZones(23, QStringLiteral("x"));
    struct Case {
        const char* name;
        int hour;
        int minute;
        QList<std::optional<QString>> zoneLabels;
        std::set<int> shown;
    };
    // 10:20 lies at 620, where a pill 17 points high spans 611.5 to 628.5. The plain label of hour
    // 10 ends at 608 and stays; with a zone label it is 32 high, ends at 625 and goes. At 00:05
    // the pill spans -3.5 to 13.5 and meets midnight's label, which starts at 4.
    const Case cases[] = {
        {"10:30 drops nothing", 10, 30, {}, allHoursBut({})},
        {"10:00 drops hour 10 only", 10, 0, {}, allHoursBut({10})},
        {"10:20 keeps hour 10 without a zone label", 10, 20, {}, allHoursBut({})},
        {"10:20 drops hour 10 with a zone label", 10, 20, zones, allHoursBut({10})},
        {"00:05 drops midnight", 0, 5, {}, allHoursBut({0})},
        {"a list of 23 zone labels is ignored", 10, 20, shortZones, allHoursBut({})},
    };
    for (const auto& c : cases) {
        const GridScene scene = GridPhoneBuilder::ruler(
            {44, 60, december(14, c.hour, c.minute), true, c.zoneLabels}, style, calendar);
        EXPECT_EQ(shownHours(scene), c.shown) << c.name;
    }
}

TEST_F(GridPhoneRulerTest, ZoneLabelsSitUnderTheirHoursOnlyWithTwentyFourEntries) {
    QList<std::optional<QString>> zones(24, std::nullopt);
    zones[3] = QStringLiteral("09:00");
    const GridScene scene =
        GridPhoneBuilder::ruler({44, 60, december(14, 10), false, zones}, style, calendar);
    const GridElement three = *scene.element(QStringLiteral("hour-3"));
    // The top is 3 * 60 - 7 = 173. Two lines of 15 with 2 points between them make 32, and the
    // second line starts at 17.
    EXPECT_EQ(three.frame, QRectF(0, 173, 44, 32));
    ASSERT_EQ(three.parts.size(), 2);
    EXPECT_EQ(textAt(three, 1).string, QStringLiteral("09:00"));
    EXPECT_EQ(textAt(three, 1).rect, QRectF(0, 17, 38, 15));
    EXPECT_EQ(textAt(three, 1).color, style.colors().tertiaryLabel);
    EXPECT_EQ(scene.element(QStringLiteral("hour-4"))->parts.size(), 1) << "an absent entry shows nothing";

    zones.removeLast();
    const GridScene ignored =
        GridPhoneBuilder::ruler({44, 60, december(14, 10), false, zones}, style, calendar);
    EXPECT_EQ(ignored.element(QStringLiteral("hour-3"))->parts.size(), 1);
}

TEST_F(GridPhoneRulerTest, NowPillSitsAtTheGivenCalendarsTimeAndShowsTheCurrentCalendarsTime) {
    // 09:30 UTC is 10:30 in Warsaw: the ruler's calendar places the pill,
    // the user's current (UTC) calendar writes its text.
    const GregorianCalendar warsaw(*TimeZone::named(QStringLiteral("Europe/Warsaw")),
                                   QStringLiteral("en_US"));
    const GridScene scene = GridPhoneBuilder::ruler({44, 60, december(14, 9, 30), true, {}}, style, warsaw);
    const GridElement now = scene.elements.last();
    EXPECT_EQ(now.id, QStringLiteral("now"));
    EXPECT_EQ(now.kind, GridElementKind::nowLine);
    EXPECT_EQ(now.frame, QRectF(0, 0, 44, 1440));
    ASSERT_EQ(now.parts.size(), 3);
    // 10:30 lies at 10.5 * 60 = 630, the centre of both the line, 1 point high, and the pill, 17
    // high. Placing them by the current calendar's 9:30 would centre them on 570.
    EXPECT_EQ(shapeAt(now, 0).rect, QRectF(0, 629.5, 44, 1));
    EXPECT_TRUE(std::holds_alternative<GridShape::Capsule>(shapeAt(now, 1).form));
    EXPECT_EQ(shapeAt(now, 1).rect, QRectF(2, 621.5, 32, 17)) << "2 from the left edge, text width 24 + 8";
    EXPECT_EQ(shapeAt(now, 1).fill, style.colors().red);
    // The pill's hour has no leading zero, unlike the hour labels.
    EXPECT_EQ(textAt(now, 2).string, QStringLiteral("9:30"));
    EXPECT_EQ(textAt(now, 2).rect, QRectF(6, 622.5, 25, 15)) << "4 inside the pill";
    EXPECT_EQ(textAt(now, 2).color, style.colors().white);
}

TEST_F(GridPhoneRulerTest, WeekDayChipsAlternateWithRulesFadingPastDaysAndMarkingToday) {
    QList<Date> days;
    // The days are given at 9:00 and now is 15:00 on the 16th, so today's own date lies before now
    // as well. Its chip must still keep full alpha: what counts as past is decided by the day, not
    // by the instant.
    for (int day = 14; day <= 20; ++day) days.append(december(day, 9));
    const GridScene scene = GridPhoneBuilder::weekDays(days, 50, 50, december(16, 15), style, calendar);
    EXPECT_EQ(scene.size, QSizeF(350, 50));
    ASSERT_EQ(scene.elements.size(), 14);
    const QStringList names = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // Each chip is followed by its rule, so chip i is element 2 * i and its rule the one
        // after.
        const GridElement& chip = scene.elements.at(2 * i);
        const GridElement& rule = scene.elements.at(2 * i + 1);
        const bool isToday = i == 2;
        EXPECT_EQ(chip.id, QStringLiteral("day-") + QString::number(i));
        EXPECT_EQ(chip.kind, GridElementKind::dayChip);
        EXPECT_EQ(chip.frame, QRectF(50 * i, 0, 50, 50));
        EXPECT_EQ(chip.alpha, i < 2 ? 0.55 : 1);
        EXPECT_TRUE(chip.isInteractive);
        ASSERT_EQ(chip.parts.size(), 2);
        EXPECT_EQ(textAt(chip, 0).string, names.at(i));
        // 15 + 2 + 15 = 32 points centred in 50 start at 9, which puts the day number at 9 + 15 +
        // 2 = 26.
        EXPECT_EQ(textAt(chip, 0).rect, QRectF(0, 9, 50, 15)) << "two lines and a 2-point gap centred";
        EXPECT_EQ(textAt(chip, 0).color, isToday ? style.colors().red : style.colors().textSecondary);
        EXPECT_EQ(textAt(chip, 1).string, QString::number(14 + i));
        EXPECT_EQ(textAt(chip, 1).rect, QRectF(0, 26, 50, 15));
        EXPECT_EQ(textAt(chip, 1).color, isToday ? style.colors().red : style.colors().textPrimary);
        EXPECT_EQ(rule.id, QStringLiteral("rule-") + QString::number(i));
        EXPECT_EQ(rule.frame, QRectF(50 * i + 49.5, 0, 0.5, 50));
        EXPECT_FALSE(rule.isInteractive);
        EXPECT_FALSE(rule.accessibilityLabel);
    }
    EXPECT_EQ(scene.elements.at(4).accessibilityLabel, QStringLiteral("Wednesday, December 16, 2026"));
    // Without days the row has no width but keeps the height asked for.
    EXPECT_EQ(GridPhoneBuilder::weekDays({}, 50, 40, december(16, 15), style, calendar).size, QSizeF(0, 40));
}

}  // namespace
}  // namespace orvu
