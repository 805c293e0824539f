/*
 * Lays out, paints and handles input for one row of a day's event list, as either a capsule or a
 * bar-and-time line. The constructor fixes the look; layout() works out the part rectangles from
 * it and the current size on every call and stores nothing. Painting and the toggle's hit test
 * both read those rectangles, so what is drawn and what reacts stay aligned after a resize. Clicks
 * and context menus end in the callbacks given at construction, each of which may be unset.
 */
#include "orvu_Calendar/Grids/MonthMoreEventRow.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QHelpEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolTip>
#include <algorithm>

#include "OrvuCore/EventHelpers/EventTileMetrics.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"
#include "orvu_Calendar/ViewData/TaskChip.h"

namespace orvu {

namespace {

// These widths are used as they stand, while the symbol and toggle sizes go through the theme's
// scaling.
constexpr double kBarWidth = 3;
constexpr double kPillInset = 2;    // outside the capsule
constexpr double kPillPadding = 8;  // inside the capsule

QRectF centred(double x, double size, const QRectF& area) {
    return QRectF(x, area.center().y() - size / 2, size, size);
}

// An empty name or rectangle draws nothing, so paintEvent can pass each symbol without asking
// whether layout() placed it. toAlignedRect grows fractions to whole pixels: an edge at 10 with
// width 10.5 becomes 10 to 21.
void drawSymbol(QPainter& painter, const QString& name, const QRectF& rect, const QColor& color) {
    if (name.isEmpty() || rect.isEmpty()) return;
    symbolIcon(name, rect.width(), color).paint(&painter, rect.toAlignedRect());
}

}  // namespace

MonthMoreEventRow::MonthMoreEventRow(Look look, const AppTheme& theme, Actions actions, QWidget* parent)
    : QWidget(parent), m_look(std::move(look)), m_theme(theme), m_actions(std::move(actions)) {
    setObjectName(QStringLiteral("monthMoreEventRow"));
    // Reads the member because the parameter has already been moved from.
    setAccessibleName(m_look.title);
}

// layout() measures the title with this font and paintEvent draws with it, so both must keep using
// the same one or the text would no longer fit its rectangle.
QFont MonthMoreEventRow::titleFont() const {
    QFont font = m_theme.typography.font(11, m_look.isAllDay ? QFont::Medium : QFont::Normal);
    font.setStrikeOut(m_look.struck);
    return font;
}

QFont MonthMoreEventRow::timeFont() const {
    return m_theme.typography.font(10, QFont::Normal);
}

MonthMoreEventRow::Layout MonthMoreEventRow::layout() const {
    Layout parts;
    const QRectF area = QRectF(rect()).adjusted(0, 1, 0, -1);
    const QFontMetricsF title(titleFont());
    const double toggle = m_theme.typography.scaled(kToggleSize);
    const double glyph = m_theme.typography.scaled(kGlyphSize);
    if (m_look.isAllDay) {
        // Symbol, title and badge packed at the leading edge of the capsule.
        parts.capsule = area.adjusted(kPillInset, 0, -kPillInset, 0);
        double x = parts.capsule.left() + kPillPadding;
        const double right = parts.capsule.right() - kPillPadding;
        if (!m_look.leadingSymbol.isEmpty()) {
            parts.leading = centred(x, glyph, area);
            x = parts.leading.right() + kSpacing;
        }
        const double badgeSize = m_theme.typography.scaled(kAllDayBadgeSize);
        const double badgeRoom = m_look.badgeSymbol.isEmpty() ? 0 : badgeSize + kSpacing;
        // The title takes its measured width plus one spare pixel, capped by the room left before
        // the badge. With 100 available, an advance of 60 gives 61 and the badge follows closely;
        // an advance of 140 gives 100 and the text is elided. The inner max keeps the upper bound
        // from falling below zero, which std::clamp does not allow.
        const double titleWidth =
            std::clamp(title.horizontalAdvance(m_look.title) + 1, 0.0, std::max(0.0, right - badgeRoom - x));
        parts.title = QRectF(x, area.top(), titleWidth, area.height());
        if (!m_look.badgeSymbol.isEmpty())
            parts.badge = centred(parts.title.right() + kSpacing, badgeSize, area);
        return parts;
    }
    // Bar, leading control, title; at the end the badge and the time.
    double x = kPadding;
    parts.bar = QRectF(x, 2, kBarWidth, std::max(0.0, height() - 4.0));
    x = parts.bar.right() + kSpacing;
    // The optional counts as set even when it holds false, so a task not yet done also gets the
    // toggle's size.
    if (m_look.focusDone || !m_look.leadingSymbol.isEmpty()) {
        const double size = m_look.focusDone ? toggle : glyph;
        parts.leading = centred(x, size, area);
        x = parts.leading.right() + kSpacing;
    }
    double right = width() - kPadding;
    const double timeWidth =
        std::max(kTimePlaceholder, QFontMetricsF(timeFont()).horizontalAdvance(m_look.time) + 1);
    parts.time =
        m_look.time.isEmpty() ? QRectF() : QRectF(right - timeWidth, area.top(), timeWidth, area.height());
    // The time's room is given up even when no time is shown, so titles still end clear of that
    // column. In a 200 wide row without a time, right goes from 197 to 197 - 31 - 4 = 162.
    right -= timeWidth + kSpacing;
    if (!m_look.badgeSymbol.isEmpty()) {
        parts.badge = centred(right - glyph, glyph, area);
        right = parts.badge.left() - kSpacing;
    }
    parts.title = QRectF(x, area.top(), std::max(0.0, right - x), area.height());
    return parts;
}

void MonthMoreEventRow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(m_look.opacity);
    const Layout parts = layout();
    const QFont title = titleFont();
    const auto drawTitle = [&](const QColor& color) {
        p.setFont(title);
        p.setPen(color);
        p.drawText(parts.title, Qt::AlignVCenter | Qt::AlignLeft,
                   QFontMetricsF(title).elidedText(m_look.title, Qt::ElideRight, parts.title.width()));
    };
    if (m_look.isAllDay) {
        QPainterPath capsule;
        capsule.addRoundedRect(parts.capsule, parts.capsule.height() / 2, parts.capsule.height() / 2);
        p.fillPath(capsule, m_look.palette.bg);
        QPen pen(m_look.palette.stroke, EventTileMetrics::strokeWidth);
        if (m_look.outlined) {
            const EventTileStrokeStyle style = EventTileMetrics::outlineStrokeStyle(m_look.dashed);
            pen.setWidthF(style.lineWidth);
            pen.setCapStyle(style.cap);
            pen.setJoinStyle(style.join);
            pen.setMiterLimit(style.miterLimit);
            if (!style.dashPattern.isEmpty()) {
                QList<qreal> dashes;
                // QPen counts dashes in pen widths, so each length is divided by the line width: 3
                // at a width of 1.5 becomes 2.
                for (const double length : style.dashPattern) dashes << length / style.lineWidth;
                pen.setDashPattern(dashes);
            }
        }
        p.setPen(pen);
        p.drawPath(capsule);
        drawSymbol(p, m_look.leadingSymbol, parts.leading, m_look.leadingColor);
        drawTitle(m_look.titleColor);
        drawSymbol(p, m_look.badgeSymbol, parts.badge, m_look.badgeColor);
        return;
    }
    QPainterPath bar;
    bar.addRoundedRect(parts.bar, 1, 1);
    p.fillPath(bar, m_look.palette.accent);
    drawSymbol(p, m_look.leadingSymbol, parts.leading, m_look.leadingColor);
    drawTitle(m_look.titleColor);
    drawSymbol(p, m_look.badgeSymbol, parts.badge, m_look.badgeColor);
    if (!parts.time.isEmpty()) {
        p.setFont(timeFont());
        p.setPen(m_look.timeColor);
        p.drawText(parts.time, Qt::AlignVCenter | Qt::AlignRight, m_look.time);
    }
}

