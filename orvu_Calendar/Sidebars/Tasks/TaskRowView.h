#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Services/TaskSections.h"
#include "orvu_Calendar/Shared/MenuEntry.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarChip.h"
#include "orvu_Calendar/Sidebars/Tasks/TasksWidgetModel.h"

class QAbstractButton;
class QHBoxLayout;
class QLabel;

namespace orvu {

class SidebarActionButton;

// One task of the tasks widget: a completion check, the title (plain text,
// struck through when completed), a caption chip and the next focus block,
// and while the pointer is over an open task its focus action (Schedule… /
// Move…, or the focus toggle of a placed task). A click opens the task
// through TaskChipOpening, the context menu carries every command, and
// "Delete task" asks first. The row acts only through the callbacks it is
// given; the widget reuses it by task id across reloads (setRow). Main
// thread only.
class TaskRowView : public QWidget {
    Q_OBJECT
public:
    // What the row does; a missing callback leaves its command out.
    struct Actions {
        std::function<void(const TasksWidgetModel::TaskRow&)> toggle;
        std::function<void(const TasksWidgetModel::TaskRow&)> startNow;
        // The focus toggle of a placed task; absent: shown disabled.
        std::function<void(const TasksWidgetModel::TaskRow&)> toggleFocusBlock;
        std::function<void(const FocusScheduleRequest&, QWidget* anchor)> schedule;
        std::function<void(const FocusScheduleRequest::Existing&)> openBlock;
        std::function<void(const TasksWidgetModel::TaskRow&)> edit;
        std::function<void(const TasksWidgetModel::TaskRow&, QWidget* anchor)> setTime;
        std::function<void(const TasksWidgetModel::TaskRow&)> openInGoogleTasks;
        // Why Open in Google Tasks cannot act for a row (shown disabled with
        // it); none, or absent: it can.
        std::function<std::optional<QString>(const TasksWidgetModel::TaskRow&)> openInGoogleTasksRefusal;
        std::function<void(const TasksWidgetModel::TaskRow&)> deleteTask;
    };

    // How the row reads, shared by every row of one widget.
    struct Look {
        AppTheme theme = AppTheme::fallback();
        GregorianCalendar calendar = GregorianCalendar::current();
        QString locale;
        TimeDisplayMode timeMode = TimeDisplayMode::system;
        bool canStartNow = false;
    };

    struct Caption {
        QString text;
        QString symbol;
        SidebarChip::Tone tone = SidebarChip::Tone::neutral;
        bool operator==(const Caption&) const = default;
    };

    static constexpr double kCompletedOpacity = 0.55;

    TaskRowView(TasksWidgetModel::TaskRow row, TaskGroup group, Date now, Look look,
                std::shared_ptr<const Actions> actions, QWidget* parent = nullptr);
    ~TaskRowView() override;

    // Shows another state of the same task (or the same state in a new look).
    void setRow(TasksWidgetModel::TaskRow row, TaskGroup group, Date now);
    void setLook(Look look);
    const TasksWidgetModel::TaskRow& row() const { return m_row; }
    TaskGroup group() const { return m_group; }

    // Pure texts of a row.
    static std::optional<Caption> caption(const TasksWidgetModel::TaskRow& row, TaskGroup group, Date now,
                                          const GregorianCalendar& calendar, const QString& locale);
    static QString nextBlockText(const FocusScheduleRequest::Existing& block, Date now,
                                 const GregorianCalendar& calendar, const QString& locale,
                                 TimeDisplayMode mode);
    static QString scheduleLabel(const TasksWidgetModel::TaskRow& row);
    static QString focusLabel(const TasksWidgetModel::TaskRow& row);
    // The request "Schedule…" / "Move…" hands over: a fresh id, the task,
    // its account and, for a task with a next block, that block to move.
    static FocusScheduleRequest scheduleRequest(const TasksWidgetModel::TaskRow& row);

    // The row's named accessibility actions, always both: "Start Now", then
    // the focus label of a placed task or the schedule label of any other.
    // Performing one acts only where its hover button would (Start Now on an
    // open task while the timer is idle; the other on an open task); false
    // for a name that is not one of them.
    QStringList accessibleActionNames() const;
    bool performAccessibleAction(const QString& name);

    // The context menu's entries for the row as it is now.
    QList<MenuEntry> menuEntries();

    // The parts of the row, for the widget and tests.
    QAbstractButton* checkButton() const { return m_check; }
    QWidget* hoverActions() const { return m_hoverActions; }
    SidebarActionButton* focusActionButton() const { return m_focusAction; }
    SidebarActionButton* startNowButton() const { return m_startNow; }
    QLabel* titleLabel() const { return m_title; }
    const std::optional<Caption>& shownCaption() const { return m_caption; }
    QWidget* nextBlockChip() const;
    // The open "Delete this task?" question, while it shows.
    QMessageBox* deleteConfirmation() const { return m_confirmation; }
    bool isHovering() const { return m_hovering; }

    // Asks "Delete this task?"; only "Delete task" deletes.
    void confirmDelete();
    // What the pointer's entering and leaving set: the fill and the hover actions.
    void setHovering(bool hovering);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void rebuild();
    void runFocusAction();

    TasksWidgetModel::TaskRow m_row;
    TaskGroup m_group;
    Date m_now;
    Look m_look;
    std::shared_ptr<const Actions> m_actions;
    std::optional<Caption> m_caption;
    bool m_hovering = false;

    QAbstractButton* m_check = nullptr;
    QLabel* m_title = nullptr;
    QWidget* m_chips = nullptr;
    QHBoxLayout* m_chipLine = nullptr;
    QWidget* m_hoverActions = nullptr;
    QHBoxLayout* m_hoverLine = nullptr;
    SidebarActionButton* m_startNow = nullptr;
    SidebarActionButton* m_focusAction = nullptr;
    QPointer<QMessageBox> m_confirmation;
};

}  // namespace orvu
