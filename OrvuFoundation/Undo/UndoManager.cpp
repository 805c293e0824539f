#include "OrvuFoundation/Undo/UndoManager.h"

#include <algorithm>
#include <utility>

namespace orvu {

UndoManager::UndoManager(QObject* parent) : QObject(parent) {}

UndoManager::~UndoManager() = default;

void UndoManager::registerUndo(const QString& actionName, Action action, const void* target) {
    if (!action) return;
    Entry entry{std::move(action), target};
    if (m_inverse) {
        m_inverse->entries.push_back(std::move(entry));
        return;
    }
    if (m_groupingLevel > 0) {
        m_openGroup.entries.push_back(std::move(entry));
        if (!actionName.isEmpty()) m_openGroup.name = actionName;
        return;
    }
    Step step{actionName, {}};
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
    if (--m_groupingLevel > 0) return;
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
    while (m_groupingLevel > 0) endGrouping();
    return run(m_undoStack, Mode::Undoing);
}

bool UndoManager::redo() {
    if (m_mode != Mode::Idle) return false;
    while (m_groupingLevel > 0) endGrouping();
    return run(m_redoStack, Mode::Redoing);
}

std::optional<UndoManager::StepID> UndoManager::newestUndoStep() const {
    if (!m_openGroup.entries.empty() || m_undoStack.empty()) return std::nullopt;
    return m_undoStack.back().id;
}

bool UndoManager::undoInstead(StepID step, const Action& replacement) {
    if (m_mode != Mode::Idle || newestUndoStep() != std::optional<StepID>(step)) return false;
    return run(m_undoStack, Mode::Undoing, &replacement);
}

bool UndoManager::run(std::vector<Step>& from, Mode mode, const Action* replacement) {
    if (from.empty()) return false;
    Step step = std::move(from.back());
    from.pop_back();

    Step inverse{step.name, {}};
    m_mode = mode;
    m_inverse = &inverse;
    // Restores the idle state and files the inverse even when an action throws.
    struct Finish {
        UndoManager* self;
        Step* inverse;
        Mode mode;
        ~Finish() {
            self->m_mode = Mode::Idle;
            self->m_inverse = nullptr;
            if (!inverse->entries.empty())
                self->pushStep(mode == Mode::Undoing ? self->m_redoStack : self->m_undoStack,
                               std::move(*inverse));
            Q_EMIT self->stepRan();
            Q_EMIT self->changed();
        }
    } finish{this, &inverse, mode};

    if (replacement) {
        if (*replacement) (*replacement)();
        return true;
    }
    for (auto it = step.entries.rbegin(); it != step.entries.rend(); ++it) it->action();
    return true;
}

void UndoManager::pushStep(std::vector<Step>& stack, Step step) {
    step.id = ++m_lastID;
    stack.push_back(std::move(step));
    trim(stack, m_levels);
}

void UndoManager::trim(std::vector<Step>& stack, int levels) {
    if (levels > 0 && stack.size() > static_cast<size_t>(levels))
        stack.erase(stack.begin(), stack.begin() + static_cast<std::ptrdiff_t>(stack.size() - levels));
}

void UndoManager::setLevelsOfUndo(int levels) {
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
    m_openGroup = Step{};
    if (hadSteps) Q_EMIT changed();
}

void UndoManager::removeAllActions(const void* target) {
    bool removed = false;
    const auto dropTarget = [&](Step& step) {
        const auto end = std::remove_if(step.entries.begin(), step.entries.end(),
                                        [target](const Entry& entry) { return entry.target == target; });
        removed = removed || end != step.entries.end();
        step.entries.erase(end, step.entries.end());
    };
    for (std::vector<Step>* stack : {&m_undoStack, &m_redoStack}) {
        for (Step& step : *stack) dropTarget(step);
        stack->erase(std::remove_if(stack->begin(), stack->end(),
                                    [](const Step& step) { return step.entries.empty(); }),
                     stack->end());
    }
    dropTarget(m_openGroup);
    if (removed) Q_EMIT changed();
}

}  // namespace orvu
