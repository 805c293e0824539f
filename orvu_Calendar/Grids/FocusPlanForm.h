#pragma once

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QWidget>
#include <memory>
#include <vector>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Focus/Planning/FocusTimeSlot.h"

class QComboBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace orvu {

class FocusPlanFormModel;

// The focus plan form: the blocks the marked ranges give, their titles, the
// calendar and options they are written with, and "Schedule". The popover
// style sits in a popover from the grid (16-point margins, a width that
// follows the text scale); the inspector style fills the right pane under a
// "New Focus blocks" header with a close button, in a scroll area.
//
// Every text and value comes from the model; the form rebuilds its rows
// when the plan's shape changes and otherwise updates them in place, so a
// title being typed keeps its field. It loads the model and applies the
// titles when shown. Main thread only; the model outlives the form or is
// owned by it.
class FocusPlanForm : public QWidget {
    Q_OBJECT
public:
    enum class Style { popover, inspector };

    FocusPlanForm(Style style, std::shared_ptr<FocusPlanFormModel> model, AppTheme theme,
                  QWidget* parent = nullptr);
    ~FocusPlanForm() override;

    Style style() const { return m_style; }
    FocusPlanFormModel& model() const { return *m_model; }

    // For tests and screenshots.
    QLineEdit* sharedTitleField() const { return m_sharedTitle; }
    const std::vector<QLineEdit*>& slotTitleFields() const { return m_slotTitles; }
    QPushButton* scheduleButton() const { return m_schedule; }
    QPushButton* cancelButton() const { return m_cancel; }
    QWidget* closeButton() const { return m_close; }
    QComboBox* calendarPicker() const { return m_calendars; }
    // What the calendar picker's face shows at its width (a name too long
    // ends in "…").
    QString calendarPickerText() const;
    QLabel* typeLabel() const { return m_type; }
    QComboBox* declinePicker() const { return m_decline; }
    QLabel* summaryLabel() const { return m_summary; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void modelChanged();
    void rebuild();
    void refresh();
    QString shapeKey() const;
    QLabel* label(const QString& text, double size, QFont::Weight weight, bool secondary);
    void addOptionRow(QVBoxLayout* layout, const QString& title, QWidget* content);

    Style m_style;
    std::shared_ptr<FocusPlanFormModel> m_model;
    AppTheme m_theme;
    QWidget* m_content = nullptr;  // everything below is rebuilt with it
    QString m_shape;
    bool m_loaded = false;
    bool m_rebuildPending = false;

    QWidget* m_close = nullptr;
    QLineEdit* m_sharedTitle = nullptr;
    QWidget* m_titleRow = nullptr;
    QLabel* m_summary = nullptr;
    std::vector<QLineEdit*> m_slotTitles;
    std::vector<FocusTimeRange> m_slotRanges;
    QComboBox* m_calendars = nullptr;
    QLabel* m_type = nullptr;
    QComboBox* m_decline = nullptr;
    QCheckBox* m_doNotDisturb = nullptr;
    QCheckBox* m_pomodoro = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_schedule = nullptr;
};

}  // namespace orvu
