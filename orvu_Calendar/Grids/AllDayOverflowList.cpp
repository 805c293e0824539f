#include "orvu_Calendar/Grids/AllDayOverflowList.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridAllDayBuilder.h"
#include "OrvuUI/Grid/GridPainter.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Tiles/OrvuTileStateResolver.h"
#include "orvu_Calendar/Grids/WeekBandInputs.h"

namespace orvu {

namespace {

constexpr int kPillWidth = AllDayOverflowList::kWidth - 2 * AllDayOverflowList::kPadding;

// One event's pill, drawn by the grid painter from the all-day builder's
// element; a context click asks the list's hook for a menu.
class OverflowPillRow : public QWidget {
public:
    OverflowPillRow(GridElement pill, std::shared_ptr<GridPainter> painter, CalendarRenderEvent event,
                    std::function<QMenu*(const CalendarRenderEvent&, QWidget*)> menu, QWidget* parent)
        : QWidget(parent),
          m_pill(std::move(pill)),
          m_painter(std::move(painter)),
          m_event(std::move(event)),
          m_menu(std::move(menu)) {
        setObjectName(QStringLiteral("allDayOverflowRow"));
        setAccessibleName(m_event.displayTitle + QCoreApplication::translate("Grids", ", all day"));
        const double height = m_pill.frame.height();
        setFixedSize(kPillWidth,
                     std::isfinite(height) && height > 0 ? static_cast<int>(std::ceil(height)) : 22);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!m_painter) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        m_painter->draw(m_pill, painter);
    }
    void contextMenuEvent(QContextMenuEvent* event) override {
        if (!m_menu) return;
        if (QMenu* menu = m_menu(m_event, this)) {
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(event->globalPos());
            event->accept();
        }
    }

private:
    GridElement m_pill;
    std::shared_ptr<GridPainter> m_painter;
    CalendarRenderEvent m_event;
    std::function<QMenu*(const CalendarRenderEvent&, QWidget*)> m_menu;
};

// The pill the all-day row would draw for the event in a column of the
// list's width, moved to the origin.
std::optional<GridElement> pillFor(const CalendarRenderEvent& event,
                                   const AllDayOverflowList::Inputs& inputs) {
    if (!inputs.style) return std::nullopt;
    const auto known = WeekBandInputs::calendarOf(event.calendarID, inputs.calendars);
    GridAllDayDay day;
    day.day = event.startDate;
    day.events.append(GridPillInput{event.tilePresentation(),
                                    WeekBandInputs::pillColor(event, inputs.calendars), false,
                                    known && !known->canEdit(), std::nullopt, inputs.accountEmails,
                                    OrvuTileStateResolver::ownAddresses(inputs.accountEmails),
                                    event.displayTitle + QStringLiteral(", all day")});
    const GridScene scene = GridAllDayBuilder::build(GridAllDayInputs{{day}, double(kPillWidth), 0},
                                                     *inputs.style, GregorianCalendar::current());
    for (const GridElement& element : scene.elements) {
        if (element.kind != GridElementKind::allDayPill) continue;
        GridElement pill = element;
        pill.frame.moveTopLeft(QPointF(0, 0));
        return pill;
    }
    return std::nullopt;
}

}  // namespace

AllDayOverflowList::AllDayOverflowList(Inputs inputs, Hooks hooks, QWidget* parent)
    : QScrollArea(parent), m_inputs(std::move(inputs)), m_hooks(std::move(hooks)) {
    setObjectName(QStringLiteral("allDayOverflowList"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(true);
    setAccessibleName(accessibleText(m_inputs.events.size()));
    if (m_inputs.style) m_painter = std::make_shared<GridPainter>(m_inputs.style);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(kSpacing);
    for (const CalendarRenderEvent& event : std::as_const(m_inputs.events)) {
        GridElement pill = pillFor(event, m_inputs).value_or(GridElement{});
        auto* row = new OverflowPillRow(pill, m_painter, event, m_hooks.menu, content);
        column->addWidget(row, 0, Qt::AlignHCenter);
        m_rows.append(row);
        m_pills.append(std::move(pill));
        if (m_hooks.attachRow) m_hooks.attachRow(row, event);
    }
    column->addStretch(1);
    setWidget(content);
    // The popover's card shows through (setWidget makes the content opaque).
    content->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setFixedSize(sizeHint());
}

AllDayOverflowList::~AllDayOverflowList() = default;

QString AllDayOverflowList::accessibleText(qsizetype count) {
    return QCoreApplication::translate("Grids", "%1 more all-day events").arg(count);
}

QWidget* AllDayOverflowList::row(qsizetype index) const {
    return index >= 0 && index < m_rows.size() ? m_rows[index].data() : nullptr;
}

std::optional<GridElement> AllDayOverflowList::pill(qsizetype index) const {
    if (index < 0 || index >= m_pills.size()) return std::nullopt;
    return m_pills[index];
}

QSize AllDayOverflowList::sizeHint() const {
    int height = 2 * kPadding;
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (i > 0) height += kSpacing;
        if (const QWidget* row = m_rows[i]) height += row->height();
    }
    return QSize(kWidth, std::min(height, kMaxHeight));
}

}  // namespace orvu
