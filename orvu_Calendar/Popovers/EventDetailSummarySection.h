#pragma once

#include <QtWidgets/QWidget>
#include <memory>

#include "OrvuUI/Theme/AppTheme.h"

class QLabel;

namespace orvu {

class Clock;
class Event;
class ModelContext;

// The "TL;DR" above a long description: the event's cached summary while it
// is fresh for the present description (a stale one is never shown), else a
// working row while a summary is being made, else nothing. In the card the
// badge sits in the icon gutter beside the label and the summary; stacked
// (the inspector), above them with a divider below. Main thread only.
class EventDescriptionTLDRSection : public QWidget {
    Q_OBJECT
public:
    // Descriptions whose one-line text is longer than this get a summary.
    static constexpr qsizetype kSummarisedLength = 220;

    enum class State { hidden, summary, loading };

    EventDescriptionTLDRSection(const Event& event, bool isLoading, double iconGutter, bool stacked,
                                const AppTheme& theme, std::shared_ptr<Clock> clock,
                                QWidget* parent = nullptr);

    State state() const { return m_state; }
    // What the section shows for `event`.
    static State stateFor(const Event& event, bool isLoading);

    // Brings the event's cached summary in line with its description: a
    // description longer than 220 characters (as one line) without a fresh
    // summary gets the text-based summary; a shorter or absent description
    // loses a cached one. The change is saved to the local store through
    // `context` (which must hold `event`) and nowhere else: no pending change
    // for Google, no change notification, so an open card is not reloaded
    // by it. A failed save is dropped and the change stays in memory.
    // Returns whether the event was written.
    static bool refreshSummary(Event& event, ModelContext& context);

private:
    State m_state = State::hidden;
    std::shared_ptr<Clock> m_clock;
};

}  // namespace orvu
