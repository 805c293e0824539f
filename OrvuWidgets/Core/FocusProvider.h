#pragma once

#include <QtCore/QString>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuWidgets/Core/FocusEntry.h"
#include "OrvuWidgets/Core/FocusTimeline.h"

namespace orvu {

// Answers a focus widget's three requests (placeholder, snapshot, timeline)
// for both focus kinds from the focus and appearance files. Keeps nothing
// between requests: each reads the files again. Never fails: a missing or
// unusable focus file gives an entry without a payload, a missing appearance
// file the fallback appearance. Const members are safe on any thread.
class FocusProvider {
public:
    struct Environment {
        std::shared_ptr<Clock> clock;  // now
        GregorianCalendar calendar;    // days and the 00:01 reload
        QString directory;             // the snapshot folder; empty for XdgPaths::appGroupDir()
    };

    explicit FocusProvider(Environment environment);

    // Reads no file: the sample payload for now, the fallback appearance.
    FocusEntry placeholder() const;
    // The gallery (`preview`) gets the placeholder, never the user's file;
    // otherwise the live entry.
    FocusEntry snapshot(bool preview) const;
    // The live entry at now, reloading at the earlier of the active session's
    // end and the next 00:01; an hour of elapsed time after now when neither
    // exists.
    FocusTimeline timeline() const;

    // The entry at now from the files.
    FocusEntry liveEntry() const;
    // When `entry`'s timeline reloads (see timeline()); `entry.date` is now.
    Date reloadDate(const FocusEntry& entry) const;
    // The first instant after `now` at which the calendar reads 00:01: a day
    // that skips it gives the next existing time, one that repeats it the
    // first occurrence. nullopt when the calendar cannot form it.
    std::optional<Date> nextMinutePastMidnight(Date now) const;

    // Made-up figures for the gallery and the placeholder: a day and a week
    // of focus starting at the start of `now`'s day, a two-hour goal, the next
    // block an hour from now, no running session.
    WidgetFocusPayload samplePayload(Date now) const;

private:
    QString directory() const;

    Environment m_environment;
};

}  // namespace orvu