// The target reaches 3 beyond the drawn symbol on each side. Without focusDone there is no toggle,
// and a click there opens the row.
bool MonthMoreEventRow::onToggle(QPointF position) const {
    return m_look.focusDone && leadingRect().adjusted(-3, -3, 3, 3).contains(position);
}

std::optional<QString> MonthMoreEventRow::helpAt(QPointF position) const {
    if (!onToggle(position)) return std::nullopt;
    // Dereferencing is valid here because onToggle() is true only when focusDone holds a value.
    return *m_look.focusDone ? taskChipText("Mark as not done") : taskChipText("Mark completed");
}

void MonthMoreEventRow::mouseReleaseEvent(QMouseEvent* event) {
    // Acting on release lets the user cancel by dragging off the row before letting go.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
    if (onToggle(event->position())) {
        if (m_actions.toggle) m_actions.toggle();
        return;
    }
    if (m_actions.open) m_actions.open(this);
}

void MonthMoreEventRow::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = m_actions.menu ? m_actions.menu(this) : nullptr;
    if (!menu) return;
    // popup() returns at once, so the menu has to outlive this call and is deleted when it closes.
    // The callback must therefore hand over a menu that nobody else deletes or reuses.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

bool MonthMoreEventRow::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (const auto text = helpAt(help->pos()))
            QToolTip::showText(help->globalPos(), *text, this);
        else
            QToolTip::hideText();
        // Reporting the event as handled keeps QWidget from showing its own tooltip; off the
        // toggle, any help still on screen is hidden.
        return true;
    }
    return QWidget::event(event);
}

}  // namespace orvu
