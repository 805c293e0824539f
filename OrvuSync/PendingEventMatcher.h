#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <vector>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class Event;

// Pairs a fetched Google event that has no stored row with at most one
// locally created row whose Google id is still temporary ("orvu-temp-...",
// stored under "<calendar>__orvu-temp-..."), so that a merge does not insert a
// second copy of an event the user just created: by the insert id the row's
// create proposes to Google (takeInsert), else by calendar, exact title and a
// start less than 60 seconds away (match).
//
// One merge pass builds one matcher from the rows it loaded, consults it for
// every fetched event it cannot find by id, and drops it at the end; a
// claimed row leaves the matcher, so it pairs with one fetched event per
// pass. Holds references to records of the merge's context: use it on that
// context's thread and do not keep it past the pass.
//
//   PendingEventMatcher matcher(rows, PendingEventMatcher::isTemporaryEvent);
//   if (auto row = matcher.match(calendarID, googleEvent.resolvedTitle(), start)) ...
class PendingEventMatcher {
public:
    // Calendar id and title, compared exactly (case and white space count).
    struct Key {
        QString calendarID;
        QString title;
        bool operator==(const Key&) const = default;
    };

    // Every event that passes `isCandidate` joins the matcher, in the order
    // given; the others are ignored. Of those, the ones `matchesByTitle`
    // accepts (all when it is empty) also join the list of their
    // (calendarID, title) key; the rest answer takeInsert() only: a fetched
    // event is a create's own insert whatever the row's state or start.
    PendingEventMatcher(const std::vector<std::shared_ptr<Event>>& events,
                        const std::function<bool(const Event&)>& isCandidate,
                        const std::function<bool(const Event&)>& matchesByTitle = {});

    // The row's Google id begins with "orvu-temp-" (case-sensitive), as a
    // local create leaves it until Google answers; its sync state does not
    // matter.
    static bool isTemporaryEvent(const Event& event);

    // The candidate of the calendar whose create proposes `googleEventID` as
    // its insert id (Event::durableGoogleInsertID), taken out of the matcher:
    // the fetched event is that create's own insert. Null when none.
    std::shared_ptr<Event> takeInsert(const QString& calendarID, const QString& googleEventID);

    // The first candidate of the key, in list order, whose start lies less
    // than 60 seconds from `start` (the first such, not the closest); it is
    // taken out of the matcher. Null when none qualifies; the matcher is then
    // unchanged.
    std::shared_ptr<Event> match(const QString& calendarID, const QString& title, Date start);

    // No key holds an empty list.
    const QHash<Key, std::vector<std::shared_ptr<Event>>>& candidatesByKey() const {
        return m_candidatesByKey;
    }
    bool isEmpty() const { return m_candidatesByKey.isEmpty() && m_candidatesByInsert.isEmpty(); }

private:
    void forgetInsert(const Event& event);

    QHash<Key, std::vector<std::shared_ptr<Event>>> m_candidatesByKey;
    // By calendar id and "__" and the candidate's insert id.
    QHash<QString, std::shared_ptr<Event>> m_candidatesByInsert;
};

size_t qHash(const PendingEventMatcher::Key& key, size_t seed = 0) noexcept;

}  // namespace orvu
