#include "orvu_Calendar/Focus/FocusBlockSession.h"

#include <algorithm>
#include <cmath>

namespace orvu {

namespace {

// Phases are real minutes inside the block's absolute window, so adding
// minutes x 60 s to a Date is the intended arithmetic here (no clock time of
// a day is involved).
Date addingMinutes(Date from, int minutes) {
    return from.addingSeconds(double(minutes) * 60.0);
}

}  // namespace

QList<BlockPhase> FocusBlockSession::makePhases(qint64 minutes, PomodoroMode mode) {
    const qint64 focus = PomodoroModes::focusMinutes(mode);
    const qint64 rest = PomodoroModes::breakMinutes(mode);
    qint64 remaining = std::clamp<qint64>(minutes, 1, kMaxCutMinutes);
    QList<BlockPhase> phases;
    while (remaining >= focus + rest + 10) {
        phases.append({.isBreak = false, .minutes = int(focus)});
        phases.append({.isBreak = true, .minutes = int(rest)});
        remaining -= focus + rest;
    }
    phases.append({.isBreak = false, .minutes = int(remaining)});
    return phases;
}

FocusBlockSession FocusBlockSession::make(const FocusBlockSnapshot& block, const QString& title,
                                          PomodoroMode mode) {
    const double minutesLong = std::trunc(block.end.secondsSince(block.start) / 60.0);
    // Calendar blocks have finite dates; the clamp only keeps a nonsense
    // window from overflowing the conversion.
    const qint64 minutes =
        std::isfinite(minutesLong) ? qint64(std::clamp(minutesLong, -1.0, double(kMaxCutMinutes) + 1)) : 1;
    return FocusBlockSession{.eventID = block.eventID,
                             .title = title,
                             .taskGoogleID = block.taskGoogleID,
                             .taskListGoogleID = block.taskListGoogleID,
                             .accountEmail = block.accountEmail,
                             .start = block.start,
                             .end = block.end,
                             .phases = makePhases(minutes, mode),
                             .phaseIndex = 0};
}

Date FocusBlockSession::phaseEnd(int index, Date phaseStart) const {
    if (index < 0 || index >= phases.size() - 1) return end;
    return std::min(addingMinutes(phaseStart, phases[index].minutes), end);
}

FocusBlockSession::PhaseAt FocusBlockSession::phase(Date moment) const {
    if (phases.isEmpty()) return {.index = -1, .end = end};
    Date cursor = start;
    const int last = int(phases.size()) - 1;
    for (int i = 0; i < last; ++i) {
        const Date phaseEnd = std::min(addingMinutes(cursor, phases[i].minutes), end);
        if (moment < phaseEnd) return {.index = i, .end = phaseEnd};
        cursor = phaseEnd;
    }
    return {.index = last, .end = end};
}

int FocusBlockSession::currentRound() const {
    int rounds = 0;
    for (int i = 0; i < phases.size() && i <= phaseIndex; ++i)
        if (!phases[i].isBreak) ++rounds;
    return rounds;
}

int FocusBlockSession::roundCount() const {
    const auto focus =
        std::count_if(phases.begin(), phases.end(), [](const BlockPhase& p) { return !p.isBreak; });
    return std::max(int(focus), 1);
}

json::Value FocusBlockSession::toJson() const {
    json::Value object = json::Value::object();
    object["eventID"] = json::fromString(eventID);
    object["title"] = json::fromString(title);
    json::putIfPresent(object, "taskGoogleID", taskGoogleID);
    json::putIfPresent(object, "taskListGoogleID", taskListGoogleID);
    json::putIfPresent(object, "accountEmail", accountEmail);
    object["start"] = json::fromDate(start);
    object["end"] = json::fromDate(end);
    json::Value list = json::Value::array();
    for (const BlockPhase& phase : phases) list.push_back(phase.toJson());
    object["phases"] = std::move(list);
    object["phaseIndex"] = phaseIndex;
    return object;
}

FocusBlockSession FocusBlockSession::fromJson(const json::Value& object, const QString& path) {
    if (!object.is_object()) throw json::DecodeError(path, QStringLiteral("expected an object"));
    FocusBlockSession session;
    session.eventID = json::requiredString(object, "eventID", path);
    session.title = json::requiredString(object, "title", path);
    session.taskGoogleID = json::optionalString(object, "taskGoogleID", path);
    session.taskListGoogleID = json::optionalString(object, "taskListGoogleID", path);
    session.accountEmail = json::optionalString(object, "accountEmail", path);
    session.start = requiredStoredDate(object, "start", path);
    session.end = requiredStoredDate(object, "end", path);
    const json::Value& list = json::requiredArray(object, "phases", path);
    const QString listPath = json::childPath(path, "phases");
    for (qsizetype i = 0; i < qsizetype(list.size()); ++i)
        session.phases.append(BlockPhase::fromJson(list[size_t(i)], json::indexPath(listPath, i)));
    if (session.phases.isEmpty()) throw json::DecodeError(listPath, QStringLiteral("a block without phases"));
    const qint64 index = json::requiredInteger(object, "phaseIndex", path);
    if (index < 0 || index >= session.phases.size())
        throw json::DecodeError(json::childPath(path, "phaseIndex"), QStringLiteral("names no phase"));
    session.phaseIndex = int(index);
    return session;
}

std::optional<Date> FocusBlockSession::optionalStoredDate(const json::Value& object, const char* key,
                                                          const QString& path) {
    const std::optional<double> seconds = json::optionalDouble(object, key, path);
    if (!seconds) return std::nullopt;
    if (!std::isfinite(*seconds) || *seconds < Date::distantPast().secondsSinceReferenceDate() ||
        *seconds > Date::distantFuture().secondsSinceReferenceDate())
        throw json::DecodeError(json::childPath(path, key), QStringLiteral("a date out of range"));
    return Date(*seconds);
}

Date FocusBlockSession::requiredStoredDate(const json::Value& object, const char* key, const QString& path) {
    const std::optional<Date> date = optionalStoredDate(object, key, path);
    if (!date) throw json::DecodeError(json::childPath(path, key), QStringLiteral("missing"));
    return *date;
}

}  // namespace orvu
