#pragma once

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/MainWindow/GlassContainer.h"

namespace orvu {

class GlassButton;

// Previous, "Today" and next on glass surfaces, the trailing controls of the
// week and month header and of the day page's header. A click on previous
// or next emits step(-1) or step(+1), one on Today today(); what a step is
// (a day, a week, a month) is the host's. Under a right-to-left layout the
// row is mirrored (previous on the right) and the chevrons point the way
// the days run: previous to the right, next to the left. Main thread only.
class DateStepControls : public GlassContainer {
    Q_OBJECT
public:
    explicit DateStepControls(QWidget* parent = nullptr);

    void setTheme(const AppTheme& theme);

    GlassButton* previousButton() const { return m_previous; }
    GlassButton* todayButton() const { return m_today; }
    GlassButton* nextButton() const { return m_next; }

Q_SIGNALS:
    void step(int direction);
    void today();

protected:
    void changeEvent(QEvent* event) override;

private:
    void setChevrons();

    AppTheme m_theme = AppTheme::fallback();
    GlassButton* m_previous = nullptr;
    GlassButton* m_today = nullptr;
    GlassButton* m_next = nullptr;
};

}  // namespace orvu
