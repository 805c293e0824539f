/*
 * Builds focus slots and calendar events from short Warsaw wall times, so that a test row can
 * state just the times and the title it is about.
 */
#pragma once

#include <QtCore/QUuid>

#include "App/Focus/Planning/PlanningTestSupport.h"
#include "App/ViewData/CalendarRenderTestSupport.h"

// Blocks and neighbouring events in Warsaw wall time for the title tests.
namespace orvu::test::titles {

using planning::warsaw;

inline FocusTimeSlot slot(const char* start, const char* end) {
    return FocusTimeSlot{QUuid::createUuid(), QStringLiteral("Focus Time Block"), warsaw(start), warsaw(end)};
}

inline FocusTimeCandidate event(const char* start, const char* end, const QString& title) {
    FocusTimeCandidate candidate = planning::candidate(start, end);
    candidate.title = title;
    return candidate;
}

// Decodes the literal as UTF-8, which keeps accented titles intact.
inline FocusTimeCandidate event(const char* start, const char* end, const char* title) {
    return event(start, end, QString::fromUtf8(title));
}

}  // namespace orvu::test::titles
