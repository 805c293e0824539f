/*
 * Builds a fixed column of child widgets once, then only refills it: setModel() hands each child
 * its part of a new day model and hides the chips, the earlier fold and the "more" row when they
 * are empty. Rows and chips come from m_rows, which carries the theme and the services. The theme
 * and the time mode are taken at construction alone, so a change of either needs a new section.
 */
#include "orvu_Calendar/Sidebars/Agenda/AgendaTodaySection.h"

#include <QtWidgets/QVBoxLayout>

#include "orvu_Calendar/Sidebars/Agenda/AgendaDayHeading.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaDayModel.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaMoreRow.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaPrimaryCard.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaRowColumn.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaTexts.h"
#include "orvu_Calendar/Sidebars/Kit/AgendaRowFrame.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarDisclosure.h"

namespace orvu {

double AgendaTodaySection::earlierInset(TimeDisplayMode timeMode, AppTextScale scale) {
    return agendaTimeColumnWidth(timeMode, scale) + 2 * AgendaRowFrame::kSpacing + AgendaRowFrame::kBarWidth;
}

AgendaTodaySection::AgendaTodaySection(AgendaRowItems rows, TimeDisplayMode timeMode, QWidget* parent)
    : QWidget(parent), m_rows(std::move(rows)) {
    setObjectName(QStringLiteral("agendaTodaySection"));
    // Taken from the member, because `rows` has already been moved from.
    const AppTheme& theme = m_rows.theme;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    m_heading = new AgendaDayHeading(tr("Today"), theme, this);
    column->addWidget(m_heading);
    m_chips = new AgendaRowColumn(AgendaRowColumn::Form::flow, 4, this);
    column->addWidget(m_chips);
    m_card = new AgendaPrimaryCard(m_rows.services, theme, this);
    column->addWidget(m_card);
    // Made without a parent and not added to this column: it goes to the disclosure below as the
    // content that folds.
    m_earlierRows = new AgendaRowColumn(AgendaRowColumn::Form::column, 2);
    // The header draws its chevron at the inset: the label's text starts where the rows' titles do.
    const double inset = earlierInset(timeMode, theme.typography.textScale) -
                         SidebarDisclosureHeader::kChevronSize - SidebarDisclosureHeader::kSpacing;
    // The title stays empty until setModel() writes the count into the header.
    m_earlier = new SidebarDisclosure(QString(), inset, m_earlierRows, theme, this);
    column->addWidget(m_earlier);
    m_entries = new AgendaRowColumn(AgendaRowColumn::Form::column, 2, this);
    column->addWidget(m_entries);
    m_more = new AgendaMoreRow(m_rows.services->notifications, theme, this);
    column->addWidget(m_more);
}

void AgendaTodaySection::setModel(const AgendaDayModel& model, const GregorianCalendar& calendar) {
    const AgendaContext& context = model.context;
    m_heading->setDate(model.today.date, calendar);
    const std::vector<CalendarRenderEvent> chips = model.today.chips();
    m_chips->setItems(m_rows.chips(chips, context));
    // A hidden widget takes neither height nor spacing in the column, so a day without chips
    // leaves no double gap under the heading.
    m_chips->setVisible(!chips.empty());
    m_card->setModel(model);

    const auto& earlier = model.plan.earlier;
    m_earlier->setVisible(!earlier.empty());
    m_earlier->header()->setText(AgendaTexts::earlierText(static_cast<int>(earlier.size())));
    std::vector<AgendaRowColumn::Item> earlierItems;
    // The plan's slots are matched to their events by id; a slot whose id is not in byID gets no
    // row.
    for (const AgendaSlot& slot : earlier) {
        const auto found = model.byID.constFind(slot.id);
        if (found != model.byID.constEnd())
            earlierItems.push_back(m_rows.event(*found, std::nullopt, context));
    }
    m_earlierRows->setItems(earlierItems);

    m_entries->setItems(m_rows.entries(model, std::nullopt));
    m_more->setVisible(model.today.hiddenCount > 0);
    m_more->setDay(model.today.hiddenCount, model.today.date);
}

}  // namespace orvu
