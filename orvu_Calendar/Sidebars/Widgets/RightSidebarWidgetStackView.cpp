/*
 * Shows the visible sidebar widgets as a column of slots with dividers between them, and turns
 * moves, hides and drags into changes of a layout kept in the user defaults. m_layout is a working
 * copy of the stored value: a change is made on a copy, written, read back, and then shown by
 * rebuildSlots(), which matches child views to the layout, and relayout(), which positions them.
 * Unfinished drags live in m_reorder, or in m_dragOffset with m_draggingIndex, and reach the store
 * when they end. Geometry is computed in content coordinates and shifted by the scroll offset when
 * placed.
 */
#include "orvu_Calendar/Sidebars/Widgets/RightSidebarWidgetStackView.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPropertyAnimation>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <algorithm>
#include <cmath>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Undo/UndoManager.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuUI/Badge/ReduceMotionSetting.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroWidgetView.h"
#include "orvu_Calendar/Sidebars/Widgets/RightSidebarDividerView.h"
#include "orvu_Calendar/Sidebars/Widgets/RightSidebarEmptyStateView.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"

namespace orvu {

namespace {

const QString kLayoutKey = QString::fromLatin1(RightSidebarLayout::storageKey);

// Gives the position among the visible widgets, or -1 for one that is hidden.
int visibleIndex(const std::vector<RightSidebarWidget>& visible, RightSidebarWidget widget) {
    const auto found = std::find(visible.begin(), visible.end(), widget);
    return found == visible.end() ? -1 : static_cast<int>(found - visible.begin());
}

QString moveText() {
    return QCoreApplication::translate("RightSidebar", "Move Widget");
}

QString hideText() {
    return QCoreApplication::translate("RightSidebar", "Hide Widget");
}

}  // namespace

// The stored layout is read during construction, so dependencies.defaults must not be null. No
// slots exist until the first setEnvironment() or an outside layout change calls rebuildSlots().
RightSidebarWidgetStackView::RightSidebarWidgetStackView(Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_deps(std::move(dependencies)), m_layout(readLayout(*m_deps.defaults)) {
    setObjectName(QStringLiteral("widgetStack"));
    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    m_scrollBar->setObjectName(QStringLiteral("widgetStackScrollBar"));
    m_scrollBar->setRange(0, 0);
    m_scrollBar->hide();
    // Scrolling repositions the slots without animation, so they keep up with the bar.
    connect(m_scrollBar, &QScrollBar::valueChanged, this, [this] { relayout(false); });
    // A field that takes the keyboard while scrolled away comes into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // Nothing to do when focus leaves the application, when all the content fits, or when the
        // focused widget is outside this stack.
        if (!now || m_scrollBar->maximum() == 0 || !isAncestorOf(now)) return;
        const QRect area(now->mapTo(this, QPoint(0, 0)), now->size());
        // The area is in view coordinates, already scrolled. A top of -30 scrolls back by 30. In a
        // view 400 high, a field whose last row is 419 scrolls on by 419 - 400 + 1 = 20, which
        // puts that row at 399, the last visible one.
        if (area.top() < 0)
            m_scrollBar->setValue(m_scrollBar->value() + area.top());
        else if (area.bottom() >= height())
            m_scrollBar->setValue(m_scrollBar->value() + area.bottom() - height() + 1);
    });
    // Writes from another thread arrive queued on this one.
    connect(m_deps.defaults.get(), &UserDefaults::changed, this, [this](const QString& key) {
        if (key == kLayoutKey) layoutDidChangeExternally();
    });
}

RightSidebarWidgetStackView::~RightSidebarWidgetStackView() = default;

// A missing value and one that does not parse both give the default layout, so callers always get
// a usable one.
RightSidebarLayout RightSidebarWidgetStackView::readLayout(const UserDefaults& defaults) {
    if (const auto text = defaults.string(kLayoutKey))
        if (auto layout = RightSidebarLayout::fromRawValue(*text)) return *layout;
    return RightSidebarLayout::defaultLayout();
}

