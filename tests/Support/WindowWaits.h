#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>
#include <chrono>

#include "Support/Coro.h"
#include "Support/WaitLimits.h"

// What a window test waits for from the window system: a window shown and
// exposed, a widget laid out and drawn as it stands. Each wait gives up
// after a limit on the suite's time scale (WaitLimits.h) and says so:
//
//   popover->show();
//   ASSERT_TRUE(test::waitUntilExposed(*popover));
//   sheet->setShowDateTimeDetails(false);
//   ASSERT_TRUE(test::waitUntilDrawn(*sheet));  // ready to be saved as an image

namespace orvu::test {

inline constexpr std::chrono::milliseconds kWindowWaitLimit{30000};

// Until the window of `widget` is shown and the window system exposed it.
inline WaitResult waitUntilExposed(const QWidget& widget,
                                   std::chrono::milliseconds limit = kWindowWaitLimit) {
    const QPointer<const QWidget> window(widget.window());
    return spinUntil(
        [&] {
            return window && window->isVisible() && window->windowHandle() &&
                   window->windowHandle()->isExposed();
        },
        limit);
}

// Until `widget` stands laid out and drawn in its exposed window: the
// layouts, queued calls and timers already due, and what they made ready in
// turn, are handled (settleEvents), then the widget and every widget inside it
// are asked to draw again and one of them has painted. (Those inside are
// asked too: a widget its opaque children cover whole is not drawn again on
// its own update.)
inline WaitResult waitUntilDrawn(QWidget& widget, std::chrono::milliseconds limit = kWindowWaitLimit) {
    if (WaitResult exposed = waitUntilExposed(widget, limit); !exposed) return exposed;
    if (WaitResult settled = settleEvents({}, limit); !settled) return settled;
    class PaintWatch : public QObject {
    public:
        explicit PaintWatch(QWidget& watched) : m_watched(&watched) {
            QCoreApplication::instance()->installEventFilter(this);
        }
        ~PaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
        bool painted = false;

    protected:
        bool eventFilter(QObject* receiver, QEvent* event) override {
            if (event->type() == QEvent::Paint && m_watched && receiver->isWidgetType()) {
                auto* painting = static_cast<QWidget*>(receiver);
                if (painting == m_watched || m_watched->isAncestorOf(painting)) painted = true;
            }
            return false;
        }

    private:
        QPointer<QWidget> m_watched;
    } watch(widget);
    widget.update();
    for (QWidget* inside : widget.findChildren<QWidget*>())
        if (inside->isVisible()) inside->update();
    return spinUntil([&] { return watch.painted; }, limit);
}

}  // namespace orvu::test
