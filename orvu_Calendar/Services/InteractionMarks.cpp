#include "orvu_Calendar/Services/InteractionMarks.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QPaintEvent>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#if defined(ORVU_HAVE_XCB) && QT_CONFIG(xcb)
#define ORVU_SYNCS_XCB 1
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

#include "orvu_Calendar/Services/CalendarPerformanceProbe.h"

namespace orvu {
namespace {

using Probe = CalendarPerformanceProbe;

InteractionMarks::PaintPlacement& paintPlacement() {
    static InteractionMarks::PaintPlacement placement;
    return placement;
}

// Returns once the window system has the frame just flushed. On X11 the
// backing stores' flushes are requests to the server that it runs in the
// order they came: its answer to a request sent after them (the input focus,
// the round trip XSync makes) comes once their images are in the windows.
// Elsewhere a flushed frame is already where it shows.
void waitForWindowSystem() {
#ifdef ORVU_SYNCS_XCB
    if (QGuiApplication::platformName() != u"xcb") return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
#endif
}

struct Mark {
    std::optional<Probe::Interval> interval;
    std::optional<Probe::Interval> firstFrame;  // settled marks only
    bool untilShown = false;
    quint64 beganAfterFrame = 0;           // frames that had begun when it began
    std::optional<quint64> endAfterFrame;  // untilShown: ends with the first frame begun after this one
    int frames = 0;
    double lastFrameEnd = 0.0;
};

// Watches the application's frames while marks are open: an application-wide
// event filter sees the update requests, exposes and paints, and a queued call
// after them is the frame's end.
class FrameWatch : public QObject {
public:
    explicit FrameWatch(QCoreApplication* application) : QObject(application) {
        m_quiet.setSingleShot(true);
        m_quiet.setInterval(InteractionMarks::kQuietMs);
        connect(&m_quiet, &QTimer::timeout, this, [this] { settle(); });
        m_longest.setInterval(1000);
        connect(&m_longest, &QTimer::timeout, this, [this] { dropOverdue(); });
    }

    void add(Mark mark) {
        mark.beganAfterFrame = m_framesBegun;
        m_marks.push_back(std::move(mark));
        if (m_marks.size() == 1) {
            QCoreApplication::instance()->installEventFilter(this);
            m_longest.start();
        }
        if (!m_quiet.isActive()) m_quiet.start();
    }

    void requestEnd(const QString& phase) {
        for (Mark& mark : m_marks)
            if (mark.untilShown && mark.interval && mark.interval->phase == phase && !mark.endAfterFrame)
                mark.endAfterFrame = m_framesBegun;
    }

    int open() const { return static_cast<int>(m_marks.size()); }

