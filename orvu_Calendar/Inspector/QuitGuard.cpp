/*
 * Runs a quit through a queue of participants, one at a time, and calls the quit function once the
 * queue is empty. Answers may come in place or later, and a round number ties each one to the quit
 * that asked for it. An urgent commit ends the round and saves without questions.
 */
#include "orvu_Calendar/Inspector/QuitGuard.h"

#include <algorithm>

namespace orvu {

QuitGuard::QuitGuard(QObject* parent) : QObject(parent) {}

QuitGuard::~QuitGuard() = default;

void QuitGuard::add(QuitParticipant* participant, QObject* lifetime) {
    if (!participant || contains(participant)) return;
    m_entries.push_back({participant, lifetime});
}

void QuitGuard::remove(QuitParticipant* participant) {
    std::erase_if(m_entries, [participant](const Entry& entry) { return entry.participant == participant; });
    std::erase(m_queue, participant);
}

// An entry whose lifetime object is gone does not count.
bool QuitGuard::contains(const QuitParticipant* participant) const {
    return std::any_of(m_entries.begin(), m_entries.end(), [participant](const Entry& entry) {
        return entry.participant == participant && entry.lifetime;
    });
}

void QuitGuard::prune() {
    // Collected first, because remove() erases from the list being walked.
    std::vector<QuitParticipant*> gone;
    for (const Entry& entry : m_entries)
        if (!entry.lifetime) gone.push_back(entry.participant);
    for (QuitParticipant* participant : gone) remove(participant);
}

void QuitGuard::requestQuit(std::function<void()> quit) {
    // Stored before the pending check, so the latest request wins.
    m_quit = std::move(quit);
    if (m_pending) return;
    prune();
    m_pending = true;
    ++m_round;
    m_queue.clear();
    for (const Entry& entry : m_entries) m_queue.push_back(entry.participant);
    askNext();
}

void QuitGuard::askNext() {
    const quint64 round = m_round;
    while (m_pending && round == m_round) {
        prune();
        if (m_queue.empty()) {
            m_pending = false;
            // Emptied before the call, so the function may itself request another quit.
            if (auto quit = std::exchange(m_quit, {})) quit();
            return;
        }
        QuitParticipant* participant = m_queue.front();
        m_queue.erase(m_queue.begin());
        // `answered` is set when the participant agrees before returning, so
        // the loop goes on without recursing; a later answer resumes here.
        auto state = std::make_shared<int>(0);  // 0 asking, 1 answered in place, 2 waiting
        QPointer<QuitGuard> self(this);
        participant->prepareToQuit([self, round, state](bool mayQuit) {
            // Drops stale answers: one from round 3 is ignored once an urgent commit has moved to
            // round 4.
            if (!self || !self->m_pending || self->m_round != round) return;
            if (!mayQuit) {
                self->m_pending = false;
                self->m_queue.clear();
                self->m_quit = {};
                Q_EMIT self->quitCancelled();
                return;
            }
            if (*state == 0) {
                *state = 1;
                return;
            }
            self->askNext();
        });
        // Also reached after a refusal in place. If A agrees at once the loop asks B; if B waits,
        // its later yes calls askNext().
        if (*state == 0) {
            *state = 2;  // waits for an answer
            return;
        }
    }
}

void QuitGuard::commitAllWithoutAsking() {
    prune();
    // A quit waiting for an answer is overtaken: nothing is asked any more.
    m_pending = false;
    ++m_round;
    m_queue.clear();
    m_quit = {};
    // A copy, so a commit may add or remove participants during the walk.
    std::vector<Entry> entries = m_entries;
    for (const Entry& entry : entries)
        if (entry.lifetime) entry.participant->commitWithoutAsking();
}

}  // namespace orvu
