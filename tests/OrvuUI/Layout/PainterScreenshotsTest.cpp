// Renders the focus chart, the intelligence badge and shimmer, the hatched
// stripes and the loading skeleton offscreen at scales 1 and 2, as sheets for a
// person to look at. The committed sheets come from
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_ui_tests --gtest_filter='PainterScreenshots.*'
// (without the variable they go to a temporary folder and are only checked).
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <functional>
#include <map>

#include "OrvuUI/Badge/IntelligenceBadge.h"
#include "OrvuUI/Badge/IntelligenceShimmer.h"
#include "OrvuUI/Charts/FocusBarChart.h"
#include "OrvuUI/Geometry/HatchedStripes.h"
#include "OrvuUI/Layout/LoadingSkeletonView.h"
#include "tests/OrvuUI/Editor/EditorTestSupport.h"

namespace orvu {
namespace {

using editor_test::at;
using editor_test::calendarIn;

// The two appearances the sheets show side by side.
struct Look {
    const char* name;
    QColor background;
    QColor text;
    QColor secondaryText;
    QColor grid;
    QColor secondary;
};
// The index is also the column on a sheet, and the hatching takes column 0 for the light look, so
// the order matters. Alpha runs to 255: 153 is 60 %, so those colours only come out right over a
// background that is already filled.
const Look kLooks[] = {
    {"light", QColor(255, 255, 255), QColor(28, 28, 30), QColor(60, 60, 67, 153), QColor(0, 0, 0, 26),
     QColor(60, 60, 67, 153)},
    {"dark", QColor(30, 30, 32), QColor(242, 242, 247), QColor(235, 235, 245, 153), QColor(255, 255, 255, 31),
     QColor(235, 235, 245, 153)},
};

QFont sheetFont(double points, int weight = QFont::Normal) {
    QFont font(QStringLiteral("Inter"));
    font.setPointSizeF(points);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

// Paints `draw` on a canvas of `logical` points at `scale` and writes it.
QImage render(const QSize& logical, double scale, const std::function<void(QPainter&)>& draw) {
    // The image has logical times scale pixels, and the device pixel ratio lets `draw` keep
    // working in points. A 680 by 570 sheet at scale 2 has 1360 by 1140 pixels, from the same
    // drawing code as at scale 1.
    QImage image((QSizeF(logical) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // A new QImage holds uninitialised pixels, so it must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    draw(painter);
    return image;
}

// Chooses the output folder before each test and gives the tests one way to write a sheet.
// GoogleTest builds a new fixture for each test, so without the variable each test has a temporary
// folder of its own.
class PainterScreenshots : public ::testing::Test {
protected:
    void SetUp() override {
        const QByteArray target = qgetenv("ORVU_SCREENSHOT_DIR");
        // A variable that is set but empty counts as not set.
        m_folder = target.isEmpty() ? m_temporary.path() : QString::fromLocal8Bit(target);
        // The result is not looked at here; a folder that could not be made shows up as a failed
        // save in writeSheet.
        QDir().mkpath(m_folder);
    }

    // Writes both scales of one sheet and checks they read back at their
    // pixel sizes; returns the scale-2 image.
    QImage writeSheet(const QString& name, const QSize& logical, const std::function<void(QPainter&)>& draw) {
        // Ends up as the scale-2 image only because 2 comes last in the loop below; callers that
        // probe pixels depend on that order.
        QImage last;
        for (const int scale : {1, 2}) {
            const QImage image = render(logical, scale, draw);
            const QString path = m_folder + QStringLiteral("/%1@%2x.png").arg(name).arg(scale);
            // EXPECT rather than ASSERT, since GoogleTest's fatal checks need a function that
            // returns void.
            EXPECT_TRUE(image.save(path)) << path.toStdString();
            const QImage reread(path);
            // size() counts pixels whatever the device pixel ratio, hence the logical size times
            // the scale.
            EXPECT_EQ(reread.size(), logical * scale) << path.toStdString();
            last = image;
        }
        return last;
    }

    // Deletes its folder when the fixture is destroyed, so sheets written there last only as long
    // as the test.
    QTemporaryDir m_temporary;
    QString m_folder;
};

// Builds a day of 24 hourly buckets and keeps the totals equal to their sums: 315 minutes of focus
// (18900 s) and 50 minutes of break (3000 s).
FocusReportSummary dayReport(const GregorianCalendar& calendar) {
    const Date start = at(calendar, 2026, 5, 12);
    auto summary =
        FocusReportSummary::empty(FocusReportSummary::Scope::day, start, start.addingSeconds(86400));
    // Hour of the day to minutes of focus and of break. Hour 9 holds {50, 10}, which becomes 3000
    // and 600 seconds.
    const std::map<int, std::pair<qint64, qint64>> minutes = {{8, {20, 0}},   {9, {50, 10}}, {10, {45, 15}},
                                                              {11, {30, 5}},  {13, {25, 5}}, {14, {55, 5}},
                                                              {15, {40, 10}}, {16, {15, 0}}, {20, {35, 0}}};
    for (int hour = 0; hour < 24; ++hour) {
        const auto found = minutes.find(hour);
        const qint64 focus = found == minutes.end() ? 0 : found->second.first * 60;
        const qint64 rest = found == minutes.end() ? 0 : found->second.second * 60;
        // Hours missing from the map are still added, with zeros, so a bucket's index is always
        // its hour.
        summary.buckets.push_back({start.addingSeconds(hour * 3600.0), focus, rest});
        summary.focusSeconds += focus;
        summary.breakSeconds += rest;
    }
    return summary;
}

// Builds seven daily buckets from 10 May; the end, 17 May, gets no bucket. The totals come to 1010
// minutes of focus and 160 of break.
FocusReportSummary weekReport(const GregorianCalendar& calendar) {
    const Date start = at(calendar, 2026, 5, 10);
    auto summary =
        FocusReportSummary::empty(FocusReportSummary::Scope::week, start, at(calendar, 2026, 5, 17));
    // Minutes per day, paired by index with the breaks below. The first day is empty and the last
    // has focus but no break, so the chart also shows those cases.
    const qint64 focus[] = {0, 185, 240, 95, 310, 150, 30};
    const qint64 rest[] = {0, 30, 45, 15, 50, 20, 0};
    for (int day = 0; day < 7; ++day) {
        // Each day's start comes from the calendar instead of adding 86400 seconds, so it holds
        // for days that are not 24 hours long.
        summary.buckets.push_back({at(calendar, 2026, 5, 10 + day), focus[day] * 60, rest[day] * 60});
        summary.focusSeconds += focus[day] * 60;
        summary.breakSeconds += rest[day] * 60;
    }
    return summary;
}

// Leaves its font and pen set on the painter, so whatever is painted next must set its own.
void caption(QPainter& painter, const Look& look, const QRectF& rect, const QString& text) {
    painter.setFont(sheetFont(9, QFont::DemiBold));
    painter.setPen(look.secondaryText);
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, text);
}

TEST_F(PainterScreenshots, FocusChartSheet) {
    const GregorianCalendar calendar = calendarIn("Europe/Warsaw");
    const QSize cell(340, 190);
    const QImage sheet = writeSheet(
        QStringLiteral("focus-chart"), QSize(cell.width() * 2, cell.height() * 3), [&](QPainter& painter) {
            for (int column = 0; column < 2; ++column) {
                const Look& look = kLooks[column];
                const QRectF area(column * cell.width(), 0, cell.width(), cell.height() * 3);
                painter.fillRect(area, look.background);
                // Built per column because the label and grid colours belong to the look.
                const FocusBarChartStyle style{look.secondaryText, look.grid, sheetFont(9)};
                const struct {
                    const char* title;
                    FocusBarChart chart;
                } charts[] = {
                    {"Day, with axes", FocusBarChart(dayReport(calendar))},
                    {"Week, with axes", FocusBarChart(weekReport(calendar))},
                    {"Week, no axes", FocusBarChart(weekReport(calendar), false)},
                };
                for (int row = 0; row < 3; ++row) {
                    const QRectF cellRect(area.left(), row * cell.height(), cell.width(), cell.height());
                    // One arg() call with all three texts fills the markers in a single pass, so a
                    // percent sign inside a text cannot be taken for a marker.
                    caption(painter, look, QRectF(cellRect.left() + 14, cellRect.top() + 6, 300, 18),
                            QStringLiteral("%1 (%2) - %3")
                                .arg(charts[row].title, look.name,
                                     charts[row].chart.accessibilityValue("en_US")));
                    // The caption ends 24 points below the top of the cell, so the chart starts at
                    // 30. Of the 340 by 190 cell it gets 312 by 148.
                    charts[row].chart.paint(painter, cellRect.adjusted(14, 30, -14, -12), style, calendar);
                }
            }
        });
    // The 09:00 stack of the day chart in the light column shows focus orange at scale 2.
    bool sawFocus = false;
    // Half the width is the light column, and y = 150 points falls in the first row of cells,
    // whose chart spans 30 to 178. The match is exact, so a pixel blended at a bar's edge does not
    // count; one pure pixel is enough.
    for (int x = 0; x < sheet.width() / 2 && !sawFocus; ++x) {
        sawFocus = sheet.pixelColor(x, 2 * 150).rgb() == FocusBarChart::focusColor().rgb();
    }
    EXPECT_TRUE(sawFocus);
}

TEST_F(PainterScreenshots, BadgeAndShimmerSheet) {
    const StoredReduceMotionSetting reduced(true);
    const QSize logical(560, 330);
    // The returned image is not used: this sheet is checked only for being written and read back
    // at the right size.
    writeSheet(QStringLiteral("intelligence-badge"), logical, [&](QPainter& painter) {
        for (int column = 0; column < 2; ++column) {
            const Look& look = kLooks[column];
            const double left = column * logical.width() / 2.0;
            painter.fillRect(QRectF(left, 0, logical.width() / 2.0, logical.height()), look.background);

            caption(painter, look, QRectF(left + 14, 6, 260, 18),
                    QStringLiteral("Still, sizes 14 / 20 / 32 (%1)").arg(look.name));
            double x = left + 14;
            for (const double size : {14.0, 20.0, 32.0}) {
                IntelligenceBadge(false, size)
                    .paint(painter, QPointF(x, 30), Date(0), ReduceMotionSetting::off());
                // Steps by the side the badge reports for layout, not by its nominal size, so the
                // gap between badges is 12 points at every size.
                x += IntelligenceBadge(false, size).layoutSide() + 12;
            }
            caption(painter, look, QRectF(left + 14, 76, 260, 18),
                    QStringLiteral("Working: 0, 0.6, 1.2, 1.8 s"));
            x = left + 14;
            for (const double t : {0.0, 0.6, 1.2, 1.8}) {
                IntelligenceBadge(true, 32).paint(painter, QPointF(x, 100), Date(t),
                                                  ReduceMotionSetting::off());
                x += 48;
            }
            caption(painter, look, QRectF(left + 14, 146, 120, 18), QStringLiteral("Reduce Motion on"));
            // Same size and moment as the second badge of the row above, so only the motion
            // setting differs between the two.
            IntelligenceBadge(true, 32).paint(painter, QPointF(left + 14, 168), Date(0.6), reduced);

            caption(painter, look, QRectF(left + 130, 146, 140, 18), QStringLiteral("Hatching"));
            // The shift and the clip set below must be undone, or the shimmer rows would be moved
            // and cut to the tile.
            painter.save();
            // The stripes take a size but no position, so the origin moves to the tile's corner.
            painter.translate(left + 130, 168);
            QPainterPath tile;
            tile.addRoundedRect(QRectF(0, 0, 140, 40), 6, 6);
            painter.fillPath(tile, column == 0 ? QColor(230, 236, 250) : QColor(44, 52, 72));
            // Keeps the stripes inside the rounded corners.
            painter.setClipPath(tile);
            HatchedStripes{look.text}.paint(painter, QSizeF(140, 40));
            painter.restore();

            caption(painter, look, QRectF(left + 14, 216, 260, 18),
                    QStringLiteral("Shimmer at p = 0, .25, .5, .75"));
            const QSizeF textSize(220, 16);
            // Two pixels per point at either sheet scale: 220 by 16 points make 440 by 32 pixels.
            // Around the glyphs the image stays transparent.
            QImage text((textSize * 2).toSize(), QImage::Format_ARGB32_Premultiplied);
            text.setDevicePixelRatio(2);
            text.fill(Qt::transparent);
            {
                // The inner block ends this painter before the image is handed to the shimmer.
                QPainter textPainter(&text);
                textPainter.setFont(sheetFont(10));
                textPainter.setPen(look.text);
                textPainter.drawText(QRectF(QPointF(0, 0), textSize), Qt::AlignLeft | Qt::AlignVCenter,
                                     QStringLiteral("Summarising the agenda..."));
            }
            double y = 240;
            for (const double p : {0.0, 0.25, 0.5, 0.75}) {
                // The p of the caption is a fraction of 1.5 seconds: 0.25 is painted at 0.375 s
                // and 0.75 at 1.125 s.
                IntelligenceShimmer::paint(painter, QRectF(QPointF(left + 14, y), textSize), text,
                                           Date(p * 1.5), true, ReduceMotionSetting::off());
                y += 20;
            }
        }
    });
}

TEST_F(PainterScreenshots, LoadingSkeletonSheet) {
    const QSize cell(360, 380);
    writeSheet(QStringLiteral("loading-skeleton"), QSize(cell.width() * 2, cell.height() * 2),
               [&](QPainter& painter) {
                   for (int column = 0; column < 2; ++column) {
                       const Look& look = kLooks[column];
                       for (int row = 0; row < 2; ++row) {
                           const QRectF area(column * cell.width(), row * cell.height(), cell.width(),
                                             cell.height());
                           painter.fillRect(area, look.background);
                           // A new skeleton for each cell, appearing at 0, makes `seconds` the
                           // time since its appearance.
                           LoadingSkeletonView skeleton;
                           skeleton.appear(Date(0));
                           const double seconds =
                               row == 0 ? 1.0 : 2.0;  // the peak of a swing, then back at rest
                           // The captions should read 60 % after one second and 30 % after two.
                           // qRound keeps a value such as 59.999 from showing, and the percent
                           // sign followed by a space is no marker for arg().
                           caption(painter, look, QRectF(area.left() + 20, area.top() + 20, 320, 18),
                                   QStringLiteral("Loading skeleton, %1 s after appearing: %2 % (%3)")
                                       .arg(seconds)
                                       .arg(qRound(skeleton.opacity(Date(seconds)) * 100))
                                       .arg(look.name));
                           skeleton.paint(painter, area, look.secondary, Date(seconds));
                       }
                   }
               });
}

}  // namespace
}  // namespace orvu
