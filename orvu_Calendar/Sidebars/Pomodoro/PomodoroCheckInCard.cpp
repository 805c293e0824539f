#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroCheckInCard.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QVBoxLayout>

#include "orvu_Calendar/Focus/Pomodoro/PomodoroDisplayState.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroWidgetModel.h"

namespace orvu {

PomodoroCheckInCard::PomodoroCheckInCard(const QColor& tint, QWidget* content, QWidget* parent)
    : QWidget(parent), m_tint(tint), m_content(content) {
    setObjectName(QStringLiteral("pomodoroCheckInCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kOuterPadding + kPadding, kPadding, kOuterPadding + kPadding);
    column->setSpacing(0);
    column->addWidget(content);
}

QWidget* PomodoroCheckInCard::frame(const PomodoroWidgetModel& model, QWidget* content, QWidget* parent) {
    if (!model.displayState().asCheckIn()) {
        content->setParent(parent);
        return content;
    }
    return new PomodoroCheckInCard(model.phaseTint(), content, parent);
}

QRectF PomodoroCheckInCard::cardRect() const {
    return QRectF(rect()).adjusted(0, kOuterPadding, 0, -kOuterPadding);
}

QRectF PomodoroCheckInCard::strokeRect() const {
    const double inset = kStrokeWidth / 2;
    return cardRect().adjusted(inset, inset, -inset, -inset);
}

void PomodoroCheckInCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = m_tint;
    fill.setAlphaF(static_cast<float>(kFillOpacity));
    QPainterPath card;
    card.addRoundedRect(cardRect(), kCornerRadius, kCornerRadius);
    painter.fillPath(card, fill);

    QColor stroke = m_tint;
    stroke.setAlphaF(static_cast<float>(kStrokeOpacity));
    QPen pen(stroke, kStrokeWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double radius = kCornerRadius - kStrokeWidth / 2;
    painter.drawRoundedRect(strokeRect(), radius, radius);
}

}  // namespace orvu
