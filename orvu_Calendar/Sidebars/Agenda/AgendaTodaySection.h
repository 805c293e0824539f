#pragma once

#include <QtWidgets/QWidget>
#include <memory>

#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaRowItems.h"

namespace orvu {

class AgendaDayHeading;
class AgendaMoreRow;
class AgendaPrimaryCard;
class AgendaRowColumn;
class SidebarDisclosure;
struct AgendaDayModel;

// Today in the large agenda: the heading, the chips (none: no row at all),
// the primary card, "3 earlier" folding today's finished items (only while
// there are some; it starts folded and keeps its state across refreshes),
// the timeline of what is left with its free gaps, and "N more" for the
// events the day left out. Main thread only.
class AgendaTodaySection : public QWidget {
    Q_OBJECT
public:
    // `timeMode` places the earlier label where the rows' titles start.
    AgendaTodaySection(AgendaRowItems rows, TimeDisplayMode timeMode, QWidget* parent = nullptr);
    // The time column, 8, the bar, 8: where a row's title starts.
    static double earlierInset(TimeDisplayMode timeMode, AppTextScale scale);

    void setModel(const AgendaDayModel& model, const GregorianCalendar& calendar);

    AgendaDayHeading* heading() const { return m_heading; }
    AgendaRowColumn* chips() const { return m_chips; }
    AgendaPrimaryCard* card() const { return m_card; }
    SidebarDisclosure* earlier() const { return m_earlier; }
    AgendaRowColumn* earlierRows() const { return m_earlierRows; }
    AgendaRowColumn* entries() const { return m_entries; }
    AgendaMoreRow* more() const { return m_more; }

private:
    AgendaRowItems m_rows;
    AgendaDayHeading* m_heading;
    AgendaRowColumn* m_chips;
    AgendaPrimaryCard* m_card;
    SidebarDisclosure* m_earlier;
    AgendaRowColumn* m_earlierRows;
    AgendaRowColumn* m_entries;
    AgendaMoreRow* m_more;
};

}  // namespace orvu
