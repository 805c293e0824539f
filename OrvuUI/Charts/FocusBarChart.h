#pragma once

#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <functional>
#include <vector>

#include "OrvuCore/Focus/FocusReportSummary.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

class QPainter;

namespace orvu {

// The colours and font of the chart's axes, taken from the current theme.
struct FocusBarChartStyle {
    QColor labelColor;  // axis value labels
    QColor gridColor;   // the faintest foreground: horizontal grid lines
    QFont labelFont;
};

// A focus report summary as a stacked bar chart: one bar per bucket, binned at
// the hour (day report) or the day (week report), focus minutes at the bottom
// in `focusColor()` and break minutes on top in `breakColor()`. The time axis
// labels every sixth hour ("6 AM") or every day with a one-letter weekday;
// the minutes axis, on the trailing side, has about three marks with grid
// lines, labelled with the short duration text. Without axes neither axis
// draws anything; there is never a legend.
//
// model() is pure; paint() draws on any paint device from the thread that
// owns it. `calendar` supplies the time zone, the bins and the locale of the
// labels.
//
//   FocusBarChart chart(summary);
//   chart.paint(painter, rect, style, GregorianCalendar::current());
class FocusBarChart {
public:
    // The series colours, shared by every chart and read by other focus views
    // as their focus accent.
    static QColor focusColor();
    static QColor breakColor();

    // About this many marks on the minutes axis.
    static constexpr int kDesiredMinuteMarks = 3;

    // One bucket's stack: its bin on the time axis and its minutes.
    struct Bar {
        Date binStart;
        Date binEnd;
        double focusMinutes = 0;
        double breakMinutes = 0;
        bool operator==(const Bar&) const = default;
    };
    struct TimeMark {
        Date date;
        QString label;
        bool operator==(const TimeMark&) const = default;
    };
    struct MinuteMark {
        double minutes = 0;
        QString label;
        bool operator==(const MinuteMark&) const = default;
    };
    // What the chart draws, before any pixel is placed.
    struct Model {
        std::vector<Bar> bars;
        // The plotted span of time: the bins' span, or the summary's period
        // when it has no buckets.
        Date timeStart;
        Date timeEnd;
        // The top of the minutes axis (its bottom is 0).
        double minuteMaximum = 0;
        std::vector<TimeMark> timeMarks;
        std::vector<MinuteMark> minuteMarks;
    };

    // Where a model's parts land in a rectangle: the plot area, each bar's
    // focus and break segments, each minute mark's grid line and label box,
    // each time mark's label box. paint() draws exactly this; scene builders
    // turn it into scene parts. Label boxes are one label line tall, minute
    // labels centred on their line, time labels below the plot.
    struct Placement {
        struct Segment {
            QRectF rect;
            bool isBreak = false;
        };
        struct Rule {
            double y = 0;  // the grid line across the plot
            QRectF labelRect;
            QString label;
        };
        struct Label {
            QRectF rect;
            QString label;
        };
        QRectF plot;  // empty when nothing fits: then every list is empty
        std::vector<Segment> segments;
        std::vector<Rule> rules;
        std::vector<Label> timeLabels;
    };
    // The width of a label in the labels' font.
    using LabelWidth = std::function<double(const QString&)>;

    explicit FocusBarChart(FocusReportSummary summary, bool showsAxes = true);

    const FocusReportSummary& summary() const { return m_summary; }
    bool showsAxes() const { return m_showsAxes; }

    Model model(const GregorianCalendar& calendar) const;
    // `chart` (this chart's model) placed in `bounds`, with labels measured
    // by `labelWidth` and `labelHeight` tall. Pure.
    Placement place(const Model& chart, const QRectF& bounds, const LabelWidth& labelWidth,
                    double labelHeight) const;

    // The label of a minutes-axis mark: its value in whole seconds (truncated
    // towards zero) as a short duration text; empty for a value that is not
    // a finite number.
    static QString minuteMarkLabel(double minutes, const QString& locale = QString());
    // Mark values in minutes from 0 in equal steps that read as round
    // durations (15 minutes, 2 hours, ...) and reach at least `maximum`, about
    // `desiredCount` of them; an hour of room when there are no minutes.
    static std::vector<double> minuteMarkValues(double maximum, int desiredCount = kDesiredMinuteMarks);

    // "Focus time", and the short text of the period's focus seconds.
    QString accessibilityLabel() const;
    QString accessibilityValue(const QString& locale = QString()) const;

    void paint(QPainter& painter, const QRectF& bounds, const FocusBarChartStyle& style,
               const GregorianCalendar& calendar) const;

private:
    FocusReportSummary m_summary;
    bool m_showsAxes = true;
};

}  // namespace orvu
