/*
 * Builds the focus report as a fixed column of widgets, filled once from the model's texts and
 * numbers. Small painted widgets at the top draw the chart, the cards, the share bars and the dots
 * from values they copy when made, so none of them follows the model later. The constructor stacks
 * the sections from top to bottom and makes its text through label(), which also records each one.
 * That record is what shownTexts() reads back, so the order of creation matters.
 */
#include "orvu_Calendar/MainWindow/FocusReport/FocusReportContent.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "OrvuUI/Charts/FocusBarChart.h"
#include "orvu_Calendar/Focus/Report/FocusReportModel.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {

namespace {

// Text sizes of the report's styles, in points at the standard text scale.
constexpr double kCaptionSize = 10;
constexpr double kFootnoteSize = 10;
constexpr double kSubheadlineSize = 11;
constexpr double kCalloutSize = 12;
constexpr double kTitle2Size = 17;
constexpr double kHeadlineValueSize = 34;

// Scales the alpha the colour already has instead of replacing it: 0.5 with a factor of 0.12 gives
// 0.06, and an opaque colour gets exactly 0.12.
QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(float(color.alphaF() * alpha));
    return color;
}

QColor tertiary(const AppTheme& theme) {
    return withAlpha(theme.palette.textSecondary, 0.7);
}

// The period's bar chart with its axes, drawn by the shared chart painter.
class ChartView : public QWidget {
public:
    // The summary and the calendar are moved into the members, so the body must read m_chart and
    // m_calendar, not the parameters. The accessible texts are worked out once here, which is
    // enough because the summary never changes afterwards.
    ChartView(FocusReportSummary summary, GregorianCalendar calendar, const AppTheme& theme, QWidget* parent)
        : QWidget(parent), m_chart(std::move(summary), true), m_calendar(std::move(calendar)) {
        m_style.labelColor = theme.palette.textSecondary;
        m_style.gridColor = withAlpha(theme.palette.textPrimary, 0.12);
        m_style.labelFont = theme.typography.font(kCaptionSize, QFont::Normal);
        setFixedHeight(FocusReportContent::kChartHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setAccessibleName(m_chart.accessibilityLabel());
        setAccessibleDescription(m_chart.accessibilityValue(m_calendar.locale()));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The chart is laid out anew in the widget's current rectangle at each paint, so a resize
        // needs no other handling.
        m_chart.paint(painter, QRectF(rect()), m_style, m_calendar);
    }

private:
    FocusBarChart m_chart;
    GregorianCalendar m_calendar;
    FocusBarChartStyle m_style;
};

// A counter's card: a soft rounded fill behind its labels.
class CardView : public QWidget {
public:
    CardView(QColor fill, QWidget* parent) : QWidget(parent), m_fill(fill) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 10, 10);
        painter.fillPath(path, m_fill);
    }

private:
    QColor m_fill;
};

// A calendar's 4-point capsule, from the leading edge over `fraction` of the row.
class ShareBar : public QWidget {
public:
    // The colour is softened to 0.35 of its alpha, so the bar looks paler than the row's dot,
    // which uses the same colour in full.
    ShareBar(QColor color, double fraction, QWidget* parent)
        : QWidget(parent), m_color(withAlpha(color, 0.35)), m_fraction(fraction) {
        setFixedHeight(4);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QRectF bar(rect());
        bar.setWidth(bar.width() * m_fraction);
        // In right-to-left layouts the leading edge is the right one. With a width of 200 and a
        // fraction of 0.25 the bar is 50 wide and moves from 0–50 to 150–200.
        if (isRightToLeft()) bar.moveRight(width());
        QPainterPath path;
        path.addRoundedRect(bar, 2, 2);
        painter.fillPath(path, m_color);
    }

private:
    QColor m_color;
    double m_fraction = 0;
};

// A filled circle of `diameter` points.
class Dot : public QWidget {
public:
    Dot(QColor color, int diameter, QWidget* parent) : QWidget(parent), m_color(color) {
        setFixedSize(diameter, diameter);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Without this the painter's default pen would draw an outline around the circle.
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_color);
        painter.drawEllipse(QRectF(rect()));
    }

private:
    QColor m_color;
};

}  // namespace

// Makes a text label owned by the report and appends it to m_labels. The list holds plain
// pointers, which stay valid because the labels are deleted only with the report's widget tree.
QLabel* FocusReportContent::label(const QString& text, const QFont& font, const QColor& color) {
    auto* shown = new QLabel(text, this);
    // Calendar names and other texts from the model may contain characters that look like markup;
    // plain text shows them as they are.
    shown->setTextFormat(Qt::PlainText);
    shown->setFont(font);
    QPalette palette = shown->palette();
    palette.setColor(QPalette::WindowText, color);
    shown->setPalette(palette);
    m_labels.push_back(shown);
    return shown;
}

