#include "orvu_Calendar/Sidebars/Kit/MiniCalendarView.h"

#include <QtCore/QPointer>
#include <QtGui/QAccessible>
#include <QtGui/QFontMetricsF>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAccessibleWidget>
#include <cmath>
#include <vector>

#include "OrvuFoundation/Time/DateFormat.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {

namespace {

constexpr int kPreviousChild = MiniCalendarModel::kCellCount;
constexpr int kNextChild = MiniCalendarModel::kCellCount + 1;
constexpr int kChildCount = MiniCalendarModel::kCellCount + 2;

QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

QColor systemRed() {
    return QColor::fromRgbF(1.0f, 0.231f, 0.188f);
}

// One day cell or chevron of the mini calendar: a pressable button without
// an object of its own, placed over the painted cell.
class MiniCalendarPartAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MiniCalendarPartAccessible(MiniCalendarView* view, int index) : m_view(view), m_index(index) {}

    bool isValid() const override { return m_view != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Button; }

    QString text(QAccessible::Text kind) const override {
        if (!m_view) return {};
        if (m_index == kPreviousChild)
            return kind == QAccessible::Name ? MiniCalendarView::tr("Previous month") : QString();
        if (m_index == kNextChild)
            return kind == QAccessible::Name ? MiniCalendarView::tr("Next month") : QString();
        if (kind == QAccessible::Name) return m_view->accessibleDayName(m_index);
        if (kind == QAccessible::Value) return m_view->accessibleDayValue(m_index);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!m_view) return {};
        const MiniCalendarGeometry geometry = m_view->layoutGeometry();
        const QRectF local = m_index == kPreviousChild ? geometry.previousButton()
                             : m_index == kNextChild   ? geometry.nextButton()
                                                       : geometry.dayButton(m_index);
        return QRect(m_view->mapToGlobal(local.topLeft().toPoint()), local.size().toSize());
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        const bool isDay = m_index < MiniCalendarModel::kCellCount;
        if (!m_view || (isDay && m_index >= static_cast<int>(m_view->model().dates().size())))
            state.invisible = true;
        if (isDay && m_view && !m_view->accessibleDayValue(m_index).isEmpty()) state.selected = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (!m_view || name != pressAction()) return;
        if (m_index == kPreviousChild)
            m_view->moveMonth(-1);
        else if (m_index == kNextChild)
            m_view->moveMonth(1);
        else
            m_view->selectDay(m_index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<MiniCalendarView> m_view;
    int m_index;
};

class MiniCalendarAccessible : public QAccessibleWidget {
public:
    explicit MiniCalendarAccessible(MiniCalendarView* view) : QAccessibleWidget(view, QAccessible::Table) {
        m_children.reserve(kChildCount);
        for (int i = 0; i < kChildCount; ++i)
            m_children.push_back(
                QAccessible::registerAccessibleInterface(new MiniCalendarPartAccessible(view, i)));
    }
    ~MiniCalendarAccessible() override {
        for (const QAccessible::Id id : m_children) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return kChildCount; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= kChildCount) return nullptr;
        return QAccessible::accessibleInterface(m_children[static_cast<size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < kChildCount; ++i)
            if (QAccessible::accessibleInterface(m_children[static_cast<size_t>(i)]) == child) return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < kChildCount; ++i) {
            QAccessibleInterface* part = child(i);
            if (part && !part->state().invisible && part->rect().contains(x, y)) return part;
        }
        return nullptr;
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return static_cast<MiniCalendarView*>(widget())->model().title();
        return QAccessibleWidget::text(kind);
    }

private:
    std::vector<QAccessible::Id> m_children;
};

QAccessibleInterface* miniCalendarAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("orvu::MiniCalendarView") && object && object->isWidgetType())
        return new MiniCalendarAccessible(static_cast<MiniCalendarView*>(object));
    return nullptr;
}

}  // namespace

