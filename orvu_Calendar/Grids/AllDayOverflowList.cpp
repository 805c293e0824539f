/*
 * Shows a day's all-day events and tasks as a scrolling column of pills that look as they do in
 * the all-day row. Each event is run through the grid's all-day builder as a one-day scene; the
 * resulting element is kept and drawn by a painter the event rows share. Events that serve a focus
 * task take the task's pill and the task's hooks instead of the event's. Task chips follow below
 * as pill widgets of their own, sized to match. Everything is built in the constructor, and the
 * list then fixes its size from the finished rows.
 */
#include "orvu_Calendar/Grids/AllDayOverflowList.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridAllDayBuilder.h"
#include "OrvuUI/Grid/GridInputs.h"
#include "OrvuUI/Grid/GridPainter.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Tiles/OrvuTileStateResolver.h"
#include "orvu_Calendar/Grids/AllDayTaskPill.h"
#include "orvu_Calendar/Grids/WeekAllDayView.h"
#include "orvu_Calendar/ViewData/TaskListTint.h"
#include "orvu_Calendar/ViewData/WeekBandInputs.h"

namespace orvu {

namespace {

// The width left between the paddings. The builder's column and the event rows both use it, so a
// pill is laid out for the row that shows it.
constexpr int kPillWidth = AllDayOverflowList::kWidth - 2 * AllDayOverflowList::kPadding;

// How big the all-day row draws a pill in a column of the list's width
// (none without a style).
std::optional<QSizeF> shownPillSize(const AllDayOverflowList::Inputs& inputs) {
    if (!inputs.style) return std::nullopt;
    GridAllDayDay day;
    // A placeholder task, laid out just to read the size the builder gives a task pill.
    day.tasks.append(
        GridTaskPillInput{QStringLiteral("task:width"), {}, false, {}, std::nullopt, std::nullopt});
    const GridScene scene = GridAllDayBuilder::build(GridAllDayInputs{{day}, double(kPillWidth), 0},
                                                     *inputs.style, GregorianCalendar::current());
    // Sizes that are not finite or not positive are passed over, since the caller rounds the
    // result to int.
    for (const GridElement& element : scene.elements)
        if (element.kind == GridElementKind::taskPill && std::isfinite(element.frame.width()) &&
            std::isfinite(element.frame.height()) && element.frame.width() > 0 && element.frame.height() > 0)
            return QSizeF(std::min(element.frame.width(), double(kPillWidth)), element.frame.height());
    return std::nullopt;
}

void popUp(QMenu* menu, QContextMenuEvent* event) {
    if (!menu) return;
    // popup returns at once, so the menu has to outlive this call; the attribute deletes it when
    // it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

// One event's pill, drawn by the grid painter from the all-day builder's
// element; a context click asks for a menu (`menu`). A focus block serving
// a task draws as that task's pill: a press in its tick box runs `tick`,
// any other left press `open`.
class OverflowPillRow : public QWidget {
public:
    OverflowPillRow(GridElement pill, std::shared_ptr<GridPainter> painter, CalendarRenderEvent event,
                    std::function<QMenu*(QWidget*)> menu, QWidget* parent)
        : QWidget(parent),
          m_pill(std::move(pill)),
          m_painter(std::move(painter)),
          m_event(std::move(event)),
          m_menu(std::move(menu)) {
        setObjectName(QStringLiteral("allDayOverflowRow"));
        setAccessibleName(m_event.displayTitle + QCoreApplication::translate("Grids", ", all day"));
        const double height = m_pill.frame.height();
        // Rounded up so that a fractional height is not clipped: 20.4 gives a 21-pixel row. An
        // event without a pill has no usable height and gets 22.
        setFixedSize(kPillWidth,
                     std::isfinite(height) && height > 0 ? static_cast<int>(std::ceil(height)) : 22);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // Without a style there is no painter, and the row stays blank but keeps its place.
        if (!m_painter) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        m_painter->draw(m_pill, painter);
    }
    void contextMenuEvent(QContextMenuEvent* event) override {
        if (m_menu) popUp(m_menu(this), event);
    }
    void mousePressEvent(QMouseEvent* event) override {
        // A row with neither callback hands the press to the base class, as it does for other
        // buttons, instead of swallowing it.
        if (event->button() != Qt::LeftButton || (!tick && !open)) return QWidget::mousePressEvent(event);
        event->accept();
        // The pill sits at the row's origin, so its tick box and the press share one coordinate
        // system. A press in the box never opens the task, even when no tick callback is set.
        if (WeekAllDayView::tickRect(m_pill).contains(event->position())) {
            if (tick) tick();
        } else if (open) {
            open();
        }
    }

public:
    // Both callbacks stay empty for plain events; the list sets them after construction, and only
    // on rows that serve a focus task.
    std::function<void()> tick;
    std::function<void()> open;

private:
    GridElement m_pill;
    std::shared_ptr<GridPainter> m_painter;
    CalendarRenderEvent m_event;
    std::function<QMenu*(QWidget*)> m_menu;
};

// A task of the day: the all-day task pill (its press beside the tick
// opens the task, its context click asks for its menu), as big as the event
// rows' pills.
class OverflowTaskRow : public AllDayTaskPill {
public:
    OverflowTaskRow(Inputs inputs, const AllDayOverflowList::Inputs& list, QWidget* parent)
        : AllDayTaskPill(std::move(inputs), list.defaults, list.theme, list.calendar, parent) {
        setObjectName(QStringLiteral("allDayOverflowTaskRow"));
        // Without a style the height falls back to 0, which lets the size hint below decide.
        const QSizeF pill = shownPillSize(list).value_or(QSizeF(kPillWidth, 0));
        // The width is rounded down to stay within the pill's column and the height up to avoid
        // clipping; the row is never lower than its own size hint.
        setFixedSize(static_cast<int>(std::floor(pill.width())),
                     std::max(sizeHint().height(), static_cast<int>(std::ceil(pill.height()))));
    }
};

// The pill the all-day row would draw for the event in a column of the
// list's width, moved to the origin.
std::optional<GridElement> pillFor(const CalendarRenderEvent& event,
                                   const AllDayOverflowList::Inputs& inputs) {
    if (!inputs.style) return std::nullopt;
    // The calendar may be unknown, which is why it is tested before it is asked whether it can be
    // edited.
    const auto known = WeekBandInputs::calendarOf(event.calendarID, inputs.calendars);
    GridAllDayDay day;
    // The scene's single day is the event's start day, also for an event that runs over several
    // days.
    day.day = event.startDate;
    const auto focus = inputs.focusTasks.find(event.id);
    // Decides both which list of the day is filled and which kind of element is looked for
    // afterwards; the two must agree or no pill is found.
    const bool servesTask = focus != inputs.focusTasks.end();
    if (servesTask) {
        const FocusTaskMerge::Item& item = focus->second;
        // The tint comes from the task's list, which needs the defaults; without them the event's
        // calendar colour stands in.
        const QColor tint = inputs.defaults ? TaskListTint::brand(item.listGoogleID, *inputs.defaults)
                                            : WeekBandInputs::pillColor(event, inputs.calendars);
        day.tasks.append(GridTaskPillInput{GridTaskInput::selectionID(item.taskID), item.displayTitle(),
                                           item.isCompleted, tint, std::nullopt, std::nullopt});
    } else {
        day.events.append(GridPillInput{event.tilePresentation(),
                                        WeekBandInputs::pillColor(event, inputs.calendars), false,
                                        known && !known->canEdit(), std::nullopt, inputs.accountEmails,
                                        OrvuTileStateResolver::ownAddresses(inputs.accountEmails),
                                        event.displayTitle + QStringLiteral(", all day")});
    }
    const GridScene scene = GridAllDayBuilder::build(GridAllDayInputs{{day}, double(kPillWidth), 0},
                                                     *inputs.style, GregorianCalendar::current());
    const GridElementKind wanted = servesTask ? GridElementKind::taskPill : GridElementKind::allDayPill;
    for (const GridElement& element : scene.elements) {
        // The scene may hold other elements besides the pill, so the first one of the wanted kind
        // is taken.
        if (element.kind != wanted) continue;
        GridElement pill = element;
        // Moves the frame without resizing it. Painting and the tick box test in OverflowPillRow
        // both rely on the pill starting at the corner.
        pill.frame.moveTopLeft(QPointF(0, 0));
        return pill;
    }
    return std::nullopt;
}

}  // namespace

// Builds the rows in a fixed order, events first and then task chips. Hooks are copied into the
// rows' callbacks, and a hook that is not set leaves its callback empty, so that gesture does
// nothing extra.
AllDayOverflowList::AllDayOverflowList(Inputs inputs, Hooks hooks, QWidget* parent)
    : QScrollArea(parent), m_inputs(std::move(inputs)), m_hooks(std::move(hooks)) {
    setObjectName(QStringLiteral("allDayOverflowList"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(true);
    setAccessibleName(accessibleText(m_inputs.events.size()));
    // One painter serves all event rows through shared ownership.
    if (m_inputs.style) m_painter = std::make_shared<GridPainter>(m_inputs.style);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(kSpacing);
    for (const CalendarRenderEvent& event : std::as_const(m_inputs.events)) {
        // An event that yields no pill still gets an empty element, so that the pill and row at
        // one index belong to the same event.
        GridElement pill = pillFor(event, m_inputs).value_or(GridElement{});
        const auto focus = m_inputs.focusTasks.find(event.id);
        std::function<QMenu*(QWidget*)> menu;
        if (focus == m_inputs.focusTasks.end()) {
            // The event is captured by value, so the menu can be asked for at any time after this
            // loop has moved on.
            if (m_hooks.menu) menu = [hook = m_hooks.menu, event](QWidget* row) { return hook(event, row); };
        } else if (m_hooks.focusMenu) {
            menu = [hook = m_hooks.focusMenu, item = focus->second](QWidget* row) { return hook(item, row); };
        }
        // The row gets a copy of the pill because the original is moved into m_pills below.
        auto* row = new OverflowPillRow(pill, m_painter, event, std::move(menu), content);
        column->addWidget(row, 0, Qt::AlignHCenter);
        m_rows.append(row);
        m_pills.append(std::move(pill));
        // Plain events end here: attachRow is offered their rows alone, and the task callbacks
        // below are for focus rows.
        if (focus == m_inputs.focusTasks.end()) {
            if (m_hooks.attachRow) m_hooks.attachRow(row, event);
            continue;
        }
        const FocusTaskMerge::Item item = focus->second;
        row->setObjectName(QStringLiteral("allDayOverflowFocusRow"));
        // Replaces the name the row's constructor took from the event, since the row now shows the
        // task.
        row->setAccessibleName(item.displayTitle());
        if (m_hooks.toggleFocusTask) row->tick = [hook = m_hooks.toggleFocusTask, item] { hook(item); };
        // The closure is stored in the row it points to, so the raw pointer does not outlast the
        // row.
        if (m_hooks.openFocusTask)
            row->open = [hook = m_hooks.openFocusTask, item, event, row] { hook(item, event, row); };
    }
    // Task rows join m_rows but not m_pills: with 3 events and 2 chips, row(3) is the first task
    // and pill(3) is empty.
    for (const TaskChip& chip : std::as_const(m_inputs.taskChips)) {
        AllDayTaskPill::Inputs pill{chip, m_inputs.timeMode, {}, {}, {}};
        if (m_hooks.toggleTask) pill.onToggle = [hook = m_hooks.toggleTask, chip] { hook(chip); };
        if (m_hooks.openTask)
            pill.onOpen = [hook = m_hooks.openTask, chip](QWidget* row) { hook(chip, row); };
        if (m_hooks.taskMenu)
            pill.menu = [hook = m_hooks.taskMenu, chip](QWidget* row) { return hook(chip, row); };
        auto* row = new OverflowTaskRow(std::move(pill), m_inputs, content);
        // Left-aligned, as the event rows draw their pills.
        column->addWidget(row, 0, Qt::AlignLeft);
        m_rows.append(row);
    }
    // Takes up spare height, so that the rows stay together at the top.
    column->addStretch(1);
    // The scroll area takes ownership of the content here. The layout is already in place, as
    // QScrollArea needs it to be for the content to show.
    setWidget(content);
    // The popover's card shows through (setWidget makes the content opaque).
    content->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    // Comes last because the hint adds up the heights of the finished rows.
    setFixedSize(sizeHint());
}

AllDayOverflowList::~AllDayOverflowList() = default;

QString AllDayOverflowList::accessibleText(qsizetype count) {
    // The %n is replaced by the count, and a loaded translation can pick its plural form by it.
    return QCoreApplication::translate("Grids", "%n more all-day events", nullptr, int(count));
}

// Indexes run over events and then tasks; one outside the list gives null.
QWidget* AllDayOverflowList::row(qsizetype index) const {
    return index >= 0 && index < m_rows.size() ? m_rows[index].data() : nullptr;
}

// Covers event rows only; a task row's index is past the end and gives none.
std::optional<GridElement> AllDayOverflowList::pill(qsizetype index) const {
    if (index < 0 || index >= m_pills.size()) return std::nullopt;
    return m_pills[index];
}

QSize AllDayOverflowList::sizeHint() const {
    int height = 2 * kPadding;
    // Spacing goes between rows, not around them: three rows of 22 need 66, two spacings and both
    // paddings.
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (i > 0) height += kSpacing;
        if (const QWidget* row = m_rows[i]) height += row->height();
    }
    // Beyond kMaxHeight the list stops growing and its vertical scroll bar takes over.
    return QSize(kWidth, std::min(height, kMaxHeight));
}

}  // namespace orvu