// Reads everything it needs from the model here and keeps no reference to it, so the model may
// change or go away afterwards. Widgets are created in reading order because label() records them
// in that order.
FocusReportContent::FocusReportContent(const FocusReportModel& model, const AppTheme& theme, QWidget* parent)
    : QWidget(parent) {
    const AppTypography& type = theme.typography;
    const QColor secondary = theme.palette.textSecondary;
    // With no summary loaded, an empty one over the same scope and period stands in, so the chart
    // is still built.
    const FocusReportSummary summary = model.summary().value_or(
        FocusReportSummary::empty(model.scope(), model.period().start, model.period().end));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(22);

    // Headline.
    auto* headline = new QVBoxLayout;
    headline->setSpacing(4);
    headline->addWidget(label(model.headlineTitle(), type.font(kSubheadlineSize, QFont::Normal), secondary));
    headline->addWidget(label(model.headlineValue(),
                              type.font(kHeadlineValueSize, QFont::DemiBold, FontDesign::rounded),
                              theme.palette.textPrimary));
    headline->addWidget(label(model.comparisonText(), type.font(kSubheadlineSize, QFont::Normal), secondary));
    column->addLayout(headline);

    // Chart.
    m_chart = new ChartView(summary, model.calendar(), theme, this);
    column->addWidget(m_chart);

    // Legend.
    auto* legend = new QHBoxLayout;
    legend->setSpacing(16);
    const QFont caption = type.font(kCaptionSize, QFont::Normal);
    // Captures by reference, including the `legend` layout it appends to, so it is meant for use
    // within this constructor only.
    const auto legendItem = [&](const QColor& color, const QString& text) {
        auto* item = new QHBoxLayout;
        item->setSpacing(5);
        item->addWidget(new Dot(color, 7, this), 0, Qt::AlignVCenter);
        item->addWidget(label(text, caption, secondary), 0, Qt::AlignVCenter);
        legend->addLayout(item);
    };
    legendItem(FocusBarChart::focusColor(), model.legendFocusText());
    legendItem(FocusBarChart::breakColor(), model.legendBreakText());
    legend->addStretch(1);
    column->addLayout(legend);

    // Counters, two by two.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);
    const QColor cardFill = withAlpha(theme.palette.textPrimary, 0.06);
    const std::vector<FocusReportModel::Counter> counters = model.counters();
    for (std::size_t i = 0; i < counters.size(); ++i) {
        const FocusReportModel::Counter& counter = counters[i];
        auto* card = new CardView(cardFill, this);
        auto* stack = new QVBoxLayout(card);
        stack->setContentsMargins(12, 12, 12, 12);
        stack->setSpacing(4);
        auto* title = new QHBoxLayout;
        title->setSpacing(5);
        auto* icon = new QLabel(card);
        // The symbol is rendered at the caption size into a pixmap of at most 12 by 12, to sit
        // level with the title beside it.
        icon->setPixmap(symbolIcon(counter.symbol, kCaptionSize, secondary).pixmap(12, 12));
        title->addWidget(icon);
        QLabel* titleText = label(counter.title, caption, secondary);
        // label() makes the report the parent, so each text of a card is handed over to the card.
        // The pointer in m_labels is unaffected, and the text still counts as shown.
        titleText->setParent(card);
        title->addWidget(titleText);
        title->addStretch(1);
        stack->addLayout(title);
        QLabel* value = label(QString::number(counter.value), type.font(kTitle2Size, QFont::DemiBold),
                              theme.palette.textPrimary);
        value->setParent(card);
        stack->addWidget(value);
        // The card is announced as one phrase: title "A", value 3 and detail "B" give "A, 3, B",
        // and without a detail just "A, 3".
        QString accessible = counter.title + QStringLiteral(", ") + QString::number(counter.value);
        if (counter.detail) {
            QLabel* detail = label(*counter.detail, caption, secondary);
            detail->setParent(card);
            stack->addWidget(detail);
            accessible += QStringLiteral(", ") + *counter.detail;
        }
        // Cards in one grid row share a height, so a card without a detail takes up the spare
        // space below its text.
        stack->addStretch(1);
        card->setAccessibleName(accessible);
        // Fills the grid row by row: index 2 goes to row 1, column 0, and index 3 to row 1, column
        // 1.
        grid->addWidget(card, int(i / 2), int(i % 2));
    }
    // Equal stretch shares the spare width evenly between the columns, whatever the lengths of
    // their texts.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);

    // By calendar.
    const std::vector<FocusReportModel::CalendarRow> rows = model.calendarRows();
    // With no rows the heading is left out too, and calendarBarFractions() stays empty.
    if (!rows.empty()) {
        auto* section = new QVBoxLayout;
        section->setSpacing(8);
        section->addWidget(label(tr("By calendar"), type.font(kSubheadlineSize, QFont::Normal), secondary));
        const QFont callout = type.font(kCalloutSize, QFont::Normal);
        for (const FocusReportModel::CalendarRow& row : rows) {
            // A calendar without a colour gets the secondary text colour for both its dot and its
            // bar.
            const QColor color = row.color.value_or(secondary);
            auto* line = new QHBoxLayout;
            line->setSpacing(10);
            line->addWidget(new Dot(color, 8, this), 0, Qt::AlignVCenter);
            QLabel* name = label(row.name, callout, row.isNamed ? theme.palette.textPrimary : secondary);
            name->setWordWrap(false);
            // The name's own width is ignored, so a long name is cut off at the space left beside
            // the duration and cannot make the report wider than its scroll area, which never
            // scrolls sideways.
            name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            line->addWidget(name, 1);
            line->addSpacing(8);
            line->addWidget(label(row.duration, callout, secondary));
            section->addLayout(line);
            section->addWidget(new ShareBar(color, row.barFraction, this));
            // Kept in row order, so entry i belongs to the i-th calendar shown.
            m_barFractions.push_back(row.barFraction);
        }
        column->addLayout(section);
    }

    column->addWidget(label(model.footnote(), type.font(kFootnoteSize, QFont::Normal), tertiary(theme)));
    // Takes up the height left over when the report is shorter than its scroll area, so the
    // sections keep their spacing.
    column->addStretch(1);
}

// Returns the texts in the order label() was called. For cards that is title, value, then detail,
// card by card; for calendars, name then duration. A label added to the constructor has to be
// created at its place in the reading order to keep this true.
QStringList FocusReportContent::shownTexts() const {
    QStringList texts;
    for (const QLabel* shown : m_labels) texts << shown->text();
    return texts;
}

}  // namespace orvu