MiniCalendarView::MiniCalendarView(GregorianCalendar calendar, Date now, QWidget* parent)
    : QWidget(parent),
      m_model(calendar, now),
      m_selectedDate(now),
      m_now(now),
      m_firstWeekday(MiniCalendarModel::firstWeekday(0, calendar)) {
    static const bool installed = [] {
        QAccessible::installFactory(miniCalendarAccessibleFactory);
        return true;
    }();
    (void)installed;
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    refresh();
}

MiniCalendarGeometry MiniCalendarView::layoutGeometry() const {
    return {static_cast<double>(width()), m_theme.typography, m_showWeekNumbers, layoutDirection()};
}

void MiniCalendarView::setSelectedDate(Date date) {
    m_selectedDate = date;
    m_model.followSelection(date);
    refresh();
}

void MiniCalendarView::appear() {
    m_model.appear(m_selectedDate);
    refresh();
}

void MiniCalendarView::setNow(Date now) {
    m_now = now;
    refresh();
}

void MiniCalendarView::setWeekStartDay(qint64 storedWeekStartDay) {
    m_firstWeekday = MiniCalendarModel::firstWeekday(storedWeekStartDay, m_model.calendar());
    refresh();
}

void MiniCalendarView::setShowWeekNumbers(bool show) {
    m_showWeekNumbers = show;
    refresh();
}

void MiniCalendarView::setTheme(const AppTheme& theme) {
    const bool resized = theme.typography != m_theme.typography;
    m_theme = theme;
    if (resized) {
        setFixedHeight(static_cast<int>(layoutGeometry().height()));
        updateGeometry();
    }
    refresh();
}

void MiniCalendarView::refresh() {
    if (maximumHeight() != static_cast<int>(layoutGeometry().height()))
        setFixedHeight(static_cast<int>(layoutGeometry().height()));
    if (m_model.update({m_selectedDate, m_now, m_firstWeekday, m_showWeekNumbers, m_theme})) update();
}

void MiniCalendarView::selectDay(int index) {
    const auto& dates = m_model.dates();
    if (index < 0 || index >= static_cast<int>(dates.size())) return;
    const Date day = m_model.calendar().startOfDay(dates[static_cast<size_t>(index)]);
    setSelectedDate(day);
    Q_EMIT daySelected(day);
}

void MiniCalendarView::moveMonth(int months) {
    m_model.moveMonth(months);
    refresh();
}

QString MiniCalendarView::accessibleDayName(int index) const {
    const MiniCalendarModel::Day day = m_model.day(index);
    if (day.dayOfMonth == 0) return {};
    const GregorianCalendar& calendar = m_model.calendar();
    return DateFormat::fromStyles(DateFormat::Style::Full, DateFormat::Style::None, calendar.locale(),
                                  calendar.timeZone())
        .format(day.date);
}

QString MiniCalendarView::accessibleDayValue(int index) const {
    return m_model.day(index).isSelected ? tr("Selected") : QString();
}

QSize MiniCalendarView::sizeHint() const {
    return {static_cast<int>(std::lround(layoutGeometry().s(244))),
            static_cast<int>(layoutGeometry().height())};
}

QSize MiniCalendarView::minimumSizeHint() const {
    return {0, static_cast<int>(layoutGeometry().height())};
}

void MiniCalendarView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    update();
}

// Presses stay here, so the views under the card never see them.
void MiniCalendarView::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void MiniCalendarView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    const MiniCalendarGeometry layout = layoutGeometry();
    const QPointF point = event->position();
    if (layout.previousButton().contains(point)) {
        moveMonth(-1);
    } else if (layout.nextButton().contains(point)) {
        moveMonth(1);
    } else if (const int index = layout.dayButtonAt(point); index >= 0) {
        selectDay(index);
    }
    event->accept();
}

QColor MiniCalendarView::dayNumberColor(const MiniCalendarModel::Day& day) const {
    if (day.isToday) return Qt::white;
    if (day.isInMonth) return day.isWeekend ? m_theme.palette.textSecondary : m_theme.palette.textPrimary;
    QColor faded = m_theme.palette.textSecondary;
    faded.setAlphaF(faded.alphaF() * 0.35f);
    return faded;
}

