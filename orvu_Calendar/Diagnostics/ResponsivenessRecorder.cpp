/*
 * Detects main-thread stalls by how late a repeating timer arrives. start() clears the records,
 * hooks into the probe and starts the timer. From then on tick() compares the current time with
 * m_lastTick, while recordAction() and recordSample() append to lists of bounded size. stop()
 * takes a final beat, unhooks the probe and has the report text built from those lists. tick() and
 * stop() can call each other, so the order of their steps and the m_isRecording checks matter.
 */
#include "orvu_Calendar/Diagnostics/ResponsivenessRecorder.h"

#include <QtCore/QThread>
#include <chrono>

#include "OrvuFoundation/Async/Clock.h"
#include "orvu_Calendar/Diagnostics/ResponsivenessReport.h"

namespace orvu {

namespace {

QString boolText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Slot in m_activeSeconds, which follows the order of kRenderers; a new renderer needs its own
// slot here.
std::size_t indexOf(ResponsivenessRecorder::Renderer renderer) {
    return renderer == ResponsivenessRecorder::Renderer::experimental ? 1 : 0;
}

}  // namespace

QString ResponsivenessRecorder::rawValue(Renderer renderer) {
    return renderer == Renderer::experimental ? QStringLiteral("Experimental") : QStringLiteral("Standard");
}

// Inverse of rawValue(): the match is exact and case-sensitive, and any other text gives nullopt.
std::optional<ResponsivenessRecorder::Renderer> ResponsivenessRecorder::fromRawValue(const QString& raw) {
    for (const Renderer renderer : kRenderers)
        if (rawValue(renderer) == raw) return renderer;
    return std::nullopt;
}

ResponsivenessRecorder::ResponsivenessRecorder(Environment environment, QObject* parent)
    : QObject(parent), m_environment(std::move(environment)) {
    // now() dereferences the clock without a check, so a null one is replaced before anything can
    // ask for the time.
    if (!m_environment.clock) m_environment.clock = makeSystemClock();
    // A coarse timer may shift its timeouts, and that shift would be measured as lateness of the
    // main thread.
    m_timer.setTimerType(Qt::PreciseTimer);
    // Must equal kTickInterval, which tick() subtracts from the measured gap.
    m_timer.setInterval(std::chrono::milliseconds(20));
    connect(&m_timer, &QTimer::timeout, this, [this] { tick(true); });
}

ResponsivenessRecorder::~ResponsivenessRecorder() {
    // The installed probe observer captures this object, so it has to be taken out before the
    // members go.
    stop(false);
}

double ResponsivenessRecorder::now() const {
    return std::chrono::duration<double>(m_environment.clock->monotonicNow()).count();
}

bool ResponsivenessRecorder::isApplicationActive() const {
    return !m_environment.isApplicationActive || m_environment.isApplicationActive();
}

double ResponsivenessRecorder::activeSeconds(Renderer renderer) const {
    return m_activeSeconds[indexOf(renderer)];
}

void ResponsivenessRecorder::setRenderer(Renderer renderer) {
    if (renderer == m_renderer) return;
    if (m_isRecording) {
        // The time so far, and a stall in it, belong to the renderer shown until now.
        tick(true);
        // Checked again because tick(true) may just have reached the time limit and ended the
        // recording.
        if (m_isRecording) recordAction(QStringLiteral("Week renderer → ") + rawValue(renderer));
    }
    m_renderer = renderer;
    Q_EMIT rendererChanged(renderer);
}

void ResponsivenessRecorder::setRecording(bool recording) {
    if (m_isRecording == recording) return;
    m_isRecording = recording;
    Q_EMIT isRecordingChanged(recording);
}

void ResponsivenessRecorder::recordAction(const QString& name) {
    if (!m_isRecording) return;
    const double time = now();
    // The window runs from the last kept entry, and ignored repeats don't extend it: the same name
    // at 0.00, 0.15 and 0.25 s is kept at 0.00 and 0.25. A different name in between also ends the
    // suppression.
    if (!m_actions.empty() && m_actions.back().name == name && time - m_actions.back().time < kRepeatWindow)
        return;
    // A full list keeps its oldest entries and refuses new ones. Actions, stalls and spans share
    // the one m_dropped counter.
    if (m_actions.size() >= kActionLimit) {
        ++m_dropped;
        return;
    }
    m_actions.push_back({time, name});
}

QString ResponsivenessRecorder::describeQuery(const QString& surface,
                                              const CalendarEventReader::Result& result,
                                              const CalendarEventReader::Request& request, bool cached) {
    return surface + QStringLiteral(": ") + result.window.lower.iso8601() + QStringLiteral(" ..< ") +
           result.window.upper.iso8601() + QStringLiteral("; calendars=") +
           QString::number(result.visibleCalendarCount) + QStringLiteral("; matched=") +
           QString::number(result.matchingCount) + QStringLiteral("; presented candidates=") +
           QString::number(result.data.events.size()) + QStringLiteral("; complete; cached=") +
           boolText(cached) + QStringLiteral("; birthdays=") + boolText(request.showBirthdays) +
           QStringLiteral("; declined=") + boolText(request.showDeclined) + QStringLiteral("; pending=") +
           boolText(request.showPending) + QStringLiteral("; travel=") + boolText(request.showsTravel);
}

void ResponsivenessRecorder::recordQuery(const QString& surface, const CalendarEventReader::Result& result,
                                         const CalendarEventReader::Request& request, bool cached) {
    m_queryDescriptions.insert(surface, describeQuery(surface, result, request, cached));
}

void ResponsivenessRecorder::tick(bool autoStop) {
    if (!m_isRecording) return;
    const double time = now();
    const bool active = isApplicationActive();
    // m_lastTick is empty after a beat in the background, so the first beat back in the foreground
    // measures no gap and time spent away is neither active time nor a stall.
    if (active && m_lastTick) {
        const double last = *m_lastTick;
        const double gap = time - last;
        m_activeSeconds[indexOf(m_renderer)] += gap;
        // The gap includes the normal period, so only the excess counts. With the last beat at
        // 10.00 and this one at 10.15, the gap is 0.15 and the lateness 0.13, which is stored as a
        // stall from 10.02 to 10.15.
        if (gap - kTickInterval >= kStallThreshold) {
            if (m_stalls.size() >= kStallLimit)
                ++m_dropped;
            else
                m_stalls.push_back({last + kTickInterval, time, m_renderer});
        }
    }
    // Set before the automatic stop, because stop() beats once more and would otherwise count the
    // same gap twice.
    m_lastTick = active ? std::optional<double>(time) : std::nullopt;
    // The limit is elapsed time since the start, background time included.
    if (autoStop && time - m_started >= kAutoStopSeconds) stop(true);
}

void ResponsivenessRecorder::recordSample(const CalendarPerformanceProbe::Sample& sample) {
    if (!m_isRecording) return;
    if (m_spans.size() >= kSpanLimit) {
        ++m_dropped;
        return;
    }
    // The span gets the renderer selected when the sample is delivered here, which for a queued
    // sample is later than the measurement.
    m_spans.push_back({sample.phase, sample.surface, sample.start, sample.end, sample.isMainThreadWork,
                       sample.count, m_renderer});
}

void ResponsivenessRecorder::start() {
    if (m_isRecording) return;
    m_spans.clear();
    m_stalls.clear();
    m_actions.clear();
    m_activeSeconds = {};
    m_dropped = 0;
    m_started = now();
    m_lastTick = m_started;

    // The probe calls its observer on the thread that ends an interval; the
    // span is kept on this object's thread. Taking the earlier observer out
    // first lets the new one hold it without sharing state with this thread.
    CalendarPerformanceProbe::SampleHandler previous = CalendarPerformanceProbe::setSampleHandler({});
    // The optional records that there is something to put back, even when the earlier handler is
    // itself empty.
    m_previousProbe = previous;
    CalendarPerformanceProbe::setSampleHandler(
        [this, previous](const CalendarPerformanceProbe::Sample& sample) {
            if (previous) previous(sample);
            if (QThread::currentThread() == thread())
                recordSample(sample);
            else
                QMetaObject::invokeMethod(
                    this, [this, sample] { recordSample(sample); }, Qt::QueuedConnection);
        });
    setRecording(true);
    m_timer.start();
}

void ResponsivenessRecorder::stop(bool showReport) {
    if (!m_isRecording) return;
    // Must come before setRecording(false), since tick() does nothing while idle. Passing false
    // keeps it from calling stop() again.
    tick(false);
    // Listeners are told before the report is rebuilt, so a slot reading report() here still gets
    // the previous one; reportChanged follows if the text differs.
    setRecording(false);
    m_timer.stop();
    if (m_previousProbe) CalendarPerformanceProbe::setSampleHandler(std::move(*m_previousProbe));
    m_previousProbe.reset();
    QString report = makeReport();
    if (report != m_report) {
        m_report = std::move(report);
        Q_EMIT reportChanged(m_report);
    }
    // The parameter hides the method of the same name, hence the explicit this.
    if (showReport) this->showReport();
}

QString ResponsivenessRecorder::makeReport() const {
    return ResponsivenessReport::make(*this, now());
}

void ResponsivenessRecorder::showReport() {
    if (m_report.isEmpty() || !m_presentReport) return;
    m_presentReport();
}

}  // namespace orvu
