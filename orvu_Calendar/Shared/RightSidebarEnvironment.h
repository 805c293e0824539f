#pragma once

#include <QtCore/qnamespace.h>

#include <QtCore/QString>
#include <memory>
#include <optional>

#include "OrvuCore/Preferences/RightSidebarLayout.h"
#include "OrvuUI/Theme/AppTheme.h"

namespace orvu {

class EventActionHandler;
class ModelContext;
class SyncManager;

// What the right sidebar hands down to every view it hosts (the search, the
// inspector, each widget of the stack): the window's actions, its main-thread
// store context, the sync loop, the theme and the application state. The
// objects compare by identity, theme and state by value, so a stack can tell
// whether its widgets need the record again. Main thread only; copied freely.
struct RightSidebarEnvironment {
    EventActionHandler* actions = nullptr;
    std::shared_ptr<ModelContext> modelContext;
    SyncManager* syncManager = nullptr;
    AppTheme theme = AppTheme::fallback();
    Qt::ApplicationState scenePhase = Qt::ApplicationActive;

    bool operator==(const RightSidebarEnvironment& other) const {
        return actions == other.actions && modelContext.get() == other.modelContext.get() &&
               syncManager == other.syncManager && theme == other.theme && scenePhase == other.scenePhase;
    }
};

// A view the right sidebar hosts. The sidebar calls setEnvironment() when it
// places the view and whenever the record changes; a view adopts the theme
// and the application state from it (pausing work while inactive, say).
class RightSidebarHostedView {
public:
    virtual ~RightSidebarHostedView() = default;
    virtual void setEnvironment(const RightSidebarEnvironment& environment) = 0;
    // The sidebar takes the view off the screen and frees it later, once the
    // event being handled is done: what must not wait for the freeing (saving
    // a typed edit) happens here, at once. Called at most once, on the main thread.
    virtual void leavePane() {}
    // The least height, in points, at which the view still shows its rows
    // (more than a one-line summary) at its theme's text size; 0 for none.
    // The widget stack gives the view's slot at least this much, and asks
    // again whenever it hands the view an environment.
    virtual double rowsMinimumHeight() const { return 0; }
};

// The display title of a widget of the stack, also its slot's accessible name.
QString rightSidebarWidgetTitle(RightSidebarWidget widget);

}  // namespace orvu
