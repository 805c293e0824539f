#pragma once

#include <QtWidgets/QWidget>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Theme/AppTheme.h"

namespace orvu {

class AgendaLabel;

// A day's heading: "Today" or "Tomorrow" (13 semibold) and the short date
// ("Tue, 16 Dec" in the locale's order, 12, secondary) on one baseline; one
// accessible header. Main thread only.
class AgendaDayHeading : public QWidget {
    Q_OBJECT
public:
    AgendaDayHeading(const QString& title, const AppTheme& theme, QWidget* parent = nullptr);

    void setDate(Date date, const GregorianCalendar& calendar);
    QString dateText() const;
    // The abbreviated weekday, day and abbreviated month of `date`.
    static QString shortDate(Date date, const GregorianCalendar& calendar);

private:
    QString m_title;
    AgendaLabel* m_titleLabel;
    AgendaLabel* m_date;
};

}  // namespace orvu
