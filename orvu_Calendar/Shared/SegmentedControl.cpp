#include "orvu_Calendar/Shared/SegmentedControl.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QHBoxLayout>
#include <algorithm>

namespace orvu {

namespace {

// A segment: the control draws it; the button takes the presses, the focus
// and the accessible name.
class Segment : public QAbstractButton {
public:
    Segment(const QString& title, QWidget* parent) : QAbstractButton(parent) {
        setText(title);
        setCheckable(true);
        setAccessibleName(title);
        setFocusPolicy(Qt::TabFocus);
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override {
        const QFontMetrics metrics = fontMetrics();
        return {metrics.horizontalAdvance(text()) + 2 * SegmentedControl::kPadding,
                std::max(SegmentedControl::kHeight, metrics.height() + 8)};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {}
    void enterEvent(QEnterEvent* event) override {
        QAbstractButton::enterEvent(event);
        parentWidget()->update();
    }
    void leaveEvent(QEvent* event) override {
        QAbstractButton::leaveEvent(event);
        parentWidget()->update();
    }
    void focusInEvent(QFocusEvent* event) override {
        QAbstractButton::focusInEvent(event);
        parentWidget()->update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QAbstractButton::focusOutEvent(event);
        parentWidget()->update();
    }
};

QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

}  // namespace

SegmentedControl::SegmentedControl(const QStringList& titles, QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    auto* exclusive = new QButtonGroup(this);
    for (int index = 0; index < titles.size(); ++index) {
        auto* segment = new Segment(titles[index], this);
        exclusive->addButton(segment, index);
        line->addWidget(segment);
        m_segments.append(segment);
        connect(segment, &QAbstractButton::clicked, this, [this, index] { Q_EMIT segmentClicked(index); });
        connect(segment, &QAbstractButton::toggled, this, qOverload<>(&QWidget::update));
        connect(segment, &QAbstractButton::pressed, this, qOverload<>(&QWidget::update));
        connect(segment, &QAbstractButton::released, this, qOverload<>(&QWidget::update));
    }
}

SegmentedControl::~SegmentedControl() = default;

QAbstractButton* SegmentedControl::segment(int index) const {
    return index >= 0 && index < count() ? m_segments[index] : nullptr;
}

int SegmentedControl::currentIndex() const {
    for (int index = 0; index < count(); ++index)
        if (m_segments[index]->isChecked()) return index;
    return -1;
}

void SegmentedControl::setCurrentIndex(int index) {
    if (index == currentIndex()) return;
    QButtonGroup* group = m_segments.isEmpty() ? nullptr : m_segments.front()->group();
    // An exclusive group keeps one button checked; "none" needs it open.
    if (group) group->setExclusive(false);
    for (int i = 0; i < count(); ++i) {
        const QSignalBlocker quiet(m_segments[i]);
        m_segments[i]->setChecked(i == index);
    }
    if (group) group->setExclusive(true);
    update();
}

QSize SegmentedControl::sizeHint() const {
    QSize size(0, kHeight);
    for (const QAbstractButton* segment : m_segments) {
        const QSize hint = segment->sizeHint();
        size.rwidth() += hint.width();
        size.setHeight(std::max(size.height(), hint.height()));
    }
    return size;
}

QSize SegmentedControl::minimumSizeHint() const {
    return sizeHint();
}

void SegmentedControl::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) updateGeometry();
}

void SegmentedControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colors = palette();
    const bool enabled = isEnabled();
    if (!enabled) painter.setOpacity(0.45);
    const QColor text = colors.color(QPalette::Active, QPalette::ButtonText);
    const QColor outline = withAlpha(text, 0.22);
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(body, kCornerRadius, kCornerRadius);

    painter.fillPath(shape, colors.color(QPalette::Active, QPalette::Button));
    painter.save();
    painter.setClipPath(shape);
    for (int index = 0; index < count(); ++index) {
        const QAbstractButton* segment = m_segments[index];
        const QRectF area = QRectF(segment->geometry());
        if (segment->isChecked())
            painter.fillRect(area, colors.color(QPalette::Active, QPalette::Highlight));
        else if (enabled && segment->isDown())
            painter.fillRect(area, withAlpha(text, 0.14));
        else if (enabled && segment->underMouse())
            painter.fillRect(area, withAlpha(text, 0.07));
    }
    painter.restore();

    // The separators between unchosen neighbours, then the outline.
    painter.setPen(QPen(outline, 1));
    for (int index = 1; index < count(); ++index) {
        if (m_segments[index]->isChecked() || m_segments[index - 1]->isChecked()) continue;
        const double x = m_segments[index]->geometry().left() + 0.5;
        painter.drawLine(QPointF(x, body.top() + 4), QPointF(x, body.bottom() - 4));
    }
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);

    painter.setFont(font());
    for (const QAbstractButton* segment : m_segments) {
        painter.setPen(segment->isChecked() ? colors.color(QPalette::Active, QPalette::HighlightedText)
                                            : text);
        painter.drawText(QRectF(segment->geometry()), Qt::AlignCenter, segment->text());
        if (segment->hasFocus() && segment->focusPolicy() != Qt::NoFocus) {
            painter.setPen(QPen(colors.color(QPalette::Active, QPalette::Highlight), 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(QRectF(segment->geometry()).adjusted(2, 2, -2, -2), 4, 4);
        }
    }
}

}  // namespace orvu
