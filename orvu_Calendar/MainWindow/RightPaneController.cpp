#include "orvu_Calendar/MainWindow/RightPaneController.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {

namespace {

// Keeps its one child filling it: the container of the widgets or an island.
class PaneContainer : public QWidget {
public:
    explicit PaneContainer(QWidget* parent) : QWidget(parent) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    void place(QWidget* child) { layout()->addWidget(child); }
};

// Takes a pane off the screen at once and frees it once the event being
// handled is done: the click or key inside a pane (a search result, a task
// row, Escape in a field) is often what replaces it, and that handling is
// still on the stack when the pane is replaced.
void retire(QWidget* pane) {
    if (!pane) return;
    QList<QWidget*> views = pane->findChildren<QWidget*>();
    views.prepend(pane);
    for (QWidget* view : views)
        if (auto* hosted = dynamic_cast<RightSidebarHostedView*>(view)) hosted->leavePane();
    pane->hide();
    pane->deleteLater();
}

void handEnvironment(QWidget* view, const RightSidebarEnvironment& environment) {
    if (auto* hosted = dynamic_cast<RightSidebarHostedView*>(view)) hosted->setEnvironment(environment);
}

}  // namespace

void installWidgetsPane(RightSidebarPanes& panes, RightSidebarWidgetsView::Dependencies dependencies) {
    panes.widgets = [dependencies = std::move(dependencies)](QWidget* parent) -> QWidget* {
        return new RightSidebarWidgetsView(dependencies, parent);
    };
    panes.updateWidgets = [](QWidget* widgets, const RightSidebarEnvironment& environment, bool expanded) {
        if (auto* view = qobject_cast<RightSidebarWidgetsView*>(widgets))
            view->refresh(environment, expanded);
    };
}

std::function<QWidget*(const RightSidebarSearchBinding&, QWidget*)> searchPaneBuilder(
    std::function<SearchPaneView::Environment()> environment,
    std::function<void(const std::shared_ptr<Event>&)> onEventSelect) {
    return [environment = std::move(environment), onEventSelect = std::move(onEventSelect)](
               const RightSidebarSearchBinding& binding, QWidget* parent) -> QWidget* {
        SearchPaneView::Callbacks callbacks;
        callbacks.search = binding.search;
        callbacks.closeSearch = binding.closeSearch;
        callbacks.onEventSelect = onEventSelect;
        return new SearchPaneView(environment ? environment() : SearchPaneView::Environment{},
                                  std::move(callbacks), parent);
    };
}

RightPaneController::RightPaneController(MainWindowModel& model, UserDefaults& defaults,
                                         RightSidebarPanes panes, QWidget* parent)
    : QWidget(parent), m_model(model), m_defaults(defaults), m_panes(std::move(panes)) {
    setObjectName(QStringLiteral("rightSidebar"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    connect(&m_model, &MainWindowModel::rightSidebarChanged, this, &RightPaneController::render);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &RightPaneController::render);
    render();
}

RightPaneController::~RightPaneController() = default;

RightSidebarEnvironment RightPaneController::environment() const {
    if (m_panes.environment) return m_panes.environment();
    RightSidebarEnvironment environment;
    environment.scenePhase = QGuiApplication::applicationState();
    return environment;
}

void RightPaneController::render() {
    const bool confirming = m_panes.isFocusPlanConfirming && m_panes.isFocusPlanConfirming();
    const RightSidebarEnvironment env = environment();
    if (confirming && InspectorEditorSetting::isOn(&m_defaults)) {
        showFocusForm();
        handEnvironment(m_focusForm, env);
        return;
    }
    retire(m_focusForm);
    m_focusForm = nullptr;
    const RightSidebarState state = m_model.rightSidebar();
    ensureContainer();
    switch (state.content.kind()) {
        case RightSidebarContent::Kind::widgets: {
            removeIsland();
            if (!m_widgets) {
                m_widgets =
                    m_panes.widgets ? m_panes.widgets(m_container) : placeholder(tr("Widgets"), m_container);
                static_cast<PaneContainer*>(m_container.data())->place(m_widgets);
            }
            if (m_panes.updateWidgets)
                m_panes.updateWidgets(m_widgets, env, state.isShortcutsExpanded);
            else
                handEnvironment(m_widgets, env);
            break;
        }
        case RightSidebarContent::Kind::search: {
            removeWidgets();
            RightSidebarSearchBinding binding;
            binding.search = state.search;
            binding.closeSearch = [this] {
                m_model.updateRightSidebar([](RightSidebarState& s) { s.closeSearch(); });
            };
            installIsland(QStringLiteral("search"),
                          [this, binding](QWidget* parent) {
                              return m_panes.search ? m_panes.search(binding, parent)
                                                    : placeholder(tr("Search"), parent);
                          },
                          {});
            handEnvironment(m_island, env);
            break;
        }
        case RightSidebarContent::Kind::inspector: {
            removeWidgets();
            const InspectedItem item = *state.content.item();
            installIsland(
                inspectedItemID(item),
                [this, item](QWidget* parent) {
                    return m_panes.inspector ? m_panes.inspector(item, parent)
                                             : placeholder(tr("Inspector"), parent);
                },
                [this, item](QWidget* existing) {
                    if (m_panes.updateInspector) m_panes.updateInspector(existing, item);
                });
            handEnvironment(m_island, env);
            break;
        }
    }
}

void RightPaneController::showFocusForm() {
    if (m_container) {
        // The widgets and the island go with their container.
        retire(m_container);
        m_container = nullptr;
        m_widgets = nullptr;
        m_island = nullptr;
        m_islandKey.reset();
    }
    if (m_focusForm) return;
    m_focusForm = m_panes.focusForm ? m_panes.focusForm(this) : placeholder(tr("Plan Focus time"), this);
    // The form spans the whole pane and brings its own leading padding.
    layout()->setContentsMargins(0, 0, 0, 0);
    layout()->addWidget(m_focusForm);
    m_focusForm->show();
}

void RightPaneController::ensureContainer() {
    if (m_container) return;
    m_container = new PaneContainer(this);
    m_container->setObjectName(QStringLiteral("rightSidebarContainer"));
    layout()->setContentsMargins(kContainerLeadingInset, 0, 0, 0);
    layout()->addWidget(m_container);
    m_container->show();
}

void RightPaneController::removeIsland() {
    retire(m_island);
    m_island = nullptr;
    m_islandKey.reset();
}

void RightPaneController::removeWidgets() {
    retire(m_widgets);
    m_widgets = nullptr;
}

void RightPaneController::focusSearch() {
    auto* search = qobject_cast<SearchPaneView*>(m_island.data());
    if (!search || m_islandKey != QLatin1String("search")) return;
    search->field()->setFocus(Qt::ShortcutFocusReason);
}

void RightPaneController::installIsland(const QString& key, const std::function<QWidget*(QWidget*)>& make,
                                        const std::function<void(QWidget*)>& reuse) {
    if (m_island && m_islandKey == key) {
        if (reuse) reuse(m_island);
        return;
    }
    removeIsland();
    m_island = make(m_container);
    m_islandKey = key;
    static_cast<PaneContainer*>(m_container.data())->place(m_island);
    m_island->show();
}

QWidget* RightPaneController::placeholder(const QString& text, QWidget* parent) const {
    // Stands in for a pane whose feature has not been plugged in: it names
    // the pane and does nothing else.
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setContentsMargins(0, 12, 0, 0);
    label->setEnabled(false);
    return label;
}

}  // namespace orvu
