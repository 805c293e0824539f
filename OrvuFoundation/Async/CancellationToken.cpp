/*
 * Keeps a cancelled flag and a map of handlers behind a mutex, in a state that copies of a token
 * share. onCancel() files a handler; cancel() sets the flag and runs what was filed, with the
 * mutex released.
 */
#include "OrvuFoundation/Async/CancellationToken.h"

#include <map>
#include <mutex>
#include <vector>

namespace orvu {

struct CancellationToken::State {
    std::mutex mutex;
    bool cancelled = false;
    quint64 nextId = 1;
    std::map<quint64, std::function<void()>> handlers;
};

CancellationToken CancellationToken::create() {
    CancellationToken token;
    token.m_state = std::make_shared<State>();
    return token;
}

void CancellationToken::cancel() const {
    if (!m_state) return;
    std::map<quint64, std::function<void()>> handlers;
    {
        std::lock_guard lock(m_state->mutex);
        if (m_state->cancelled) return;
        m_state->cancelled = true;
        // Taken out under the same lock that sets the flag, so a handler runs either here or, when
        // it comes later, in onCancel(), and not in both.
        handlers.swap(m_state->handlers);
    }
    // Outside the lock: a handler may resume a coroutine that touches this token.
    for (auto& [id, handler] : handlers) handler();
}

bool CancellationToken::isCancelled() const {
    if (!m_state) return false;
    std::lock_guard lock(m_state->mutex);
    return m_state->cancelled;
}

void CancellationToken::throwIfCancelled() const {
    if (isCancelled()) throw CancelledError();
}

quint64 CancellationToken::onCancel(std::function<void()> handler) const {
    if (!m_state) return 0;
    {
        std::lock_guard lock(m_state->mutex);
        if (!m_state->cancelled) {
            const quint64 id = m_state->nextId++;
            m_state->handlers.emplace(id, std::move(handler));
            return id;
        }
    }
    handler();
    return 0;
}

// Once cancel() has taken the handlers out, this finds nothing to erase, and a handler still to be
// called there runs all the same.
void CancellationToken::removeHandler(quint64 id) const {
    if (!m_state || id == 0) return;
    std::lock_guard lock(m_state->mutex);
    m_state->handlers.erase(id);
}

}  // namespace orvu
