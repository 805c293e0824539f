/*
 * Paints a week's header or its hour grid from a shared, immutable content object and offers the
 * same drawn items to assistive technology. Frames come from columnWidth(), timedFrame() and
 * drawnAllDayItems(), which both painting and accessibleItems() rely on, so what is read out
 * matches what is drawn. Accessible items are addressed by a string key; accessibleID() registers
 * an interface for a key on first use, and that interface looks its item up again at each query.
 * setContent() replaces the content and drops those interfaces together, because keys have a
 * meaning only within one content.
 */
#include "orvu_Calendar/Grids/CalendarLabDrawingView.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QWindow>
#include <QtWidgets/QAccessibleWidget>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <algorithm>
#include <cmath>
#include <mutex>

#include "OrvuFoundation/Time/DateComponents.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Services/CalendarPerformanceProbe.h"

namespace orvu {

namespace {

// Vertical room the header adds for working locations as soon as one day has any; the all-day
// tiles and their label move down by the same amount.
constexpr double kLocationRow = 26;
// Row pitch of the all-day tiles. A tile is 19 high, which leaves a gap of 3.
constexpr double kAllDayRow = 22;
constexpr std::size_t kAllDayShown = 4;

// Wall-clock minutes, not time elapsed since midnight: 09:30 gives 570 even on a day when the
// clocks change.
int minuteOfDay(const GregorianCalendar& calendar, Date date) {
    return calendar.component(CalendarComponent::Hour, date) * 60 +
           calendar.component(CalendarComponent::Minute, date);
}

// One drawn item: static text at its rectangle, a child of its strip. It
// reads its label and rectangle from the strip each time, so it is valid
// only while the strip shows the item.
class LabItemAccessible : public QAccessibleInterface {
public:
    LabItemAccessible(CalendarLabDrawingView* view, QString key) : m_view(view), m_key(std::move(key)) {}

    // Becomes false when the item scrolls out of view and true again when it returns, since only
    // items in view are listed.
    bool isValid() const override { return item().has_value(); }
    // The item has no QObject behind it, so no object's destruction removes its interface; the
    // view deletes it in forgetAccessibleItems().
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return m_view && m_view->window() ? m_view->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        const auto shown = item();
        return shown && t == QAccessible::Name ? shown->label : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const auto shown = item();
        if (!shown) return {};
        const QRect local = shown->rect.toAlignedRect();
        // In view coordinates while the view has no window.
        if (!m_view->window()->windowHandle()) return local;
        return QRect(m_view->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

private:
    // Rebuilds the view's list on each call, so label and rectangle follow scrolling and resizing
    // without any notification. The cost grows with the number of drawn items.
    std::optional<CalendarLabDrawingView::AccessibleItem> item() const {
        if (!m_view) return std::nullopt;
        for (const auto& shown : m_view->accessibleItems())
            if (shown.key == m_key) return shown;
        return std::nullopt;
    }

    // Guarded, as an interface may still be queried while or after the view goes away; every use
    // checks it or goes through item() first.
    QPointer<CalendarLabDrawingView> m_view;
    QString m_key;
};

// The strip itself: a group of the items in view.
class LabStripAccessible : public QAccessibleWidget {
public:
    explicit LabStripAccessible(CalendarLabDrawingView* view)
        : QAccessibleWidget(view, QAccessible::Grouping) {}

