/*
 * Turns left presses on a chip's view, and the posted edit notification, into one of three
 * outcomes: inspecting the task, showing its details or opening its editor. The event filter sorts
 * a press into single, second or double, and either parks the details in m_detailsWait or goes to
 * open(), where the outcomes branch. m_lastPressTimestamp ties together the two ways the second
 * press can arrive, through the filter or through the popover's pressedOutside signal.
 */
#include "orvu_Calendar/Grids/TaskChipOpening.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QWidget>
#include <chrono>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"

namespace orvu {

TaskChipOpening::TaskChipOpening(QWidget* view, TaskChip chip, Dependencies dependencies)
    : QObject(view),
      m_view(view),
      m_chip(std::move(chip)),
      m_dependencies(std::move(dependencies)),
      m_detailsWait(m_dependencies.clock) {
    if (view) view->installEventFilter(this);
    if (m_dependencies.notificationCenter) {
        // Openers that share this center all hear the notification; the showsDetails() test lets
        // just the one with an open popover answer.
        m_editObserver = m_dependencies.notificationCenter->addObserver(
            QString::fromLatin1(kEditSelectedEventNotification),
            [self = QPointer<TaskChipOpening>(this)](auto&) {
                if (self && self->showsDetails()) self->open(true);
            });
    }
}

TaskChipOpening::~TaskChipOpening() {
    // A token of zero means that no editor opening is waiting.
    if (m_pendingTimer && m_dependencies.clock) m_dependencies.clock->cancelTimer(m_pendingTimer);
}

bool TaskChipOpening::showsDetails() const {
    return m_details && m_details->isOpen();
}

void TaskChipOpening::open(bool edit, bool select) {
    open(edit, select, InspectorEditorSetting::isOn(m_dependencies.defaults.get()));
}

void TaskChipOpening::open(bool edit, bool select, bool inspects) {
    if (inspects) {
        if (m_dependencies.inspectTask) m_dependencies.inspectTask(m_chip.id, edit);
    } else if (!edit) {
        if (!showsDetails() && m_dependencies.showDetails) {
            // m_details is a QPointer, so it turns null when the host deletes itself and
            // showsDetails() then answers false without any cleanup here.
            m_details = m_dependencies.showDetails(m_chip, m_view.data());
            if (m_details)
                connect(m_details.data(), &PopoverHost::pressedOutside, this,
                        [this](QPoint globalPosition, quint64 timestamp) {
                            // The signal reports global coordinates, so the chip's rectangle is
                            // mapped to them before the test. A zero m_lastPressTimestamp means
                            // the filter has recorded no press, so there is no first click to pair
                            // this one with.
                            if (!m_view || !m_dependencies.opensEditorOnDoubleClick) return;
                            const QRect chipRect(m_view->mapToGlobal(QPoint(0, 0)), m_view->size());
                            if (chipRect.contains(globalPosition) && m_lastPressTimestamp &&
                                SingleClickWait::isWithinInterval(m_lastPressTimestamp, timestamp))
                                open(true);
                        });
        }
    } else {
        // Read before closeAs(), which would change the answer, and the answer decides between
        // opening at once and waiting.
        const bool wasShowing = showsDetails();
        if (wasShowing) m_details->closeAs(PopoverCloseReason::program);
        // The id and the opener are copied into the timer's callback, so a setChip() during the
        // delay does not change which task opens.
        const QString taskID = m_chip.id;
        const TaskEditorOpener opener = m_dependencies.openEditor;
        if (!wasShowing || !m_dependencies.clock) {
            if (opener) opener(taskID);
        } else {
            if (m_pendingTimer) m_dependencies.clock->cancelTimer(m_pendingTimer);
            // The editor appears once the popover has gone; by then the chip
            // view may be gone too, and then nothing opens.
            m_pendingTimer = m_dependencies.clock->startTimer(
                std::chrono::milliseconds(kEditorDelayMilliseconds), false,
                [self = QPointer<TaskChipOpening>(this), view = m_view, taskID, opener] {
                    if (!view || !self) return;
                    self->m_pendingTimer = 0;
                    if (opener) opener(taskID);
                });
        }
    }
    if (select && m_dependencies.onSelect) m_dependencies.onSelect();
}

bool TaskChipOpening::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_view) return false;
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        if (m_dependencies.handlesPressAt && m_dependencies.handlesPressAt(mouse->position())) return false;
        const bool twice = event->type() == QEvent::MouseButtonDblClick;
        // Must be worked out before the next statement overwrites m_lastPressTimestamp, or the
        // press would be compared with itself.
        const bool second = m_detailsWait.isPending() &&
                            SingleClickWait::isWithinInterval(m_lastPressTimestamp, mouse->timestamp());
        m_lastPressTimestamp = mouse->timestamp();
        // Drops the parked details, which would otherwise still appear after the double click.
        if (twice || second) m_detailsWait.withdraw();
        if (twice && !m_dependencies.opensEditorOnDoubleClick) return true;
        if (second) return true;  // the double click follows and opens the editor
        const bool inspects = InspectorEditorSetting::isOn(m_dependencies.defaults.get());
        if (!twice && m_dependencies.opensEditorOnDoubleClick && m_detailsWait.hasClock() && !inspects &&
            !showsDetails()) {
            // Selected at once; the details once no double click can follow,
            // so a double click opens the editor with none drawn on the way.
            if (m_dependencies.onSelect) m_dependencies.onSelect();
            // The wait opens with `select` false because onSelect has just run, and with
            // `inspects` false because the condition above established it.
            m_detailsWait.start(mouse->timestamp(), mouse->timestamp(),
                                [this] { open(false, false, false); });
            return true;
        }
        // `twice` doubles as the edit flag: a single press asks for the details, a double click
        // for the editor.
        open(twice, true, inspects);
        return true;
    }
    return false;
}

}  // namespace orvu
