// The main window in the language the launch's language step applies: in
// Arabic it reads right to left as the desktop mirrors programs in that
// language (the first day and the hour gutter on the right, the sidebars
// on the mirrored sides, clicks landing where the mirrored grids show their
// days, date and time fields in their reading order); in German it stays
// left to right.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QSplitter>
#include <algorithm>

#include "App/LaunchedLanguage.h"
#include "App/MainWindow/DemoMainWindowSupport.h"
#include "Support/SettleEvents.h"
#include "orvu_Calendar/Editor/EventEditorSheet.h"
#include "orvu_Calendar/Grids/MonthWeekRowView.h"
#include "orvu_Calendar/Grids/TimeZoneGutterHeader.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/MainWindow/ContinuousMonthGrid.h"
#include "orvu_Calendar/MainWindow/DateStepControls.h"
#include "orvu_Calendar/MainWindow/EditorSheetPresenter.h"
#include "orvu_Calendar/MainWindow/GlassButton.h"
#include "orvu_Calendar/MainWindow/MainSplitView.h"
#include "orvu_Calendar/MainWindow/MonthView.h"
#include "orvu_Calendar/Sidebars/Kit/MiniCalendarView.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;
namespace demo = CalendarDemoFixtures;

struct Language {
    const char* code;  // as the General pane stores it
    bool mirrored;
};

// Whether `area` of `image` holds drawn text or marks: its pixels' grey
// levels spread far more than a plain background and its hairlines do.
bool hasInk(const QImage& image, const QRectF& area) {
    const QRect pixels = area.toAlignedRect() & image.rect();
    int darkest = 255;
    int lightest = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            darkest = std::min(darkest, grey);
            lightest = std::max(lightest, grey);
        }
    return !pixels.isEmpty() && lightest - darkest > 80;
}

// Where the view shows a logical rectangle of `width` (the leading edge at
// 0) for a window that is or is not mirrored.
QRectF shownAt(const QRectF& logical, double width, bool mirrored) {
    if (!mirrored) return logical;
    return QRectF(width - logical.right(), logical.top(), logical.width(), logical.height());
}

int leftOf(const QWidget& widget, const QWidget& window) {
    return widget.mapTo(&window, QPoint(0, 0)).x();
}

class RightToLeftWindow : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
        language = std::make_unique<test::LaunchedLanguage>(QString::fromLatin1(GetParam().code));
        shown = std::make_unique<test::DemoWindow>(ColorScheme::light);
        window().resize(1440, 900);
        window().show();
        settle();
    }
    void TearDown() override {
        shown.reset();
        language.reset();
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    void settle() {
        ASSERT_TRUE(test::settleEvents());
        shown->clock->advance(400ms);
        ASSERT_TRUE(test::settleEvents());
    }
    MainWindow& window() { return *shown->window; }
    bool mirrored() const { return GetParam().mirrored; }

    std::unique_ptr<test::LaunchedLanguage> language;
    std::unique_ptr<test::DemoWindow> shown;
};

// The week: the gutter's hour labels and head on the trailing side of the
// days, the first day next to them, and a click on a shown column selecting
// that column's day and hour.
TEST_P(RightToLeftWindow, TheWeekRunsFromTheLeadingSideAndClicksLandOnTheShownDay) {
    EXPECT_EQ(window().layoutDirection(), mirrored() ? Qt::RightToLeft : Qt::LeftToRight);
    WeekView* week = window().contentHost()->weekView();
    ASSERT_NE(week, nullptr);
    WeekTimedGridView* grid = week->timedGrid();
    const double width = grid->width();

    // 03:00, an hour the demo week leaves empty: its label is drawn on the
    // gutter's side and nothing on the other.
    const std::optional<GridElement> label = grid->scene().element(QStringLiteral("hour-3"));
    ASSERT_TRUE(label);
    QImage drawn(grid->size(), QImage::Format_ARGB32);
    grid->render(&drawn);
    EXPECT_TRUE(hasInk(drawn, shownAt(label->frame, width, mirrored())))
        << "no hour label on the gutter's side";
    EXPECT_FALSE(hasInk(drawn, shownAt(label->frame, width, !mirrored()))) << "an hour label on the far side";

    TimeZoneGutterHeader* head = week->gutterHeader();
    ASSERT_NE(head, nullptr);
    const QWidget* headParent = head->parentWidget();
    EXPECT_EQ(head->geometry().left() == 0, !mirrored()) << "the gutter's head is on the wrong side";
    EXPECT_EQ(std::abs(head->geometry().right() + 1 - headParent->width()) <= 1, mirrored())
        << "the gutter's head is on the wrong side";

    const auto& days = grid->data().inputs.days;
    ASSERT_EQ(days.size(), 7);
    const double gutter = grid->data().inputs.gutterWidth;
    const double column = (width - gutter) / static_cast<double>(days.size());
    const GregorianCalendar calendar = demo::demoCalendar();
    for (const qsizetype index : {qsizetype(0), qsizetype(6)}) {
        const QRectF slot(gutter + static_cast<double>(index) * column, 3 * grid->data().inputs.hourHeight,
                          column, grid->data().inputs.hourHeight);
        QTest::mouseClick(grid, Qt::LeftButton, {}, shownAt(slot, width, mirrored()).center().toPoint());
        settle();
        ASSERT_TRUE(week->host().selectedSlotDay()) << "day " << index;
        EXPECT_TRUE(calendar.isDateInSameDay(*week->host().selectedSlotDay(), days[index].day))
            << "the click on the shown day " << index << " selected another day";
        EXPECT_EQ(week->host().selectedSlotHour(), std::optional<int>(3)) << "day " << index;
        shown->clock->advance(1s);
    }
}

