#pragma once

#include <QtWidgets/QWidget>
#include <vector>

#include "OrvuUI/Theme/AppTheme.h"

class QLabel;

namespace orvu {

class FocusReportModel;

// The focus report below the sheet's navigation: the headline figure and its
// comparison with the seven days before, the period's bar chart, the legend,
// four counters, the split by calendar (only when there is one) and the
// footnote. Built once from the model's current summary and texts; the sheet
// builds a new one after each reload. Reads nothing from the store.
class FocusReportContent : public QWidget {
    Q_OBJECT
public:
    static constexpr int kChartHeight = 150;

    FocusReportContent(const FocusReportModel& model, const AppTheme& theme, QWidget* parent = nullptr);

    // Every text shown, top to bottom (for tests and accessibility checks).
    QStringList shownTexts() const;
    QWidget* chart() const { return m_chart; }
    // The calendar bars' widths as fractions of the row.
    std::vector<double> calendarBarFractions() const { return m_barFractions; }

private:
    QLabel* label(const QString& text, const QFont& font, const QColor& color);

    QWidget* m_chart = nullptr;
    std::vector<QLabel*> m_labels;
    std::vector<double> m_barFractions;
};

}  // namespace orvu
