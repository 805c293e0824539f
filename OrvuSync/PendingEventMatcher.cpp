#include "OrvuSync/PendingEventMatcher.h"

#include <QtCore/QHashFunctions>
#include <cmath>

#include "OrvuCore/Event/Event.h"

namespace orvu {

namespace {

// A fetched start this close to a temporary row's start is the same event.
constexpr double kMatchWindowSeconds = 60.0;

}  // namespace

size_t qHash(const PendingEventMatcher::Key& key, size_t seed) noexcept {
    return qHashMulti(seed, key.calendarID, key.title);
}

PendingEventMatcher::PendingEventMatcher(const std::vector<std::shared_ptr<Event>>& events,
                                         const std::function<bool(const Event&)>& isCandidate,
                                         const std::function<bool(const Event&)>& matchesByTitle) {
    for (const auto& event : events) {
        if (!event || !isCandidate(*event)) continue;
        if (!matchesByTitle || matchesByTitle(*event))
            m_candidatesByKey[Key{event->calendarID(), event->title()}].push_back(event);
        if (const auto insertID = Event::durableGoogleInsertID(event->googleEventID()))
            m_candidatesByInsert.insert(Event::compoundID(event->calendarID(), *insertID), event);
    }
}

std::shared_ptr<Event> PendingEventMatcher::takeInsert(const QString& calendarID,
                                                       const QString& googleEventID) {
    const auto found = m_candidatesByInsert.constFind(Event::compoundID(calendarID, googleEventID));
    if (found == m_candidatesByInsert.cend()) return nullptr;
    std::shared_ptr<Event> taken = found.value();
    m_candidatesByInsert.erase(found);
    const auto key = m_candidatesByKey.find(Key{taken->calendarID(), taken->title()});
    if (key != m_candidatesByKey.end()) {
        std::erase(key.value(), taken);
        if (key.value().empty()) m_candidatesByKey.erase(key);
    }
    return taken;
}

void PendingEventMatcher::forgetInsert(const Event& event) {
    if (const auto insertID = Event::durableGoogleInsertID(event.googleEventID())) {
        const auto found = m_candidatesByInsert.constFind(Event::compoundID(event.calendarID(), *insertID));
        if (found != m_candidatesByInsert.cend() && found.value().get() == &event)
            m_candidatesByInsert.erase(found);
    }
}

bool PendingEventMatcher::isTemporaryEvent(const Event& event) {
    return Event::isTemporaryGoogleID(event.googleEventID());
}

std::shared_ptr<Event> PendingEventMatcher::match(const QString& calendarID, const QString& title,
                                                  Date start) {
    if (m_candidatesByKey.isEmpty()) return nullptr;
    const auto found = m_candidatesByKey.find(Key{calendarID, title});
    if (found == m_candidatesByKey.end()) return nullptr;
    auto& candidates = found.value();
    for (auto it = candidates.begin(); it != candidates.end(); ++it) {
        if (std::fabs((*it)->startDate().secondsSince(start)) >= kMatchWindowSeconds) continue;
        std::shared_ptr<Event> matched = *it;
        candidates.erase(it);
        if (candidates.empty()) m_candidatesByKey.erase(found);
        forgetInsert(*matched);
        return matched;
    }
    return nullptr;
}

}  // namespace orvu
