/*
 * Shows the model's second day in a column that is built once and refilled by setModel(). Chips
 * and timed events become items through m_rows, and visibility is decided from the same lists that
 * fill the rows. That keeps the "No events" label and the rows from showing together.
 */
#include "orvu_Calendar/Sidebars/Agenda/AgendaTomorrowSection.h"

#include <QtWidgets/QVBoxLayout>

#include "orvu_Calendar/Sidebars/Agenda/AgendaDayHeading.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaDayModel.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaLabel.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaMoreRow.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaRowColumn.h"
#include "orvu_Calendar/Shared/SidebarTints.h"

namespace orvu {

AgendaTomorrowSection::AgendaTomorrowSection(AgendaRowItems rows, QWidget* parent)
    : QWidget(parent), m_rows(std::move(rows)) {
    setObjectName(QStringLiteral("agendaTomorrowSection"));
    const AppTheme& theme = m_rows.theme;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    m_heading = new AgendaDayHeading(tr("Tomorrow"), theme, this);
    column->addWidget(m_heading);
    m_chips = new AgendaRowColumn(AgendaRowColumn::Form::flow, 4, this);
    column->addWidget(m_chips);
    m_events = new AgendaRowColumn(AgendaRowColumn::Form::column, 2, this);
    column->addWidget(m_events);
    m_more = new AgendaMoreRow(m_rows.services->notifications, theme, this);
    column->addWidget(m_more);
    m_noEvents = new AgendaLabel(this);
    m_noEvents->setLook(theme.typography.font(12, QFont::Normal), SidebarTints::tertiaryText(theme));
    m_noEvents->setText(tr("No events"));
    m_noEvents->setContentsMargins(0, 2, 0, 2);
    column->addWidget(m_noEvents);
}

void AgendaTomorrowSection::setModel(const AgendaDayModel& model, const GregorianCalendar& calendar) {
    const AgendaContext& context = model.context;
    const AgendaDayModel::Day& day = model.tomorrow;
    m_heading->setDate(day.date, calendar);
    const std::vector<CalendarRenderEvent> chips = day.chips();
    m_chips->setItems(m_rows.chips(chips, context));
    // Hidden when empty, so that the column does not keep its 6 points of spacing for a row
    // without content.
    m_chips->setVisible(!chips.empty());
    std::vector<AgendaRowColumn::Item> events;
    for (const CalendarRenderEvent& event : day.timed)
        events.push_back(m_rows.event(event, std::nullopt, context));
    m_events->setItems(events);
    m_events->setVisible(!day.timed.empty());
    // The count only follows event rows: with no timed event listed the row stays hidden, whatever
    // hiddenCount says.
    m_more->setVisible(!day.timed.empty() && day.hiddenCount > 0);
    m_more->setDay(day.hiddenCount, day.date);
    // Both lists must be empty: a day with one chip and no timed event shows the chip alone.
    m_noEvents->setVisible(day.timed.empty() && chips.empty());
}

bool AgendaTomorrowSection::showsNoEvents() const {
    // Asked relative to this section, so the answer holds even while the section or its window is
    // not on screen, when isVisible() would be false.
    return m_noEvents->isVisibleTo(this);
}

}  // namespace orvu
