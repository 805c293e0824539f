#pragma once

#include <QtWidgets/QWidget>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Focus/Report/FocusReportModel.h"

class QAbstractButton;
class QLabel;
class QPushButton;
class QScrollArea;

namespace orvu {

class FocusReportContent;
class UserDefaults;

// The focus report sheet's content: a "Day" / "Week" segmented choice and
// "Done" (the default button: Return closes the sheet), the period's title
// between "Previous" and "Next" ("Next" disabled while the period holds now),
// and a scroll area with the report of the period. It loads the period when
// it is made (each opening of the sheet starts afresh on today) and again
// after each change of scope or step, never otherwise. GUI thread.
class FocusReportView : public QWidget {
    Q_OBJECT
public:
    FocusReportView(FocusReportModel::Environment environment, const AppTheme& theme,
                    QWidget* parent = nullptr);

    FocusReportModel& model() { return *m_model; }
    QAbstractButton* dayButton() const { return m_day; }
    QAbstractButton* weekButton() const { return m_week; }
    QAbstractButton* previousButton() const { return m_previous; }
    QAbstractButton* nextButton() const { return m_next; }
    QPushButton* doneButton() const { return m_done; }
    QLabel* titleLabel() const { return m_title; }
    FocusReportContent* content() const { return m_content; }

protected:
    bool event(QEvent* event) override;

private:
    void refresh();
    void refreshNext();
    void done();

    FocusReportModel* m_model = nullptr;
    AppTheme m_theme;
    QAbstractButton* m_day = nullptr;
    QAbstractButton* m_week = nullptr;
    QAbstractButton* m_previous = nullptr;
    QAbstractButton* m_next = nullptr;
    QPushButton* m_done = nullptr;
    QLabel* m_title = nullptr;
    QScrollArea* m_scroll = nullptr;
    FocusReportContent* m_content = nullptr;
};

// The report over the window's context, clock and calendar, its footnote
// following whether the focus sessions sync through a folder set up in
// `defaults` (asked at each reload).
FocusReportView* makeFocusReportView(ModelContext* context, std::shared_ptr<Clock> clock,
                                     GregorianCalendar calendar, std::shared_ptr<const UserDefaults> defaults,
                                     const AppTheme& theme, QWidget* parent);

}  // namespace orvu
