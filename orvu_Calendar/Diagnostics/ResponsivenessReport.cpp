/*
 * Turns the recorder's lists into text in one pass from top to bottom, without changing them.
 * make() writes the sections in order through a Lines buffer and leaves two of them to helpers:
 * addSlowestOperations() groups the spans by operation, and addDelay() explains a single stall
 * using the actions and spans around it. The lists are read by const reference, and sorting is
 * done on groups or pointers built here. The recorder must therefore not change while make() runs.
 */
#include "orvu_Calendar/Diagnostics/ResponsivenessReport.h"

#include <QtCore/QHash>
#include <algorithm>
#include <cmath>
#include <vector>

#include "orvu_Calendar/Diagnostics/ResponsivenessRecorder.h"

namespace orvu {

namespace {

using Recorder = ResponsivenessRecorder;

// Limits the spans listed under one delay; the overlap total above them is still computed from the
// full list.
constexpr std::size_t kSpansPerDelay = 8;

// QString::asprintf formats in the C locale, so the decimal point does not depend on the user's
// settings.
QString seconds1(double seconds) {
    return QString::asprintf("%.1f", seconds);
}
QString seconds2(double seconds) {
    return QString::asprintf("%.2f", seconds);
}
QString ms(double seconds) {
    return QString::asprintf("%.1f ms", seconds * 1000.0);
}

// A stall starts when its beat was due, so this is the lateness without the 20 ms period: a gap of
// 150 ms between beats gives 130 ms.
double duration(const Recorder::Stall& stall) {
    return stall.end - stall.start;
}
double duration(const Recorder::Span& span) {
    return span.end - span.start;
}

// Lines joined with one line feed, none after the last.
class Lines {
public:
    // Reserves 65,536 characters up front to spare a long report repeated reallocation; longer
    // text still grows as usual.
    Lines() { m_text.reserve(1 << 16); }
    void add(const QString& line) {
        // A flag rather than a test for empty text, because the first line may itself be empty and
        // still needs a line feed before the second.
        if (!m_empty) m_text += u'\n';
        m_text += line;
        m_empty = false;
    }
    // A line after an empty line.
    void addAfterGap(const QString& line) {
        add(QString());
        add(line);
    }
    // Moves the text out, so it is called once, after the last line.
    QString take() { return std::move(m_text); }

private:
    QString m_text;
    bool m_empty = true;
};

// Spans with the same key are summarised together. The renderer and the main or async mark are
// part of it, so the same phase under two renderers, or on and off the main thread, gives separate
// lines.
QString operationKey(const Recorder::Span& span) {
    return Recorder::rawValue(span.renderer) + QStringLiteral(" / ") + span.surface + QStringLiteral(" / ") +
           span.phase + (span.main ? QStringLiteral(" [main]") : QStringLiteral(" [async wall time]"));
}

// Writes one line per operation, the one with the longest single span first. Without spans it
// writes nothing.
void addSlowestOperations(Lines& lines, const std::vector<Recorder::Span>& spans) {
    struct Group {
        QString key;
        std::vector<double> durations;
        double longest = 0.0;
        qint64 maxRows = 0;
    };
    std::vector<Group> groups;
    // Holds positions in groups instead of pointers, because groups reallocates as it grows. The
    // positions are valid until the sort below.
    QHash<QString, std::size_t> byKey;
    for (const auto& span : spans) {
        QString key = operationKey(span);
        auto found = byKey.constFind(key);
        std::size_t index;
        if (found == byKey.constEnd()) {
            index = groups.size();
            // The key is copied into the hash before it is moved into the group; the other way
            // round would index a moved-from string.
            byKey.insert(key, index);
            // Starts the maxima from the first span's own values. The durations list stays empty
            // because the code after the branch adds this span as well.
            groups.push_back({std::move(key), {}, duration(span), span.count});
        } else {
            index = *found;
        }
        Group& group = groups[index];
        group.durations.push_back(duration(span));
        group.longest = std::max(group.longest, duration(span));
        group.maxRows = std::max(group.maxRows, span.count);
    }
    // A stable sort leaves operations with equal maxima in the order they were first recorded, so
    // the same records give the same text.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Group& a, const Group& b) { return a.longest > b.longest; });
    for (auto& group : groups) {
        auto& durations = group.durations;
        // Ascending order is what makes back() the maximum and lets the percentile be read by
        // position.
        std::sort(durations.begin(), durations.end());
        const auto n = static_cast<qint64>(durations.size());
        // Nearest-rank 95th percentile, made zero-based. For n=20, ceil(19) - 1 = 18, the second
        // largest; for n=10, ceil(9.5) - 1 = 9, the largest. A group has at least one duration, so
        // n - 1 is never negative.
        const qint64 position =
            std::clamp(static_cast<qint64>(std::ceil(0.95 * static_cast<double>(n))) - 1, qint64{0}, n - 1);
        lines.add(group.key + QStringLiteral(": max ") + ms(durations.back()) + QStringLiteral("; p95 ") +
                  ms(durations[static_cast<std::size_t>(position)]) + QStringLiteral("; n=") +
                  QString::number(n) + QStringLiteral("; max rows=") + QString::number(group.maxRows));
    }
}

// The part of [s, e] that at least one main-thread span covers.
double mainThreadOverlap(const std::vector<Recorder::Span>& spans, double s, double e) {
    // Spans may nest or overlap, so adding their lengths would count the same time twice. They are
    // clipped to [s, e], sorted by start and swept once. For [1.0, 1.5] with spans 0.9–1.2,
    // 1.1–1.3 and 1.4–1.6, the sweep adds 0.2, 0.1 and 0.1, giving 0.4.
    std::vector<std::pair<double, double>> kept;
    for (const auto& span : spans) {
        if (!span.main) continue;
        const double lo = std::max(span.start, s);
        const double hi = std::min(span.end, e);
        if (hi > lo) kept.emplace_back(lo, hi);
    }
    std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    double covered = s;
    double total = 0.0;
    for (const auto& [lo, hi] : kept) {
        // Adds just the part beyond what is already covered; a span nested in an earlier one adds
        // zero.
        total += std::max(0.0, hi - std::max(lo, covered));
        // Takes the maximum because a nested span ends before the one around it, and covered must
        // not move back.
        covered = std::max(covered, hi);
    }
    return total;
}

void addDelay(Lines& lines, const Recorder& recorder, const Recorder::Stall& stall) {
    const double s = stall.start;
    const double e = stall.end;
    const double length = duration(stall);
    lines.addAfterGap(QStringLiteral("+") + seconds2(s - recorder.started()) + QStringLiteral(" s · ") +
                      Recorder::rawValue(stall.renderer) + QStringLiteral(" · ") + ms(length) +
                      QStringLiteral(" delay"));

    // The log is in time order: the recent action is the last one at or before e.
    const auto& actions = recorder.actions();
    // Finds the first action later than e. With actions at 4.0, 4.9 and 5.2 and e = 5.0 it points
    // at 5.2, so the one before it, 4.9, is reported as 0.10 s before recovery. An action exactly
    // at e still counts, and one logged during the stall can be chosen.
    const auto after =
        std::upper_bound(actions.begin(), actions.end(), e,
                         [](double time, const Recorder::Action& action) { return time < action.time; });
    // Without this check a stall that precedes the first action would step back past the beginning
    // of the list.
    if (after != actions.begin()) {
        const auto& recent = *std::prev(after);
        lines.add(QStringLiteral("Recent action: ") + recent.name + QStringLiteral(" (") +
                  seconds2(std::max(0.0, e - recent.time)) + QStringLiteral(" s before recovery)"));
    }

    const auto& spans = recorder.spans();
    const double overlap = mainThreadOverlap(spans, s, e);
    // The clamp keeps floating-point rounding from showing a small negative remainder when spans
    // cover the whole delay.
    lines.add(QStringLiteral("Measured main-thread overlap: ") + ms(overlap) +
              QStringLiteral("; unaccounted: ") + ms(std::max(0.0, length - overlap)));

    // Unlike the overlap total, this list takes async spans too, marked as not blocking. The
    // strict comparisons leave out spans that merely touch an end of the stall.
    std::vector<const Recorder::Span*> overlapping;
    for (const auto& span : spans)
        if (span.start < e && span.end > s) overlapping.push_back(&span);
    // Ranked by full duration, not by the share inside the stall, so a long async wait can come
    // before a main-thread span that overlaps more.
    std::stable_sort(
        overlapping.begin(), overlapping.end(),
        [](const Recorder::Span* a, const Recorder::Span* b) { return duration(*a) > duration(*b); });
    if (overlapping.size() > kSpansPerDelay) overlapping.resize(kSpansPerDelay);
    for (const Recorder::Span* span : overlapping) {
        lines.add(
            QStringLiteral("  ") + span->surface + QStringLiteral(" / ") + span->phase +
            QStringLiteral(": ") + ms(duration(*span)) + QStringLiteral(" total, ") +
            ms(std::min(span->end, e) - std::max(span->start, s)) + QStringLiteral(" overlap [") +
            (span->main ? QStringLiteral("main") : QStringLiteral("async; not a blocking attribution")) +
            QStringLiteral("], rows=") + QString::number(span->count));
    }
}

}  // namespace

QString ResponsivenessReport::make(const ResponsivenessRecorder& recorder, double now) {
    Lines lines;
    lines.add(QStringLiteral("ORVU — RESPONSIVENESS RECORDING"));
    lines.add(recorder.sessionDescription());
    // The length runs up to the passed time, so calling make() later on the same records gives a
    // larger duration.
    lines.add(QStringLiteral("Duration: ") + seconds1(now - recorder.started()) + QStringLiteral(" s"));
    lines.addAfterGap(
        QStringLiteral("Main-thread heartbeat: 20 ms; report delays ≥ 100 ms, foreground only."));
    lines.add(QStringLiteral("This measures responsiveness, not FPS or end-to-end rendering time."));
    lines.add(QStringLiteral(
        "A measured main-thread span can explain part of a delay. Overlap is evidence, not a stack trace."));
    lines.add(QStringLiteral(
        "Async queries include scheduling and waiting; they are not attributed as main-thread blocking."));
    lines.add(QStringLiteral(
        "Experimental is an experimental read-only week with simpler tiles; other views remain Standard."));
    // One total for stalls, actions and spans, so the warning can't tell which list was full.
    if (recorder.dropped() >= 1)
        lines.add(QStringLiteral("WARNING: ") + QString::number(recorder.dropped()) +
                  QStringLiteral(" records dropped; capture is incomplete."));

    lines.addAfterGap(
        QStringLiteral("LAST QUERY STATE BY SURFACE (counts before viewport and deduplication)"));
    // Iterating a QMap yields its values in key order, which keeps the surfaces in the same order
    // from one report to the next.
    for (const QString& description : recorder.queryDescriptions()) lines.add(description);

    lines.addAfterGap(
        QStringLiteral("BY SELECTED WEEK RENDERER (repeat the same actions and dates for comparison)"));
    // Goes through the renderers rather than the stalls, so one that was never shown still gets a
    // line with zeros and two reports can be compared line by line.
    for (const auto renderer : ResponsivenessRecorder::kRenderers) {
        qint64 delays = 0;
        double longest = 0.0;
        for (const auto& stall : recorder.stalls()) {
            if (stall.renderer != renderer) continue;
            ++delays;
            longest = std::max(longest, duration(stall));
        }
        lines.add(ResponsivenessRecorder::rawValue(renderer) + QStringLiteral(": foreground ") +
                  seconds1(recorder.activeSeconds(renderer)) + QStringLiteral(" s; ") +
                  QString::number(delays) + QStringLiteral(" delays; longest ") + ms(longest));
    }

    lines.addAfterGap(QStringLiteral("SLOWEST OPERATIONS (nested phases overlap; do not add totals)"));
    addSlowestOperations(lines, recorder.spans());

    lines.addAfterGap(QStringLiteral("DELAYS — LARGEST FIRST"));
    if (recorder.stalls().empty()) {
        lines.add(QStringLiteral("No foreground heartbeat delays ≥ 100 ms recorded."));
    } else {
        // Sorts pointers because the recorder's list is const and in time order; equal delays stay
        // in that order.
        std::vector<const ResponsivenessRecorder::Stall*> ordered;
        ordered.reserve(recorder.stalls().size());
        for (const auto& stall : recorder.stalls()) ordered.push_back(&stall);
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const auto* a, const auto* b) { return duration(*a) > duration(*b); });
        // Each call scans the full span list, so the cost grows with stalls times spans: at the
        // recorder's limits, 1000 × 20,000, or 20 million span visits per scan.
        for (const auto* stall : ordered) addDelay(lines, recorder, *stall);
    }

    lines.addAfterGap(QStringLiteral("ACTIONS (relative time; no event titles or typed text)"));
    // Printed as logged, in time order, with the same zero point as the delay headings so the two
    // can be matched.
    for (const auto& action : recorder.actions())
        lines.add(QStringLiteral("+") + seconds2(action.time - recorder.started()) + QStringLiteral(" s · ") +
                  action.name);

    lines.addAfterGap(QStringLiteral("UNACCOUNTED TIME"));
    lines.add(QStringLiteral(
        "Use perf → perf record -g → attach to orvu; record while reproducing. Inspect long main-thread "
        "samples "
        "and CalendarOperation signposts. Framework layout/drawing, sync and uninstrumented code require "
        "profiling; this report does not guess their cause."));
    lines.add(QStringLiteral("This report stays on this computer. Copy/export is manual."));
    return lines.take();
}

}  // namespace orvu
