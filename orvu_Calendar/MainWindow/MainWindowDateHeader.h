#pragma once

#include <QtWidgets/QWidget>
#include <functional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/MainWindow/DateStepControls.h"

class QLabel;

namespace orvu {

class GlassButton;
class MainWindowModel;

// The header row of the week and month views: the month and year being
// looked at on the leading side (the model's dateInView: the month grid's
// scroll date in the month view, else the selected date), and previous,
// "Today" and next on glass surfaces on the trailing side. It follows the
// model: hidden in the day view (which brings its own header), retitled when
// either date or the view changes.
//
// "Today" selects the model's start date (the demo reference date in demo
// mode) and then a fresh todayFlashToken, so the views flash today even when
// it was already selected. Previous and next call `navigate` with -1 and +1.
// Main thread only; the model must outlive the header.
class MainWindowDateHeader : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        MainWindowModel* model = nullptr;
        std::function<void(int step)> navigate;
        // Empty: the current locale.
        QString locale;
        TimeZone zone = TimeZone::current();
    };

    explicit MainWindowDateHeader(Dependencies dependencies, QWidget* parent = nullptr);

    // The wide month name of `date` with its first letter upper-cased in
    // `locale` ("Marzec" in Polish), and the year alone.
    static QString monthTitle(Date date, const QString& locale, const TimeZone& zone);
    static QString yearTitle(Date date, const QString& locale, const TimeZone& zone);

    void setTheme(const AppTheme& theme);
    void goToToday();
    // The zone the month and year are read in.
    void setZone(const TimeZone& zone);

    QLabel* monthLabel() const { return m_month; }
    QLabel* yearLabel() const { return m_year; }
    GlassButton* previousButton() const { return m_controls->previousButton(); }
    GlassButton* todayButton() const { return m_controls->todayButton(); }
    GlassButton* nextButton() const { return m_controls->nextButton(); }

private:
    void refreshTitle();
    void refreshVisibility();
    void applyTheme();

    Dependencies m_deps;
    AppTheme m_theme = AppTheme::fallback();
    QLabel* m_month = nullptr;
    QLabel* m_year = nullptr;
    DateStepControls* m_controls = nullptr;
};

}  // namespace orvu
