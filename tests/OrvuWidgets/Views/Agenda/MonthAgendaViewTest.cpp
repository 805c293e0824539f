/*
 * Checks the large month widget by building its scene from an entry and reading elements back by
 * id: the day grid with its dots, today's circle, the week numbers, and the list of upcoming
 * events below. Expected strings and dates follow from the fixed calendar, and expected sizes from
 * the fake measurer, so a change to either shifts the figures here. Most of the cases are tables
 * whose rows each build a fresh scene. Colours are compared with the palette of the same light
 * theme that the scene was drawn in.
 */
#include "AgendaViewsFixture.h"
#include "OrvuWidgets/Views/MonthAgendaWidgetView.h"
#include "OrvuWidgets/Views/WidgetAgendaEventRow.h"
#include "OrvuWidgets/Views/WidgetDrawing.h"

namespace orvu::test {
namespace {

class MonthAgendaViewTest : public AgendaViewsFixture {
public:
    // An absent height means the full content height of the large family; the fit cases pass
    // smaller ones.
    WidgetScene month(const AgendaEntry& shown, std::optional<double> height = std::nullopt,
                      WidgetRenderingMode mode = WidgetRenderingMode::fullColor) const {
        return MonthAgendaWidgetView::scene(shown, context(WidgetFamily::large, mode, height));
    }
    static QStringList rowIDs(const WidgetScene& scene) { return ids(scene, QStringLiteral("agenda.row.")); }
    // Dots are told apart from other shapes by their width of 3. Today's cell also holds a circle
    // 18 wide, which this leaves out, so a dot count on today isn't one too high. A new dot size
    // must be changed here too, or the counts drop to zero.
    static std::vector<GridShape> dots(const GridElement& cell) {
        std::vector<GridShape> found;
        for (const GridShape& shape : shapes(cell))
            if (shape.rect.width() == 3) found.push_back(shape);
        return found;
    }
};

TEST_F(MonthAgendaViewTest, TheUpcomingListShowsTheFirstRowCountThatFitsAndCountsTheRest) {
    // Event i runs from 11+i to 12+i o'clock, so e0 is 11 to 12 and e4 is 15 to 16. All five lie
    // after the entry's 10 o'clock and none is dropped for having ended.
    std::vector<WidgetEvent> five;
    for (int i = 0; i < 5; ++i)
        five.push_back(event(QStringLiteral("e%1").arg(i), at(3, 29, 11 + i), at(3, 29, 12 + i)));
    // Exactly as many events as the full height holds, to show that the more-line goes away when
    // nothing is left over.
    const std::vector<WidgetEvent> three(five.begin(), five.begin() + 3);
    struct Row {
        const char* situation;
        std::vector<WidgetEvent> events;
        std::optional<double> height;
        int rows;
        QStringList more;
    };
    // The title, grid, rule and label take 230.5 points and a row 30: 350
    // points hold three rows with the more-line, 320 two.
    const Row rows[] = {
        {"three fit", five, std::nullopt, 3, {"+2 more"}},
        {"two fit", five, 320, 2, {"+3 more"}},
        {"nothing fits: one row", five, 100, 1, {"+4 more"}},
        {"exactly three", three, std::nullopt, 3, {}},
    };
    // At 350 points 119.5 remain for the list, just short of the 120 that four rows need. At 320
    // there remain 89.5, just short of three rows at 90. At 100 there is no room at all, yet one
    // row stays and the other four are counted.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.situation);
        const WidgetScene scene = month(entry(at(3, 29, 10), row.events), row.height);
        QStringList expected;
        for (int i = 0; i < row.rows; ++i) expected << QStringLiteral("agenda.row.e%1").arg(i);
        EXPECT_EQ(rowIDs(scene), expected);
        // An absent more-line reads as an empty list, which is what the last row expects.
        EXPECT_EQ(strings(scene, QStringLiteral("month.more")), row.more);
        EXPECT_EQ(scene.widgetURL, OrvuDeepLink::todayURL(kScheme));
    }

