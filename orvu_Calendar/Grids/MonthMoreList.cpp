#include "orvu_Calendar/Grids/MonthMoreList.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "OrvuCore/EventHelpers/EventTileColors.h"
#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuUI/Grid/GridMonthTime.h"
#include "orvu_Calendar/Grids/AllDayTaskPill.h"
#include "orvu_Calendar/ViewData/TaskListTint.h"

namespace orvu {

namespace {

const QColor kFallbackBlue(66, 133, 244);

// One event of the list: a pill for an all-day event, an accent bar, time
// and title for a timed one; a focus block with a task shows a toggle.
class EventRow : public QWidget {
public:
    struct Look {
        QString title;
        QString time;
        EventTilePalette palette;
        bool isAllDay = false;
        bool struck = false;
        bool dashed = false;
        double opacity = 1;
        std::optional<bool> focusDone;  // a focus block with a task
        QColor titleColor;
        QColor timeColor;
    };

    EventRow(Look look, const AppTheme& theme, std::function<void()> open, std::function<void()> toggle,
             std::function<QMenu*(QWidget*)> menu, QWidget* parent)
        : QWidget(parent),
          m_look(std::move(look)),
          m_theme(theme),
          m_open(std::move(open)),
          m_toggle(std::move(toggle)),
          m_menu(std::move(menu)) {
        setAccessibleName(m_look.title);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setOpacity(m_look.opacity);
        const QRectF area = QRectF(rect()).adjusted(0, 1, 0, -1);
        QFont titleFont = m_theme.typography.font(11, m_look.isAllDay ? QFont::Medium : QFont::Normal);
        titleFont.setStrikeOut(m_look.struck);
        if (m_look.isAllDay) {
            const QRectF pill = area.adjusted(2, 0, -2, 0);
            QPainterPath path;
            path.addRoundedRect(pill, pill.height() / 2, pill.height() / 2);
            p.fillPath(path, m_look.palette.bg);
            QPen pen(m_look.palette.stroke, 1);
            if (m_look.dashed) pen.setStyle(Qt::DashLine);
            p.setPen(pen);
            p.drawPath(path);
            p.setFont(titleFont);
            p.setPen(m_look.palette.fg);
            p.drawText(pill.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft,
                       p.fontMetrics().elidedText(m_look.title, Qt::ElideRight,
                                                  static_cast<int>(pill.width() - 16)));
            return;
        }
        double x = 3;
        if (m_look.focusDone) {
            const QRectF box(x, area.center().y() - 5, 10, 10);
            p.setPen(QPen(m_look.palette.accent, 1.2));
            p.setBrush(*m_look.focusDone ? m_look.palette.accent : QColor(Qt::transparent));
            p.drawEllipse(box);
            m_tick = box.adjusted(-2, -2, 2, 2);
            x += 14;
        }
        QPainterPath bar;
        bar.addRoundedRect(QRectF(x, 2, 3, height() - 4), 1, 1);
        p.fillPath(bar, m_look.palette.accent);
        x += 7;
        p.setFont(m_theme.typography.font(11, QFont::Normal));
        p.setPen(m_look.timeColor);
        // At least the empty placeholder's 31 points; a 12-hour time is wider.
        const double timeWidth = std::max(31.0, p.fontMetrics().horizontalAdvance(m_look.time) + 1.0);
        const QRectF timeBox(x, 0, timeWidth, height());
        if (!m_look.time.isEmpty()) p.drawText(timeBox, Qt::AlignVCenter | Qt::AlignLeft, m_look.time);
        x += timeWidth + 4;
        p.setFont(titleFont);
        p.setPen(m_look.titleColor);
        p.drawText(
            QRectF(x, 0, width() - x - 3, height()), Qt::AlignVCenter | Qt::AlignLeft,
            p.fontMetrics().elidedText(m_look.title, Qt::ElideRight, static_cast<int>(width() - x - 3)));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
        if (m_look.focusDone) {
            if (m_tick.contains(event->position()) && m_toggle) m_toggle();
            return;
        }
        if (m_open) m_open();
    }
    void contextMenuEvent(QContextMenuEvent* event) override {
        if (m_look.focusDone || !m_menu) return;
        if (QMenu* menu = m_menu(this)) menu->popup(event->globalPos());
    }

private:
    Look m_look;
    AppTheme m_theme;
    std::function<void()> m_open;
    std::function<void()> m_toggle;
    std::function<QMenu*(QWidget*)> m_menu;
    QRectF m_tick;
};

}  // namespace

double MonthMoreList::scrollHeight(qsizetype rows, double eventRowHeight) {
    const double height = (eventRowHeight + kSpacing) * static_cast<double>(std::max<qsizetype>(rows, 0));
    return std::isfinite(height) ? std::min(kMaxScrollHeight, height) : kMaxScrollHeight;
}

QString MonthMoreList::timeText(const CalendarRenderEvent& event, Date day, const GregorianCalendar& calendar,
                                TimeDisplayMode mode) {
    if (event.presentsAsAllDay) return {};
    const std::optional<Date> shown =
        GridMonthTime::date(event.startDate, event.endDate, event.isAllDay, day, calendar);
    if (!shown) return {};
    return TimeFormat::clockTime(calendar.component(CalendarComponent::Hour, *shown),
                                 calendar.component(CalendarComponent::Minute, *shown), mode);
}

bool MonthMoreList::fades(const CalendarRenderEvent& event, Date day, Date now, bool dimsPastEvents,
                          const GregorianCalendar& calendar) {
    return dimsPastEvents && calendar.isDateInSameDay(day, now) && event.endDate <= now;
}

TileState MonthMoreList::rowState(const CalendarRenderEvent& event, const QStringList& accountEmails,
                                  const std::vector<std::shared_ptr<Calendar>>& calendars) {
    const TileState state = event.tilePresentation().tileState(false, accountEmails, false);
    const auto calendar = std::find_if(
        calendars.begin(), calendars.end(),
        [&](const std::shared_ptr<Calendar>& c) { return c && c->googleID() == event.calendarID; });
    if (state == TileState::accepted && calendar != calendars.end() && !(*calendar)->canEdit())
        return TileState::free;
    return state;
}

MonthMoreList::MonthMoreList(Inputs inputs, Callbacks callbacks, QWidget* parent)
    : QWidget(parent), m_inputs(std::move(inputs)), m_callbacks(std::move(callbacks)) {
    setObjectName(QStringLiteral("monthMoreList"));
    setFixedWidth(static_cast<int>(kWidth));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(static_cast<int>(kSpacing));

    const DateFormat format = DateFormat::fromTemplate(QStringLiteral("EEEEMMMd"), currentLocaleIdentifier(),
                                                       m_inputs.calendar.timeZone());
    auto* header = new QLabel(format.format(m_inputs.day.date), this);
    header->setObjectName(QStringLiteral("monthMoreListHeader"));
    header->setFont(m_inputs.theme.typography.font(13, QFont::DemiBold));
    header->setContentsMargins(0, 0, 0, 4);
    QPalette palette = header->palette();
    palette.setColor(QPalette::WindowText, m_inputs.theme.palette.textPrimary);
    header->setPalette(palette);
    column->addWidget(header);

    const qsizetype count =
        static_cast<qsizetype>(m_inputs.day.events.size()) + m_inputs.day.taskChips.size();
    m_rows.assign(static_cast<std::size_t>(count), nullptr);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("monthMoreListScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(false);
    m_scroll->setFixedHeight(static_cast<int>(std::ceil(scrollHeight(count, m_inputs.eventRowHeight))));
    m_rowsHost = new QWidget;
    m_rowsHost->setFixedSize(static_cast<int>(kWidth - 2 * kPadding),
                             static_cast<int>(std::ceil((m_inputs.eventRowHeight + kSpacing) * count)));
    m_scroll->setWidget(m_rowsHost);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_rowsHost->setAutoFillBackground(false);
    column->addWidget(m_scroll);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { buildVisibleRows(); });
    buildVisibleRows();
}

MonthMoreList::~MonthMoreList() = default;

int MonthMoreList::builtRows() const {
    return static_cast<int>(std::count_if(m_rows.begin(), m_rows.end(), [](QWidget* row) { return row; }));
}

QSize MonthMoreList::sizeHint() const {
    return QSize(static_cast<int>(kWidth), QWidget::sizeHint().height());
}

void MonthMoreList::buildVisibleRows() {
    const double pitch = m_inputs.eventRowHeight + kSpacing;
    if (!(pitch > 0)) return;
    const double top = m_scroll->verticalScrollBar()->value();
    const double bottom = top + m_scroll->height();
    const auto first = static_cast<qsizetype>(std::max(0.0, std::floor(top / pitch)));
    const auto last = std::min(static_cast<qsizetype>(m_rows.size()) - 1,
                               static_cast<qsizetype>(std::ceil(bottom / pitch)));
    for (qsizetype i = first; i <= last; ++i) {
        if (m_rows[static_cast<std::size_t>(i)]) continue;
        QWidget* row = makeRow(i);
        row->setGeometry(0, static_cast<int>(std::round(i * pitch)), m_rowsHost->width(),
                         static_cast<int>(m_inputs.eventRowHeight));
        row->show();
        m_rows[static_cast<std::size_t>(i)] = row;
    }
}

QWidget* MonthMoreList::makeRow(qsizetype index) {
    const qsizetype eventCount = static_cast<qsizetype>(m_inputs.day.events.size());
    const AppTheme& theme = m_inputs.theme;
    if (index >= eventCount) {
        const TaskChip& chip = m_inputs.day.taskChips[index - eventCount];
        AllDayTaskPill::Inputs pill;
        pill.chip = chip;
        pill.timeMode = m_inputs.timeMode;
        pill.onToggle = [toggle = m_callbacks.onToggleTaskChip, chip] {
            if (toggle) toggle(chip);
        };
        return new AllDayTaskPill(std::move(pill), m_callbacks.defaults, theme, m_inputs.calendar,
                                  m_rowsHost);
    }
    const CalendarRenderEvent& event = m_inputs.day.events[static_cast<std::size_t>(index)];
    const auto item = m_inputs.day.focusTasks.find(event.id);
    const bool hasItem = item != m_inputs.day.focusTasks.end();

    QColor brand;
    if (hasItem) {
        brand = m_callbacks.defaults ? TaskListTint::brand(item->second.listGoogleID, *m_callbacks.defaults)
                                     : kFallbackBlue;
    } else {
        // A colour id that names no colour draws in the calendar's colour.
        const std::optional<QColor> own = event.eventColor();
        if (own && own->isValid() && own->alpha() > 0) {
            brand = *own;
        } else {
            brand = m_inputs.calendarColors.value(event.calendarID, kFallbackBlue);
        }
    }
    const TileState state = rowState(event, m_inputs.accountEmails, m_inputs.calendars);
    EventRow::Look look;
    look.palette = EventTileColors::resolve(brand, theme.scheme, state);
    if (state == TileState::declined || state == TileState::cancelled) {
        look.palette.bg = Qt::transparent;
        QColor grey(Qt::gray);
        grey.setAlphaF(0.7f);
        look.palette.stroke = grey;
        look.struck = true;
        look.dashed = true;
    }
    look.struck = look.struck || look.palette.strikethrough;
    look.dashed = look.dashed || look.palette.strokeIsDashed;
    look.isAllDay = event.presentsAsAllDay;
    look.title = hasItem ? item->second.displayTitle() : event.displayTitle;
    look.time = timeText(event, m_inputs.day.date, m_inputs.calendar, m_inputs.timeMode);
    const bool dims = !m_callbacks.defaults ||
                      !m_callbacks.defaults->object(QStringLiteral("dimPastEvents")).isValid() ||
                      m_callbacks.defaults->boolValue(QStringLiteral("dimPastEvents"));
    look.opacity = fades(event, m_inputs.day.date, m_inputs.now, dims, m_inputs.calendar) ? kPastOpacity : 1;
    if (hasItem) {
        look.focusDone = item->second.isCompleted;
        if (item->second.isCompleted) look.opacity = look.palette.dimOpacity * kPastOpacity;
    }
    look.titleColor = look.palette.fg;
    look.timeColor = look.palette.fgSecondary;
    if (!m_inputs.day.isCurrentMonth && !look.isAllDay) {
        QColor title = theme.palette.textSecondary;
        title.setAlphaF(0.35f);
        QColor time = theme.palette.textSecondary;
        time.setAlphaF(0.25f);
        look.titleColor = title;
        look.timeColor = time;
    } else if (!look.isAllDay) {
        look.titleColor = theme.palette.textPrimary;
        look.timeColor = theme.palette.textSecondary;
    }
    const QString eventID = event.id;
    std::function<void()> toggle;
    if (hasItem)
        toggle = [callback = m_callbacks.onToggleFocusTask, focus = item->second] {
            if (callback) callback(focus);
        };
    auto* row = new EventRow(
        std::move(look), theme,
        [callback = m_callbacks.onOpenEvent, eventID] {
            if (callback) callback(eventID);
        },
        std::move(toggle),
        [callback = m_callbacks.eventMenu, eventID](QWidget* parent) -> QMenu* {
            return callback ? callback(eventID, parent) : nullptr;
        },
        m_rowsHost);
    row->setObjectName(QStringLiteral("monthMoreEventRow"));
    return row;
}

}  // namespace orvu