// Writes the layout and registers an undo step that calls this function again with the previous
// one. That call registers the opposite step in turn, so the change can be reversed both ways. An
// undo runs outside m_isWriting, so the view picks up the result through
// layoutDidChangeExternally().
void RightSidebarWidgetStackView::storeLayout(const std::shared_ptr<UserDefaults>& defaults,
                                              const RightSidebarLayout& layout, UndoManager* undoManager,
                                              const QString& actionName) {
    const RightSidebarLayout previous = readLayout(*defaults);
    // An unchanged layout is neither written nor given an undo step that would do nothing.
    if (layout.rawValue() == previous.rawValue()) return;
    defaults->set(kLayoutKey, layout.rawValue());
    if (!undoManager) return;
    // The undo step may outlive both objects. Weak references keep it from extending their lives,
    // and it does nothing once the defaults are gone.
    const std::weak_ptr<UserDefaults> weakDefaults = defaults;
    const QPointer<UndoManager> manager(undoManager);
    undoManager->registerUndo(actionName, [weakDefaults, previous, manager, actionName] {
        if (const auto store = weakDefaults.lock()) storeLayout(store, previous, manager.data(), actionName);
    });
    undoManager->setActionName(actionName);
}

WidgetSlotView* RightSidebarWidgetStackView::slotFor(RightSidebarWidget widget) const {
    const auto found = m_slots.find(widget);
    return found == m_slots.end() ? nullptr : found->second;
}

// The result combines the saved layout with whichever drag is in progress. It is in content
// coordinates, so relayout() still has to subtract the scroll offset.
WidgetStackGeometry::Frames RightSidebarWidgetStackView::frames() const {
    return WidgetStackGeometry::frames(m_layout, QSizeF(width(), contentHeight()), m_dragOffset,
                                       m_draggingIndex, m_reorder, minimums());
}

// Collects least heights from the hosted views that report one above zero; other widgets have no
// entry. The values are asked for anew on each call, so they follow the content.
WidgetStackGeometry::Minimums RightSidebarWidgetStackView::minimums() const {
    WidgetStackGeometry::Minimums least;
    for (const auto& [widget, slot] : m_slots)
        if (const auto* hosted = dynamic_cast<const RightSidebarHostedView*>(slot->content()))
            if (const double height = hosted->rowsMinimumHeight(); height > 0) least[widget] = height;
    return least;
}

// The content fills the view at least. With a view 500 high, a required height of 620.3 rounds up
// to 621, while 300 gives 500.
int RightSidebarWidgetStackView::contentHeight() const {
    const double required = WidgetStackGeometry::requiredHeight(m_layout, minimums());
    return std::max(height(), static_cast<int>(std::ceil(required)));
}

int RightSidebarWidgetStackView::scrollOffset() const {
    return m_scrollBar->value();
}

void RightSidebarWidgetStackView::updateScrollBar() {
    const int overflow = std::max(0, contentHeight() - height());
    // Shrinking the range can clamp the value and emit valueChanged, which would call relayout()
    // and come back here. Callers read the offset afterwards, so they still get the clamped value.
    const QSignalBlocker quiet(m_scrollBar);
    m_scrollBar->setRange(0, overflow);
    m_scrollBar->setPageStep(std::max(1, height()));
    m_scrollBar->setSingleStep(20);
    // In the trailing inset, beside the slots.
    const int barWidth = static_cast<int>(WidgetStackGeometry::kTrailingInset) - 4;
    m_scrollBar->setGeometry(width() - barWidth - 2, 0, barWidth, height());
    m_scrollBar->setVisible(overflow > 0 && !m_emptyState);
    // Slots are raised when created or picked up for reordering, so the bar has to be put back on
    // top.
    if (overflow > 0) m_scrollBar->raise();
}

