#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuCore/Preferences/RightSidebarLayout.h"
#include "orvu_Calendar/Shared/RightSidebarEnvironment.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTimerView.h"
#include "orvu_Calendar/Sidebars/Widgets/WidgetSlotView.h"
#include "orvu_Calendar/Sidebars/Widgets/WidgetStackGeometry.h"

class QPropertyAnimation;
class QScrollBar;

namespace orvu {

class ReduceMotionSetting;
class RightSidebarDividerView;
class RightSidebarEmptyStateView;
class UndoManager;
class UserDefaults;

// The right sidebar's enabled widgets one above the other, each in a slot
// (WidgetSlotView) with a resize divider between neighbours, or the empty
// state when none is enabled. Order, visibility and height shares come from
// the layout stored under "rightSidebar.layout.v1" (a text that does not
// parse reads as the default and stays as it is until the user changes
// something). The stack writes what the user does here back to it: moving
// and hiding as undoable steps ("Move Widget", "Hide Widget") on the undo
// manager of the environment's repository (without one, no undo), resizing
// and evening out without undo. It follows every other change of the
// preference (the settings window, undo and redo) at once and ignores its
// own writes.
//
// Slots are made once per widget that becomes visible, through `makeWidget`;
// a widget view that is a RightSidebarHostedView gets the environment when
// it is placed and whenever the record changes, and its slot is never lower
// than the view's rowsMinimumHeight(). When the widgets together need more
// than the stack's height, the slots are laid out in the height they need
// and scroll under the stack (the wheel, a scroll bar in the trailing
// inset; a field taking the keyboard scrolls into view). Frames glide over 0.2 s, except under reduce motion
// and during divider drags. Main thread only.
class RightSidebarWidgetStackView : public QWidget, public RightSidebarHostedView {
    Q_OBJECT
public:
    using WidgetFactory = std::function<QWidget*(RightSidebarWidget widget, QWidget* parent)>;
    static constexpr int kFrameAnimationMilliseconds = 200;

    struct Dependencies {
        std::shared_ptr<UserDefaults> defaults;
        // The view of one widget; null leaves its slot empty.
        WidgetFactory makeWidget;
        const ReduceMotionSetting* reduceMotion =
            nullptr;  // null: the desktop's (ReduceMotionSetting::desktop())
        // "Customize in Settings…" of the empty state (absent: does nothing).
        std::function<void()> openSettings;
        // The focus timer's services: with a service, the timer's slot shows
        // the timer panel (PomodoroWidgetView) when `makeWidget` gives it no view.
        PomodoroTimerView::Environment pomodoro;
    };

    explicit RightSidebarWidgetStackView(Dependencies dependencies, QWidget* parent = nullptr);
    ~RightSidebarWidgetStackView() override;

    // Takes the environment, re-reads the layout and rebuilds the slot set;
    // widget views get the record only when it differs from the held one.
    void setEnvironment(const RightSidebarEnvironment& environment) override;

    // The stored layout, or the default for missing or unreadable text.
    static RightSidebarLayout readLayout(const UserDefaults& defaults);
    // Writes `layout` unless its text is the stored one; with an undo manager
    // the step `actionName` restores the previous text (and redoes likewise).
    static void storeLayout(const std::shared_ptr<UserDefaults>& defaults, const RightSidebarLayout& layout,
                            UndoManager* undoManager, const QString& actionName);

    const RightSidebarLayout& layoutValue() const { return m_layout; }
    WidgetSlotView* slotFor(RightSidebarWidget widget) const;
    const std::vector<RightSidebarDividerView*>& dividers() const { return m_dividers; }
    RightSidebarEmptyStateView* emptyState() const { return m_emptyState; }
    // The frames of the current state (what the slots settle at), in the
    // slots' own height: from the top of the scrolled content.
    WidgetStackGeometry::Frames frames() const;
    // The least slot height of each visible widget whose view asks for one.
    WidgetStackGeometry::Minimums minimums() const;
    // The height the slots are laid out in: the stack's, or what the
    // widgets' least heights need when that is more.
    int contentHeight() const;
    // How far the slots are scrolled up; 0 while they fit.
    int scrollOffset() const;
    QScrollBar* scrollBar() const { return m_scrollBar; }

    // The stack's operations behind its slots and dividers.
    void moveWidget(RightSidebarWidget widget, int step);
    void hideWidget(RightSidebarWidget widget);
    void handleReorder(RightSidebarWidget widget, WidgetSlotView::ReorderPhase phase, double startY,
                       double pointerY);
    void dividerDragged(int index, double pointerY);
    void dividerDragEnded(int index);
    void dividerReset();

Q_SIGNALS:
    // After every rebuild of the slot set.
    void slotsRebuilt();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void layoutDidChangeExternally();
    void rebuildSlots();
    void relayout(bool animated);
    void place(WidgetSlotView& slot, const QRect& frame, bool animate);
    void updateScrollBar();
    void reorderChanged(RightSidebarWidget widget, double startY, double pointerY);
    void reorderEnded(RightSidebarWidget widget);
    void writeLayout(const RightSidebarLayout& layout);
    void writeLayout(const RightSidebarLayout& layout, const QString& actionName);
    UndoManager* undoManager() const;
    bool reducesMotion() const;

    Dependencies m_deps;
    std::optional<RightSidebarEnvironment> m_env;
    RightSidebarLayout m_layout;
    std::map<RightSidebarWidget, WidgetSlotView*> m_slots;
    std::map<RightSidebarWidget, QPointer<QPropertyAnimation>> m_animations;
    std::vector<RightSidebarDividerView*> m_dividers;
    RightSidebarEmptyStateView* m_emptyState = nullptr;
    QScrollBar* m_scrollBar = nullptr;
    bool m_isWriting = false;
    double m_dragOffset = 0;
    std::optional<int> m_draggingIndex;
    std::optional<WidgetStackGeometry::Reorder> m_reorder;
};

}  // namespace orvu
