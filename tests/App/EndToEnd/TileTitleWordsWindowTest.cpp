// The titles of the week's tiles at the larger text sizes, as the window
// draws them: every line ends between two words (a title of two lines reads
// "Weekly" then "review", never "Weekl" then "y review"), and a word too wide
// for its tile is cut with "…". The screenshot test draws the demo week at
// the largest text size, light and dark, at scales 1 and 2.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridText.h"
#include "OrvuUI/Grid/GridTextLayout.h"
#include "OrvuUI/Grid/TextMeasurer.h"
#include "Support/Coro.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

// The words of a title as the line breaker sees them: runs between spaces.
QStringList wordsOf(const QString& text) {
    return text.split(u' ', Qt::SkipEmptyParts);
}

class TileTitleWordsWindowTest : public ::testing::Test {
protected:
    void SetUp() override { TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone()); }
    void TearDown() override { TimeZone::setCurrentForTesting(std::nullopt); }

    static void useTextScale(test::DemoWindow& shown, AppTextScale scale, ColorScheme scheme) {
        shown.window->setTheme(AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, scale));
        ASSERT_TRUE(test::settleEvents());
    }
};

// Adds a three-hour event of `title` at 11:00 on the demo Saturday (a day
// with room: its tile has the column to itself) and waits for its tile.
void addEvent(test::DemoWindow& shown, const QString& title) {
    const GregorianCalendar calendar = demo::demoCalendar();
    const auto calendars = shown.context->fetch<Calendar>();
    Event::Init init;
    init.googleEventID = QStringLiteral("words-") + QString::number(qHash(title));
    init.id = Event::compoundID(calendars.front()->googleID(), *init.googleEventID);
    init.calendarID = calendars.front()->googleID();
    init.title = title;
    const Date saturday = *calendar.adding(CalendarComponent::Day, 2, demo::demoAnchor());
    init.startDate = *calendar.dateBySettingHour(11, 0, 0, saturday);
    init.endDate = *calendar.dateBySettingHour(14, 0, 0, saturday);
    init.syncState = SyncState::synced;
    shown.context->insert(std::make_shared<Event>(init));
    shown.context->save();
    shown.center.post(QString::fromLatin1(CalendarRepository::kCalendarDidMutate));
    ASSERT_TRUE(test::spinUntil([&] {
        const auto& data = shown.window->contentHost()->data();
        return data && std::any_of(data->events.begin(), data->events.end(),
                                   [&](const CalendarRenderEvent& event) { return event.title == title; });
    }));
}

TEST_F(TileTitleWordsWindowTest, AtEveryLargerTextSizeTileTitlesBreakOnlyBetweenWords) {
    test::DemoWindow shown(ColorScheme::light);
    // Beside the demo's titles, one with a word too long for a narrow column.
    addEvent(shown, QStringLiteral("Weekly Wochenplanungsbesprechung sync"));
    int multiLine = 0;
    int cutWords = 0;
    // The default window and the narrowest one, whose columns are narrow.
    for (const auto& [size, scale] : {std::pair{QSize(1440, 864), AppTextScale::comfortable},
                                      std::pair{QSize(1440, 864), AppTextScale::huge},
                                      std::pair{MainWindow::kMinimumContentSize, AppTextScale::large},
                                      std::pair{MainWindow::kMinimumContentSize, AppTextScale::extraLarge},
                                      std::pair{MainWindow::kMinimumContentSize, AppTextScale::huge}}) {
        shown.window->resize(size);
        useTextScale(shown, scale, ColorScheme::light);
        WeekView* week = shown.window->contentHost()->weekView();
        ASSERT_NE(week, nullptr);
        WeekTimedGridView* grid = week->timedGrid();
        ASSERT_TRUE(grid->gridStyle());
        const TextMeasurer& measurer = grid->gridStyle()->measurer();
        for (const GridElement& element : grid->scene().elements) {
            if (element.kind != GridElementKind::timedTile && element.kind != GridElementKind::taskBlock &&
                element.kind != GridElementKind::focusTile)
                continue;
            for (const GridPart& part : element.parts) {
                const auto* text = std::get_if<GridText>(&part);
                if (!text || text->lines < 2) continue;
                const QStringList words = wordsOf(text->string);
                const auto lines = GridTextLayout::layout(measurer, *text);
                if (lines.size() > 1) ++multiLine;
                for (const auto& line : lines) {
                    QString shownText = line.text.trimmed();
                    // A cut word ends in "…": what is left of it is the start of a word.
                    const bool cut = shownText.endsWith(TextMeasurer::kEllipsis);
                    if (cut) shownText.chop(1);
                    if (cut && !line.text.isEmpty() && &line != &lines.back()) ++cutWords;
                    const QStringList lineWords = wordsOf(shownText);
                    for (qsizetype i = 0; i < lineWords.size(); ++i) {
                        const bool last = i == lineWords.size() - 1;
                        const bool whole = words.contains(lineWords[i]);
                        const bool startOfWord =
                            std::any_of(words.begin(), words.end(),
                                        [&](const QString& word) { return word.startsWith(lineWords[i]); });
                        EXPECT_TRUE(whole || (cut && last && startOfWord))
                            << "\"" << text->string.toStdString() << "\" drawn with the line \""
                            << line.text.toStdString() << "\" at text size " << int(scale);
                    }
                }
            }
        }
    }
    EXPECT_GT(multiLine, 0) << "no title took two lines: the check saw nothing";
    EXPECT_GT(cutWords, 0) << "no word was too wide for its line: the check saw no cut";
}

TEST_F(TileTitleWordsWindowTest, LargestTextSizeWeekScreenshots) {
    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("grid-text"));
    for (const auto& [scheme, name] :
         {std::pair{ColorScheme::light, "light"}, std::pair{ColorScheme::dark, "dark"}}) {
        test::DemoWindow shown(scheme);
        addEvent(shown, QStringLiteral("Weekly Wochenplanungsbesprechung sync"));
        useTextScale(shown, AppTextScale::huge, scheme);
        WeekView* week = shown.window->contentHost()->weekView();
        ASSERT_NE(week, nullptr);
        // The morning and the early afternoon, where the long title sits on Saturday.
        QScrollBar* bar = week->timelineScrollArea()->verticalScrollBar();
        bar->setValue(static_cast<int>(week->host().effectiveHourHeight() * 8.5));
        ASSERT_TRUE(test::settleEvents());
        const QString written = test::saveAtScales(
            *week, folder, QStringLiteral("week-tile-titles-huge-text-%1").arg(QLatin1String(name)));
        EXPECT_TRUE(written.isEmpty()) << written.toStdString();
    }
}

}  // namespace
}  // namespace orvu
