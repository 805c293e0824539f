/*
 * Turns the session's state and the idle time into presence leases for the sink. After start(),
 * every change of the source and every tick lead to publishIfNeeded(), and decide() compares its
 * answer with the last lease in m_published, so that only a change or a due renewal is sent. The
 * lease at quitting skips that comparison.
 */
#include "orvu_Calendar/App/PresencePublisher.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

#include "OrvuDesktop/SessionPresenceSource.h"

namespace orvu {

PresencePublisher::PresencePublisher(QString deviceID, SessionPresenceSource& source, PresenceSink& sink,
                                     std::shared_ptr<Clock> clock, QObject* parent)
    : QObject(parent),
      m_deviceID(std::move(deviceID)),
      m_source(source),
      m_sink(sink),
      m_clock(std::move(clock)) {}

PresencePublisher::~PresencePublisher() {
    if (m_timer) m_clock->cancelTimer(*m_timer);
}

void PresencePublisher::start() {
    if (m_started) return;
    m_started = true;
    connect(&m_source, &SessionPresenceSource::stateChanged, this, &PresencePublisher::publishIfNeeded);
    if (auto* app = QCoreApplication::instance()) {
        connect(app, &QCoreApplication::aboutToQuit, this, &PresencePublisher::publishFinalLease);
    }
    QPointer<PresencePublisher> self(this);
    m_timer = m_clock->startTimer(kTickInterval, true, [self] {
        if (self) self->publishIfNeeded();
    });
    publishIfNeeded();
}

void PresencePublisher::publishIfNeeded() {
    const SessionPresenceSource::State state = m_source.state();
    if (state.screenLocked || state.screensAsleep || state.systemAsleep || state.sessionInactive) {
        decide(false);
        return;
    }
    // The answer may come after this object is destroyed; the guarded pointer then reads null.
    QPointer<PresencePublisher> self(this);
    m_source.requestIdleTime([self](std::optional<std::chrono::milliseconds> idle) {
        if (!self) return;
        // The source may have changed while the idle time was asked for.
        const SessionPresenceSource::State now = self->m_source.state();
        const bool away = now.screenLocked || now.screensAsleep || now.systemAsleep || now.sessionInactive;
        // An unknown idle time counts as present; an idle time of exactly kIdleLimit already
        // counts as away.
        self->decide(!away && (!idle || *idle < kIdleLimit));
    });
}

void PresencePublisher::decide(bool active) {
    const Date now = m_clock->now();
    // The first decision has nothing to compare with and is always published. A present lease sent
    // at 0 s is left alone at the 150 s tick and renewed at 180 s.
    if (!m_published || m_published->active != active) {
        publish(active, now);
        return;
    }
    if (active && now.secondsSince(m_published->at) >= static_cast<double>(kRenewAfter.count()))
        publish(true, now);
}

PresenceLease PresencePublisher::lease(bool active, Date now) const {
    return active ? PresenceLease::active(m_deviceID, kPlatform, now)
                  : PresenceLease::inactive(m_deviceID, kPlatform, now);
}

void PresencePublisher::publish(bool active, Date now) {
    m_published = Published{active, now};
    m_sink.publishPresence(lease(active, now));
}

void PresencePublisher::publishFinalLease() {
    // The timer id is cleared as well, so the destructor does not cancel it a second time.
    if (m_timer) {
        m_clock->cancelTimer(*m_timer);
        m_timer.reset();
    }
    m_sink.publishPresenceNow(lease(false, m_clock->now()), kFinalLeaseTimeout);
}

}  // namespace orvu
