/*
 * Paints a push button by hand from the palette, with its type reduced to one of two looks.
 * onboardingButtonLook() makes that choice, and paintEvent() derives fill, text colour and outline
 * from it at each paint. Clicks, focus and the pressed state stay with QPushButton; the paint code
 * only reads them.
 */
#include "OnboardingKit/OnboardingPrimaryButton.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace orvu {

namespace {

constexpr double kCornerRadius = 8;
constexpr int kHorizontalPadding = 16;

}  // namespace

OnboardingButtonLook onboardingButtonLook(OnboardingPrimaryButtonType type) {
    switch (type) {
        case OnboardingPrimaryButtonType::Primary:
        case OnboardingPrimaryButtonType::PrimaryGlass:
            return OnboardingButtonLook::Prominent;
        case OnboardingPrimaryButtonType::Secondary:
        case OnboardingPrimaryButtonType::SecondaryGlass:
            return OnboardingButtonLook::Bordered;
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new type is left out.
    return OnboardingButtonLook::Bordered;
}

OnboardingPrimaryButton::OnboardingPrimaryButton(const QString& title, OnboardingBundle bundle,
                                                 OnboardingPrimaryButtonType type,
                                                 std::function<void()> action, QWidget* parent)
    : QPushButton(bundle.text(title), parent), m_type(type) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    // Calling an empty std::function throws, so none is connected. The lambda owns the moved
    // action and lives as long as the connection.
    if (action) connect(this, &QPushButton::clicked, this, [action = std::move(action)] { action(); });
}

QSize OnboardingPrimaryButton::sizeHint() const {
    return QSize(fontMetrics().horizontalAdvance(text()) + 2 * kHorizontalPadding, kLargeControlHeight);
}

QSize OnboardingPrimaryButton::minimumSizeHint() const {
    // Only the padding, 32 px, is claimed as minimum width, so a layout may make the button
    // narrower than its label; paintEvent() then elides the text.
    return QSize(2 * kHorizontalPadding, kLargeControlHeight);
}

void OnboardingPrimaryButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side centres the 1 px outline on whole pixels, so it stays sharp and
    // inside the widget.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(frame, kCornerRadius, kCornerRadius);
    QColor fill;
    QColor ink;
    if (onboardingButtonLook(m_type) == OnboardingButtonLook::Prominent) {
        fill = palette().color(QPalette::Highlight);
        ink = palette().color(QPalette::HighlightedText);
    } else {
        fill = palette().color(QPalette::Button);
        ink = palette().color(QPalette::ButtonText);
        painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    }
    if (isDown()) fill = fill.darker(115);
    if (!isEnabled()) ink.setAlphaF(0.4f);
    painter.setBrush(fill);
    if (onboardingButtonLook(m_type) == OnboardingButtonLook::Prominent) painter.setPen(Qt::NoPen);
    painter.drawPath(shape);
    painter.setPen(ink);
    const QRect textArea = rect().adjusted(kHorizontalPadding, 0, -kHorizontalPadding, 0);
    painter.drawText(textArea, Qt::AlignCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(text(), Qt::ElideRight, textArea.width()));
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        // One more pixel in, with the radius cut to 7 to match, keeps the 2 px ring parallel to
        // the button's edge.
        painter.drawRoundedRect(frame.adjusted(1, 1, -1, -1), kCornerRadius - 1, kCornerRadius - 1);
    }
}

}  // namespace orvu