    int childCount() const override { return static_cast<int>(view()->accessibleItems().size()); }
    // Indexes count only the items in view, so the same index can mean another item after
    // scrolling.
    QAccessibleInterface* child(int index) const override {
        const auto items = view()->accessibleItems();
        if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
        return QAccessible::accessibleInterface(view()->accessibleID(items[std::size_t(index)].key));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto items = view()->accessibleItems();
        // Comparing pointers works because accessibleID() hands out the same registered interface
        // for a key until the content changes.
        for (std::size_t i = 0; i < items.size(); ++i)
            if (QAccessible::accessibleInterface(view()->accessibleID(items[i].key)) == child) return int(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = view()->mapFromGlobal(QPoint(x, y));
        const auto items = view()->accessibleItems();
        // Searched from the last drawn to the first: where tiles overlap, the one painted on top
        // is found.
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if (it->rect.contains(local))
                return QAccessible::accessibleInterface(view()->accessibleID(it->key));
        return nullptr;
    }

private:
    CalendarLabDrawingView* view() const { return static_cast<CalendarLabDrawingView*>(widget()); }
};

// Qt asks installed factories for other widgets too; null leaves those to the remaining factories.
QAccessibleInterface* labStripFactory(const QString&, QObject* object) {
    if (auto* view = qobject_cast<CalendarLabDrawingView*>(object)) return new LabStripAccessible(view);
    return nullptr;
}

}  // namespace

CalendarLabDrawingView::CalendarLabDrawingView(Role role, QWidget* parent) : QWidget(parent), m_role(role) {
    // One factory serves all strips, so only the first strip constructed installs it.
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(&labStripFactory); });
    // Qt then doesn't clear the background, which obliges paintEvent to fill the whole dirty area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(role == Role::grid ? Qt::StrongFocus : Qt::NoFocus);
    setObjectName(role == Role::grid ? QStringLiteral("labWeekGrid") : QStringLiteral("labWeekHeader"));
}

// Qt's registry owns the item interfaces and they aren't tied to this widget's lifetime, so they
// are removed here.
CalendarLabDrawingView::~CalendarLabDrawingView() {
    forgetAccessibleItems();
}

void CalendarLabDrawingView::setContent(std::shared_ptr<const CalendarLabWeekContent> content,
                                        QHash<QString, QColor> colors) {
    m_content = std::move(content);
    m_colors = std::move(colors);
    // Keys start with a position in the drawn list, so an old key could match a different item of
    // the new content.
    forgetAccessibleItems();
    update();
}

void CalendarLabDrawingView::forgetAccessibleItems() {
    for (const QAccessible::Id id : std::as_const(m_accessibleIDs))
        QAccessible::deleteAccessibleInterface(id);
    m_accessibleIDs.clear();
}

QAccessible::Id CalendarLabDrawingView::accessibleID(const QString& key) const {
    if (const auto found = m_accessibleIDs.constFind(key); found != m_accessibleIDs.constEnd()) return *found;
    // Registering passes ownership to Qt. The key isn't checked here: an unknown one gets an
    // interface too, whose isValid() is false.
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(
        new LabItemAccessible(const_cast<CalendarLabDrawingView*>(this), key));
    m_accessibleIDs.insert(key, id);
    return id;
}

std::vector<CalendarLabDrawingView::AccessibleItem> CalendarLabDrawingView::accessibleItems() const {
    std::vector<AccessibleItem> items;
    if (!m_content) return items;
    // Empty while the view is hidden or scrolled wholly out of sight; the strip then has no
    // children.
    const QRectF visible = visibleRegion().boundingRect();
    if (visible.isEmpty()) return items;
    const DateFormat start = DateFormat::fromStyles(DateFormat::Style::Medium, DateFormat::Style::Short,
                                                    QString(), TimeZone::current());
    const auto drawn = m_role == Role::header ? drawnAllDayItems() : drawnTimedItems();
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const auto& [event, frame] = drawn[i];
        if (!frame.intersects(visible)) continue;
        // The index is the position among all drawn items, taken before the visibility test, so
        // scrolling doesn't alter a key. It also separates the pieces of an event that is drawn on
        // several days under one id.
        items.push_back({QString::number(i) + u'/' + event->id,
                         event->displayTitle + QStringLiteral(", ") + start.format(event->startDate), frame});
    }
    return items;
}

