/*
 * Draws one task as a capsule and turns presses, context clicks and tooltip requests on it into
 * calls to the owner's callbacks. checkRect() derives the tick's place from the current height,
 * and painting, hit testing and tooltips all use it, so they agree. Colours and time text are
 * worked out anew on each paint. The chip is fixed at construction: a toggle only calls the owner
 * and doesn't change this pill's look by itself.
 */
#include "orvu_Calendar/Grids/AllDayTaskPill.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QHelpEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolTip>
#include <cmath>

#include "OrvuCore/EventHelpers/EventTileColors.h"
#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Text/Localization.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"
#include "orvu_Calendar/ViewData/TaskListTint.h"

namespace orvu {

namespace {
constexpr double kHorizontalPadding = 8;
constexpr double kVerticalPadding = 2;
constexpr double kSpacing = 4;
constexpr double kCompletedOpacity = 0.55;

}  // namespace

AllDayTaskPill::AllDayTaskPill(Inputs inputs, std::shared_ptr<UserDefaults> defaults, const AppTheme& theme,
                               GregorianCalendar calendar, QWidget* parent)
    : QWidget(parent),
      m_inputs(std::move(inputs)),
      m_defaults(std::move(defaults)),
      m_theme(theme),
      m_calendar(std::move(calendar)) {
    // Leaves the corners outside the capsule unfilled, so what lies behind the pill shows there.
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAccessibleName(m_inputs.chip.displayTitle());
}

// Hides the non-virtual QWidget::palette(): a plain palette() call in this class gives tile
// colours, not Qt's. Without defaults the list's tint can't be looked up, so a fixed colour is
// used.
EventTilePalette AllDayTaskPill::palette() const {
    const QColor brand = m_defaults ? TaskListTint::brand(m_inputs.chip.listGoogleID, *m_defaults)
                                    : QColor(QString::fromLatin1("#3F51B5"));
    return EventTileColors::resolve(brand, m_theme.scheme, TileState::accepted);
}

QString AllDayTaskPill::timeText() const {
    if (!m_inputs.chip.placement) return {};
    const DateComponents parts = m_calendar.components(CalendarComponent::Hour | CalendarComponent::Minute,
                                                       m_inputs.chip.placement->start);
    return TimeFormat::clockTime(parts.hour.value_or(0), parts.minute.value_or(0), m_inputs.timeMode);
}

QRectF AllDayTaskPill::checkRect() const {
    // With a glyph of 10.5 and a height of 20 the tick's top is at 4.75.
    const double glyph = m_theme.typography.scaled(10.5);
    return QRectF(kHorizontalPadding, (height() - glyph) / 2, glyph, glyph);
}

QSize AllDayTaskPill::sizeHint() const {
    const QFontMetricsF title(m_theme.typography.font(11, QFont::Medium));
    // Rounded up so the title line fits: a line height of 13.2 gives 17.2, hence 18.
    return QSize(160, static_cast<int>(std::ceil(title.height() + 2 * kVerticalPadding)));
}

void AllDayTaskPill::paintEvent(QPaintEvent*) {
    const EventTilePalette colors = palette();
    const TaskChip& chip = m_inputs.chip;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Set before anything is drawn, so it dims capsule, tick and text alike.
    painter.setOpacity(chip.isCompleted ? kCompletedOpacity : 1.0);
    // Inset by half the 0.5 pen width, which keeps the outline inside the widget.
    const QRectF bounds = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
    const double radius = bounds.height() / 2;
    QPainterPath capsule;
    capsule.addRoundedRect(bounds, radius, radius);
    painter.fillPath(capsule, colors.bg);
    painter.setPen(QPen(colors.stroke, 0.5));
    painter.drawPath(capsule);

    const QRectF check = checkRect();
    symbolIcon(chip.isCompleted ? u"checkmark.circle.fill" : u"circle", check.width(),
               chip.isCompleted ? colors.accent : colors.fgSecondary)
        .paint(&painter, check.toAlignedRect());

    // The time takes its full width first and the title gets the rest. At width 200 with a time 30
    // wide, right goes from 192 to 158; with a 10.5 glyph the title starts at 22.5 and has 135.5
    // left.
    double right = width() - kHorizontalPadding;
    const QString time = timeText();
    if (!time.isEmpty()) {
        const QFont timeFont = m_theme.typography.font(10, QFont::Normal);
        const QFontMetricsF metrics(timeFont);
        const double timeWidth = metrics.horizontalAdvance(time);
        painter.setFont(timeFont);
        painter.setPen(colors.fgSecondary);
        painter.drawText(QRectF(right - timeWidth, 0, timeWidth, height()), Qt::AlignRight | Qt::AlignVCenter,
                         time);
        right -= timeWidth + kSpacing;
    }
    const QFont titleFont = m_theme.typography.font(11, QFont::Medium);
    const QFontMetricsF metrics(titleFont);
    const double left = check.right() + kSpacing;
    const double available = std::max(0.0, right - left);
    painter.setFont(titleFont);
    painter.setPen(colors.fg);
    painter.drawText(QRectF(left, 0, available, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(chip.displayTitle(), Qt::ElideRight, available));
}

void AllDayTaskPill::mousePressEvent(QMouseEvent* event) {
    // Two points of margin around the tick. The press is consumed even without onToggle, so it
    // never falls through to opening the task.
    if (event->button() == Qt::LeftButton && checkRect().adjusted(-2, -2, 2, 2).contains(event->position())) {
        event->accept();
        if (m_inputs.onToggle) m_inputs.onToggle();
        return;
    }
    if (event->button() == Qt::LeftButton && m_inputs.onOpen) {
        event->accept();
        m_inputs.onOpen(this);
        return;
    }
    // The base handler ignores the press, which lets it travel on to the parent widget.
    QWidget::mousePressEvent(event);
}

void AllDayTaskPill::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = m_inputs.menu ? m_inputs.menu(this) : nullptr;
    if (!menu) return QWidget::contextMenuEvent(event);
    // popup() returns at once while the menu is still open, so the menu has to delete itself on
    // closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

bool AllDayTaskPill::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // Same margin as in mousePressEvent, so the tip names the action exactly where a press
        // would run it.
        const bool onCheck = checkRect().adjusted(-2, -2, 2, 2).contains(help->pos());
        const QString tip = onCheck ? (m_inputs.chip.isCompleted ? taskChipText("Mark as not done")
                                                                 : taskChipText("Mark completed"))
                                    : m_inputs.chip.displayTitle();
        QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return QWidget::event(event);
}

}  // namespace orvu
