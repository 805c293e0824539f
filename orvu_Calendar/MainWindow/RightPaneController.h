#pragma once

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "orvu_Calendar/Shared/RightSidebarEnvironment.h"
#include "orvu_Calendar/Shared/RightSidebarPanes.h"
#include "orvu_Calendar/Sidebars/Search/SearchPaneView.h"
#include "orvu_Calendar/Sidebars/Widgets/RightSidebarWidgetsView.h"
#include "orvu_Calendar/ViewData/RightSidebarState.h"

namespace orvu {

class MainWindowModel;
class UserDefaults;

// The builder of the event search pane: a SearchPaneView over the
// binding's search model, leaving through `closeSearch`, handing the event
// the user opens to `onEventSelect`. `environment` is read each time a
// search pane is made.
std::function<QWidget*(const RightSidebarSearchBinding&, QWidget*)> searchPaneBuilder(
    std::function<SearchPaneView::Environment()> environment,
    std::function<void(const std::shared_ptr<Event>&)> onEventSelect);

// The builders of the widgets column: a RightSidebarWidgetsView over
// `dependencies` (its stack makes each widget through
// `dependencies.stack.makeWidget`), refreshed with the environment and the
// shortcuts card's expansion.
void installWidgetsPane(RightSidebarPanes& panes, RightSidebarWidgetsView::Dependencies dependencies);

// The right pane of the main split view: shows the focus-plan form, the
// widget stack, the event search or the inspector of one item, chosen afresh
// on every render from the model's right-sidebar state:
//   - the focus form while the focus plan waits for confirmation and
//     "rightSidebar.inspectorEditor" is on (read at each render);
//   - otherwise a container 16 points in from the leading edge holding the
//     widgets, or one "island": the search (key "search") or the inspector
//     (key: the inspected item's identity).
// An island whose key is unchanged is kept with all its state; another key
// replaces it. The widgets go when an island shows and the island when the
// widgets show; the focus form takes the container away, and the next normal
// render makes a new one. Renders follow the model's `rightSidebarChanged`
// and the application's state; call render() when the focus plan's
// confirmation or anything else of the environment (the theme) changes.
// Main thread only.
class RightPaneController : public QWidget {
    Q_OBJECT
public:
    static constexpr int kContainerLeadingInset = 16;

    RightPaneController(MainWindowModel& model, UserDefaults& defaults, RightSidebarPanes panes,
                        QWidget* parent = nullptr);
    ~RightPaneController() override;

    void render();
    // Gives the search's field the keyboard while the search shows (its
    // text selected, so typing replaces it); nothing otherwise.
    void focusSearch();

    // What shows now, for the window and tests.
    QWidget* container() const { return m_container; }
    QWidget* focusForm() const { return m_focusForm; }
    QWidget* widgetsView() const { return m_widgets; }
    QWidget* island() const { return m_island; }
    std::optional<QString> islandKey() const { return m_islandKey; }

private:
    void showFocusForm();
    void ensureContainer();
    void removeIsland();
    void removeWidgets();
    void installIsland(const QString& key, const std::function<QWidget*(QWidget*)>& make,
                       const std::function<void(QWidget*)>& reuse);
    QWidget* placeholder(const QString& text, QWidget* parent) const;
    RightSidebarEnvironment environment() const;

    MainWindowModel& m_model;
    UserDefaults& m_defaults;
    RightSidebarPanes m_panes;
    QPointer<QWidget> m_container;
    QPointer<QWidget> m_focusForm;
    QPointer<QWidget> m_widgets;
    QPointer<QWidget> m_island;
    std::optional<QString> m_islandKey;
};

}  // namespace orvu
