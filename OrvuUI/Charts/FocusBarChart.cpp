/*
 * Draws focus and break time as stacked bars over a time axis, in three steps that feed one
 * another. model() turns the summary's buckets into calendar bins, a rounded minute scale and
 * labelled marks; place() maps that model to rectangles inside the given bounds; paint() runs both
 * and draws the outcome. place() measures text through a callback and needs no painter, so the
 * widths it is given must come from the font the labels are drawn with, as paint() ensures.
 * Without axes no marks are made, but the bars are scaled in the same way.
 */
#include "OrvuUI/Charts/FocusBarChart.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>

#include "OrvuFoundation/Text/Localization.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuUI/Charts/FocusDurationFormat.h"

namespace orvu {

namespace {

// Separates the plot from the minute labels on its right and from the time labels below it.
constexpr double kAxisGap = 4.0;
constexpr double kBarFill = 0.7;  // share of its bin a bar covers
// Walks of the time axis stop after this many days, whatever the span.
constexpr int kMaximumAxisDays = 400;
// The minutes axis of a chart without any minutes.
constexpr double kEmptyMinuteMaximum = 60.0;

// Any scope other than day is binned by whole days.
CalendarComponent binUnit(FocusReportSummary::Scope scope) {
    return scope == FocusReportSummary::Scope::day ? CalendarComponent::Hour : CalendarComponent::Day;
}

// The smallest step a clock reader finds round (1, 2, 5, 10, 15, 20 or 30
// minutes, 1, 2, 3, 4, 6, 8 or 12 hours, or 1, 2, 5 or 10 days times a power
// of ten) that is at least `minutes` (> 0).
double roundStepAtLeast(double minutes) {
    static constexpr double kSteps[] = {1, 2, 5, 10, 15, 20, 30, 60, 120, 180, 240, 360, 480, 720, 1440};
    for (const double step : kSteps) {
        if (step >= minutes) return step;
    }
    // Past one day the search goes on in days: 4000 minutes are 2.78 days, the power of ten is 1,
    // and the first factor that reaches it is 5, giving 7200 minutes.
    const double days = minutes / 1440.0;
    const double power = std::pow(10.0, std::floor(std::log10(days)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= days) return 1440.0 * factor * power;
    }
    // Reached when rounding in the logarithm or power leaves even ten times the power just short
    // of the value.
    return 1440.0 * 10.0 * power;
}

// Weeks are labelled with the narrow weekday name. Other scopes use the hour form the locale
// prefers, with a two-digit 24-hour pattern when none is found.
QString timeLabelPattern(FocusReportSummary::Scope scope, const GregorianCalendar& calendar) {
    if (scope == FocusReportSummary::Scope::week) return QStringLiteral("EEEEE");
    const QString hour = DateFormat::bestPattern(QStringLiteral("j"), calendar.locale());
    return hour.isEmpty() ? QStringLiteral("HH") : hour;
}

}  // namespace

QColor FocusBarChart::focusColor() {
    static const QColor color = QColor::fromRgbF(1.0f, 0.584f, 0.0f);
    return color;
}

QColor FocusBarChart::breakColor() {
    static const QColor color = QColor::fromRgbF(0.204f, 0.780f, 0.349f);
    return color;
}

FocusBarChart::FocusBarChart(FocusReportSummary summary, bool showsAxes)
    : m_summary(std::move(summary)), m_showsAxes(showsAxes) {}

QString FocusBarChart::minuteMarkLabel(double minutes, const QString& locale) {
    if (!std::isfinite(minutes)) return QString();
    // Whole seconds, cut toward zero. A huge finite input can overflow to infinity in this
    // product, which the clamp below turns into the limit with the same sign; converting an
    // out-of-range double to an integer is undefined in C++.
    const double seconds = std::trunc(minutes * 60.0);
    // Clamped inside the range of qint64 before converting.
    constexpr double kLimit = 9.0e18;
    const double clamped =
        std::clamp(std::isfinite(seconds) ? seconds : std::copysign(kLimit, seconds), -kLimit, kLimit);
    return FocusDurationFormat::shortText(static_cast<qint64>(clamped), locale);
}

// Returns the marks from 0 up to the first one at or above the maximum, so the last value can
// serve as the top of the scale. For a maximum of 130 and 4 desired marks, 32.5 rounds up to a
// step of 60 and the marks are 0, 60, 120 and 180.
std::vector<double> FocusBarChart::minuteMarkValues(double maximum, int desiredCount) {
    // A zero, negative or non-finite maximum falls back to an hour, which keeps the scale above
    // zero for the division in place().
    const double top = std::isfinite(maximum) && maximum > 0 ? maximum : kEmptyMinuteMaximum;
    const double step = roundStepAtLeast(top / std::max(desiredCount, 1));
    std::vector<double> values;
    // The step is at least the maximum divided by the count, so the break normally ends the loop
    // by then; the bound merely guards against an endless walk.
    for (int index = 0; index <= 2 * std::max(desiredCount, 1) + 1; ++index) {
        const double value = step * index;
        values.push_back(value);
        if (value >= top) break;
    }
    return values;
}

FocusBarChart::Model FocusBarChart::model(const GregorianCalendar& calendar) const {
    Model model;
    const CalendarComponent unit = binUnit(m_summary.scope);
    const double unitSeconds = unit == CalendarComponent::Hour ? 3600.0 : 86400.0;

    double tallest = 0;
    for (const auto& bucket : m_summary.buckets) {
        Bar bar;
        // Calendar bins keep their real length, so a day on which the clocks change can last 23 or
        // 25 hours. The fixed unit length is used only when the calendar gives no interval.
        if (const auto bin = calendar.dateInterval(unit, bucket.start)) {
            bar.binStart = bin->start;
            bar.binEnd = bin->end();
        } else {
            bar.binStart = bucket.start;
            bar.binEnd = bucket.start.addingSeconds(unitSeconds);
        }
        // Converted before dividing so that part minutes survive: 90 seconds become 1.5 minutes.
        bar.focusMinutes = static_cast<double>(bucket.focusSeconds) / 60.0;
        bar.breakMinutes = static_cast<double>(bucket.breakSeconds) / 60.0;
        // The two parts are stacked, so the scale must hold their sum.
        tallest = std::max(tallest, bar.focusMinutes + bar.breakMinutes);
        model.bars.push_back(bar);
    }
    if (model.bars.empty()) {
        // With no buckets the axis still covers the summary's own span.
        model.timeStart = m_summary.start;
        model.timeEnd = m_summary.end;
    } else {
        model.timeStart = model.bars.front().binStart;
        model.timeEnd = model.bars.front().binEnd;
        // Takes the extremes over all bars, so the buckets need not be in time order.
        for (const Bar& bar : model.bars) {
            model.timeStart = std::min(model.timeStart, bar.binStart);
            model.timeEnd = std::max(model.timeEnd, bar.binEnd);
        }
    }

    const auto values = minuteMarkValues(tallest);
    // Set before the early return because place() scales the bars by it even when the axes are
    // hidden.
    model.minuteMaximum = values.back();
    if (!m_showsAxes) return model;

    for (const double value : values)
        model.minuteMarks.push_back({value, minuteMarkLabel(value, calendar.locale())});

    const DateFormat labels = DateFormat::fromPattern(timeLabelPattern(m_summary.scope, calendar),
                                                      calendar.locale(), calendar.timeZone());
    // The range is half open: a mark on the end instant belongs to the next span and is dropped.
    const auto addMark = [&](Date date) {
        if (date >= model.timeStart && date < model.timeEnd)
            model.timeMarks.push_back({date, labels.format(date)});
    };
    // The first day may begin before the chart does; addMark filters out the marks that fall too
    // early.
    Date day = calendar.startOfDay(model.timeStart);
    for (int walked = 0; walked < kMaximumAxisDays && day < model.timeEnd; ++walked) {
        if (m_summary.scope == FocusReportSummary::Scope::day) {
            // Set as clock hours rather than added as seconds, so the marks stay on 6, 12 and 18
            // when the clocks change. An hour the calendar cannot give is skipped.
            for (const int hour : {0, 6, 12, 18}) {
                if (const auto mark = calendar.dateBySettingHour(hour, 0, 0, day)) addMark(*mark);
            }
        } else {
            addMark(day);
        }
        const auto next = calendar.adding(CalendarComponent::Day, 1, day);
        // Ends the walk if the calendar cannot step or does not move forward, as the same day
        // would otherwise repeat up to the day limit.
        if (!next || !(*next > day)) break;
        day = calendar.startOfDay(*next);
    }
    return model;
}

QString FocusBarChart::accessibilityLabel() const {
    return localized("OrvuUI", QStringLiteral("Focus time"));
}

// Speaks the focus total alone; break time is left out.
QString FocusBarChart::accessibilityValue(const QString& locale) const {
    return FocusDurationFormat::shortText(m_summary.focusSeconds, locale);
}

FocusBarChart::Placement FocusBarChart::place(const Model& chart, const QRectF& bounds,
                                              const LabelWidth& labelWidth, double labelHeight) const {
    Placement placed;
    QRectF plot = bounds;
    if (m_showsAxes) {
        // The widest minute label sets the right margin. In bounds of 300 by 150 with a 30-wide
        // label and a label height of 12, the plot ends at 266 on the right and 134 at the bottom,
        // and starts at 6.
        double widest = 0;
        for (const auto& mark : chart.minuteMarks) widest = std::max(widest, labelWidth(mark.label));
        plot.setRight(bounds.right() - widest - kAxisGap);
        plot.setBottom(bounds.bottom() - labelHeight - kAxisGap);
        plot.setTop(bounds.top() + labelHeight / 2.0);  // room for the top label
    }
    // Written as negated comparisons so that a NaN size is refused too; the placement returned
    // then has no bars or labels.
    if (!(plot.width() > 0) || !(plot.height() > 0)) return placed;
    placed.plot = plot;

    // A zero span would divide by zero, so each date then falls on the left edge.
    const double span = chart.timeEnd.secondsSince(chart.timeStart);
    const auto xOf = [&](Date date) {
        return span > 0 ? plot.left() + date.secondsSince(chart.timeStart) / span * plot.width()
                        : plot.left();
    };
    // Painter coordinates grow downward, so minutes are subtracted from the bottom: with a maximum
    // of 180 and a plot 128 high ending at 134, 60 minutes lie at 91.3.
    const auto yOf = [&](double minutes) {
        return plot.bottom() - minutes / chart.minuteMaximum * plot.height();
    };

    for (const auto& mark : chart.minuteMarks) {
        const double y = yOf(mark.minutes);
        placed.rules.push_back({y,
                                QRectF(plot.right() + kAxisGap, y - labelHeight / 2.0,
                                       bounds.right() - plot.right(), labelHeight),
                                mark.label});
    }
    for (const Bar& bar : chart.bars) {
        const double left = xOf(bar.binStart);
        const double slot = xOf(bar.binEnd) - left;
        // A slot of 20 gives a bar of 14 with 3 free on either side. The floor of 1 keeps bars
        // visible when many share a small width.
        const double width = std::max(slot * kBarFill, 1.0);
        const double x = left + (slot - width) / 2.0;
        // Focus stands on the baseline and the break part begins where focus ends; a part without
        // minutes adds no segment.
        const double focusTop = yOf(bar.focusMinutes);
        const double breakTop = yOf(bar.focusMinutes + bar.breakMinutes);
        if (bar.focusMinutes > 0)
            placed.segments.push_back({QRectF(x, focusTop, width, plot.bottom() - focusTop), false});
        if (bar.breakMinutes > 0)
            placed.segments.push_back({QRectF(x, breakTop, width, focusTop - breakTop), true});
    }
    for (const auto& mark : chart.timeMarks) {
        const double width = labelWidth(mark.label);
        // Centred under its mark, then pushed inside the bounds. The left limit is applied last,
        // so a label wider than the bounds starts at the left edge.
        const double left =
            std::max(bounds.left(), std::min(xOf(mark.date) - width / 2.0, bounds.right() - width));
        placed.timeLabels.push_back(
            {QRectF(left, plot.bottom() + kAxisGap, width + 1.0, labelHeight), mark.label});
    }
    return placed;
}

void FocusBarChart::paint(QPainter& painter, const QRectF& bounds, const FocusBarChartStyle& style,
                          const GregorianCalendar& calendar) const {
    const QFontMetricsF metrics(style.labelFont);
    const Placement placed = place(
        model(calendar), bounds, [&](const QString& label) { return metrics.horizontalAdvance(label); },
        metrics.height());
    // Bounds too small for a plot draw nothing, not even the labels.
    if (placed.plot.isEmpty()) return;

    painter.save();
    painter.setFont(style.labelFont);

    for (const auto& rule : placed.rules) {
        // Turned off for the line so that a 1-wide rule stays crisp, and on again for its label;
        // both must be set on each pass.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(style.gridColor, 1.0));
        painter.drawLine(QPointF(placed.plot.left(), rule.y), QPointF(placed.plot.right(), rule.y));
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(style.labelColor);
        painter.drawText(rule.labelRect, Qt::AlignLeft | Qt::AlignVCenter, rule.label);
    }

    // Set again because the loop above does not run when the axes are hidden.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    for (const auto& segment : placed.segments)
        painter.fillRect(segment.rect, segment.isBreak ? breakColor() : focusColor());

    // The pen was switched off for the bars, and text drawn without one would not appear.
    painter.setPen(style.labelColor);
    for (const auto& label : placed.timeLabels)
        painter.drawText(label.rect, Qt::AlignLeft | Qt::AlignTop, label.label);
    painter.restore();
}

}  // namespace orvu