void RightSidebarWidgetStackView::wheelEvent(QWheelEvent* event) {
    // With nothing to scroll, the base class ignores the event and a parent can use it.
    if (m_scrollBar->maximum() == 0) {
        QWidget::wheelEvent(event);
        return;
    }
    QApplication::sendEvent(m_scrollBar, event);
    // Accepted even when the bar is already at its end, so that the wheel does not start scrolling
    // a parent.
    event->accept();
}

// Takes the new environment, reads the layout again and brings the slots up to date. An equal
// environment is not passed on to existing content, but the rebuild and the relayout still run.
void RightSidebarWidgetStackView::setEnvironment(const RightSidebarEnvironment& environment) {
    const bool unchanged = m_env && *m_env == environment;
    m_env = environment;
    m_layout = readLayout(*m_deps.defaults);
    // Slots made by this rebuild get the record as they are placed.
    std::vector<QPointer<WidgetSlotView>> placed;
    for (const auto& [widget, slot] : m_slots) placed.emplace_back(slot);
    rebuildSlots();
    if (!unchanged) {
        // The rebuild can drop a slot whose deletion is still pending, so its pointer is not null
        // yet. Comparing with slotFor() leaves such slots out.
        for (const auto& slot : placed)
            if (slot && slotFor(slot->widget()) == slot)
                if (auto* hosted = dynamic_cast<RightSidebarHostedView*>(slot->content()))
                    hosted->setEnvironment(environment);
        if (m_emptyState) m_emptyState->setTheme(environment.theme);
    }
    relayout(false);
}

void RightSidebarWidgetStackView::layoutDidChangeExternally() {
    // The view's own writes emit the same change signal while they run. Their callers update the
    // slots themselves, often with animation, which a relayout from here would forestall.
    if (m_isWriting) return;
    const RightSidebarLayout next = readLayout(*m_deps.defaults);
    if (next.rawValue() == m_layout.rawValue()) return;
    m_layout = next;
    rebuildSlots();
    relayout(false);
}

// Brings slots, dividers and the empty state in line with m_layout. Slots of widgets that stay
// visible are kept, so their content survives a reorder. Nothing gets its final position here, so
// a relayout() has to follow.
void RightSidebarWidgetStackView::rebuildSlots() {
    const std::vector<RightSidebarWidget> visible = m_layout.visibleWidgets();
    const int count = static_cast<int>(visible.size());
    for (auto it = m_slots.begin(); it != m_slots.end();) {
        if (visibleIndex(visible, it->first) < 0) {
            // Later: the slot may be inside its own menu or accessible action.
            it->second->hide();
            it->second->deleteLater();
            // Without this, a slot made later for the same widget would find the old animation,
            // and place() could take it as already heading for the right frame.
            m_animations.erase(it->first);
            it = m_slots.erase(it);
        } else {
            ++it;
        }
    }
    // The callbacks hold a guarded pointer, so one that fires after the stack is gone does
    // nothing.
    const QPointer<RightSidebarWidgetStackView> self(this);
    for (int k = 0; k < count; ++k) {
        const RightSidebarWidget widget = visible[static_cast<size_t>(k)];
        WidgetSlotView* slot = slotFor(widget);
        if (!slot) {
            slot = new WidgetSlotView(widget, this);
            slot->onMove = [self](RightSidebarWidget w, int step) {
                if (self) self->moveWidget(w, step);
            };
            slot->onHide = [self](RightSidebarWidget w) {
                if (self) self->hideWidget(w);
            };
            slot->onReorder = [self](RightSidebarWidget w, WidgetSlotView::ReorderPhase phase, double startY,
                                     double pointerY) {
                if (self) self->handleReorder(w, phase, startY, pointerY);
            };
            // The injected factory goes first. The built-in Pomodoro view is used when it gives
            // nothing and a service is present.
            QWidget* content = m_deps.makeWidget ? m_deps.makeWidget(widget, slot) : nullptr;
            if (!content && widget == RightSidebarWidget::pomodoro && m_deps.pomodoro.service)
                content = new PomodoroWidgetView(m_deps.pomodoro, slot);
            slot->setContent(content);
            if (m_env)
                if (auto* hosted = dynamic_cast<RightSidebarHostedView*>(content))
                    hosted->setEnvironment(*m_env);
            slot->raise();
            slot->show();
            m_slots.emplace(widget, slot);
        }
        // The ends have no neighbour on one side: three slots get false and true, true and true,
        // then true and false.
        slot->setMoveFlags(k > 0, k < count - 1);
    }
    // Three slots need two dividers. Zero is handled apart, because -1 converted to size_t would
    // be a huge count.
    const size_t wanted = count > 0 ? static_cast<size_t>(count - 1) : 0;
    // Dividers belong to a position, not to a widget. Removing from the back keeps the index
    // captured by each remaining one correct.
    while (m_dividers.size() > wanted) {
        delete m_dividers.back();
        m_dividers.pop_back();
    }
    while (m_dividers.size() < wanted) {
        const int index = static_cast<int>(m_dividers.size());
        auto* divider = new RightSidebarDividerView(this);
        divider->onDrag = [self, index](double pointerY) {
            if (self) self->dividerDragged(index, pointerY);
        };
        divider->onEnd = [self, index] {
            if (self) self->dividerDragEnded(index);
        };
        divider->onReset = [self] {
            if (self) self->dividerReset();
        };
        divider->show();
        m_dividers.push_back(divider);
    }
    // The empty state exists just while no widget is visible.
    if (count > 0 && m_emptyState) {
        delete m_emptyState;
        m_emptyState = nullptr;
    } else if (count == 0 && !m_emptyState) {
        m_emptyState = new RightSidebarEmptyStateView(m_deps.openSettings, this);
        if (m_env) m_emptyState->setTheme(m_env->theme);
        m_emptyState->setGeometry(rect());
        m_emptyState->show();
    }
    Q_EMIT slotsRebuilt();
}

