#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>
#include <memory>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "orvu_Calendar/Shared/SingleClickWait.h"
#include "orvu_Calendar/ViewData/TaskChip.h"

class QWidget;

namespace orvu {

class Clock;
class PopoverHost;
class UserDefaults;

// Opens the task editor sheet for a task by its id (the inspectors fill it).
using TaskEditorOpener = std::function<void(const QString& taskID)>;

// Makes a view that shows a task chip open the task: a click selects it and
// shows its details popover once no double click can follow (the desktop's
// double-click interval from its press, on the clock; at once without a
// clock or where the chip has no double click), a double click (or
// "orvu.editSelectedEvent" while this chip's popover shows) opens the
// editor, 0.3 s after closing the popover when one was open, else at once;
// with the inspector editor on (InspectorEditorSetting, read at each press)
// both go to `inspectTask` instead. An event filter on the view, which owns
// it. The delayed editor holds the view by QPointer and does nothing once
// the view is gone. The popover takes the press that lands outside it, so
// the second press of a double click on the chip reaches the opener through
// the popover's pressedOutside. Main thread.
class TaskChipOpening : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kEditSelectedEventNotification = "orvu.editSelectedEvent";
    static constexpr int kEditorDelayMilliseconds = 300;

    struct Dependencies {
        std::shared_ptr<Clock> clock;
        std::shared_ptr<UserDefaults> defaults;
        NotificationCenter* notificationCenter = nullptr;
        // The handler's inspectTask.
        std::function<void(const QString& taskID, bool edit)> inspectTask;
        // Shows the details popover of the chip at the view; returns its
        // host (or null when none could be shown).
        std::function<PopoverHost*(const TaskChip& chip, QWidget* view)> showDetails;
        TaskEditorOpener openEditor;
        // After every opening request, whatever it did.
        std::function<void()> onSelect;
        // Presses the view handles itself (the pill's check button), in
        // view coordinates; they open nothing.
        std::function<bool(QPointF position)> handlesPressAt;
        // False for a focus block's row, which has no double click of its own.
        bool opensEditorOnDoubleClick = true;
    };

    TaskChipOpening(QWidget* view, TaskChip chip, Dependencies dependencies);
    ~TaskChipOpening() override;

    void setChip(TaskChip chip) { m_chip = std::move(chip); }
    const TaskChip& chip() const { return m_chip; }

    // The one place a chip opens: the details (edit false) or the editor;
    // `select` false where the press already selected the chip.
    void open(bool edit, bool select = true);
    bool showsDetails() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // open() with the inspector editor setting as the press read it.
    void open(bool edit, bool select, bool inspects);

    QPointer<QWidget> m_view;
    TaskChip m_chip;
    Dependencies m_dependencies;
    QPointer<PopoverHost> m_details;
    NotificationCenter::Token m_editObserver;
    quint64 m_pendingTimer = 0;
    quint64 m_lastPressTimestamp = 0;  // of the press that showed the details
    // A press's details, until no double click can follow.
    SingleClickWait m_detailsWait;
};

}  // namespace orvu
