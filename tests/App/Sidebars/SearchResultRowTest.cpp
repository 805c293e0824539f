#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QListView>

#include "OrvuCore/Store/GoogleEventColor.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Sidebars/Kit/SearchResultRow.h"
#include "orvu_Calendar/Sidebars/Kit/SearchResultRowDelegate.h"

namespace orvu {
namespace {

class SearchResultRowTest : public ::testing::Test {
protected:
    SearchResultRowTest() {
        TimeZone::setCurrentForTesting(TimeZone::utc());
        setCurrentLocaleForTesting(QStringLiteral("en_GB"));
        context.now = at(9, 30);
        context.timeMode = TimeDisplayMode::twentyFourHour;
        context.calendarColors.insert(QStringLiteral("work"), QColor(Qt::darkGreen));
    }
    ~SearchResultRowTest() override {
        TimeZone::setCurrentForTesting(std::nullopt);
        setCurrentLocaleForTesting(std::nullopt);
    }

    static Date at(int hour, int minute) {
        return Date::fromUnixSeconds(1'773'100'800.0 + hour * 3600 + minute * 60);  // 10 March 2026, UTC
    }
    SearchResultRowInput standup() const {
        SearchResultRowInput input;
        input.calendarID = QStringLiteral("work");
        input.title = QStringLiteral("Stand-up");
        input.start = at(10, 0);
        input.end = at(10, 15);
        return input;
    }

    AgendaContext context;
};

TEST_F(SearchResultRowTest, SubtitleAndStylingFollowTheRowsValues) {
    struct Case {
        const char* name;
        std::function<void(SearchResultRowInput&)> change;
        QString subtitle;
        double opacity;
        bool struck, dashed, emphasised;
    };
    const QString time = QStringLiteral("10:00\u201310:15");
    const QString dot = QStringLiteral(" \u00b7 ");
    const Case cases[] = {
        {"plain", [](SearchResultRowInput&) {}, time, 1.0, false, false, false},
        {"weekly series, upcoming",
         [](SearchResultRowInput& r) {
             r.seriesRest = 3;
             r.cadence = SearchRowCadence::weekly;
         },
         time + dot + "weekly, 3 more", 1.0, false, false, false},
        {"weekly series, past",
         [](SearchResultRowInput& r) {
             r.seriesRest = 3;
             r.cadence = SearchRowCadence::weekly;
             r.isUpcoming = false;
         },
         time + dot + "3 earlier", 0.55, false, false, false},
        {"series without cadence", [](SearchResultRowInput& r) { r.seriesRest = 3; }, time + dot + "3 more",
         1.0, false, false, false},
        {"biweekly",
         [](SearchResultRowInput& r) {
             r.seriesRest = 2;
             r.cadence = SearchRowCadence::biweekly;
         },
         time + dot + "every 2 weeks, 2 more", 1.0, false, false, false},
        {"no rest", [](SearchResultRowInput& r) { r.cadence = SearchRowCadence::weekly; }, time, 1.0, false,
         false, false},
        {"declined", [](SearchResultRowInput& r) { r.replyState = TileState::declined; },
         time + dot + "declined", 0.55, true, false, false},
        {"declined past",
         [](SearchResultRowInput& r) {
             r.replyState = TileState::declined;
             r.isUpcoming = false;
         },
         time + dot + "declined", 0.55, true, false, false},
        {"pending", [](SearchResultRowInput& r) { r.replyState = TileState::pending; }, time + dot + "reply",
         1.0, false, true, false},
        {"tentative", [](SearchResultRowInput& r) { r.replyState = TileState::tentative; },
         time + dot + "maybe", 1.0, false, false, false},
        {"spaces-only location", [](SearchResultRowInput& r) { r.location = QStringLiteral("   "); }, time,
         1.0, false, false, false},
        {"location and calendar",
         [](SearchResultRowInput& r) {
             r.location = QStringLiteral("  Room 4\n");
             r.calendarName = QStringLiteral("Work");
         },
         time + dot + "Room 4" + dot + "Work", 1.0, false, false, false},
        {"all-day",
         [](SearchResultRowInput& r) {
             r.isAllDay = true;
             r.calendarName = QStringLiteral("Work");
         },
         QStringLiteral("Work"), 1.0, false, false, false},
        {"under way", [this](SearchResultRowInput& r) { r.start = context.now; },
         QStringLiteral("9:30\u201310:15"), 1.0, false, false, true},
        {"under way, past",
         [this](SearchResultRowInput& r) {
             r.start = context.now;
             r.isUpcoming = false;
         },
         QStringLiteral("9:30\u201310:15"), 0.55, false, false, false},
        {"under way, all-day",
         [this](SearchResultRowInput& r) {
             r.start = context.now;
             r.isAllDay = true;
         },
         QString(), 1.0, false, false, false},
    };
    for (const Case& c : cases) {
        SearchResultRowInput input = standup();
        c.change(input);
        const SearchResultRowText row = SearchResultRowText::make(input, context);
        EXPECT_EQ(row.subtitle, c.subtitle) << c.name;
        EXPECT_DOUBLE_EQ(row.opacity, c.opacity) << c.name;
        EXPECT_EQ(row.isTitleStruckOut, c.struck) << c.name;
        EXPECT_EQ(row.isBarDashed, c.dashed) << c.name;
        EXPECT_EQ(row.isTimeEmphasised, c.emphasised) << c.name;
    }
}

TEST_F(SearchResultRowTest, TimeColumnSymbolAndSpokenLabel) {
    SearchResultRowInput input = standup();
    input.location = QStringLiteral("   ");
    input.isFocusBlock = true;
    input.hasConferenceLink = true;
    input.isRecurring = true;
    input.seriesRest = 3;
    input.cadence = SearchRowCadence::weekly;
    input.colorID = QStringLiteral("5");
    const SearchResultRowText row = SearchResultRowText::make(input, context);
    EXPECT_EQ(row.timeLabel, QStringLiteral("10:00"));
    EXPECT_EQ(row.trailingSymbol, SearchResultRowText::Symbol::video) << "the call wins over the series";
    EXPECT_TRUE(row.showsFocusSymbol);
    EXPECT_EQ(row.barColor, GoogleEventColor(GoogleEventColor::banana).color());
    EXPECT_EQ(row.accessibleText, QStringLiteral("Stand-up, 10:00\u201310:15,    , Focus block, Video call, "
                                                 "weekly, 3 more"))
        << "the stored location stays in the label";

    input = standup();
    input.isAllDay = true;
    input.isRecurring = true;
    const SearchResultRowText allDay = SearchResultRowText::make(input, context);
    EXPECT_EQ(allDay.timeLabel, QStringLiteral("all-day"));
    EXPECT_EQ(allDay.trailingSymbol, SearchResultRowText::Symbol::repeat);
    EXPECT_EQ(allDay.accessibleText, QStringLiteral("Stand-up, All day"));
    EXPECT_EQ(allDay.barColor, QColor(Qt::darkGreen));
}

TEST_F(SearchResultRowTest, MatchRangesInGraphemesBecomeUtf16Ranges) {
    struct Case {
        const char* name;
        QString text;
        QList<SearchTextRange> ranges;
        QList<Utf16Range> expected;
    };
    const Case cases[] = {
        {"Polish letters", QStringLiteral("\u0141\u00f3d\u017a office"), {{0, 4}}, {{0, 4}}},
        {"combining accent", QStringLiteral("Cafe\u0301 meeting"), {{0, 4}}, {{0, 5}}},
        {"emoji before", QStringLiteral("\U0001F469\u200D\U0001F4BB Team"), {{2, 4}}, {{6, 4}}},
        {"three places", QStringLiteral("Banana plan"), {{1, 2}, {3, 2}, {8, 2}}, {{1, 2}, {3, 2}, {8, 2}}},
        {"past the end", QStringLiteral("Sync"), {{2, 3}, {0, 1}}, {{0, 1}}},
        {"empty and negative", QStringLiteral("Sync"), {{1, 0}, {-1, 2}}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SearchResultRowText::utf16Ranges(c.text, c.ranges), c.expected) << c.name;

    SearchResultRowInput input = standup();
    input.location = QStringLiteral(" Banana plan ");
    input.locationRanges = {{1, 2}};
    input.notesSnippet = QStringLiteral("\u2026review the budget\u2026");
    input.notesRanges = {{12, 6}};
    const SearchResultRowText row = SearchResultRowText::make(input, context);
    const int locationStart = static_cast<int>(row.subtitle.indexOf(QStringLiteral("Banana")));
    EXPECT_EQ(row.subtitleHighlights, (QList<Utf16Range>{{locationStart + 1, 2}}));
    EXPECT_EQ(*row.notesLine, QStringLiteral("Notes: \u2026review the budget\u2026"));
    ASSERT_EQ(row.notesHighlights.size(), 1);
    EXPECT_EQ(row.notesLine->mid(row.notesHighlights[0].start, row.notesHighlights[0].length),
              QStringLiteral("budget"));
}

TEST_F(SearchResultRowTest, DelegatePaintsTheSelectedFillAndGrowsForTheNotesLine) {
    const AppTheme theme = AppTheme::resolve(AppThemeID::system, ColorScheme::light, AppFontFamily::system,
                                             AppTextScale::standard);
    SearchResultRowDelegate delegate(context, theme);
    SearchResultRowInput plain = standup();
    SearchResultRowInput notes = standup();
    notes.notesSnippet = QStringLiteral("budget review");
    EXPECT_GT(delegate.rowHeight(SearchResultRowText::make(notes, context), 280),
              delegate.rowHeight(SearchResultRowText::make(plain, context), 280));

    QStandardItemModel model;
    for (SearchResultRowInput input : {plain, notes}) {
        auto* item = new QStandardItem();
        input.isSelected = model.rowCount() == 1;
        item->setData(QVariant::fromValue(input), SearchResultRowDelegate::kInputRole);
        model.appendRow(item);
    }
    QListView list;
    list.setItemDelegate(&delegate);
    list.setModel(&model);
    list.resize(280, 200);
    list.show();
    QImage image(list.viewport()->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    list.viewport()->render(&image);
    const QRect first = list.visualRect(model.index(0, 0));
    const QRect second = list.visualRect(model.index(1, 0));
    EXPECT_EQ(image.pixelColor(8, first.center().y()), QColor(Qt::white)) << "no fill on an idle row";
    EXPECT_LT(image.pixelColor(8, second.center().y()).red(), 250) << "the selected row's fill";
    EXPECT_EQ(first.height(),
              static_cast<int>(delegate.rowHeight(SearchResultRowText::make(plain, context), 280)));
}

// The delegate keeps each row's layout: a row whose values, width or
// context changed must still be measured afresh, never from what it kept.
TEST_F(SearchResultRowTest, DelegateLaysARowOutAgainWhenItsValuesWidthOrContextChange) {
    SearchResultRowDelegate delegate(context, AppTheme::fallback());
    QStandardItemModel model;
    auto* item = new QStandardItem();
    SearchResultRowInput input = standup();
    item->setData(QVariant::fromValue(input), SearchResultRowDelegate::kInputRole);
    model.appendRow(item);
    const auto heightAt = [&](int width) {
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, width, 0);
        return delegate.sizeHint(option, model.index(0, 0)).height();
    };
    const int oneLine = heightAt(280);
    EXPECT_EQ(heightAt(280), oneLine);

    input.notesSnippet = QStringLiteral("budget review");
    item->setData(QVariant::fromValue(input), SearchResultRowDelegate::kInputRole);
    const int withNotes = heightAt(280);
    EXPECT_GT(withNotes, oneLine);

    input.title = QStringLiteral("A weekly stand-up of the whole platform team with a very long title");
    item->setData(QVariant::fromValue(input), SearchResultRowDelegate::kInputRole);
    EXPECT_GT(heightAt(160), heightAt(1000)) << "a narrower row wraps the title";

    AgendaContext larger = context;
    larger.timeMode = context.timeMode == TimeDisplayMode::twelveHour ? TimeDisplayMode::twentyFourHour
                                                                       : TimeDisplayMode::twelveHour;
    delegate.setContext(larger);
    EXPECT_EQ(heightAt(160), static_cast<int>(delegate.rowHeight(SearchResultRowText::make(input, larger), 160)));
}

}  // namespace
}  // namespace orvu