bool RightSidebarWidgetStackView::reducesMotion() const {
    return (m_deps.reduceMotion ? *m_deps.reduceMotion : ReduceMotionSetting::desktop()).isReduceMotionOn();
}

// Positions everything for the current layout, drag and scroll offset. The scroll bar is updated
// first because its range can change the offset used below.
void RightSidebarWidgetStackView::relayout(bool animated) {
    if (m_emptyState) m_emptyState->setGeometry(rect());
    updateScrollBar();
    const WidgetStackGeometry::Frames placed = frames();
    const bool animate = animated && !reducesMotion();
    const QPoint scrolled(0, -scrollOffset());
    for (const auto& [widget, frame] : placed.slots) {
        WidgetSlotView* slot = slotFor(widget);
        if (!slot) continue;
        const bool dragged = m_reorder && m_reorder->widget == widget;
        slot->setReordering(dragged);
        // The dragged slot must stay under the pointer, so it jumps to its frame while the others
        // may glide.
        place(*slot, frame.toRect().translated(scrolled), animate && !dragged);
    }
    for (size_t i = 0; i < placed.dividers.size() && i < m_dividers.size(); ++i) {
        const QRect frame = placed.dividers[i].toRect().translated(scrolled);
        if (m_dividers[i]->geometry() != frame) m_dividers[i]->setGeometry(frame);
    }
}

// Moves one slot to its frame, at once or by animation, keeping at most one tracked animation per
// widget.
void RightSidebarWidgetStackView::place(WidgetSlotView& slot, const QRect& frame, bool animate) {
    QPointer<QPropertyAnimation>& running = m_animations[slot.widget()];
    // An animation already heading for this frame goes on, even if this call asks for none. The
    // repeated relayouts of a drag therefore don't cut it short.
    if (running && running->endValue().toRect() == frame) return;
    if (running) running->stop();
    if (slot.geometry() == frame) return;
    if (!animate) {
        slot.setGeometry(frame);
        return;
    }
    auto* animation = new QPropertyAnimation(&slot, "geometry", this);
    animation->setDuration(kFrameAnimationMilliseconds);
    // Starting from the present geometry lets a slot that was stopped halfway continue without a
    // jump.
    animation->setStartValue(slot.geometry());
    animation->setEndValue(frame);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    running = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void RightSidebarWidgetStackView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout(false);
}