void MiniCalendarView::paintEvent(QPaintEvent*) {
    // The month changes only when the model renders, or with the size, the
    // theme or the pixel ratio: between those a paint copies the last one.
    QPainter target(this);
    const double ratio = target.device()->devicePixelRatioF();
    const PaintKey key{m_model.renderCount(), size(), ratio, m_showWeekNumbers, layoutDirection(), m_theme};
    if (m_painted.isNull() || !(key == m_paintedKey)) {
        m_painted = QPixmap((QSizeF(size()) * ratio).toSize());
        m_painted.setDevicePixelRatio(ratio);
        m_painted.fill(Qt::transparent);
        QPainter painter(&m_painted);
        paintMonth(painter);
        m_paintedKey = key;
    }
    target.drawPixmap(0, 0, m_painted);
}

void MiniCalendarView::paintMonth(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const MiniCalendarGeometry layout = layoutGeometry();
    const AppTypography& type = m_theme.typography;
    const AppThemePalette& colors = m_theme.palette;

    painter.setFont(type.paintFont(14, QFont::Medium));
    painter.setPen(colors.textSecondary);
    const QRectF titleRect = layout.title();
    painter.drawText(
        titleRect, Qt::AlignCenter | Qt::TextSingleLine,
        QFontMetricsF(painter.font()).elidedText(m_model.title(), Qt::ElideRight, titleRect.width()));

    const double chevron = layout.s(11);
    // The chevrons point the way the days run: back to the right under right to left.
    const bool rightToLeft = layout.direction == Qt::RightToLeft;
    const QString back = rightToLeft ? QStringLiteral("chevron.right") : QStringLiteral("chevron.left");
    const QString forward = rightToLeft ? QStringLiteral("chevron.left") : QStringLiteral("chevron.right");
    for (const auto& [rect, symbol] :
         {std::pair{layout.previousButton(), back}, std::pair{layout.nextButton(), forward}}) {
        const QRectF icon(rect.center().x() - chevron / 2, rect.center().y() - chevron / 2, chevron, chevron);
        symbolIcon(symbol, chevron, colors.textSecondary).paint(&painter, icon.toAlignedRect());
    }

    painter.setFont(type.paintFont(11, QFont::Medium));
    painter.setPen(withAlpha(colors.textSecondary, 1.0));
    const QStringList letters = m_model.weekdayLetters();
    for (int i = 0; i < std::min<qsizetype>(7, letters.size()); ++i)
        painter.drawText(layout.weekdayLetters(i), Qt::AlignCenter, letters[i]);

    const int count = static_cast<int>(m_model.dates().size());
    const QColor todayMarker = m_theme.usesSystemColors() ? systemRed() : colors.accent;
    painter.setPen(Qt::NoPen);
    for (int k = 0; k < count; ++k) {
        const MiniCalendarModel::Day day = m_model.day(k);
        if (!day.isToday && !day.isSelected) continue;
        painter.setBrush(day.isToday ? todayMarker : colors.selection);
        painter.drawEllipse(layout.marker(k));
    }
    if (m_showWeekNumbers) {
        painter.setFont(type.paintFont(10, QFont::Normal));
        painter.setPen(withAlpha(colors.textSecondary, 0.5));
        for (int row = 0; row * 7 < count; ++row)
            painter.drawText(layout.weekNumber(row), Qt::AlignCenter,
                             QString::number(m_model.weekNumber(row)));
    }
    const QFont medium = type.paintFont(12, QFont::Medium);
    const QFont bold = type.paintFont(12, QFont::Bold);
    for (int k = 0; k < count; ++k) {
        const MiniCalendarModel::Day day = m_model.day(k);
        painter.setFont(day.isToday ? bold : medium);
        painter.setPen(dayNumberColor(day));
        painter.drawText(layout.cellFrame(k), Qt::AlignCenter, QString::number(day.dayOfMonth));
    }
}

}  // namespace orvu