// The month: the week's first day in the leading cell, and a click on a
// shown cell selecting that cell's day.
TEST_P(RightToLeftWindow, TheMonthRunsFromTheLeadingSideAndClicksLandOnTheShownDay) {
    window().model().setViewMode(CalendarViewMode::month);
    settle();
    auto* month = qobject_cast<MonthView*>(window().contentHost()->page());
    ASSERT_NE(month, nullptr);
    MonthWeekRowView* row = nullptr;
    for (MonthWeekRowView* candidate : month->grid()->rows())
        if (candidate->isVisible() && candidate->refs().size() == 7 && !row) row = candidate;
    ASSERT_NE(row, nullptr) << "no month row shown";
    const GregorianCalendar calendar = demo::demoCalendar();
    for (const int index : {0, 6}) {
        const double cell = row->inputs().cellWidth();
        // The bottom of the cell, below its rows.
        const QRectF bottom(index * cell, row->height() - 4, cell, 2);
        QTest::mouseClick(row, Qt::LeftButton, {},
                          shownAt(bottom, row->width(), mirrored()).center().toPoint());
        settle();
        EXPECT_TRUE(calendar.isDateInSameDay(window().model().selectedDate(), row->refs()[index].date))
            << "the click on the shown day " << index << " selected another day";
        shown->clock->advance(1s);
    }
}

// The calendar list on the leading side, the right sidebar on the trailing
// one, the mini calendar's first weekday leading, and previous before next.
TEST_P(RightToLeftWindow, TheSidebarsAndArrowsSitOnTheMirroredSides) {
    MainSplitView* split = window().splitView();
    ASSERT_NE(split, nullptr);
    QWidget* sidebar = split->sidebarPane();
    QWidget* centre = split->detailPane();
    ASSERT_TRUE(sidebar->isVisible() && sidebar->width() > 0) << "the demo hides the calendar list";
    EXPECT_EQ(leftOf(*sidebar, window()) > leftOf(*centre, window()), mirrored()) << "the calendar list";
    if (split->count() > 2) {
        QWidget* right = split->widget(2);
        if (right->isVisible() && right->width() > 0) {
            EXPECT_EQ(leftOf(*right, window()) < leftOf(*centre, window()), mirrored())
                << "the right sidebar";
        }
    }

    auto* mini = window().findChild<MiniCalendarView*>();
    ASSERT_NE(mini, nullptr);
    EXPECT_EQ(mini->cellFrame(0).center().x() > mini->cellFrame(6).center().x(), mirrored())
        << "the mini calendar's first weekday";

    for (DateStepControls* steps : window().findChildren<DateStepControls*>()) {
        if (!steps->isVisible()) continue;
        EXPECT_EQ(leftOf(*steps->previousButton(), window()) > leftOf(*steps->nextButton(), window()),
                  mirrored())
            << "previous and next";
    }
}

// The editor's date and time fields keep their sections in reading order:
// the day before the time and, in Arabic digits, hours before minutes.
TEST_P(RightToLeftWindow, TheEditorsDateAndTimeFieldsReadInTheirOwnOrder) {
    const Date start = *demo::demoCalendar().adding(CalendarComponent::Hour, 2, shown->clock->now());
    window().model().setEditorItem(EventEditorItem(nullptr, start, start.addingSeconds(3600), false,
                                                   EventEditorEventType::event, QString()));
    settle();
    EventEditorSheet* sheet = window().editorSheet()->sheet();
    ASSERT_NE(sheet, nullptr);
    // The start and end fields write the weekday first ("ddd d MMM yyyy ...").
    int checked = 0;
    for (const QDateTimeEdit* field : sheet->findChildren<QDateTimeEdit*>()) {
        if (!field->displayFormat().startsWith(u"ddd ")) continue;
        ++checked;
        EXPECT_TRUE(field->text().startsWith(QLocale().toString(field->date(), QStringLiteral("ddd "))))
            << field->objectName().toStdString()
            << ": its sections are out of order: " << field->text().toStdString();
    }
    EXPECT_GT(checked, 0) << "no start or end field";
    window().model().setEditorItem(std::nullopt);
    settle();
}

INSTANTIATE_TEST_SUITE_P(Languages, RightToLeftWindow,
                         ::testing::Values(Language{"ar", true}, Language{"de", false}),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace orvu