void RightSidebarWidgetStackView::moveWidget(RightSidebarWidget widget, int step) {
    const int index = visibleIndex(m_layout.visibleWidgets(), widget);
    if (index < 0) return;
    RightSidebarLayout copy = m_layout;
    // A move that the layout refuses leaves the store, the undo history and the slots untouched.
    if (!copy.move(widget, index + step)) return;
    writeLayout(copy, moveText());
    // The named writeLayout() does not refresh m_layout, and the change signal was ignored during
    // the write, so it is read back here.
    m_layout = readLayout(*m_deps.defaults);
    rebuildSlots();
    relayout(true);
}

void RightSidebarWidgetStackView::hideWidget(RightSidebarWidget widget) {
    RightSidebarLayout copy = m_layout;
    copy.setVisible(false, widget);
    writeLayout(copy, hideText());
    m_layout = readLayout(*m_deps.defaults);
    rebuildSlots();
    relayout(false);
}

// Adds the scroll offset to both positions: with the content scrolled by 120, a pointer at 50 in
// the view is at 170 in the content.
void RightSidebarWidgetStackView::handleReorder(RightSidebarWidget widget, WidgetSlotView::ReorderPhase phase,
                                                double startY, double pointerY) {
    // The slots report the stack's coordinates; the frames are the content's.
    if (phase == WidgetSlotView::ReorderPhase::changed)
        reorderChanged(widget, startY + scrollOffset(), pointerY + scrollOffset());
    else
        reorderEnded(widget);
}

// Starts a reorder on the first accepted report, then follows the pointer. The layout itself stays
// as it is until reorderEnded().
void RightSidebarWidgetStackView::reorderChanged(RightSidebarWidget widget, double startY, double pointerY) {
    const std::vector<RightSidebarWidget> visible = m_layout.visibleWidgets();
    const auto heights = WidgetStackGeometry::slotHeights(m_layout, visible, visible, contentHeight(),
                                                          m_dragOffset, m_draggingIndex, minimums());
    if (!m_reorder || m_reorder->widget != widget) {
        const int index = visibleIndex(visible, widget);
        if (visible.size() < 2 || index < 0) return;
        const double grabbedAt = startY - WidgetStackGeometry::slotTop(index, heights.resting);
        // A drag counts only if it began in the slot's header band; one begun lower down or above
        // the slot is ignored.
        if (grabbedAt < 0 || grabbedAt >= WidgetStackGeometry::kHeaderBandHeight) return;
        // The target starts as the slot's own index, so nothing animates until the pointer reaches
        // another place.
        m_reorder = WidgetStackGeometry::Reorder{widget, startY, pointerY, index};
        if (WidgetSlotView* slot = slotFor(widget)) slot->raise();
    }
    const int previous = m_reorder->target;
    // The target comes from the resting heights, not from the shifted frames, so the moving slots
    // don't influence it.
    const int target = WidgetStackGeometry::reorderTarget(heights.resting, pointerY);
    m_reorder->pointerY = pointerY;
    m_reorder->target = target;
    // The other slots glide when the target changes; in between, only the dragged slot needs to
    // follow.
    relayout(target != previous);
}

void RightSidebarWidgetStackView::reorderEnded(RightSidebarWidget widget) {
    if (!m_reorder || m_reorder->widget != widget) return;
    RightSidebarLayout copy = m_layout;
    const bool moved = copy.move(widget, m_reorder->target);
    // Cleared before the relayout, so the slot counts as resting and glides into its new place, or
    // back to the old one if nothing moved.
    m_reorder.reset();
    if (WidgetSlotView* slot = slotFor(widget)) slot->setReordering(false);
    if (moved) {
        writeLayout(copy, moveText());
        m_layout = readLayout(*m_deps.defaults);
        rebuildSlots();
    }
    relayout(true);
}

