#include "OrvuCore/Focus/FocusSessionRecorder.h"

#include <QtCore/QUuid>
#include <algorithm>
#include <limits>

#include "OrvuCore/Focus/FocusSeconds.h"

namespace orvu {
namespace {

// Counts never wrap, whatever a restored state holds.
void addSeconds(qint64& total, qint64 seconds) {
    total = total > std::numeric_limits<qint64>::max() - seconds ? std::numeric_limits<qint64>::max()
                                                                 : total + seconds;
}

QString newRecordName() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

}  // namespace

FocusSessionRecorder::State FocusSessionRecorder::state() const {
    if (!m_draft) return State::Idle;
    if (m_segment) return m_segment->isBreak ? State::OnBreak : State::Focusing;
    if (m_phaseOpen) return State::FocusPaused;
    if (m_awaitingFocusCheckIn) return State::AwaitingCheckIn;
    if (m_breakOpen) return State::BreakPaused;
    return State::BetweenPhases;
}

bool FocusSessionRecorder::isDue(Date now) const {
    return m_segment && now >= m_segment->deadline.addingSeconds(-kDueToleranceSeconds);
}

void FocusSessionRecorder::closeSegment(Date now, bool paused, bool awaitingCheckIn) {
    if (!m_segment || !m_draft) {
        m_segment.reset();
        return;
    }
    const Segment segment = *m_segment;
    const Date end = std::min(segment.deadline, now);
    const qint64 seconds = FocusSeconds::whole(end.secondsSince(segment.start));
    const bool due = isDue(now);
    if (segment.isBreak) {
        addSeconds(m_draft->breakSeconds, seconds);
        if (!paused) m_breakOpen = false;
        m_awaitingFocusCheckIn = false;
    } else {
        addSeconds(m_draft->focusSeconds, seconds);
        if (paused) {
            ++m_draft->pauseCount;
        } else {
            m_phaseOpen = false;
            if (due) {
                m_awaitingFocusCheckIn = awaitingCheckIn;
            } else {
                m_awaitingFocusCheckIn = false;
                if (!m_finishedCleanly) m_draft->endedEarly = true;
            }
        }
    }
    m_draft->endDate = std::max(m_draft->endDate, end);
    m_segment.reset();
}

FocusSessionRecord FocusSessionRecorder::finish(Date now) {
    FocusSessionRecord record = *m_draft;
    if (!m_finishedCleanly) {
        if (m_phaseOpen) record.endedEarly = true;
        if (m_blockEnd && record.endDate < m_blockEnd->addingSeconds(-kBlockEndToleranceSeconds))
            record.endedEarly = true;
    }
    record.modifiedAt = now;
    m_draft.reset();
    m_segment.reset();
    m_phaseOpen = false;
    m_breakOpen = false;
    m_awaitingFocusCheckIn = false;
    m_finishedCleanly = false;
    m_blockEnd.reset();
    return record;
}

void FocusSessionRecorder::startSession(const QString& deviceID, const QString& devicePlatform, Date now) {
    m_draft =
        FocusSessionRecord(newRecordName(), now, now, 0, 0, 0, 0, false, 0, 0, std::nullopt, std::nullopt,
                           std::nullopt, std::nullopt, deviceID, devicePlatform, now, false);
}

void FocusSessionRecorder::openSegment(bool isBreak, Date now, Date deadline) {
    m_segment = Segment{.isBreak = isBreak, .start = now, .deadline = deadline};
}

void FocusSessionRecorder::appendSnapshot(QList<FocusSessionRecord>& result, Date now) const {
    if (std::optional<FocusSessionRecord> snapshot = current(now)) result.append(std::move(*snapshot));
}

QList<FocusSessionRecord> FocusSessionRecorder::observe(const FocusObservation& observation,
                                                        const QString& deviceID,
                                                        const QString& devicePlatform, Date now) {
    QList<FocusSessionRecord> result;

    // Entering or leaving a block, or a requested boundary, ends the session;
    // going from one block straight to another does not.
    if (m_draft &&
        (m_boundaryRequested || observation.block.has_value() != m_draft->blockEventID.has_value())) {
        closeSegment(now, false, false);
        result.append(finish(now));
    }
    m_boundaryRequested = false;

    if (m_segment) {
        if (observation.isRunning) {
            if (isDue(now) || observation.isBreak != m_segment->isBreak)
                closeSegment(now, false, false);
            else if (observation.deadline)
                // An extended or shortened phase. A deadline moved into the
                // past ends the phase now: time already counted stays counted.
                m_segment->deadline = std::max(*observation.deadline, now);
        } else {
            const bool checkInAfterFocus = observation.checkInEndedBreak == std::optional<bool>(false);
            closeSegment(now, observation.isPaused, checkInAfterFocus);
        }
    }

    if (m_draft && !m_segment && !observation.isRunning && observation.isReady) result.append(finish(now));

    if (observation.isRunning && !m_segment && observation.deadline) {
        if (observation.isBreak) {
            // A break never starts a session.
            if (m_draft) {
                openSegment(true, now, *observation.deadline);
                if (!m_breakOpen) ++m_draft->breakCount;
                m_breakOpen = true;
                m_awaitingFocusCheckIn = false;
            }
        } else {
            // Outside a block, a focus phase after a completed phase and its
            // break begins a new session.
            if (m_draft && !observation.block && !m_phaseOpen && !m_awaitingFocusCheckIn)
                result.append(finish(now));
            if (!m_draft) startSession(deviceID, devicePlatform, now);
            openSegment(false, now, *observation.deadline);
            m_phaseOpen = true;
            m_awaitingFocusCheckIn = false;
            // A break left while paused is over once focus runs, so the next
            // break counts as a new one.
            m_breakOpen = false;
        }
    }

    if (m_draft && observation.block) {
        const FocusObservation::Block& block = *observation.block;
        m_draft->blockEventID = block.eventID;
        if (!m_draft->taskGoogleID) m_draft->taskGoogleID = block.taskGoogleID;
        if (!m_draft->taskListGoogleID) m_draft->taskListGoogleID = block.taskListGoogleID;
        if (!m_draft->calendarID) m_draft->calendarID = block.calendarID;
        m_blockEnd = block.end;
    }

    appendSnapshot(result, now);
    return result;
}

std::optional<FocusSessionRecord> FocusSessionRecorder::current(Date at) const {
    if (!m_draft) return std::nullopt;
    FocusSessionRecord snapshot = *m_draft;
    if (m_segment) {
        const Date end = std::min(m_segment->deadline, at);
        const qint64 seconds = FocusSeconds::whole(end.secondsSince(m_segment->start));
        addSeconds(m_segment->isBreak ? snapshot.breakSeconds : snapshot.focusSeconds, seconds);
        snapshot.endDate = std::max(snapshot.endDate, end);
    }
    snapshot.modifiedAt = at;
    return snapshot;
}

QList<FocusSessionRecord> FocusSessionRecorder::markDistracted(Date now) {
    QList<FocusSessionRecord> result;
    if (!m_draft || !m_phaseOpen) return result;
    ++m_draft->manualInterruptions;
    appendSnapshot(result, now);
    return result;
}

QList<FocusSessionRecord> FocusSessionRecorder::taskCompleted(Date now) {
    QList<FocusSessionRecord> result;
    if (!m_draft) return result;
    ++m_draft->tasksCompleted;
    m_finishedCleanly = true;
    appendSnapshot(result, now);
    return result;
}

json::Value FocusSessionRecorder::toJson() const {
    json::Value object = json::Value::object();
    if (m_draft) object["draft"] = m_draft->toJson();
    if (m_segment) {
        json::Value segment = json::Value::object();
        segment["isBreak"] = m_segment->isBreak;
        segment["start"] = json::fromDate(m_segment->start);
        segment["deadline"] = json::fromDate(m_segment->deadline);
        object["segment"] = std::move(segment);
    }
    object["phaseOpen"] = m_phaseOpen;
    object["breakOpen"] = m_breakOpen;
    object["awaitingFocusCheckIn"] = m_awaitingFocusCheckIn;
    object["finishedCleanly"] = m_finishedCleanly;
    object["boundaryRequested"] = m_boundaryRequested;
    json::putIfPresent(object, "blockEnd", m_blockEnd);
    return object;
}

FocusSessionRecorder FocusSessionRecorder::fromJson(const json::Value& object) {
    if (!object.is_object()) throw json::DecodeError(QString(), QStringLiteral("expected an object"));
    FocusSessionRecorder recorder;
    if (const json::Value* draft = json::optionalObject(object, "draft")) {
        try {
            recorder.m_draft = FocusSessionRecord::fromJson(*draft);
        } catch (const json::DecodeError& error) {
            const QString inner = error.path();
            throw json::DecodeError(
                inner.isEmpty() ? QStringLiteral("draft") : QStringLiteral("draft.") + inner, error.reason());
        }
    }
    if (const json::Value* segment = json::optionalObject(object, "segment")) {
        const QString path = QStringLiteral("segment");
        recorder.m_segment = Segment{.isBreak = json::requiredBool(*segment, "isBreak", path),
                                     .start = json::requiredDate(*segment, "start", path),
                                     .deadline = json::requiredDate(*segment, "deadline", path)};
    }
    recorder.m_phaseOpen = json::requiredBool(object, "phaseOpen");
    recorder.m_breakOpen = json::requiredBool(object, "breakOpen");
    recorder.m_awaitingFocusCheckIn = json::requiredBool(object, "awaitingFocusCheckIn");
    recorder.m_finishedCleanly = json::requiredBool(object, "finishedCleanly");
    recorder.m_boundaryRequested = json::requiredBool(object, "boundaryRequested");
    recorder.m_blockEnd = json::optionalDate(object, "blockEnd");
    if (!recorder.m_draft &&
        (recorder.m_segment || recorder.m_blockEnd || recorder.m_phaseOpen || recorder.m_breakOpen ||
         recorder.m_awaitingFocusCheckIn || recorder.m_finishedCleanly))
        throw json::DecodeError(QString(), QStringLiteral("session state without an open session"));
    return recorder;
}

}  // namespace orvu
