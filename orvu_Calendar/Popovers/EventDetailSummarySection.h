#pragma once

#include <QtWidgets/QWidget>
#include <memory>
#include <optional>

#include "OrvuUI/Theme/AppTheme.h"

class QLabel;

namespace orvu {

class Clock;
class Event;
class ModelContainer;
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

    // Whether the event's cached summary is out of line with its
    // description: a description longer than 220 characters (as one line)
    // without a fresh summary, or a shorter or absent one with a summary or
    // source hash still stored.
    static bool needsRefresh(const Event& event);

    // Brings the stored event's summary in line with its description
    // (`summary`, made for the description `event` holds, or none) and saves
    // that on a context of its own
    // made from `container`: only the two summary fields are written, nothing
    // else that another context holds unsaved goes with them, no pending
    // change for Google is queued and no change notification is posted, so
    // an open card is not reloaded by it. Returns that context and the event
    // as stored (to show until the caller's own context takes the commit
    // in), or nothing when no refresh is needed or the event is not stored.
    // A failed save is logged and dropped; the returned event still holds
    // the change. A stored description that differs from `event`'s is left
    // alone (the summary is not for it): nothing is returned.
    struct Refreshed {
        std::unique_ptr<ModelContext> context;
        std::shared_ptr<Event> event;
    };
    static std::optional<Refreshed> refreshSummary(const Event& event, ModelContainer& container,
                                                   const std::optional<QString>& summary);

private:
    State m_state = State::hidden;
    std::shared_ptr<Clock> m_clock;
};

}  // namespace orvu