    // The month's rows have the taller bar, and a meeting's pill joins it.
    five[0] =
        meeting(QStringLiteral("e0"), at(3, 29, 11), at(3, 29, 12), QStringLiteral("https://zoom.us/j/1"));
    const WidgetScene scene = month(entry(at(3, 29, 10), five));
    const GridElement* row = find(scene, QStringLiteral("agenda.row.e0"));
    const GridElement* pill = find(scene, QStringLiteral("agenda.join.e0"));
    ASSERT_TRUE(row && pill);
    // The bar must stay the first shape of the row for this to measure it.
    EXPECT_EQ(shapes(*row).front().rect.size(), QSizeF(3, 24));
    // The pill lies within reach of the row's own link, so the two centres are tested apart: the
    // pill's must join the meeting while the row's must still open the event.
    EXPECT_EQ(scene.linkAt(pill->frame.center()), WidgetAgendaEventRow::joinURL(kScheme, five[0]));
    EXPECT_EQ(scene.linkAt(row->frame.center()), WidgetAgendaEventRow::eventURL(kScheme, five[0]));
}

TEST_F(MonthAgendaViewTest, TodaysEventsStayListedUntilTheyEndAndAllDayEventsUntilTheDayEnds) {
    const WidgetEvent ended = event(QStringLiteral("ended"), at(6, 10, 22), at(6, 10, 23));
    const WidgetEvent holiday = event(QStringLiteral("holiday"), at(6, 10, 0), at(6, 11, 0), true);
    // Starts on the day before and ends at 1:00, so it is still running at 0:30 and over at 2:00.
    // A list filtered by start day would lose it in the first case.
    const WidgetEvent overnight = event(QStringLiteral("overnight"), at(6, 9, 22), at(6, 10, 1));
    struct Row {
        const char* situation;
        Date now;
        std::vector<WidgetEvent> events;
        QStringList rows;
    };
    const Row rows[] = {
        {"at 23:30", at(6, 10, 23, 30), {ended, holiday}, {"agenda.row.holiday"}},
        {"at 0:30 from yesterday", at(6, 10, 0, 30), {overnight}, {"agenda.row.overnight"}},
        {"at 2:00 it is over", at(6, 10, 2), {overnight}, {}},
        {"all over", at(6, 10, 23, 30), {ended}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.situation);
        const WidgetScene scene = month(entry(row.now, row.events));
        // At 23:30 the event that ended at 23:00 is gone, while the all-day one stays because its
        // end is the next midnight.
        EXPECT_EQ(rowIDs(scene), row.rows);
        // The empty message and the rows exclude each other: the message is expected exactly when
        // no row is.
        EXPECT_EQ(strings(scene, QStringLiteral("month.empty")),
                  row.rows.isEmpty() ? QStringList{"No upcoming events"} : QStringList{});
        EXPECT_EQ(strings(scene, QStringLiteral("month.today")), QStringList{"WEDNESDAY"});
    }
}

TEST_F(MonthAgendaViewTest, DaysShowUpToThreeDotsOfEventsStartingOnThemAndNeighboursAtAThird) {
    // Sunday 29 March 2026, the spring change; the grid runs 1 March to 11 April.
    const QStringList colours = {"#D50000", "#33B679", "#F6BF26", "#8E24AA", "#039BE5"};
    // Five events start on one day, at 1, 3, 5, 7 and 9 o'clock, two more than a cell has dots
    // for. Each has its own colour, so the check can tell which three were kept.
    std::vector<WidgetEvent> events;
    for (int i = 0; i < colours.size(); ++i)
        events.push_back(event(QStringLiteral("busy%1").arg(i), at(3, 29, 1 + 2 * i), at(3, 29, 2 + 2 * i),
                               false, colours[i]));
    // Spans four days, 30 March to 2 April, but should leave a dot just on the first.
    events.push_back(
        event(QStringLiteral("trip"), at(3, 30, 18), at(4, 2, 12), false, QStringLiteral("#0B8043")));
    const WidgetScene scene = month(entry(at(3, 29, 0, 30), events));

    EXPECT_EQ(strings(scene, QStringLiteral("month.title")), QStringList{"MAR 2026"});
    QStringList days = ids(scene, QStringLiteral("month.day."));
    // Six weeks of seven days. This must hold before the first and last ids are read, as reading
    // either end of an empty list is undefined.
    ASSERT_EQ(days.size(), 42);
    EXPECT_EQ(days.front(), "month.day.2026-03-01");
    EXPECT_EQ(days.back(), "month.day.2026-04-11");
    // Returns how many entries it removed, so 0 means that all 42 days differ. It also edits the
    // list, which is why it comes after the other checks on it.
    EXPECT_EQ(days.removeDuplicates(), 0);

    const GridElement* busy = find(scene, QStringLiteral("month.day.2026-03-29"));
    std::vector<QRgb> dotColours;
    // This is today's cell, so its circle must be filtered out before the colours are compared.
    // The first three colours remain, in order of start time.
    for (const GridShape& dot : dots(*busy)) dotColours.push_back(dot.fill->qt.rgba());
    EXPECT_EQ(dotColours, (std::vector<QRgb>{QColor(0xD5, 0x00, 0x00).rgba(), QColor(0x33, 0xB6, 0x79).rgba(),
                                             QColor(0xF6, 0xBF, 0x26).rgba()}));
    EXPECT_EQ(dots(*find(scene, QStringLiteral("month.day.2026-03-30"))).size(), 1u);
    EXPECT_EQ(dots(*find(scene, QStringLiteral("month.day.2026-03-31"))).size(), 0u);
    EXPECT_EQ(dots(*find(scene, QStringLiteral("month.day.2026-04-01"))).size(), 0u);

    // The neighbouring month: numbers in the secondary colour at 35 %, dots at 35 %.
    std::vector<WidgetEvent> april = events;
    april.push_back(
        event(QStringLiteral("easter"), at(4, 5, 10), at(4, 5, 11), false, QStringLiteral("#0B8043")));
    const WidgetScene withApril = month(entry(at(3, 29, 0, 30), april));
    const GridElement* neighbour = find(withApril, QStringLiteral("month.day.2026-04-05"));
    const AppThemePalette palette = lightTheme().palette;
    EXPECT_EQ(texts(*neighbour).front().string, "5");
    // The fade multiplies the alpha that the secondary colour already has and doesn't replace it.
    // The tolerance absorbs the rounding in how a colour stores its alpha.
    EXPECT_NEAR(texts(*neighbour).front().color.qt.alphaF(), palette.textSecondary.alphaF() * 0.35f, 1e-3);
    // rgb() leaves the alpha out, so this shows that the fade changes nothing but the alpha.
    EXPECT_EQ(texts(*neighbour).front().color.qt.rgb(), palette.textSecondary.rgb());
    ASSERT_EQ(dots(*neighbour).size(), 1u);
    EXPECT_NEAR(dots(*neighbour).front().fill->qt.alphaF(), 0.35f, 1e-3);
    const GridElement* inMonth = find(withApril, QStringLiteral("month.day.2026-03-30"));
    EXPECT_EQ(texts(*inMonth).front().color.qt, palette.textPrimary);
    EXPECT_NEAR(dots(*inMonth).front().fill->qt.alphaF(), 1.0f, 1e-3);
}

TEST_F(MonthAgendaViewTest, TodayIsBoldWhiteOnTheRedCircleInFullColourAndPrimaryOnATintedCircleWhenAccented) {
    // No events, so today's circle is the one shape expected in its cell, and the day before
    // should have none.
    const AgendaEntry shown = entry(at(3, 29, 12), {});
    // Built just to read the palette from which the accented row's expected colours are made.
    const WidgetViewContext accented = context(WidgetFamily::large, WidgetRenderingMode::accented);
    struct Row {
        const char* mode;
        WidgetRenderingMode renderingMode;
        QColor number;
        QColor circle;
    };
    const Row rows[] = {
        {"full colour", WidgetRenderingMode::fullColor, Qt::white, WidgetDrawing::todayAccentColor()},
        {"accented", WidgetRenderingMode::accented, accented.palette().textPrimary,
         withAlpha(accented.palette().accent, accented.palette().textPrimary.alphaF() * 0.18)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        const WidgetScene scene = month(shown, std::nullopt, row.renderingMode);
        const GridElement* today = find(scene, QStringLiteral("month.day.2026-03-29"));
        ASSERT_NE(today, nullptr);
        // The circle must come first among the cell's shapes.
        const GridShape circle = shapes(*today).front();
        EXPECT_TRUE(std::holds_alternative<GridShape::Circle>(circle.form));
        EXPECT_EQ(circle.rect.size(), QSizeF(18, 18));
        EXPECT_EQ(circle.fill->qt.rgba(), row.circle.rgba());
        const GridText number = texts(*today).front();
        EXPECT_EQ(number.string, "29");
        EXPECT_EQ(number.color.qt.rgba(), row.number.rgba());
        EXPECT_EQ(number.font.qt.weight(), QFont::Bold);
        const GridElement* other = find(scene, QStringLiteral("month.day.2026-03-28"));
        EXPECT_TRUE(shapes(*other).empty());
        EXPECT_NE(texts(*other).front().font.qt.weight(), QFont::Bold);
    }
}

// The weeks begin on the first weekday the user chose in the app (the
// appearance file's "weekStartDay"), else on the calendar's own.
TEST_F(MonthAgendaViewTest, WeekNumbersAndWeekdayColumnsFollowTheChosenElseTheCalendarsFirstWeekday) {
    // Weekdays count from 1 for Sunday, so 2 is Monday. The last two rows set the calendar and the
    // chosen day against each other, and the chosen one must win.
    struct Row {
        int calendarFirstWeekday;
        qint64 chosen;  // 0: none
        QString firstDay;
        QStringList weekNumbers;  // empty: not checked
        QStringList symbols;
    };
    const QStringList sundayFirst{"S", "M", "T", "W", "T", "F", "S"};
    const QStringList mondayFirst{"M", "T", "W", "T", "F", "S", "S"};
    // 1 March 2026 is a Sunday. Sunday weeks therefore begin the grid on that very day, while
    // Monday weeks put it in the last column of a row that begins on 23 February. That row is week
    // 9, against week 10 for the Sunday one.
    const Row rows[] = {
        {1, 0, "month.day.2026-03-01", {"10", "11", "12", "13", "14", "15"}, sundayFirst},
        {2, 0, "month.day.2026-02-23", {"9", "10", "11", "12", "13", "14"}, mondayFirst},
        {1, 2, "month.day.2026-02-23", {}, mondayFirst},
        {2, 1, "month.day.2026-03-01", {}, sundayFirst},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QStringLiteral("calendar %1, chosen %2")
                         .arg(row.calendarFirstWeekday)
                         .arg(row.chosen)
                         .toStdString());
        // Must come before the scene is built, as the context takes its calendar from this member.
        m_calendar.setFirstWeekday(row.calendarFirstWeekday);
        AgendaEntry shown = entry(at(3, 29, 12), {});
        shown.appearance.weekStartDay = row.chosen;
        const WidgetScene scene = month(shown);
        EXPECT_EQ(ids(scene, QStringLiteral("month.day.")).front(), row.firstDay);
        QStringList weekNumbers;
        // Appends all strings of the element, so an element without text makes the list shorter
        // and the comparison fails.
        for (const QString& id : ids(scene, QStringLiteral("month.week."))) weekNumbers << strings(scene, id);
        if (!row.weekNumbers.isEmpty()) {
            EXPECT_EQ(weekNumbers, row.weekNumbers);
        }
        QStringList symbols;
        for (const QString& id : ids(scene, QStringLiteral("month.weekday."))) symbols << strings(scene, id);
        EXPECT_EQ(symbols, row.symbols);
        // Week numbers fade the secondary colour as the neighbouring days do, but to 55 % of its
        // alpha.
        EXPECT_NEAR(texts(*find(scene, QStringLiteral("month.week.0"))).front().color.qt.alphaF(),
                    lightTheme().palette.textSecondary.alphaF() * 0.55, 1e-3);
    }
}

}  // namespace
}  // namespace orvu::test
