/*
 * Keeps named steps on an undo and a redo stack and runs the newest one on request. A registration
 * goes to the running step's inverse, to the open group, or to a new undo step, in that order of
 * precedence. undo() and redo() both end in run(), which takes a step off one stack and files what
 * its actions registered on the other. The mode and the inverse pointer are set and reset together
 * there, so every other method can tell from them whether a step is running. Targets and owners
 * are compared as addresses and never dereferenced.
 */
#include "OrvuFoundation/Undo/UndoManager.h"

#include <algorithm>
#include <utility>

namespace orvu {

UndoManager::UndoManager(QObject* parent) : QObject(parent) {}

UndoManager::~UndoManager() = default;

void UndoManager::registerUndo(const QString& actionName, Action action, const void* target) {
    if (!action) return;
    Entry entry{std::move(action), target};
    // The inverse is tested before the group, so what a running step registers reaches its inverse
    // even if the step opens a group of its own.
    if (m_inverse) {
        m_inverse->entries.push_back(std::move(entry));
        return;
    }
    if (m_groupingLevel > 0) {
        m_openGroup.entries.push_back(std::move(entry));
        // The last non-empty name wins: registrations named "Move", "" and "Resize" leave the
        // group named "Resize".
        if (!actionName.isEmpty()) m_openGroup.name = actionName;
        return;
    }
    Step step{actionName, {}, {}, nullptr};
    step.entries.push_back(std::move(entry));
    m_redoStack.clear();
    pushStep(m_undoStack, std::move(step));
    Q_EMIT changed();
}

void UndoManager::setActionName(const QString& actionName) {
    if (m_inverse) return;
    if (m_groupingLevel > 0)
        m_openGroup.name = actionName;
    else if (!m_undoStack.empty()) {
        m_undoStack.back().name = actionName;
        Q_EMIT changed();
    }
}

void UndoManager::beginGrouping() {
    ++m_groupingLevel;
}

void UndoManager::endGrouping() {
    if (m_groupingLevel == 0) return;
    // Only the outermost close files the group: at level 2 the first call leaves 1 and stops here.
    if (--m_groupingLevel > 0) return;
    // Emptying the member before filing lets the next group start without this one's entries, name
    // or take-back action.
    Step group = std::exchange(m_openGroup, Step{});
    if (group.entries.empty()) return;
    if (m_inverse) {
        // A group opened and closed inside an undo or redo joins its inverse.
        for (Entry& entry : group.entries) m_inverse->entries.push_back(std::move(entry));
        return;
    }
    m_redoStack.clear();
    pushStep(m_undoStack, std::move(group));
    Q_EMIT changed();
}

bool UndoManager::canUndo() const {
    // An open group with entries counts, because undo() closes it and then runs it.
    return !m_undoStack.empty() || !m_openGroup.entries.empty();
}

bool UndoManager::canRedo() const {
    return !m_redoStack.empty();
}

QString UndoManager::undoActionName() const {
    if (!m_openGroup.entries.empty()) return m_openGroup.name;
    return m_undoStack.empty() ? QString() : m_undoStack.back().name;
}

QString UndoManager::redoActionName() const {
    return m_redoStack.empty() ? QString() : m_redoStack.back().name;
}

bool UndoManager::undo() {
    if (m_mode != Mode::Idle) return false;
    // A hold is checked before anything is filed, so a refused undo leaves the holder's edit as it
    // was.
    if (m_holder.holdsSteps && m_holder.holdsSteps()) return false;
    // The holder's edit is filed first, and so is the newest step.
    if (m_holder.unfiledEdit && m_holder.unfiledEdit() && m_holder.fileEdit) {
        // The call runs on a copy, so filing may replace or clear the holder without destroying
        // the function that is executing.
        const Action file = m_holder.fileEdit;
        file();
        if (m_mode != Mode::Idle) return false;
    }
    while (m_groupingLevel > 0) endGrouping();
    return run(m_undoStack, Mode::Undoing);
}

bool UndoManager::redo() {
    if (m_mode != Mode::Idle) return false;
    while (m_groupingLevel > 0) endGrouping();
    return run(m_redoStack, Mode::Redoing);
}

void UndoManager::takeBackGroupWith(Action takeBack, const void* owner) {
    if (m_groupingLevel == 0 || m_inverse || !takeBack) return;
    m_openGroup.takeBack = std::move(takeBack);
    m_openGroup.takeBackOwner = owner;
}

bool UndoManager::textOwnsUndoAndRedo(const std::optional<TextHistory>& focusedText) {
    return focusedText && (focusedText->canUndo || focusedText->canRedo);
}

std::optional<UndoManager::Offer> UndoManager::offer(const UndoManager* window, bool redo,
                                                     const std::optional<TextHistory>& focusedText) {
    if (textOwnsUndoAndRedo(focusedText)) {
        // While the text field owns the history, the other direction is not handed to the window:
        // with typing to undo but none to redo, Redo offers nothing even if the window has redo
        // steps.
        if (redo ? focusedText->canRedo : focusedText->canUndo) return Offer{true, QString()};
        return std::nullopt;
    }
    if (!window) return std::nullopt;
    if (redo) {
        if (!window->canRedo()) return std::nullopt;
        return Offer{false, window->redoActionName()};
    }
    const Holder& holder = window->m_holder;
    // The holder is consulted in the same order as in undo(): the hold, then the unfiled edit,
    // then the filed steps.
    if (holder.holdsSteps && holder.holdsSteps()) return std::nullopt;
    if (holder.unfiledEdit)
        if (const std::optional<QString> unfiled = holder.unfiledEdit()) return Offer{false, *unfiled};
    if (!window->canUndo()) return std::nullopt;
    return Offer{false, window->undoActionName()};
}

void UndoManager::setHolder(const void* owner, Holder holder) {
    m_holderOwner = owner;
    m_holder = std::move(holder);
}

void UndoManager::clearHolder(const void* owner) {
    // An owner that was already replaced changes nothing here: after A sets, B sets and A clears,
    // B's holder stays.
    if (m_holderOwner != owner) return;
    m_holderOwner = nullptr;
    m_holder = Holder{};
}

bool UndoManager::run(std::vector<Step>& from, Mode mode) {
    if (from.empty()) return false;
    // The step leaves the stack before it runs, so actions that change the stacks cannot
    // invalidate the step being executed.
    Step step = std::move(from.back());
    from.pop_back();

    // This local must outlive every use of m_inverse. The guard below is declared after it and is
    // therefore destroyed first, clearing the pointer while the step still exists.
    Step inverse{step.name, {}, {}, nullptr};
    m_mode = mode;
    m_inverse = &inverse;
    // Restores the idle state and files the inverse even when an action throws.
    struct Finish {
        UndoManager* self;
        Step* inverse;
        Mode mode;
        ~Finish() {
            // The manager is idle again before the signals go out, so a slot may register, undo or
            // redo in the normal way.
            self->m_mode = Mode::Idle;
            self->m_inverse = nullptr;
            if (!inverse->entries.empty())
                self->pushStep(mode == Mode::Undoing ? self->m_redoStack : self->m_undoStack,
                               std::move(*inverse));
            Q_EMIT self->stepRan();
            Q_EMIT self->changed();
        }
    } finish{this, &inverse, mode};

    if (step.takeBack) {
        step.takeBack();
        return true;
    }
    // Entries A, B, C run as C, B, A. If each registers its opposite, the inverse holds them in
    // that order, and running it backwards replays A, B, C.
    for (auto it = step.entries.rbegin(); it != step.entries.rend(); ++it) it->action();
    return true;
}

void UndoManager::pushStep(std::vector<Step>& stack, Step step) {
    stack.push_back(std::move(step));
    trim(stack, m_levels);
}

void UndoManager::trim(std::vector<Step>& stack, int levels) {
    // With 3 levels and 5 steps the first 2 are erased, which are the oldest because new steps are
    // pushed at the back.
    if (levels > 0 && stack.size() > static_cast<size_t>(levels))
        stack.erase(stack.begin(), stack.begin() + static_cast<std::ptrdiff_t>(stack.size() - levels));
}

void UndoManager::setLevelsOfUndo(int levels) {
    // A negative value becomes 0 and so means no limit.
    m_levels = std::max(0, levels);
    const size_t undoBefore = m_undoStack.size();
    const size_t redoBefore = m_redoStack.size();
    trim(m_undoStack, m_levels);
    trim(m_redoStack, m_levels);
    if (m_undoStack.size() != undoBefore || m_redoStack.size() != redoBefore) Q_EMIT changed();
}

void UndoManager::removeAllActions() {
    const bool hadSteps = canUndo() || canRedo();
    m_undoStack.clear();
    m_redoStack.clear();
    // The grouping level is left alone, so a group that is open stays open and collects later
    // registrations from empty.
    m_openGroup = Step{};
    if (hadSteps) Q_EMIT changed();
}

// A null target matches the entries registered without one.
void UndoManager::removeAllActions(const void* target) {
    bool removed = false;
    const auto dropTarget = [&](Step& step) {
        if (step.takeBack && step.takeBackOwner == target) {
            step.takeBack = nullptr;
            step.takeBackOwner = nullptr;
            removed = true;
        }
        const auto end = std::remove_if(step.entries.begin(), step.entries.end(),
                                        [target](const Entry& entry) { return entry.target == target; });
        removed = removed || end != step.entries.end();
        step.entries.erase(end, step.entries.end());
    };
    for (std::vector<Step>* stack : {&m_undoStack, &m_redoStack}) {
        for (Step& step : *stack) dropTarget(step);
        // A step whose entries are all gone survives while another owner's take-back action can
        // still undo it.
        stack->erase(std::remove_if(stack->begin(), stack->end(),
                                    [](const Step& step) { return step.entries.empty() && !step.takeBack; }),
                     stack->end());
    }
    // The open group is cleaned but not closed; if it ends up without entries, endGrouping() files
    // nothing.
    dropTarget(m_openGroup);
    if (removed) Q_EMIT changed();
}

}  // namespace orvu
