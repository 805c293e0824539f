#pragma once

#include <QtWidgets/QWidget>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaRowItems.h"

namespace orvu {

class AgendaDayHeading;
class AgendaLabel;
class AgendaMoreRow;
class AgendaRowColumn;
struct AgendaDayModel;

// Tomorrow in the large agenda: the heading, the chips, the first timed
// events and "N more", or "No events" when the day has nothing at all.
// Main thread only.
class AgendaTomorrowSection : public QWidget {
    Q_OBJECT
public:
    explicit AgendaTomorrowSection(AgendaRowItems rows, QWidget* parent = nullptr);

    void setModel(const AgendaDayModel& model, const GregorianCalendar& calendar);

    AgendaDayHeading* heading() const { return m_heading; }
    AgendaRowColumn* chips() const { return m_chips; }
    AgendaRowColumn* events() const { return m_events; }
    AgendaMoreRow* more() const { return m_more; }
    bool showsNoEvents() const;

private:
    AgendaRowItems m_rows;
    AgendaDayHeading* m_heading;
    AgendaRowColumn* m_chips;
    AgendaRowColumn* m_events;
    AgendaMoreRow* m_more;
    AgendaLabel* m_noEvents;
};

}  // namespace orvu
