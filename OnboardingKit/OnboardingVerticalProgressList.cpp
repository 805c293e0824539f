/*
 * Lays steps out in a two-column grid, a painted circle on the left and a title above its text on
 * the right. Three parallel lists hold the circles, titles and texts by step index, and
 * applyStyle() walks them together to recolour each row against the current step. Moving to
 * another step therefore stores the index and restyles, with no widget rebuilt. The colour getters
 * read back what the last styling put into the widgets.
 */
#include "OnboardingKit/OnboardingVerticalProgressList.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <cmath>

namespace orvu {

namespace {

// The circle column of one row: the step's number in a filled circle at the
// top, and the connecting line down the row's full height behind it.
class StepCircle : public QWidget {
public:
    StepCircle(qint64 number, bool connector, QWidget* parent)
        : QWidget(parent), m_number(number), m_connector(connector) {}

    void setLook(double size, double lineWidth, QColor color) {
        m_size = size;
        m_lineWidth = lineWidth;
        m_color = color;
        // The width is fixed but the height has only a minimum, so the grid can stretch this
        // widget to the row's height and the connector with it. Rounding up keeps a fractional
        // size from being cut: 25.5 takes 26 px.
        setFixedWidth(int(std::ceil(size)));
        setMinimumHeight(int(std::ceil(size)));
        update();
    }
    QColor color() const { return m_color; }
    bool connector() const { return m_connector; }

protected:
    void paintEvent(QPaintEvent*) override {
        // The number is cut out of the circle (and of the line behind it), as
        // a filled numbered symbol is, so whatever lies behind the list shows
        // through it.
        const QRectF circle(0, 0, m_size, m_size);
        QPainterPath shape;
        shape.addEllipse(circle);
        if (m_connector) {
            QPainterPath line;
            // Starting at the circle's centre leaves no gap at its curved edge. With size 25 and
            // line width 5, the line covers x from 10 to 15 and starts at y 12.5; what runs past
            // the bottom is clipped by the widget.
            line.addRect(QRectF((m_size - m_lineWidth) / 2, m_size / 2, m_lineWidth, height()));
            // Joined into one shape, so a translucent colour is not laid down twice where line and
            // circle overlap.
            shape = shape.united(line);
        }
        QFont numberFont = font();
        numberFont.setBold(true);
        // Size 25 gives 13 px. The floor of 1 is there because setPixelSize() needs a value above
        // zero.
        numberFont.setPixelSize(std::max(1, int(m_size * 0.55)));
        QPainterPath number;
        number.addText(QPointF(0, 0), numberFont, QString::number(m_number));
        // Centred by the outline's own bounds rather than by font metrics, so the digits sit in
        // the middle of the circle whatever the font's ascent.
        number.translate(circle.center() - number.boundingRect().center());
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(shape.subtracted(number), m_color);
    }

private:
    qint64 m_number;
    bool m_connector;
    double m_size = 25;
    double m_lineWidth = 5;
    QColor m_color;
};

}  // namespace

OnboardingVerticalProgressListStyle OnboardingVerticalProgressListStyle::withAccents(
    std::optional<QColor> accentColor, std::optional<QColor> activeAccentColor) {
    OnboardingVerticalProgressListStyle style;
    style.circleColor = accentColor;
    style.titleColor = accentColor;
    // Without an active accent the style keeps its default active colours. An absent accentColor
    // is passed on as absent and becomes the foreground colour in applyStyle().
    if (activeAccentColor) {
        style.circleActiveColor = *activeAccentColor;
        style.titleActiveColor = *activeAccentColor;
    }
    return style;
}

OnboardingVerticalProgressList::OnboardingVerticalProgressList(
    QList<OnboardingVerticalProgressListStep> steps, qint64 stepIndex, OnboardingBundle bundle,
    QWidget* parent)
    : QWidget(parent), m_current(stepIndex), m_grid(new QGridLayout(this)) {
    m_grid->setContentsMargins(0, 0, 0, 0);
    // Rows must touch, or the connecting line would break between steps; the visible distance
    // comes from the text margin set in applyStyle().
    m_grid->setVerticalSpacing(0);
    for (qsizetype i = 0; i < steps.size(); ++i) {
        // Steps are indexed from 0 but numbered from 1.
        auto* circle = new StepCircle(i + 1, hasConnector(i, steps.size()), this);
        auto* title = new QLabel(bundle.text(steps[i].title), this);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        title->setWordWrap(true);
        auto* text = new QLabel(bundle.text(steps[i].text), this);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeading | Qt::AlignTop);
        auto* column = new QVBoxLayout;
        column->addWidget(title);
        column->addWidget(text);
        m_grid->addWidget(circle, int(i), 0);
        m_grid->addLayout(column, int(i), 1);
        m_circles.append(circle);
        m_titles.append(title);
        m_texts.append(text);
    }
    m_grid->setColumnStretch(1, 1);
    applyStyle();
}

void OnboardingVerticalProgressList::setCurrentStepIndex(qint64 index) {
    m_current = index;
    applyStyle();
}

QColor OnboardingVerticalProgressList::circleColor(qint64 index) const {
    // The index must name an existing step, as the list is accessed directly. The cast holds
    // because the constructor puts only StepCircle objects into m_circles.
    return static_cast<StepCircle*>(m_circles[index])->color();
}

QColor OnboardingVerticalProgressList::titleColor(qint64 index) const {
    return m_titles[index]->palette().color(QPalette::WindowText);
}

bool OnboardingVerticalProgressList::drawsConnector(qint64 index) const {
    return static_cast<StepCircle*>(m_circles[index])->connector();
}

bool OnboardingVerticalProgressList::event(QEvent* event) {
    if (event->type() == QEvent::Polish || event->type() == styleScopeChangedEvent()) applyStyle();
    return QWidget::event(event);
}

void OnboardingVerticalProgressList::applyStyle() {
    const auto style = StyleScope<OnboardingVerticalProgressListStyle>::resolve(this);
    m_grid->setHorizontalSpacing(int(std::lround(style.circleTextSpacing)));
    for (qsizetype i = 0; i < m_titles.size(); ++i) {
        const bool later = isLaterStep(m_current, i);
        static_cast<StepCircle*>(m_circles[i])
            ->setLook(style.circleSize, style.circleLineWidth,
                      later ? foregroundColor(style.circleColor, this) : style.circleActiveColor);
        QPalette titlePalette = m_titles[i]->palette();
        titlePalette.setColor(QPalette::WindowText,
                              later ? foregroundColor(style.titleColor, this) : style.titleActiveColor);
        m_titles[i]->setPalette(titlePalette);
        QPalette textPalette = m_texts[i]->palette();
        textPalette.setColor(QPalette::WindowText, foregroundColor(std::nullopt, this, 0.7));
        m_texts[i]->setPalette(textPalette);
        // The gap between steps is a margin inside the text label, so it adds to the row's height
        // and the connector spans it.
        m_texts[i]->setContentsMargins(0, 0, 0, int(std::lround(style.stepSpacing)));
    }
}

}  // namespace orvu