CalendarLabDrawingView::HeaderMetrics CalendarLabDrawingView::headerMetrics() const {
    if (!m_content) return {};
    bool anyLocation = false;
    bool anyOverflow = false;
    std::size_t rows = 0;
    for (const CalendarLabWeekContent::Day& day : m_content->days) {
        anyLocation = anyLocation || !day.locations.empty();
        anyOverflow = anyOverflow || day.allDay.size() > kAllDayShown;
        rows = std::max(rows, std::min(day.allDay.size(), kAllDayShown));
    }
    const double locations = anyLocation ? kLocationRow : 0;
    // With no all-day items one empty row is still reserved.
    const double allDay = rows == 0 ? kAllDayRow : kAllDayRow * double(rows);
    const double overflow = anyOverflow ? 16 : 0;
    // Without locations or all-day items this is 52 + max(30, 0 + 22 + 8) = 82, the same as the
    // default without content. Four rows with overflow and a location give 26 + 52 + (16 + 88 + 8)
    // = 190.
    return {locations + 52 + std::max(30.0, overflow + allDay + 8), allDay};
}

double CalendarLabDrawingView::columnWidth() const {
    // An empty day list counts as one day, which avoids dividing by zero; without content a week
    // is assumed. At width 752 seven days get 100 each.
    const std::size_t days = m_content ? std::max<std::size_t>(m_content->days.size(), 1) : 7;
    return std::max(1.0, (width() - kTimeWidth) / double(days));
}

QRectF CalendarLabDrawingView::timedFrame(const TimedEventLayoutItem<CalendarRenderEvent>& item,
                                          const CalendarLabWeekContent::Day& day, double columnX) const {
    const GregorianCalendar calendar = GregorianCalendar::current();
    // In a group wider than ten columns the item is placed anew as one of ten, so the drawn
    // columns share the full width. Callers skip items whose column is 10 or more before they get
    // here.
    const TimedEventLayoutItem<CalendarRenderEvent> placed =
        item.columnCount > kMaxColumns ? item.resliced(item.column, kMaxColumns) : item;
    const double usable = std::max(1.0, columnWidth() - 7);
    const double perMinute = m_hourHeight / 60;
    // Calendar arithmetic finds the next midnight even when the day has 23 or 25 hours; the fixed
    // 86400 seconds are only a fallback.
    const Date next =
        calendar.adding(CalendarComponent::Day, 1, day.date).value_or(day.date.addingSeconds(86400));
    // An event that runs in from an earlier day starts at 0 and one that runs past midnight ends
    // at 1440. An end at exactly the next midnight must take this branch too, as its minute of day
    // would be 0.
    const int start = item.item.startDate <= day.date ? 0 : minuteOfDay(calendar, item.item.startDate);
    const int end = item.item.endDate >= next ? 1440 : minuteOfDay(calendar, item.item.endDate);
    const double indent = 8 * double(placed.depth);
    const double x = columnX + placed.leading * usable + 2 + indent;
    const double w = std::max(1.0, placed.width * usable - 2 - indent);
    const double y = start * perMinute;
    // At 60 per hour, 09:00 to 10:00 gives y 540 and height 58, the 2 being a gap to the next
    // tile. A ten-minute event would be 8 high and is raised to 15, so it can reach past its end
    // time.
    const double h = std::max(15.0, (end - start) * perMinute - 2);
    return {x, y, w, h};
}

// The pointers lead into m_content and are valid only as long as that content lives, so don't keep
// them across setContent().
std::vector<std::pair<const CalendarRenderEvent*, QRectF>> CalendarLabDrawingView::drawnTimedItems() const {
    std::vector<std::pair<const CalendarRenderEvent*, QRectF>> items;
    if (!m_content) return items;
    const double column = columnWidth();
    for (std::size_t i = 0; i < m_content->days.size(); ++i) {
        const CalendarLabWeekContent::Day& day = m_content->days[i];
        const double x = kTimeWidth + double(i) * column;
        for (const auto& item : day.timed)
            if (item.column < kMaxColumns) items.emplace_back(&item.item, timedFrame(item, day, x));
    }
    return items;
}

