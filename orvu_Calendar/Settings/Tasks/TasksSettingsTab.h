#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>
#include <array>
#include <map>

#include "orvu_Calendar/Settings/Tasks/TasksSettingsModel.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace orvu {

// The "Tasks" pane of the settings window: the task defaults (the list new
// tasks go to, their colour, the block length of a dropped task, how long
// completed tasks stay, and three switches) and one switch per stored task
// list, grouped by account. It shows what TasksSettingsModel reads and hands
// it every change the user makes; controls are set without writing, so
// opening the pane writes and posts nothing. Main thread only.
class TasksSettingsTab : public QWidget {
    Q_OBJECT
public:
    using Environment = TasksSettingsModel::Environment;

    TasksSettingsTab(Environment environment, QWidget* parent = nullptr);
    ~TasksSettingsTab() override;

    TasksSettingsModel& model() const { return *m_model; }

    // The picker of the list new tasks go to; hidden (and the "no lists"
    // text shown) while no list shows its tasks.
    QComboBox* defaultListPicker() const { return m_defaultList; }
    QLabel* noDefaultListText() const { return m_noDefaultList; }
    QComboBox* colorPicker() const { return m_color; }
    QComboBox* blockLengthPicker() const { return m_blockLength; }
    // "Hide", "Keep for a week", "Always show".
    QAbstractButton* completedSegment(TaskDisplayPreferences::CompletedVisibility visibility) const;
    QCheckBox* showsInCalendarSwitch() const { return m_showsInCalendar; }
    QCheckBox* showsUndatedSwitch() const { return m_showsUndated; }
    QCheckBox* rollsOverOverdueSwitch() const { return m_rollsOver; }
    // The switch of the list with this record id; null when not shown.
    QCheckBox* listSwitch(const QString& listID) const;
    // The "Task Lists" section top to bottom: account headers as shown, list
    // titles as "- title".
    QStringList listSectionLines() const;
    // Shown above the lists while they could not be read.
    QLabel* readNotice() const { return m_readNotice; }

protected:
    // The model follows the store and the preferences only while shown.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refreshPreferences();
    void rebuildLists();

    TasksSettingsModel* m_model = nullptr;
    QComboBox* m_defaultList = nullptr;
    QLabel* m_noDefaultList = nullptr;
    QComboBox* m_color = nullptr;
    QComboBox* m_blockLength = nullptr;
    std::array<QAbstractButton*, 3> m_completed{};
    QCheckBox* m_showsInCalendar = nullptr;
    QCheckBox* m_showsUndated = nullptr;
    QCheckBox* m_rollsOver = nullptr;
    QVBoxLayout* m_listRows = nullptr;
    QWidget* m_readNoticeRow = nullptr;
    QLabel* m_readNotice = nullptr;
    QWidget* m_listContent = nullptr;
    std::map<QString, QCheckBox*> m_listSwitches;
};

}  // namespace orvu
