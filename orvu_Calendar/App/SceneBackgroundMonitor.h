#pragma once

#include <QtCore/QObject>

namespace orvu {

// Tells when the application moves to the background: from a moment when
// one of its windows is on screen (shown and not minimised) to one when none
// is (each hidden, minimised or closed, or the desktop hid or suspended the
// whole application). Another application taking the focus, a window switch
// inside the application or a popup is no move; the changes of one turn of
// the event loop are judged together after it, so a window that is hidden
// and shown again at once (a rebuild) moves nothing.
//
//   SceneBackgroundMonitor background;
//   QObject::connect(&background, &SceneBackgroundMonitor::movedToBackground, ...);
//
// GUI thread; watches every window of the application from its construction.
class SceneBackgroundMonitor : public QObject {
    Q_OBJECT
public:
    explicit SceneBackgroundMonitor(QObject* parent = nullptr);
    ~SceneBackgroundMonitor() override;

    // No window of the application is on screen now.
    static bool noWindowOnScreen();
    bool isInBackground() const { return !m_onScreen; }

Q_SIGNALS:
    // Once per move: the next one comes only after a window was on screen again.
    void movedToBackground();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void judgeSoon();
    void judge();

    bool m_onScreen = false;
    bool m_judgeQueued = false;
};

}  // namespace orvu
