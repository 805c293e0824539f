#pragma once

#include <QtCore/QList>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include "OrvuUI/Editor/EventEditorRecurrenceMode.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QSpinBox;

namespace orvu {

// The last rows of a date form: the "Repeat" picker, the weekday chips of a
// custom rule (or the note that Google's rule is kept) and the "Ends" row.
// Every choice goes to the model's recurrence draft, which owns the rule; the
// rows only show the draft. When a regular event starts repeating, its end
// moves to the start zone's wall-clock reading and both zones become the
// start zone, since a series has one zone.
class EditorRepeatSection : public QWidget {
    Q_OBJECT
public:
    EditorRepeatSection(EventEditorModel& model, AppTheme theme, QWidget* parent = nullptr);

    // The chips' circle: 26 at the standard text scale, following the theme's scale.
    static int weekdayChipDiameter(const AppTheme& theme);

private:
    void connectDraft();
    void chooseMode(EventEditorRecurrenceMode mode);
    void chooseEndDay(const QDate& day);
    void refresh();
    void styleChip(QPushButton& chip, bool selected) const;

    QPointer<EventEditorModel> m_model;
    AppTheme m_theme;
    QMetaObject::Connection m_draftConnection;
    QComboBox* m_mode;
    QLabel* m_preservedNote;
    QWidget* m_weekdays;
    QList<QPushButton*> m_chips;
    QWidget* m_endRow;
    QComboBox* m_endType;
    QDateEdit* m_endDate;
    QSpinBox* m_endCount;
};

}  // namespace orvu
