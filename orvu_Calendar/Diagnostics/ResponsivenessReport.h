#pragma once

#include <QtCore/QString>

namespace orvu {

class ResponsivenessRecorder;

// The plain-text report of a recording: what was measured and what was not,
// the last query line per surface, the two week renderers side by side, the
// slowest measured operations, every delay largest first with the action
// just before it and what was measured meanwhile, the action log and how to
// dig further. Lines are joined with a line feed, none after the last;
// numbers use "." and no grouping. It holds only what the recorder holds:
// fixed action names, surfaces, phases, counts and times, never event
// titles or typed text.
class ResponsivenessReport {
public:
    ResponsivenessReport() = delete;

    // The report of `recorder`'s records, with `now` (the recorder's clock,
    // seconds) as the end of the recording.
    static QString make(const ResponsivenessRecorder& recorder, double now);
};

}  // namespace orvu
