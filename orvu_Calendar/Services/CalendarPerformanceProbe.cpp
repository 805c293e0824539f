#include "orvu_Calendar/Services/CalendarPerformanceProbe.h"

#include <atomic>
#include <chrono>
#include <mutex>

#include "OrvuFoundation/Async/Clock.h"

namespace orvu {
namespace {

// Off below info unless the logging rules switch its debug level on.
Q_LOGGING_CATEGORY(pointsOfInterest, "app.quillet.orvu.PointsOfInterest", QtInfoMsg)

struct ProbeState {
    std::mutex mutex;
    CalendarPerformanceProbe::SampleHandler handler;
    std::shared_ptr<Clock> clock;
    std::atomic<bool> hasHandler{false};
    std::atomic<quint64> nextSignpostID{1};
    std::atomic<int> open{0};
};

ProbeState& state() {
    static ProbeState probe;
    return probe;
}

double uptimeSeconds() {
    std::shared_ptr<Clock> clock;
    {
        std::lock_guard lock(state().mutex);
        if (!state().clock) state().clock = makeSystemClock();
        clock = state().clock;
    }
    return std::chrono::duration<double>(clock->monotonicNow()).count();
}

}  // namespace

CalendarPerformanceProbe::SampleHandler CalendarPerformanceProbe::setSampleHandler(SampleHandler handler) {
    std::lock_guard lock(state().mutex);
    state().hasHandler.store(bool(handler));
    std::swap(state().handler, handler);
    return handler;
}

bool CalendarPerformanceProbe::hasSampleHandler() {
    return state().hasHandler.load();
}

void CalendarPerformanceProbe::setClock(std::shared_ptr<Clock> clock) {
    std::lock_guard lock(state().mutex);
    state().clock = std::move(clock);
}

const QLoggingCategory& CalendarPerformanceProbe::signpostLog() {
    return pointsOfInterest();
}

bool CalendarPerformanceProbe::isMeasuring() {
    return state().hasHandler.load() || signpostLog().isDebugEnabled();
}

double CalendarPerformanceProbe::uptime() {
    return uptimeSeconds();
}

int CalendarPerformanceProbe::openIntervals() {
    return state().open.load();
}

std::optional<CalendarPerformanceProbe::Interval> CalendarPerformanceProbe::begin(const QString& phase,
                                                                                  const QString& surface,
                                                                                  bool isMainThreadWork) {
    const bool signposts = signpostLog().isDebugEnabled();
    if (!state().hasHandler.load() && !signposts) return std::nullopt;
    const quint64 id = state().nextSignpostID.fetch_add(1);
    if (signposts)
        qCDebug(signpostLog()).noquote()
            << kSignpostName << "begin" << id << phase + QStringLiteral(" / ") + surface;
    state().open.fetch_add(1);
    return Interval{phase, uptimeSeconds(), isMainThreadWork, surface, id};
}

void CalendarPerformanceProbe::end(const std::optional<Interval>& interval, qint64 count) {
    if (!interval) return;
    endAt(interval, uptimeSeconds(), count);
}

void CalendarPerformanceProbe::endAt(const std::optional<Interval>& interval, double end, qint64 count) {
    if (!interval) return;
    state().open.fetch_sub(1);
    if (signpostLog().isDebugEnabled())
        qCDebug(signpostLog()).noquote()
            << kSignpostName << "end" << interval->signpostID
            << interval->phase + QStringLiteral(" / ") + interval->surface
            << QString::number((end - interval->start) * 1000.0, 'f', 3) << "ms (uptime"
            << QString::number(interval->start, 'f', 6) << "to" << QString::number(end, 'f', 6) << "s, count"
            << QString::number(count) + QLatin1Char(')');
    SampleHandler handler;
    {
        std::lock_guard lock(state().mutex);
        handler = state().handler;
    }
    if (!handler) return;
    handler(Sample{interval->phase, (end - interval->start) * 1000.0, count, interval->start, end,
                   interval->isMainThreadWork, interval->surface});
}

}  // namespace orvu
