#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroPhaseButton.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

#include "OrvuUI/Symbols/SymbolTable.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroWidgetModel.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {

namespace {

constexpr double kLabelBaseSize = 11;
constexpr double kSymbolSpacing = 4;

QPainterPath capsule(const QRectF& rect) {
    const double radius = std::min(rect.width(), rect.height()) / 2;
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

}  // namespace

QColor PomodoroPhaseButton::labelColor(const QColor& fill) {
    return PomodoroWidgetModel::labelColor(fill);
}

PomodoroPhaseButton::PomodoroPhaseButton(Form form, const AppTheme& theme, QWidget* parent)
    : QAbstractButton(parent), m_form(form), m_theme(theme) {
    setSizePolicy(form == Form::titled ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_run) m_run();
    });
}

void PomodoroPhaseButton::setAction(const PomodoroPrimaryAction& action) {
    m_run = action.run;
    setLabel(action.title, action.symbol, action.tint);
}

void PomodoroPhaseButton::setLabel(const QString& title, const QString& symbol, const QColor& fill) {
    const bool resized = title != text() || symbol != m_symbol;
    setText(title);
    setAccessibleName(title);
    m_symbol = SymbolTable::contains(symbol) ? symbol : QString();
    m_fill = fill;
    if (resized) updateGeometry();
    update();
}

void PomodoroPhaseButton::setTheme(const AppTheme& theme) {
    m_theme = theme;
    updateGeometry();
    update();
}

QFont PomodoroPhaseButton::labelFont() const {
    return m_theme.typography.fontForBaseSize(kLabelBaseSize, QFont::DemiBold);
}

double PomodoroPhaseButton::symbolSide() const {
    if (m_form == Form::iconOnly) return kIconSide;
    return m_symbol.isEmpty() ? 0.0 : std::round(QFontMetricsF(labelFont()).height() * 0.8);
}

QSize PomodoroPhaseButton::sizeHint() const {
    const QFontMetricsF metrics(labelFont());
    const double symbol = symbolSide();
    double content = symbol;
    double contentHeight = std::max(symbol, metrics.height());
    if (m_form == Form::titled) {
        content = (symbol > 0 ? symbol + kSymbolSpacing : 0) + metrics.horizontalAdvance(text());
        contentHeight = metrics.height();
    }
    return {static_cast<int>(std::ceil(content + 2 * kHorizontalPadding)),
            static_cast<int>(std::ceil(contentHeight + 2 * kVerticalPadding))};
}

QSize PomodoroPhaseButton::minimumSizeHint() const {
    if (m_form == Form::iconOnly) return sizeHint();
    return {static_cast<int>(std::ceil(2 * kHorizontalPadding + symbolSide())), sizeHint().height()};
}

bool PomodoroPhaseButton::hitButton(const QPoint& position) const {
    return capsule(QRectF(rect())).contains(QPointF(position));
}

void PomodoroPhaseButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(contentOpacity(isEnabled()));
    QColor fill = m_fill;
    fill.setAlphaF(static_cast<float>(fill.alphaF() * fillOpacity(isDown())));
    painter.fillPath(capsule(QRectF(rect())), fill);

    const QColor ink = labelColor(m_fill);
    const double symbol = symbolSide();
    const double midY = height() / 2.0;
    if (m_form == Form::iconOnly) {
        if (symbol > 0)
            symbolIcon(m_symbol, symbol, ink)
                .paint(&painter,
                       QRectF((width() - symbol) / 2, midY - symbol / 2, symbol, symbol).toAlignedRect());
        return;
    }
    const QFont font = labelFont();
    const QFontMetricsF metrics(font);
    const double available = std::max(0.0, width() - 2 * kHorizontalPadding);
    const double symbolWidth = symbol > 0 ? symbol + kSymbolSpacing : 0;
    const QString title = metrics.elidedText(text(), Qt::ElideRight, std::max(0.0, available - symbolWidth));
    const double contentWidth = symbolWidth + metrics.horizontalAdvance(title);
    double x = std::max(kHorizontalPadding, (width() - contentWidth) / 2);
    if (symbol > 0) {
        symbolIcon(m_symbol, symbol, ink)
            .paint(&painter, QRectF(x, midY - symbol / 2, symbol, symbol).toAlignedRect());
        x += symbolWidth;
    }
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QRectF(x, 0, width() - x, height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);
}

}  // namespace orvu
