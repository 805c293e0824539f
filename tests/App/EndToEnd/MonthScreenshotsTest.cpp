// The demo month in month mode, offscreen, at scales 1 and 2 in the light
// and dark system themes: April 2027 as the demo window opens it, the same
// month while an event is dragged over a day, and one day's list of all its
// events. The committed images come from
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests --gtest_filter='MonthScreenshots.*'
// (without the variable they go to a temporary folder and are only checked
// for content).
#include <gtest/gtest.h>

#include <QtCore/QMimeData>
#include <QtCore/QSet>
#include <QtGui/QDropEvent>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "Support/Coro.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Grids/MonthGridController.h"
#include "orvu_Calendar/Grids/MonthMoreList.h"
#include "orvu_Calendar/Grids/MonthWeekRowView.h"
#include "orvu_Calendar/MainWindow/ContinuousMonthGrid.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"
#include "orvu_Calendar/MainWindow/MonthView.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"

namespace orvu::test {
namespace {

namespace demo = CalendarDemoFixtures;

struct Shot {
    const char* name;
    ColorScheme scheme;
};
const Shot kShots[] = {{"light", ColorScheme::light}, {"dark", ColorScheme::dark}};

// How many different colours an image holds (a blank image holds one).
int colourCount(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7) colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

class MonthScreenshots : public ::testing::Test {
protected:
    void SetUp() override { TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone()); }
    void TearDown() override { TimeZone::setCurrentForTesting(std::nullopt); }

    void save(const QImage& image, const QString& name) {
        EXPECT_GT(colourCount(image), 8) << name.toStdString();
        const QString path = screenshotFolder(m_temporary) + QLatin1Char('/') + name;
        EXPECT_TRUE(image.save(path)) << path.toStdString();
    }

    QTemporaryDir m_temporary;
};

TEST_F(MonthScreenshots, DemoAprilADropHighlightAndTheMoreEventsList) {
    for (const Shot& shot : kShots) {
        DemoWindow window(shot.scheme);
        window.window->model().setViewMode(CalendarViewMode::month);
        CalendarContentHost* host = window.window->contentHost();
        const Date mayDay = demo::demoCalendar().startOfDay(
            *demo::demoCalendar().adding(CalendarComponent::Month, 1, demo::demoAnchor()));
        ASSERT_TRUE(spinUntil([&] { return host->data() && host->data()->days.count(mayDay); }));
        ASSERT_TRUE(test::settleEvents());
        auto* month = qobject_cast<MonthView*>(host->page());
        ASSERT_NE(month, nullptr);
        const QString scheme = QString::fromLatin1(shot.name);
        for (const int scale : {1, 2})
            save(renderAtScale(*month, scale),
                 QStringLiteral("month-april-2027-%1@%2x.png").arg(scheme).arg(scale));

        // An event dragged over the Wednesday of the second week.
        MonthWeekRowView* row = month->grid()->rows().value(month->grid()->topWeek() + 1);
        ASSERT_NE(row, nullptr);
        QString dragged;  // an event the grid may move: other text is refused
        for (const MonthDayRefs& day : row->refs())
            if (dragged.isEmpty() && !day.timingEditableIDs.isEmpty())
                dragged = *day.timingEditableIDs.begin();
        ASSERT_FALSE(dragged.isEmpty());
        QMimeData data;
        data.setText(dragged);
        const QPoint over(static_cast<int>(row->inputs().cellWidth() * 2.5), row->height() / 2);
        QDragEnterEvent enter(over, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(row, &enter);
        EXPECT_EQ(row->dropColumn(), 2);
        for (const int scale : {1, 2})
            save(renderAtScale(*month, scale),
                 QStringLiteral("month-drop-highlight-%1@%2x.png").arg(scheme).arg(scale));
        QDragLeaveEvent leave;
        QApplication::sendEvent(row, &leave);

        // The list of the first day of April after its first week with more than fits.
        bool shown = false;
        for (int week = month->grid()->topWeek() + 1; week < month->grid()->topWeek() + 6 && !shown; ++week) {
            MonthWeekRowView* candidate = month->grid()->rows().value(week);
            if (!candidate) continue;
            for (const GridElement& element : candidate->scene().elements) {
                if (element.kind != GridElementKind::moreLabel) continue;
                const auto target = candidate->target(element.frame.center());
                ASSERT_TRUE(target);
                month->controller().handleClick(*target, *candidate, 1);
                shown = true;
                break;
            }
        }
        ASSERT_TRUE(shown) << "no demo day has more events than its cell shows";
        PopoverHost* popover = month->controller().presenter().popover();
        ASSERT_NE(popover, nullptr);
        auto* list = popover->findChild<MonthMoreList*>();
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(test::settleEvents());
        for (const int scale : {1, 2})
            save(renderAtScale(*popover, scale),
                 QStringLiteral("month-more-events-%1@%2x.png").arg(scheme).arg(scale));
        month->controller().presenter().closeSilently();
    }
}

}  // namespace
}  // namespace orvu::test
