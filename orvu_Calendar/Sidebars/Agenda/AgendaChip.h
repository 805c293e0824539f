#pragma once

#include <QtWidgets/QWidget>
#include <memory>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/ViewData/CalendarRenderEvent.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaServices.h"
#include "orvu_Calendar/Sidebars/Kit/AgendaContext.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarChip.h"

namespace orvu {

class AgendaEventInteraction;

// An all-day event (a dot in its colour and its title) or a working
// location (a map pin and its place) as a chip that opens its event like
// an event row. Main thread only.
class AgendaChip : public QWidget {
    Q_OBJECT
public:
    AgendaChip(std::shared_ptr<const AgendaServices> services, const AppTheme& theme,
               QWidget* parent = nullptr);

    // What the chip shows for `event`: pure.
    static SidebarChip::Content contentFor(const CalendarRenderEvent& event, const AgendaContext& context);

    void setEvent(const CalendarRenderEvent& event, const AgendaContext& context);
    void setTheme(const AppTheme& theme);

    SidebarChip* chip() const { return m_chip; }
    AgendaEventInteraction* interaction() const { return m_interaction; }
    QSize sizeHint() const override;

private:
    std::shared_ptr<const AgendaServices> m_services;
    AppTheme m_theme;
    SidebarChip* m_chip = nullptr;
    AgendaEventInteraction* m_interaction;
};

}  // namespace orvu
