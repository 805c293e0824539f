#pragma once

#include <QtWidgets/QAbstractButton>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Theme/AppTheme.h"

namespace orvu {

class NotificationCenter;

// "3 more ›" at the end of a shortened day: a click opens the main window's
// day view on that day ("orvu.openEventInApp" with only its "date").
// Primary text under the pointer, secondary otherwise. Main thread only.
class AgendaMoreRow : public QAbstractButton {
    Q_OBJECT
public:
    AgendaMoreRow(NotificationCenter* center, const AppTheme& theme, QWidget* parent = nullptr);

    void setDay(int count, Date day);
    void setTheme(const AppTheme& theme);
    int count() const { return m_count; }
    Date day() const { return m_day; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont textFont() const;

    NotificationCenter* m_center;
    AppTheme m_theme;
    int m_count = 0;
    Date m_day;
};

}  // namespace orvu
