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
// A client that knows better how to take back its own edit (the event
// inspector takes back only the fields its save changed) files the edit as
// a group and names, before closing it, the action that undoes the step in
// place of the group's actions while the client lives (takeBackGroupWith());
// once removeAllActions(client) says it has gone, the step's own actions
// undo it. Whichever runs, what an undo or a redo registers is its inverse,
// never a new step.
//
// The window's Edit › Undo and Redo, Ctrl+Z and Ctrl+Shift+Z act on one
// history: the focused text field's typing while it has a step to take back
// or bring again (textOwnsUndoAndRedo()), else this manager's steps.
// offer() says what Edit shows. The shown inspector is this manager's
// holder: an edit it has not filed yet (typing its delayed save has not
// reached) is the newest step, filed when undo() runs, and while it holds
// the steps (a question about its edit waits, a new event is drafted) there
// is nothing to undo.
//
// Not thread-safe: use from one thread (the main thread). `changed` is emitted
// once after each registration outside a group, each outermost
// endGrouping(), undo(), redo(), and any removal; `stepRan` before it, after
// a step was undone or redone.
class UndoManager : public QObject {
    Q_OBJECT
public:
    using Action = std::function<void()>;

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

    // The filed steps (offer() adds what the holder says).
    bool canUndo() const;
    bool canRedo() const;
    QString undoActionName() const;  // empty when there is nothing to undo
    QString redoActionName() const;
    bool isUndoing() const { return m_mode == Mode::Undoing; }
    bool isRedoing() const { return m_mode == Mode::Redoing; }

    // Runs the newest step's actions (an open group is closed first, the
    // holder's unfiled edit filed). Returns false, doing nothing, when there
    // is no step, the holder holds the steps (undo), or an undo or redo is
    // already running. If an action throws, the step is gone, the inverse
    // registered so far is kept, and the exception propagates.
    bool undo();
    bool redo();

    // The open group's step is undone by `takeBack` instead of its actions
    // until removeAllActions(`owner`): what `takeBack` registers is the redo
    // step, under the step's name. Nothing outside a group, while undo() or
    // redo() runs, or when the group files no action (an edit that filed
    // nothing has nothing to take back).
    void takeBackGroupWith(Action takeBack, const void* owner);

    // The focused text field's own typing steps.
    struct TextHistory {
        bool canUndo = false;
        bool canRedo = false;
    };
    // Whether Undo and Redo act on the focused text field (none: no text
    // field has the focus): while it has typing to take back or bring again.
    static bool textOwnsUndoAndRedo(const std::optional<TextHistory>& focusedText);
    // What Edit's Undo (or Redo) offers: the field's typing, or a step's name.
    struct Offer {
        bool isTyping = false;
        QString stepName;  // empty for typing or an unnamed step
    };
    // None when there is nothing to take back (or bring again): the
    // holder's unfiled edit is the newest step, and while it holds the steps
    // there is nothing to undo. `window` may be null (no steps yet).
    static std::optional<Offer> offer(const UndoManager* window, bool redo,
                                      const std::optional<TextHistory>& focusedText);

    // The one client whose edits may not be filed yet or hold the steps.
    struct Holder {
        // The name of an edit not filed yet (none when all are filed).
        std::function<std::optional<QString>()> unfiledEdit;
        // Files that edit (undo() calls it first).
        std::function<void()> fileEdit;
        // True while undo() may not run.
        std::function<bool()> holdsSteps;
    };
    // Replaces the holder; clearHolder() drops it only if `owner`'s is it.
    void setHolder(const void* owner, Holder holder);
    void clearHolder(const void* owner);

    // The most steps each stack keeps (the oldest go first); 0 is no limit.
    void setLevelsOfUndo(int levels);
    int levelsOfUndo() const { return m_levels; }

    void removeAllActions();
    // Drops `target`'s actions, and hands the steps it takes back to their
    // own actions (a step left with neither goes).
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
        Action takeBack;             // runs instead of `entries` while set
        const void* takeBackOwner = nullptr;
    };
    enum class Mode { Idle, Undoing, Redoing };

    bool run(std::vector<Step>& from, Mode mode);
    void pushStep(std::vector<Step>& stack, Step step);
    static void trim(std::vector<Step>& stack, int levels);

    std::vector<Step> m_undoStack;  // newest last
    std::vector<Step> m_redoStack;  // newest last
    Step m_openGroup;
    int m_groupingLevel = 0;
    int m_levels = 0;
    Mode m_mode = Mode::Idle;
    Step* m_inverse = nullptr;  // collects registrations while undo() or redo() runs
    const void* m_holderOwner = nullptr;
    Holder m_holder;
};

}  // namespace orvu
