#pragma once

#include <QtWidgets/QDialog>
#include <vector>

#include "OrvuCore/WidgetContract/WidgetCalendar.h"
#include "OrvuWidgets/Core/AgendaConfiguration.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;

namespace orvu {

// "Edit Widget…" for an agenda widget: which calendars feed it, how far
// ahead it looks and whether all-day events show. The calendars are listed
// in the exported file's order, each checkable; a chosen id the file no
// longer holds is listed after them as "Unavailable calendar", still checked,
// so the user sees why the widget is empty and can uncheck it. Nothing
// checked means every calendar (the configuration keeps no selection).
// Showing the dialog changes nothing; configuration() is what OK stores.
class AgendaConfigurationDialog : public QDialog {
    Q_OBJECT

public:
    AgendaConfigurationDialog(const AgendaConfiguration& current,
                              const std::vector<WidgetCalendar>& calendars, QWidget* parent = nullptr);

    AgendaConfiguration configuration() const;

    QListWidget* calendarList() const { return m_calendars; }
    QComboBox* dateRangeBox() const { return m_dateRange; }
    QCheckBox* allDayBox() const { return m_allDay; }

private:
    QListWidget* m_calendars = nullptr;
    QComboBox* m_dateRange = nullptr;
    QCheckBox* m_allDay = nullptr;
};

}  // namespace orvu
