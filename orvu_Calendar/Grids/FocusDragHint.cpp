/*
 * Shows a small label near the pointer and moves it as the plan changes. Three signals of the plan
 * lead to update(), which hides the widget, or places, sizes and raises it and asks for a repaint.
 * The static functions isShown() and position() decide whether and where it appears, from their
 * arguments alone.
 */
#include "orvu_Calendar/Grids/FocusDragHint.h"

#include <QtGui/QPainter>
#include <cmath>

#include "orvu_Calendar/Focus/Planning/FocusPlanModel.h"
#include "orvu_Calendar/Shared/GlassSurface.h"

namespace orvu {
namespace {

QString hintText() {
    return FocusDragHint::tr("Drag across days to plan Focus");
}

}  // namespace

FocusDragHint::FocusDragHint(FocusPlanModel* plan, AppTheme theme, QWidget* parent)
    : QWidget(parent), m_plan(plan), m_theme(std::move(theme)) {
    setObjectName(QStringLiteral("focusDragHint"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFont(m_theme.typography.font(11, QFont::Medium));
    resize(sizeHint());
    hide();
    if (plan) {
        connect(plan, &FocusPlanModel::hoverChanged, this, &FocusDragHint::update);
        connect(plan, &FocusPlanModel::modeChanged, this, &FocusDragHint::update);
        connect(plan, &FocusPlanModel::isConfirmingChanged, this, &FocusDragHint::update);
    }
}

QPointF FocusDragHint::position(QPointF pointer, double width) {
    // In a parent 1000 wide the band starts beyond 760: a pointer at 760 gives x = 774, one at 761
    // gives 547.
    const double x = pointer.x() > width - kRightEdgeBand ? pointer.x() - 14 - 200 : pointer.x() + 14;
    return {x, pointer.y() + 18};
}

bool FocusDragHint::isShown(const FocusPlanModel& plan) {
    return plan.isModeOn() && !plan.hasDragged() && !plan.isConfirming() && plan.hover().has_value();
}

QSize FocusDragHint::sizeHint() const {
    const QFontMetrics metrics(font());
    return {static_cast<int>(std::ceil(metrics.horizontalAdvance(hintText()) + 20)), metrics.height() + 10};
}

void FocusDragHint::update() {
    if (!m_plan || !parentWidget() || !isShown(*m_plan)) {
        hide();
        return;
    }
    // isShown() has already checked that hover() holds a point.
    const QPointF at = position(*m_plan->hover(), parentWidget()->width());
    move(static_cast<int>(std::lround(at.x())), static_cast<int>(std::lround(at.y())));
    resize(sizeHint());
    raise();
    show();
    // This class's update() hides the one of QWidget, so the repaint has to be asked for by its
    // full name.
    QWidget::update();
}

void FocusDragHint::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Half a pixel in on each side keeps the capsule's edge inside the widget.
    paintGlassSurface(painter, GlassSurface::capsule(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5)),
                      GlassSurface::regular(), m_theme.palette);
    painter.setPen(m_theme.palette.textPrimary);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, hintText());
}

}  // namespace orvu
