/*
 * Wraps a SidebarChip in a widget that opens an event. setEvent() turns the event into chip
 * content, rebuilds the inner chip only when that content differs, and passes the event to the
 * interaction object in either case. Before the first setEvent() there is no inner chip and the
 * size hint is invalid.
 */
#include "orvu_Calendar/Sidebars/Agenda/AgendaChip.h"

#include "orvu_Calendar/Sidebars/Agenda/AgendaEventInteraction.h"

namespace orvu {

namespace {

// A field added to the content has to be compared here too, or a change in it alone would leave
// the old chip showing.
bool sameContent(const SidebarChip::Content& a, const SidebarChip::Content& b) {
    return a.text == b.text && a.symbol == b.symbol && a.symbolTint == b.symbolTint && a.dot == b.dot &&
           a.tone == b.tone;
}

}  // namespace

AgendaChip::AgendaChip(std::shared_ptr<const AgendaServices> services, const AppTheme& theme, QWidget* parent)
    : QWidget(parent), m_services(std::move(services)), m_theme(theme) {
    setObjectName(QStringLiteral("agendaChip"));
    m_interaction = new AgendaEventInteraction(this, m_services, theme);
}

SidebarChip::Content AgendaChip::contentFor(const CalendarRenderEvent& event, const AgendaContext& context) {
    if (event.isWorkingLocation)
        return {event.workingLocationDisplayTitle.value_or(event.displayTitle),
                QStringLiteral("mappin.and.ellipse")};
    SidebarChip::Content content;
    content.text = event.displayTitle;
    content.dot = context.color(event.calendarID, event.colorID);
    return content;
}

void AgendaChip::setEvent(const CalendarRenderEvent& event, const AgendaContext& context) {
    const SidebarChip::Content content = contentFor(event, context);
    if (!m_chip || !sameContent(m_chip->content(), content)) {
        delete m_chip;
        m_chip = new SidebarChip(content, m_theme, this);
        // Lets clicks and hovering fall through the inner chip to this widget, which is the one
        // the interaction was given.
        m_chip->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_chip->move(0, 0);
        m_chip->resize(m_chip->sizeHint());
        m_chip->show();
        updateGeometry();
    }
    // Needed even when the chip is kept, since the event's times or other details can change while
    // its text and dot stay the same.
    m_interaction->setEvent(event, context.color(event.calendarID, event.colorID), context);
    setAccessibleName(event.displayTitle + QStringLiteral(", ") + tr("All day"));
    setAccessibleDescription(tr("Shows the event details"));
}

void AgendaChip::setTheme(const AppTheme& theme) {
    m_theme = theme;
    if (m_chip) {
        m_chip->setTheme(theme);
        m_chip->resize(m_chip->sizeHint());
    }
    m_interaction->setTheme(theme);
    updateGeometry();
}

QSize AgendaChip::sizeHint() const {
    return m_chip ? m_chip->sizeHint() : QSize();
}

}  // namespace orvu
