#pragma once

#include <QtCore/QList>
#include <QtCore/QUrl>
#include <optional>

#include "orvu_Calendar/Runtime/AppEventRequest.h"

namespace orvu {

// What the main window asks of the application delegate: raising itself, the
// edit commands of the menu, and the event and calendar files that arrived
// before the window did.
class MainWindowDelegate {
public:
    virtual ~MainWindowDelegate() = default;
    virtual void bringMainWindowToFront() = 0;
    virtual void cut() = 0;
    virtual void copy() = 0;
    virtual void paste() = 0;
    virtual QList<QUrl> takePendingICSURLs() = 0;
    virtual std::optional<AppEventRequest> takePendingEventRequest() = 0;
};

}  // namespace orvu
