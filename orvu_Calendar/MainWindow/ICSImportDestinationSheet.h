#pragma once

#include <QtWidgets/QDialog>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QPushButton;

namespace orvu {

class Calendar;

// The sheet that asks which calendar receives the events of an .ics file:
// a title, a line of explanation, the "Import into" choice (a colour dot and
// the calendar's name per calendar, in the order given) and "Cancel" and
// "Import". "Import" is enabled only while the chosen id names one of the
// calendars. Each button runs its action and then closes the sheet; closing
// it otherwise runs neither.
//
// Main thread only; window-modal over its parent.
class ICSImportDestinationSheet : public QDialog {
    Q_OBJECT
public:
    ICSImportDestinationSheet(std::vector<std::shared_ptr<Calendar>> calendars, QString selectedCalendarID,
                              std::function<void(const QString&)> selectionChanged,
                              std::function<void()> onCancel, std::function<void()> onImport,
                              QWidget* parent = nullptr);

    QComboBox* calendarChoice() const { return m_choice; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* importButton() const { return m_import; }

    // Shows `calendarID` as chosen (the model changed it), without reporting it back.
    void setSelectedCalendarID(const QString& calendarID);

private:
    void updateImportEnabled();

    std::vector<std::shared_ptr<Calendar>> m_calendars;
    QString m_selectedID;
    QComboBox* m_choice;
    QPushButton* m_cancel;
    QPushButton* m_import;
};

}  // namespace orvu