std::vector<std::pair<const CalendarRenderEvent*, QRectF>> CalendarLabDrawingView::drawnAllDayItems() const {
    std::vector<std::pair<const CalendarRenderEvent*, QRectF>> items;
    if (!m_content) return items;
    const double column = columnWidth();
    bool anyLocation = false;
    for (const auto& day : m_content->days) anyLocation = anyLocation || !day.locations.empty();
    // 56, or 82 with the location row of 26. paintEvent puts the "all-day" label at the same
    // height; change both together, along with headerMetrics().
    const double top = anyLocation ? 82 : 56;
    for (std::size_t i = 0; i < m_content->days.size(); ++i) {
        const CalendarLabWeekContent::Day& day = m_content->days[i];
        const double x = kTimeWidth + double(i) * column;
        for (std::size_t j = 0; j < std::min(day.allDay.size(), kAllDayShown); ++j)
            items.emplace_back(&day.allDay[j], QRectF(x + 2, top + kAllDayRow * double(j), column - 4, 19));
    }
    return items;
}

// Leaves its font and pen set on the painter, so callers must set their own pen again before
// drawing lines.
void CalendarLabDrawingView::paintText(QPainter& painter, const QString& text, const QRectF& rect,
                                       double size) const {
    QFont font = painter.font();
    font.setPixelSize(int(std::lround(size)));
    font.setWeight(QFont::Medium);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::Text));
    const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideRight, int(rect.width()));
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown);
}

void CalendarLabDrawingView::paintTile(QPainter& painter, const CalendarRenderEvent& event,
                                       const QRectF& rect) const {
    const QColor color = m_colors.value(event.calendarID, QColor(0x0A, 0x84, 0xFF));
    painter.save();
    QPainterPath clip;
    clip.addRoundedRect(rect, 4, 4);
    // The clip rounds the corners of both the fill and the 3-wide colour bar, which are drawn as
    // plain rectangles.
    painter.setClipPath(clip);
    QColor fill = color;
    fill.setAlphaF(0.22f);
    painter.fillRect(rect, fill);
    painter.fillRect(QRectF(rect.x(), rect.y(), 3, rect.height()), color);
    // A tile 15 high leaves min(13, 12) = 12 for the title, so the text box never reaches below
    // the tile.
    const double textHeight = std::min(rect.height() > 32 ? 26.0 : 13.0, rect.height() - 3);
    paintText(painter, event.displayTitle,
              QRectF(rect.x() + 6, rect.y() + 3, std::max(0.0, rect.width() - 9), textHeight), 10);
    // Also lifts the clip, which would otherwise cut off whatever is painted next.
    painter.restore();
}

void CalendarLabDrawingView::paintHeader(QPainter& painter, const CalendarLabWeekContent::Day& day, double x,
                                         double width) const {
    const GregorianCalendar calendar = GregorianCalendar::current();
    const QStringList weekdays = calendar.weekdaySymbols(GregorianCalendar::SymbolWidth::Short);
    const int weekday = calendar.component(CalendarComponent::Weekday, day.date);
    // The weekday component counts from 1 and the list from 0; value() gives an empty string
    // instead of failing when out of range.
    const QString label = weekdays.value(weekday - 1) + QLatin1Char(' ') +
                          QString::number(calendar.component(CalendarComponent::Day, day.date));
    paintText(painter, label, QRectF(x + 6, 16, width - 12, 22), 13);
    if (!day.locations.empty())
        paintText(painter, day.locations.front().displayTitle, QRectF(x + 4, 54, width - 8, 20), 10);
    // Seven all-day items read "+3 more". The line hangs from the bottom edge, so it relies on the
    // view having the height from headerMetrics(), which reserves 16 for it.
    if (day.allDay.size() > kAllDayShown)
        paintText(painter, tr("+%1 more").arg(day.allDay.size() - kAllDayShown),
                  QRectF(x + 4, height() - 19, width - 8, 16), 10);
}

