#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <functional>
#include <optional>
#include <vector>

namespace orvu {

// Undo and redo stacks of named steps. A step is one registered action, or
// every action registered between beginGrouping() and the matching
// endGrouping(); undoing a step runs its actions newest first.
//
// What an action registers while it runs becomes the inverse step: actions
// registered during undo() form the redo step, and actions registered during
// redo() form the next undo step (without clearing the redo stack), so a
// handler that registers its own inverse can be undone and redone any number
// of times. Outside undo() and redo(), registering clears the redo stack. An
// inverse step keeps the name of the step it reverses, whatever names its
// actions give (the undo of "Create Event" deletes, and Redo still reads
// "Create Event"). A step whose actions register nothing has no inverse.
//
// Each filed step has an identity of its own (StepID), so that a client that
// keeps its own account of a change (the inspector, which takes back only
// the fields its save changed) can take back the window's step for that
// change itself, in its place: undoInstead(). Whether a step's own actions
// or such a replacement run it, what an undo or a redo registers is its
// inverse, never a new step.
//
// Not thread-safe: use from one thread (the main thread). `changed` is emitted
// once after each registration outside a group, each outermost
// endGrouping(), undo(), redo(), undoInstead(), and any removal; `stepRan`
// before it, after a step was undone or redone.
class UndoManager : public QObject {
    Q_OBJECT
public:
    using Action = std::function<void()>;
    using StepID = quint64;

    explicit UndoManager(QObject* parent = nullptr);
    ~UndoManager() override;

    // Registers `action` as the undo of what the caller just did. `target`
    // only identifies whose steps removeAllActions(target) drops. An empty
    // name keeps the current step's name.
    void registerUndo(const QString& actionName, Action action, const void* target = nullptr);
    // Names the step being registered (the open group, or the newest undo
    // step); nothing while undo() or redo() runs.
    void setActionName(const QString& actionName);

    void beginGrouping();
    void endGrouping();  // unmatched calls are ignored
    int groupingLevel() const { return m_groupingLevel; }

    bool canUndo() const;
    bool canRedo() const;
    QString undoActionName() const;  // empty when there is nothing to undo
    QString redoActionName() const;
    bool isUndoing() const { return m_mode == Mode::Undoing; }
    bool isRedoing() const { return m_mode == Mode::Redoing; }

    // Runs the newest step's actions (an open group is closed first). Returns
    // false, doing nothing, when there is no step or an undo or redo is
    // already running. If an action throws, the step is gone, the inverse
    // registered so far is kept, and the exception propagates.
    bool undo();
    bool redo();

    // The identity of the newest undo step; none when there is none or a
    // group is open.
    std::optional<StepID> newestUndoStep() const;
    // Undoes the newest undo step, which must be `step`, by running
    // `replacement` instead of its actions: what `replacement` registers is
    // the redo step, under the undone step's name. False, running nothing,
    // when `step` is not the newest undo step or an undo or redo runs.
    bool undoInstead(StepID step, const Action& replacement);

    // The most steps each stack keeps (the oldest go first); 0 is no limit.
    void setLevelsOfUndo(int levels);
    int levelsOfUndo() const { return m_levels; }

    void removeAllActions();
    void removeAllActions(const void* target);

Q_SIGNALS:
    void changed();
    // A step was undone or redone (its actions ran, whatever they changed).
    void stepRan();

private:
    struct Entry {
        Action action;
        const void* target = nullptr;
    };
    struct Step {
        QString name;
        std::vector<Entry> entries;  // in registration order
        StepID id = 0;               // given when the step is filed
    };
    enum class Mode { Idle, Undoing, Redoing };

    bool run(std::vector<Step>& from, Mode mode, const Action* replacement = nullptr);
    void pushStep(std::vector<Step>& stack, Step step);
    static void trim(std::vector<Step>& stack, int levels);

    std::vector<Step> m_undoStack;  // newest last
    std::vector<Step> m_redoStack;  // newest last
    Step m_openGroup;
    int m_groupingLevel = 0;
    int m_levels = 0;
    Mode m_mode = Mode::Idle;
    Step* m_inverse = nullptr;  // collects registrations while undo() or redo() runs
    StepID m_lastID = 0;
};

}  // namespace orvu
