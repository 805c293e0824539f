#pragma once

#include <QtCore/QString>
#include <functional>
#include <memory>

#include "orvu_Calendar/Shared/RightSidebarEnvironment.h"
#include "orvu_Calendar/ViewData/RightSidebarState.h"

class QWidget;

namespace orvu {

// What the search pane works on: the sidebar's one search model and the way
// back to the widgets (closing the search on the window's sidebar state).
struct RightSidebarSearchBinding {
    std::shared_ptr<InspectorSearchModel> search;
    std::function<void()> closeSearch;
};

// The contents that other features put into the right pane. Each builder
// makes a widget parented to the given pane; a builder left empty gets a
// plain placeholder naming the pane, so the window works before the feature
// exists. Every pane that is a RightSidebarHostedView gets the environment
// on each render.
struct RightSidebarPanes {
    // The record handed to the hosted views, read at each render (empty: a
    // default record).
    std::function<RightSidebarEnvironment()> environment;
    // The widgets column, built whenever the pane turns to the widgets and
    // updated in place on every render after that.
    std::function<QWidget*(QWidget* parent)> widgets;
    std::function<void(QWidget* widgets, const RightSidebarEnvironment& environment, bool isShortcutsExpanded)>
        updateWidgets;
    std::function<QWidget*(const RightSidebarSearchBinding& binding, QWidget* parent)> search;
    // The inspector of one item; `updateInspector` hands a re-inspected item
    // with the same identity (a new focus request) to the existing widget.
    std::function<QWidget*(const InspectedItem& item, QWidget* parent)> inspector;
    std::function<void(QWidget* inspector, const InspectedItem& item)> updateInspector;
    // The focus plan's confirmation form.
    std::function<QWidget*(QWidget* parent)> focusForm;
    // Whether the focus plan is waiting for confirmation; empty: never.
    std::function<bool()> isFocusPlanConfirming;
};

}  // namespace orvu
