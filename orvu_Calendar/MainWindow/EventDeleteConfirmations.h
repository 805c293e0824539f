#pragma once

#include <QtCore/QString>
#include <memory>

#include "OrvuCore/Store/RecurrentScope.h"

namespace orvu {

class Event;
class MainWindowEventActions;

// Deleting an event from the grids, the lists and the delete command, with
// the questions recurring events and events with guests need: which
// occurrences (a recurring event or occurrence) and whether Google tells the
// guests. A request deletes at once with "none" or stores its question in
// the model's pendingOp; the scope and notify answers act only while
// pendingOp holds their question, the cancel answer always clears it. There
// is no edit-access refusal: the repository decides what it can delete and
// reports its own refusals. Without a repository nothing is deleted.
//
// Main thread only.
class EventDeleteConfirmations {
public:
    explicit EventDeleteConfirmations(MainWindowEventActions& actions);

    void requestDelete(const std::shared_ptr<Event>& event);
    void onDeleteScope(RecurrentScope scope);
    void onDeleteNotify(const QString& sendUpdates);
    void onDeleteCancel();
    // One occurrence, this and the following ones, or the whole series for a
    // recurring event; the event alone (scope unused) otherwise.
    void deleteEvent(const std::shared_ptr<Event>& event, RecurrentScope scope, const QString& sendUpdates);

private:
    MainWindowEventActions& m_actions;
};

}  // namespace orvu
