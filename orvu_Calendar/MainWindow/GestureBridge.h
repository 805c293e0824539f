#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class QEvent;
class QInputEvent;

namespace orvu {

// The common ground of the scroll-wheel and magnification bridges: an event
// filter on the application that sees every input event before the widgets
// under the pointer do, and passes on to handle() only those that happen over
// the host widget, in the active window, with no modal dialog open. It never
// consumes an event: the widgets underneath scroll and zoom as if the bridge
// were not there. Each event is handled once, however Qt propagates it from
// the widget under the pointer to its parents or a widget forwards it.
//
// The bridge lives as long as its host (it is the host's child) and does
// nothing while the host is hidden. Main thread only.
class GestureBridge : public QObject {
    Q_OBJECT
public:
    explicit GestureBridge(QWidget* host);
    ~GestureBridge() override;

    QWidget* host() const { return m_host; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Whether the bridge wants events of this type at all (the cheap test).
    virtual bool wants(const QEvent& event) const = 0;
    // Called once per input event over the host.
    virtual void handle(QInputEvent& event) = 0;

private:
    QPointer<QWidget> m_host;
    // The last event handed on, to recognise its propagation to the parents.
    const QEvent* m_lastEvent = nullptr;
    quint64 m_lastTimestamp = 0;
    QPointF m_lastGlobalPosition;
    QPointer<QWidget> m_lastReceiver;
};

}  // namespace orvu
