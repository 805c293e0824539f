#pragma once

#include <QtCore/QList>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Editor/SmartInputPatch.h"
#include "orvu_Calendar/QuickAdd/Facts/QuickAddFacts.h"

class QPushButton;
class QTimer;

namespace orvu {

class EditorSymbolView;
class EventEditorModel;
class EventEditorSmartInputChips;
class IntelligenceBadgeView;

// What the smart-input views show, read from the editor model, its
// QuickAddService and its QuickAddFactsEngine. A plain value.
struct EventEditorSmartInputState {
    bool smartInputEnabled = false;
    bool canApply = false;                                   // smartInputCanApply
    QList<EventEditorSmartInputPatch::Field> appliedFields;  // smartInputAppliedFields
    bool canUndo = false;                                    // a sentence is applied (undo snapshot held)
    bool usesIntelligence = false;                           // the service's fmAvailable
    bool isWorking = false;  // the service refines, or the model matches guests
    QList<QuickAddChip> chips;

    // Reads `model` (making its service and facts engine on first use).
    static EventEditorSmartInputState of(EventEditorModel& model);
    bool operator==(const EventEditorSmartInputState&) const = default;
};

// A one-line label that, while `active`, carries the intelligence shimmer
// over its text (redrawn about 30 times a second); otherwise a plain label.
class EditorShimmerLabel : public QLabel {
    Q_OBJECT

public:
    explicit EditorShimmerLabel(QWidget* parent = nullptr);
    void setShimmering(bool active);
    bool isShimmering() const { return m_active; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_active = false;
    QTimer* m_frames;
};

// The line under the editor's title field, in one of three states:
// - smart input off: nothing (hidden, no room);
// - nothing applied: the "return" symbol and "Press Return to fill details",
//   shown while the typed title can be applied, else hidden but keeping its
//   room, so the fields below never move as the user types (hidden, it is
//   out of the accessibility tree as well);
// - a sentence applied: the status row (the intelligence badge or a green
//   "checkmark.circle.fill", "Filled title, date and time, and guests" or,
//   while smart input works, "Filling …" with the shimmer, and an "Undo"
//   button) and, when there are any, the chips.
// It keeps no state: setState() redraws it; Undo and a chip's Undo are
// reported through signals.
//
// Object names: "smartInputHint", "smartInputReturnHint",
// "smartInputReturnText", "smartInputStatus", "smartInputStatusText",
// "smartInputStatusCheck", "smartInputStatusBadge", "smartInputUndo"; the
// chips are "smartInputChips". Main thread only.
class EventEditorSmartInputHint : public QWidget {
    Q_OBJECT

public:
    // The lower-case label of a field group in the status line.
    static QString fieldLabel(EventEditorSmartInputPatch::Field field);
    // "Filled " + the labels joined by the locale's list formatter, or, while
    // working, "Filling " + the labels + "…".
    static QString statusText(const QList<EventEditorSmartInputPatch::Field>& fields, bool isWorking);

    EventEditorSmartInputHint(const AppTheme& theme, int topInset, QWidget* parent = nullptr);

    void setState(const EventEditorSmartInputState& state);

Q_SIGNALS:
    void undoRequested();
    void chipUndoRequested(const QString& chipID);

private:
    QWidget* m_returnRow;
    QWidget* m_status;
    EditorSymbolView* m_check;
    IntelligenceBadgeView* m_badge;
    EditorShimmerLabel* m_statusText;
    QPushButton* m_undo;
    EventEditorSmartInputChips* m_chips;
};

}  // namespace orvu