    void noteDecoration(const QObject* window, const QRegion& area) {
        for (auto& [known, region] : m_decoration)
            if (known == window) {
                region += area;
                return;
            }
        m_decoration.emplace_back(window, area);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::UpdateRequest:
                frameActivity();
                break;
            case QEvent::Expose:
                frameActivity();
                m_frameShowsContent = true;
                break;
            case QEvent::Paint:
                frameActivity();
                m_framePainted = true;
                if (!m_frameShowsContent &&
                    !isDecoration(watched, static_cast<QPaintEvent*>(event)->region()))
                    m_frameShowsContent = true;
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void frameActivity() {
        if (m_framePending) return;
        m_framePending = true;
        ++m_framesBegun;
        QMetaObject::invokeMethod(
            this, [this] { frameEnded(); }, Qt::QueuedConnection);
    }

    // Whether the paint lies wholly inside the decoration noted for its window.
    bool isDecoration(QObject* painted, const QRegion& area) const {
        if (m_decoration.empty() || !paintPlacement()) return false;
        const std::optional<InteractionMarks::PaintPlace> place = paintPlacement()(painted, area);
        if (!place) return false;
        for (const auto& [window, region] : m_decoration)
            if (window == place->window) return place->area.subtracted(region).isEmpty();
        return false;
    }

    void frameEnded() {
        m_framePending = false;
        // An update request alone (nothing painted) counts as before: only
        // frames that painted decoration and nothing else are left out.
        const bool decorationOnly = m_framePainted && !m_frameShowsContent;
        m_framePainted = false;
        m_frameShowsContent = false;
        m_decoration.clear();
        if (decorationOnly) return;
        waitForWindowSystem();
        const double now = Probe::uptime();
        const quint64 frame = m_framesBegun;
        for (auto it = m_marks.begin(); it != m_marks.end();) {
            Mark& mark = *it;
            if (frame <= mark.beganAfterFrame) {
                ++it;
                continue;
            }
            ++mark.frames;
            mark.lastFrameEnd = now;
            if (mark.firstFrame) {
                Probe::endAt(mark.firstFrame, now, 1);
                mark.firstFrame.reset();
            }
            if (mark.untilShown && mark.endAfterFrame && frame > *mark.endAfterFrame) {
                Probe::endAt(mark.interval, now, mark.frames);
                it = m_marks.erase(it);
                continue;
            }
            ++it;
        }
        m_quiet.start();
        stopWhenIdle();
    }

    // The intervals the marks hold are not work the screen waits for.
    int ownIntervals() const {
        int own = 0;
        for (const Mark& mark : m_marks)
            own += int(mark.interval.has_value()) + int(mark.firstFrame.has_value());
        return own;
    }

    void settle() {
        if (Probe::openIntervals() > ownIntervals()) {
            m_quiet.start();  // a read still runs: its result is still to be painted
            return;
        }
        for (auto it = m_marks.begin(); it != m_marks.end();) {
            if (!it->untilShown && it->frames > 0) {
                Probe::endAt(it->interval, it->lastFrameEnd, it->frames);
                it = m_marks.erase(it);
            } else {
                ++it;
            }
        }
        stopWhenIdle();
    }

    void dropOverdue() {
        const double now = Probe::uptime();
        for (auto it = m_marks.begin(); it != m_marks.end();) {
            const double began = it->interval ? it->interval->start : now;
            if ((now - began) * 1000.0 > InteractionMarks::kLongestWaitMs) {
                // Count 0: the wait did not end as it should have.
                Probe::endAt(it->firstFrame, now, 0);
                Probe::endAt(it->interval, now, 0);
                it = m_marks.erase(it);
            } else {
                ++it;
            }
        }
        stopWhenIdle();
    }

    void stopWhenIdle() {
        if (!m_marks.empty()) return;
        QCoreApplication::instance()->removeEventFilter(this);
        m_longest.stop();
        m_quiet.stop();
    }

    std::vector<Mark> m_marks;
    QTimer m_quiet;
    QTimer m_longest;
    quint64 m_framesBegun = 0;
    bool m_framePending = false;
    bool m_framePainted = false;
    bool m_frameShowsContent = false;
    std::vector<std::pair<const QObject*, QRegion>> m_decoration;  // since the last frame's end
};

// Marks begun before the application object existed (the launch's), taken
// by the watch once it does.
std::vector<Mark>& pendingMarks() {
    static std::vector<Mark> pending;
    return pending;
}

FrameWatch* watch() {
    static QPointer<FrameWatch> shared;
    if (!shared && QCoreApplication::instance()) {
        shared = new FrameWatch(QCoreApplication::instance());
        for (Mark& mark : pendingMarks()) shared->add(std::move(mark));
        pendingMarks().clear();
    }
    return shared;
}

void add(const QString& phase, const QString& surface, bool untilShown, std::optional<double> start) {
    if (!Probe::isMeasuring()) return;
    Mark mark;
    mark.untilShown = untilShown;
    mark.interval = Probe::begin(phase, surface, true);
    if (!mark.interval) return;
    if (start) mark.interval->start = *start;
    if (!untilShown) {
        mark.firstFrame = Probe::begin(phase + QStringLiteral(".first_frame"), surface, true);
        if (mark.firstFrame && start) mark.firstFrame->start = *start;
    }
    if (FrameWatch* frames = watch())
        frames->add(std::move(mark));
    else
        pendingMarks().push_back(std::move(mark));
}

}  // namespace

void InteractionMarks::begin(const QString& phase, const QString& surface) {
    add(phase, surface, false, std::nullopt);
}

void InteractionMarks::beginUntilShown(const QString& phase, const QString& surface) {
    add(phase, surface, true, std::nullopt);
}

void InteractionMarks::beginUntilShownAt(const QString& phase, const QString& surface, double startUptime) {
    add(phase, surface, true, startUptime);
}

void InteractionMarks::endAtNextFrame(const QString& phase) {
    if (!Probe::isMeasuring()) return;
    if (FrameWatch* frames = watch()) frames->requestEnd(phase);
}

void InteractionMarks::noteDecorationRepaint(const QObject* window, const QRegion& area) {
    if (!Probe::isMeasuring() || area.isEmpty()) return;
    FrameWatch* frames = watch();
    if (frames && frames->open() > 0) frames->noteDecoration(window, area);
}

void InteractionMarks::setPaintPlacement(PaintPlacement placement) {
    paintPlacement() = std::move(placement);
}

int InteractionMarks::openMarks() {
    FrameWatch* frames = watch();
    return frames ? frames->open() : 0;
}

}  // namespace orvu
