/*
 * Lays out the header and a scroll area whose host is sized for the full row count from the start,
 * then creates row widgets as the scroll position reaches them. makeRow turns a list index into an
 * event or a task chip and binds copies of the callbacks to it; for an event, rowLook first works
 * out everything the row draws. rowLook relies on the static helpers: rowState for the state,
 * timeText for the time, fades for part of the opacity. m_rows, one slot per list index, records
 * what has been built.
 */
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
#include "orvu_Calendar/Grids/MonthMoreEventRow.h"
#include "orvu_Calendar/ViewData/TaskListTint.h"

namespace orvu {

namespace {

// Last resort for a row's colour: a focus task without a defaults store, or an event whose
// calendar has no entry in calendarColors.
const QColor kFallbackBlue(66, 133, 244);

}  // namespace

// Each row costs its height plus one spacing. With rows 20 high, 10 rows give 220, while 19 rows
// come to 418 and are cut to 400. A negative count is taken as 0, and a height that is not finite
// yields the maximum, so the caller can cast the result to int.
double MonthMoreList::scrollHeight(qsizetype rows, double eventRowHeight) {
    const double height = (eventRowHeight + kSpacing) * static_cast<double>(std::max<qsizetype>(rows, 0));
    return std::isfinite(height) ? std::min(kMaxScrollHeight, height) : kMaxScrollHeight;
}

QString MonthMoreList::timeText(const CalendarRenderEvent& event, Date day, const GregorianCalendar& calendar,
                                TimeDisplayMode mode) {
    if (event.presentsAsAllDay) return {};
    // An empty result from GridMonthTime means this day has no time to show, and the row then goes
    // without one.
    const std::optional<Date> shown =
        GridMonthTime::date(event.startDate, event.endDate, event.isAllDay, day, calendar);
    if (!shown) return {};
    return TimeFormat::clockTime(calendar.component(CalendarComponent::Hour, *shown),
                                 calendar.component(CalendarComponent::Minute, *shown), mode);
}

bool MonthMoreList::fades(const CalendarRenderEvent& event, Date day, Date now, bool dimsPastEvents,
                          const GregorianCalendar& calendar) {
    // The end is inclusive: an event ending at 15:00 fades from 15:00 on. The list of any day
    // other than the one holding `now` never fades, even when that day is long past.
    return dimsPastEvents && calendar.isDateInSameDay(day, now) && event.endDate <= now;
}

TileState MonthMoreList::rowState(const CalendarRenderEvent& event, const QStringList& accountEmails,
                                  const std::vector<std::shared_ptr<Calendar>>& calendars) {
    const TileState state = event.tilePresentation().tileState(false, accountEmails, false);
    // Null entries in the list are skipped. An event whose calendar is not found keeps its own
    // state, as only a calendar known to be read-only changes it.
    const auto calendar = std::find_if(
        calendars.begin(), calendars.end(),
        [&](const std::shared_ptr<Calendar>& c) { return c && c->googleID() == event.calendarID; });
    // Only accepted is replaced; a declined, cancelled or pending event keeps its state on a
    // read-only calendar.
    if (state == TileState::accepted && calendar != calendars.end() && !(*calendar)->canEdit())
        return TileState::free;
    return state;
}

// The arguments are moved into the members first, so the body must read m_inputs and never
// `inputs`.
MonthMoreList::MonthMoreList(Inputs inputs, Callbacks callbacks, QWidget* parent)
    : QWidget(parent), m_inputs(std::move(inputs)), m_callbacks(std::move(callbacks)) {
    setObjectName(QStringLiteral("monthMoreList"));
    setFixedWidth(static_cast<int>(kWidth));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(static_cast<int>(kSpacing));

    // Formatted in the calendar's own time zone; in another zone, a date at midnight could print
    // as the neighbouring day.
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
    // Slots follow the list order, events first and then task chips. A null slot is a row not
    // built yet.
    m_rows.assign(static_cast<std::size_t>(count), nullptr);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("monthMoreListScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The host must keep the full height set below. The scroll range comes from it, so it covers
    // rows that do not exist yet.
    m_scroll->setWidgetResizable(false);
    m_scroll->setFixedHeight(static_cast<int>(std::ceil(scrollHeight(count, m_inputs.eventRowHeight))));
    m_rowsHost = new QWidget;
    m_rowsHost->setFixedSize(static_cast<int>(kWidth - 2 * kPadding),
                             static_cast<int>(std::ceil((m_inputs.eventRowHeight + kSpacing) * count)));
    m_scroll->setWidget(m_rowsHost);
    m_scroll->viewport()->setAutoFillBackground(false);
    // Has to come after setWidget, which turns the host's background fill on.
    m_rowsHost->setAutoFillBackground(false);
    column->addWidget(m_scroll);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { buildVisibleRows(); });
    // valueChanged fires only when the value changes, so the rows visible at the start need this
    // direct call. It must follow the fixed height above, which decides how many are built.
    buildVisibleRows();
}

MonthMoreList::~MonthMoreList() = default;

int MonthMoreList::builtRows() const {
    return static_cast<int>(std::count_if(m_rows.begin(), m_rows.end(), [](QWidget* row) { return row; }));
}

QSize MonthMoreList::sizeHint() const {
    return QSize(static_cast<int>(kWidth), QWidget::sizeHint().height());
}

// Fills the empty slots between the scroll position and the lower edge and leaves built rows
// alone, so a row keeps its widget once it has scrolled away. With a pitch of 22, a position of
// 100 and a height of 400, first is floor(4.5) = 4 and last is ceil(22.7) = 23, limited to the
// last slot. An empty list makes last -1 and the loop does not run.
void MonthMoreList::buildVisibleRows() {
    const double pitch = m_inputs.eventRowHeight + kSpacing;
    // Written as a negation so that NaN is turned away along with zero and negative pitches,
    // before the divisions below.
    if (!(pitch > 0)) return;
    const double top = m_scroll->verticalScrollBar()->value();
    const double bottom = top + m_scroll->height();
    const auto first = static_cast<qsizetype>(std::max(0.0, std::floor(top / pitch)));
    const auto last = std::min(static_cast<qsizetype>(m_rows.size()) - 1,
                               static_cast<qsizetype>(std::ceil(bottom / pitch)));
    for (qsizetype i = first; i <= last; ++i) {
        if (m_rows[static_cast<std::size_t>(i)]) continue;
        QWidget* row = makeRow(i);
        // The position is computed from the index rather than added up, so rounding errors do not
        // pile up: at a pitch of 22.4, row 3 lands on 67 and row 5 on 112.
        row->setGeometry(0, static_cast<int>(std::round(i * pitch)), m_rowsHost->width(),
                         static_cast<int>(m_inputs.eventRowHeight));
        // A child added to a parent that is already visible stays hidden until it is shown, which
        // is the case for rows built while scrolling.
        row->show();
        m_rows[static_cast<std::size_t>(i)] = row;
    }
}

// Creates the widget for one slot as a child of m_rowsHost, which therefore owns it. The index
// must be below the size of m_rows: those under the event count are events, and with 3 events
// index 4 is taskChips[1]. The lambdas capture copies of the callback and of the chip, task or
// event id, so they hold no reference into m_inputs.
QWidget* MonthMoreList::makeRow(qsizetype index) {
    const qsizetype eventCount = static_cast<qsizetype>(m_inputs.day.events.size());
    const AppTheme& theme = m_inputs.theme;
    if (index >= eventCount) {
        // The task's own pill, which opens the task and has its menu.
        const TaskChip& chip = m_inputs.day.taskChips[index - eventCount];
        AllDayTaskPill::Inputs pill;
        pill.chip = chip;
        pill.timeMode = m_inputs.timeMode;
        pill.onToggle = [toggle = m_callbacks.onToggleTaskChip, chip] {
            if (toggle) toggle(chip);
        };
        // Opening and the menu are set only when the owner supplied them; the toggle above is
        // always set and checks its callback when called.
        if (m_callbacks.openTask)
            pill.onOpen = [open = m_callbacks.openTask, chip](QWidget* row) { open(chip, row); };
        if (m_callbacks.taskMenu)
            pill.menu = [menu = m_callbacks.taskMenu, chip](QWidget* row) { return menu(chip, row); };
        return new AllDayTaskPill(std::move(pill), m_callbacks.defaults, theme, m_inputs.calendar,
                                  m_rowsHost);
    }
    const CalendarRenderEvent& event = m_inputs.day.events[static_cast<std::size_t>(index)];
    const auto found = m_inputs.day.focusTasks.find(event.id);
    // Points into m_inputs and is read only during this call; the lambdas below copy the item
    // instead of the pointer.
    const FocusTaskMerge::Item* item = found != m_inputs.day.focusTasks.end() ? &found->second : nullptr;
    MonthMoreEventRow::Actions actions;
    if (item) {
        // A focus block serving a task acts as that task.
        actions.toggle = [callback = m_callbacks.onToggleFocusTask, focus = *item] {
            if (callback) callback(focus);
        };
        if (m_callbacks.openFocusTask)
            actions.open = [callback = m_callbacks.openFocusTask, focus = *item, event](QWidget* row) {
                callback(focus, event, row);
            };
        if (m_callbacks.focusTaskMenu)
            actions.menu = [callback = m_callbacks.focusTaskMenu, focus = *item](QWidget* row) {
                return callback(focus, row);
            };
    } else {
        // A plain event sets no toggle. Its callbacks are looked up by event id and checked for
        // null at the time of the call.
        actions.open = [callback = m_callbacks.onOpenEvent, eventID = event.id](QWidget*) {
            if (callback) callback(eventID);
        };
        actions.menu = [callback = m_callbacks.eventMenu, eventID = event.id](QWidget* row) -> QMenu* {
            return callback ? callback(eventID, row) : nullptr;
        };
    }
    return new MonthMoreEventRow(rowLook(event, item, m_inputs, m_callbacks.defaults.get()), theme,
                                 std::move(actions), m_rowsHost);
}

// Works in an order that matters: brand colour, then state, then the palette resolved from both,
// then the flags and text colours read from that palette, and the opacity last.
MonthMoreEventRow::Look MonthMoreList::rowLook(const CalendarRenderEvent& event,
                                               const FocusTaskMerge::Item* item, const Inputs& inputs,
                                               const UserDefaults* defaults) {
    const AppTheme& theme = inputs.theme;
    QColor brand;
    if (item) {
        brand = defaults ? TaskListTint::brand(item->listGoogleID, *defaults) : kFallbackBlue;
    } else {
        // A colour id that names no colour draws in the calendar's colour.
        const std::optional<QColor> own = event.eventColor();
        brand = own && own->isValid() && own->alpha() > 0
                    ? *own
                    : inputs.calendarColors.value(event.calendarID, kFallbackBlue);
    }
    // The focus task goes into this local copy before the glyph and badge are asked for. The state
    // below is still judged from the event itself.
    CalendarEventTilePresentation presentation = event.tilePresentation();
    if (item)
        presentation.focusTask =
            CalendarEventTilePresentation::FocusTask{item->displayTitle(), item->isCompleted, {}};
    const TileState state = rowState(event, inputs.accountEmails, inputs.calendars);
    MonthMoreEventRow::Look look;
    look.palette = EventTileColors::resolve(brand, theme.scheme, state);
    // Replaces the resolved fill and stroke with a clear background and a dashed grey outline. The
    // flags below are read afterwards so that they pick this up.
    if (state == TileState::declined || state == TileState::cancelled) {
        look.palette.bg = Qt::transparent;
        QColor grey(Qt::gray);
        grey.setAlphaF(0.7f);
        look.palette.stroke = grey;
        look.palette.strikethrough = true;
        look.palette.strokeIsDashed = true;
    }
    look.struck = look.palette.strikethrough;
    look.dashed = look.palette.strokeIsDashed;
    // Since rowState turns accepted into free on a read-only calendar, those events get an outline
    // too.
    look.outlined = look.dashed || state == TileState::pending || state == TileState::free;
    look.isAllDay = event.presentsAsAllDay;
    look.title = item ? item->displayTitle() : event.displayTitle;
    if (!look.isAllDay) look.time = timeText(event, inputs.day.date, inputs.calendar, inputs.timeMode);

    // The leading symbol: a focus block's task toggle, else the event's glyph.
    if (item && !look.isAllDay) {
        look.focusDone = item->isCompleted;
        look.leadingSymbol =
            item->isCompleted ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle");
        look.leadingColor = item->isCompleted ? look.palette.accent : look.palette.fgSecondary;
    } else if (const std::optional<TileGlyph> glyph = presentation.glyph(inputs.accountEmails)) {
        look.leadingSymbol = glyph->symbolName();
        look.leadingColor = look.isAllDay ? look.palette.fgSecondary : look.palette.accent;
    }
    if (const std::optional<TileBadge> badge = presentation.badge()) {
        look.badgeSymbol = tileBadgeRawValue(*badge);
        look.badgeColor = look.isAllDay ? look.palette.fgSecondary : theme.palette.textSecondary;
    }

    // Colours: a muted row in its palette, others in the theme's text
    // colours, faint outside the month in view.
    const bool subdued =
        state == TileState::declined || state == TileState::cancelled || state == TileState::pending;
    look.titleColor = look.palette.fg;
    look.timeColor = look.palette.fgSecondary;
    // Free is not subdued, so a timed free event uses the theme's text colours like an accepted
    // one. All-day rows keep the palette's colours whatever their state.
    if (!look.isAllDay && !subdued) {
        look.titleColor = theme.palette.textSecondary;
        look.timeColor = theme.palette.textSecondary;
        if (inputs.day.isCurrentMonth) {
            look.titleColor = theme.palette.textPrimary;
        } else {
            look.titleColor.setAlphaF(0.35f);
            look.timeColor.setAlphaF(0.25f);
        }
    }

    // Dimming is on by default: a missing store or a key never set counts as true, and only a
    // stored false turns it off.
    const bool dims = !defaults || !defaults->object(QStringLiteral("dimPastEvents")).isValid() ||
                      defaults->boolValue(QStringLiteral("dimPastEvents"));
    // The factors multiply. A completed timed focus block that ended earlier today gets 0.55 *
    // 0.55, about 0.30, of the palette's opacity.
    look.opacity = look.palette.dimOpacity;
    if (fades(event, inputs.day.date, inputs.now, dims, inputs.calendar)) look.opacity *= kPastOpacity;
    if (item && item->isCompleted && !look.isAllDay) look.opacity *= kPastOpacity;
    return look;
}

}  // namespace orvu
