#include "orvu_Calendar/MenuBar/Panel/MenuBarJoinPill.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFontMetricsF>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <cmath>

#include "OrvuUI/Symbols/SymbolRenderer.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarAccessible.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarDrawing.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarRowItem.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarRowView.h"

namespace orvu {

namespace {

constexpr double kSymbolSize = 7;

QFont pillFont() {
    return menuFont(10, QFont::DemiBold);
}

}  // namespace

MenuBarJoinPill::MenuBarJoinPill(const QColor& color, const QString& title, std::function<void()> handler,
                                 QWidget* parent)
    : QWidget(parent), m_color(color), m_title(title), m_handler(std::move(handler)) {
    installMenuBarAccessibility();
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    resize(sizeHint());
}

QSize MenuBarJoinPill::sizeHint() const {
    const QFontMetricsF metrics(pillFont());
    const double width = 6 + kSymbolSize + 3 + metrics.horizontalAdvance(m_title) + 6;
    const double height = 2 + std::max(kSymbolSize, metrics.height()) + 2;
    return {int(std::ceil(width)), int(std::ceil(height))};
}

void MenuBarJoinPill::activate() {
    std::function<void()> handler = m_handler;
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* row = qobject_cast<MenuBarRowView*>(w)) {
            if (row->item()) {
                row->item()->closePanel();
            } else if (window()) {
                window()->close();
            }
            break;
        }
    }
    if (handler)
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(handler), Qt::QueuedConnection);
}

void MenuBarJoinPill::setHovered(bool hovered) {
    if (hovered == m_hovered) return;
    m_hovered = hovered;
    update();
}

void MenuBarJoinPill::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    QColor fill = m_color;
    if (m_hovered) {
        fill = QColor::fromRgbF(m_color.redF() * 0.82f, m_color.greenF() * 0.82f, m_color.blueF() * 0.82f,
                                m_color.alphaF());
    }
    fillRounded(painter, bounds, bounds.height() / 2, fill);
    const QFont font = pillFont();
    const QFontMetricsF metrics(font);
    const double symbolTop = (bounds.height() - kSymbolSize) / 2;
    SymbolRenderer::draw(painter, u"video.fill", kSymbolSize, QPointF(6, symbolTop), Qt::white);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(6 + kSymbolSize + 3, 0, metrics.horizontalAdvance(m_title) + 1, bounds.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, m_title);
}

void MenuBarJoinPill::mousePressEvent(QMouseEvent* event) {
    event->accept();
    setHovered(true);
}

void MenuBarJoinPill::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    if (rect().contains(event->position().toPoint())) activate();
}

void MenuBarJoinPill::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    setHovered(true);
}

void MenuBarJoinPill::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    setHovered(false);
}

}  // namespace orvu
