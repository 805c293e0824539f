#pragma once

// One turn of the event loop as the running application's loop takes it,
// for benchmarks that drive widgets from outside any event loop.
//
// QCoreApplication::processEvents() called from the benchmark's own code
// delivers the posted events but not the deletions that code asked for
// (QObject::deleteLater() outside any event handler waits for an event loop
// to return). The application's loop makes those deletions at the end of
// the turn; without them every object a benchmark dropped stays alive, and
// the cases that run after it in the same process pay for a heap and a list
// of top-level widgets that keep growing.

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>

namespace orvu::bench {

inline void turnEventLoop() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace orvu::bench