// Previews a resize: the offset and the divider's index are kept in members and shape the frames,
// but nothing is stored until the drag ends.
void RightSidebarWidgetStackView::dividerDragged(int index, double pointerY) {
    const std::vector<RightSidebarWidget> visible = m_layout.visibleWidgets();
    // A divider needs a slot on both sides, so with three visible widgets only 0 and 1 are
    // accepted.
    if (index < 0 || index + 1 >= static_cast<int>(visible.size())) return;
    const double offset =
        WidgetStackGeometry::dividerDragOffset(m_layout, visible, contentHeight(), m_dragOffset,
                                               m_draggingIndex, index, pointerY + scrollOffset(), minimums());
    m_draggingIndex = index;
    m_dragOffset = offset;
    relayout(false);
}

// Turns the previewed offset into a lasting change of the two neighbours' shares, then clears the
// preview whether or not anything was stored.
void RightSidebarWidgetStackView::dividerDragEnded(int index) {
    const std::vector<RightSidebarWidget> visible = m_layout.visibleWidgets();
    const double available =
        WidgetStackGeometry::availableHeight(contentHeight(), static_cast<int>(visible.size()));
    if (available > 0 && m_dragOffset != 0 && index >= 0 && index + 1 < static_cast<int>(visible.size())) {
        // Where a least height stopped the divider, the shares keep what was shown.
        double offset = m_dragOffset;
        if (const WidgetStackGeometry::Minimums least = minimums(); !least.empty()) {
            const auto heights = WidgetStackGeometry::slotHeights(m_layout, visible, visible, contentHeight(),
                                                                  m_dragOffset, m_draggingIndex, least);
            // The height really gained: if the upper slot rests at 200 and is shown at 230, the
            // offset becomes 30 even if the stored one is larger.
            offset = heights.live[static_cast<size_t>(index)] - heights.resting[static_cast<size_t>(index)];
        }
        RightSidebarLayout copy = m_layout;
        // The layout takes a share of the available height, not points: an offset of 60 in 600 is
        // passed as 0.1.
        if (offset != 0 && copy.resize(visible[static_cast<size_t>(index)],
                                       visible[static_cast<size_t>(index) + 1], offset / available))
            writeLayout(copy);
    }
    m_dragOffset = 0;
    m_draggingIndex.reset();
    relayout(false);
}

// Drops any previewed offset before resetting the heights, so it cannot distort them. Like a
// resize, this is written without an undo step.
void RightSidebarWidgetStackView::dividerReset() {
    m_dragOffset = 0;
    m_draggingIndex.reset();
    RightSidebarLayout copy = m_layout;
    copy.resetHeights();
    writeLayout(copy);
    relayout(false);
}

// Writes without undo and refreshes both m_layout and the slots, so callers have only relayout()
// left to do.
void RightSidebarWidgetStackView::writeLayout(const RightSidebarLayout& layout) {
    m_isWriting = true;
    m_deps.defaults->set(kLayoutKey, layout.rawValue());
    m_isWriting = false;
    m_layout = readLayout(*m_deps.defaults);
    rebuildSlots();
}

// Writes with an undo step under the given name. Unlike the other overload it leaves m_layout and
// the slots alone; callers read the layout back and rebuild.
void RightSidebarWidgetStackView::writeLayout(const RightSidebarLayout& layout, const QString& actionName) {
    m_isWriting = true;
    storeLayout(m_deps.defaults, layout, undoManager(), actionName);
    m_isWriting = false;
}

// Null until an environment with actions and a repository is set. Layout changes are then still
// stored, but without an undo step.
UndoManager* RightSidebarWidgetStackView::undoManager() const {
    if (!m_env || !m_env->actions) return nullptr;
    const auto& repository = m_env->actions->repository();
    return repository ? &repository->undoManager() : nullptr;
}

}  // namespace orvu
