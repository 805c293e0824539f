#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroBarView.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QAccessibleWidget>
#include <algorithm>
#include <cmath>

#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroClockFont.h"

namespace orvu {

namespace {

// Hidden from assistive technology: the time label beside the bar speaks.
class PomodoroBarAccessible : public QAccessibleWidget {
public:
    explicit PomodoroBarAccessible(QWidget* view) : QAccessibleWidget(view, QAccessible::NoRole) {}
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

QAccessibleInterface* barAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("orvu::PomodoroBarView") && object && object->isWidgetType())
        return new PomodoroBarAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

}  // namespace

PomodoroBarView::PomodoroBarView(std::shared_ptr<Clock> clock, QWidget* parent, PomodoroClockFont* fonts)
    : PomodoroTickingView(std::move(clock), parent), m_fonts(fonts ? *fonts : PomodoroClockFont::shared()) {
    static const bool installed = [] {
        QAccessible::installFactory(barAccessibleFactory);
        return true;
    }();
    (void)installed;
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PomodoroBarView::setKind(const Kind& kind) {
    if (m_kind == kind) return;
    m_kind = kind;
    updateGeometry();
    update();
}

void PomodoroBarView::setTypography(const AppTypography& typography) {
    if (m_typography == typography) return;
    m_typography = typography;
    m_labelLine.reset();
    update();
}

std::vector<QRectF> PomodoroBarView::segmentFrames(const std::vector<qint64>& seconds, qint64 scale,
                                                   double width, double height) {
    std::vector<QRectF> frames;
    frames.reserve(seconds.size());
    const double total = static_cast<double>(std::max<qint64>(scale, 1));
    double x = 0;
    for (const qint64 part : seconds) {
        const double w = std::max(0.0, static_cast<double>(part) * width / total - 1);
        frames.emplace_back(x, 0, w, height);
        x += w + kSegmentGap;
    }
    return frames;
}

std::vector<PomodoroBarView::PlacedMark> PomodoroBarView::placedMarks(
    const std::vector<PomodoroWidgetModel::BarMark>& marks, double width) {
    std::vector<PlacedMark> kept;
    for (const auto& mark : marks) {
        const double centre =
            mark.position == 0 ? kLabelInset
                               : std::min(width - kLabelInset, std::max(kLabelInset, mark.position * width));
        if (!kept.empty() && centre - kept.back().centre < kLabelSpacing) continue;
        kept.push_back({mark, centre});
    }
    return kept;
}

void PomodoroBarView::fillCapsule(QPainter& painter, const QRectF& rect, const QColor& color) {
    if (!(rect.width() > 0) || !(rect.height() > 0)) return;
    const double radius = std::min(rect.width(), rect.height()) / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(rect, radius, radius);
}

QSize PomodoroBarView::sizeHint() const {
    double height = kThinHeight;
    if (m_kind.shape == Kind::Shape::edge) height = kEdgeHeight;
    if (m_kind.shape == Kind::Shape::phase)
        height = m_kind.height + (m_kind.labels ? kLabelGap + kLabelRowHeight : 0);
    return QSize(static_cast<int>(kDefaultWidth), static_cast<int>(std::ceil(height)));
}

void PomodoroBarView::renderModel(const PomodoroWidgetModel& model) {
    m_snapshot = model;
    update();
}

void PomodoroBarView::paintEvent(QPaintEvent*) {
    if (!m_snapshot) return;
    const PomodoroWidgetModel& model = *m_snapshot;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = width();
    const double h = height();
    const QColor track = withOpacity(model.secondaryColor, kTrackOpacity);
    const QColor progress = model.displayState().asPaused() ? model.secondaryColor : model.phaseTint();
    const double fraction = std::clamp(model.phaseProgress(), 0.0, 1.0);
    switch (m_kind.shape) {
        case Kind::Shape::thin:
            fillCapsule(painter, QRectF(0, 0, w, h), track);
            fillCapsule(painter, QRectF(0, 0, w * fraction, h), progress);
            return;
        case Kind::Shape::edge:
            fillCapsule(painter, QRectF(0, h - kEdgeHeight, w * fraction, kEdgeHeight), progress);
            return;
        case Kind::Shape::phase:
            paintPhase(painter, model);
            return;
    }
}

void PomodoroBarView::paintPhase(QPainter& painter, const PomodoroWidgetModel& model) {
    const double w = width();
    const double h = m_kind.height;
    fillCapsule(painter, QRectF(0, 0, w, h), withOpacity(model.secondaryColor, kTrackOpacity));
    const auto bar = model.barSegments();
    if (!bar) return;
    std::vector<qint64> seconds;
    seconds.reserve(bar->segments.size());
    for (const auto& segment : bar->segments) seconds.push_back(segment.seconds);
    const std::vector<QRectF> frames = segmentFrames(seconds, bar->scale, w, h);
    for (std::size_t i = 0; i < std::min(frames.size(), bar->segments.size()); ++i)
        fillCapsule(painter, frames[i], bar->segments[i].color);
    if (m_kind.labels) paintLabels(painter, model, h + kLabelGap, w);
}

void PomodoroBarView::paintLabels(QPainter& painter, const PomodoroWidgetModel& model, double top,
                                  double width) {
    if (!m_labelLine) m_labelLine.emplace(m_fonts.font(m_typography, false, kLabelSize, QFont::Normal));
    const TabularDigitText& line = *m_labelLine;
    painter.setPen(model.secondaryColor);
    const double middle = top + kLabelRowHeight / 2;
    for (const PlacedMark& placed : placedMarks(model.barMarks(), width)) {
        const QSizeF size(line.width(placed.mark.label), line.lineHeight());
        const QPointF topLeft = placed.mark.position == 0
                                    ? QPointF(0, top)
                                    : QPointF(placed.centre - size.width() / 2, middle - size.height() / 2);
        line.draw(painter, topLeft, placed.mark.label);
    }
}

}  // namespace orvu
