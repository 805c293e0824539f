#pragma once

#include <QtCore/QString>
#include <QtGui/QRegion>
#include <functional>
#include <optional>

class QObject;

namespace orvu {

// The waits a person feels, marked with the performance probe
// (CalendarPerformanceProbe): from an input (a click, a key, a command, the
// launch) to the frame that shows its outcome. A mark is one probe interval
// of main-thread work, begun at the input and ended at the end of a frame:
//
//  - begin(): ended once the screen has settled, at the end of the last frame
//    after which the windows asked for no frame for kQuietMs while no other
//    probe interval (a background read) was open. Beside it, the interval
//    "<phase>.first_frame" ends at the end of the first frame.
//  - beginUntilShown(): ended by endAtNextFrame(phase) at the end of the
//    frame that follows that call (the launch's first painted week, a search
//    keystroke's list), or dropped after kLongestWaitMs.
//
// A frame is the painting of the application's windows after an update
// request or an expose, up to the first event handled after it. A frame of
// decoration only (every paint inside the areas noteDecorationRepaint() named
// since the last frame) shows nothing new to read: it is no mark's frame, so
// it neither ends a mark nor keeps one from settling. Nothing is
// watched, and every call returns at once, while the probe measures nothing
// (its handler absent and its log's debug level off). Main thread only.
//
//   InteractionMarks::begin(QStringLiteral("view.switch"), QStringLiteral("month"));
class InteractionMarks {
public:
    InteractionMarks() = delete;

    static constexpr int kQuietMs = 150;
    static constexpr int kLongestWaitMs = 30'000;

    static void begin(const QString& phase, const QString& surface);
    static void beginUntilShown(const QString& phase, const QString& surface);
    // As beginUntilShown(), but begun at `startUptime` (the probe's uptime
    // when the wait began, such as the process's start).
    static void beginUntilShownAt(const QString& phase, const QString& surface, double startUptime);
    // Ends the open marks of `phase` begun with beginUntilShown() at the end
    // of the next frame; nothing when none is open.
    static void endAtNextFrame(const QString& phase);
    // Marks not ended yet.
    static int openMarks();

    // Decoration: an animation drawn over content that is already there (a
    // tint fading over today's column). `area` of `window` (a top-level
    // window, in its coordinates) is repainted for it before the next frame.
    static void noteDecorationRepaint(const QObject* window, const QRegion& area);
    // Where a paint event of `painted` over `area` (its own coordinates) lies:
    // its window and the area in the window's coordinates; nothing when it
    // cannot tell (the paint is then taken as content). The widget layer
    // sets it (Shared/DecorationRepaint.h); none is set at first.
    struct PaintPlace {
        const QObject* window = nullptr;
        QRegion area;
    };
    using PaintPlacement = std::function<std::optional<PaintPlace>(QObject* painted, const QRegion& area)>;
    static void setPaintPlacement(PaintPlacement placement);
};

}  // namespace orvu