void CalendarLabDrawingView::paintEvent(QPaintEvent* event) {
    // Ended at the bottom of this method; an early return in between would leave the interval
    // open.
    const auto interval =
        CalendarPerformanceProbe::begin(QStringLiteral("appkit.draw"), QStringLiteral("calendar"), true);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF dirty = event->rect();
    // Has to come first: nothing else clears the old pixels.
    painter.fillRect(dirty, palette().color(QPalette::Base));
    if (m_content) {
        const GregorianCalendar calendar = GregorianCalendar::current();
        QColor separator = palette().color(QPalette::Mid);
        separator.setAlphaF(0.4f);
        QColor weekend = palette().color(QPalette::PlaceholderText);
        weekend.setAlphaF(0.035f);
        const double column = columnWidth();
        bool anyLocation = false;
        for (const auto& day : m_content->days) anyLocation = anyLocation || !day.locations.empty();
        for (std::size_t i = 0; i < m_content->days.size(); ++i) {
            const CalendarLabWeekContent::Day& day = m_content->days[i];
            const double x = kTimeWidth + double(i) * column;
            // Painted before separators and tiles so that it stays beneath them.
            if (calendar.isDateInWeekend(day.date)) painter.fillRect(QRectF(x, 0, column, height()), weekend);
            painter.setPen(QPen(separator, 0.5));
            painter.drawLine(QPointF(x, 0), QPointF(x, height()));
            if (m_role == Role::header) {
                paintHeader(painter, day, x, column);
                continue;
            }
            for (const auto& item : day.timed) {
                if (item.column >= kMaxColumns) continue;
                const QRectF frame = timedFrame(item, day, x);
                // Tiles outside the area to repaint are skipped, which keeps scrolling the tall
                // grid cheap.
                if (frame.intersects(dirty)) paintTile(painter, item.item, frame);
            }
        }
        // Drawn after the day loop, so no later day's weekend tint or separator covers them.
        if (m_role == Role::header)
            for (const auto& [item, frame] : drawnAllDayItems()) paintTile(painter, *item, frame);
        painter.setPen(QPen(separator, 0.5));
        if (m_role == Role::header) {
            paintText(painter, tr("all-day"), QRectF(2, (anyLocation ? kLocationRow : 0) + 56, 48, 20), 10);
            painter.setPen(QPen(separator, 0.5));
            painter.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));
        } else {
            for (int hour = 0; hour < 24; ++hour) {
                const double y = hour * m_hourHeight;
                // Set again for every hour because paintText below changes the pen to the text
                // colour.
                painter.setPen(QPen(separator, 0.5));
                painter.drawLine(QPointF(kTimeWidth, y), QPointF(width(), y));
                paintText(painter, QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0')),
                          QRectF(4, y + 2, 44, 16), 10);
            }
        }
    }
    CalendarPerformanceProbe::end(interval, 0);
}

void CalendarLabDrawingView::keyPressEvent(QKeyEvent* event) {
    QScrollArea* scroll = nullptr;
    // The scroll area needn't be the direct parent; the nearest one up the chain is used.
    for (QWidget* w = parentWidget(); w && !scroll; w = w->parentWidget())
        scroll = qobject_cast<QScrollArea*>(w);
    // The base handler ignores the key, so an ancestor can still act on it.
    if (m_role != Role::grid || !scroll) return QWidget::keyPressEvent(event);
    const int visible = scroll->viewport()->height();
    int step = 0;
    switch (event->key()) {
        case Qt::Key_PageUp:
            step = -visible;
            break;
        case Qt::Key_PageDown:
            step = visible;
            break;
        case Qt::Key_Down:
            step = kArrowStep;
            break;
        case Qt::Key_Up:
            step = -kArrowStep;
            break;
        default:
            return QWidget::keyPressEvent(event);
    }
    QScrollBar* bar = scroll->verticalScrollBar();
    // Kept within the grid: at height 1440 with 600 visible the limit is 840, so Page Down from
    // 500 would reach 1100 and stops at 840. A grid shorter than the viewport stays at 0.
    const int top = std::clamp(bar->value() + step, 0, std::max(0, height() - visible));
    bar->setValue(top);
    // Accepted even when the position can't change, so the scroll area doesn't handle the same key
    // again.
    event->accept();
}

void CalendarLabDrawingView::mousePressEvent(QMouseEvent* event) {
    if (m_role == Role::grid) setFocus(Qt::MouseFocusReason);
    // Consumed in both roles; the press doesn't go on to the parent widget.
    event->accept();
}

}  // namespace orvu
