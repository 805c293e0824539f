// The View menu of the main menu: view modes, switches bound to preferences,
// text sizes, the sidebars and their widgets, and Refresh.
#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <algorithm>
#include <exception>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuUI/Typography/AppTextScale.h"
#include "orvu_Calendar/MainWindow/Menu/AppMainMenu.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceController.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataOperationFailedAlert.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"

namespace orvu {

namespace {

QString text(const char* source) {
    return QCoreApplication::translate("AppMainMenu", source);
}

std::optional<AppTextScale> storedScale(const UserDefaults* defaults) {
    if (!defaults) return std::nullopt;
    const std::optional<QString> raw = defaults->string(QString::fromLatin1(AppMainMenu::kTextScaleKey));
    if (!raw) return std::nullopt;
    for (const AppTextScale scale : AppTextScales::allCases)
        if (AppTextScales::rawValue(scale) == *raw) return scale;
    return std::nullopt;
}

int indexOf(AppTextScale scale) {
    const auto& cases = AppTextScales::allCases;
    return int(std::find(cases.begin(), cases.end(), scale) - cases.begin());
}

QString widgetTitle(RightSidebarWidget widget) {
    switch (widget) {
        case RightSidebarWidget::agenda:
            return text("Agenda");
        case RightSidebarWidget::tasks:
            return text("Tasks");
        case RightSidebarWidget::pomodoro:
            return text("Focus");
    }
    return {};
}

}  // namespace

bool AppMainMenu::boolPreference(const QString& key, bool fallback) const {
    return m_deps.defaults ? m_deps.defaults->boolean(key).value_or(fallback) : fallback;
}

void AppMainMenu::toggleBoolPreference(const QString& key, bool fallback) {
    if (m_deps.defaults) m_deps.defaults->set(key, !boolPreference(key, fallback));
}

void AppMainMenu::stepTextScale(int step) {
    if (!m_deps.defaults) return;
    const int current = indexOf(storedScale(m_deps.defaults.get()).value_or(AppTextScale::standard));
    const int last = int(AppTextScales::allCases.size()) - 1;
    const int next = std::clamp(current + step, 0, last);
    m_deps.defaults->set(QString::fromLatin1(kTextScaleKey),
                         AppTextScales::rawValue(AppTextScales::allCases[next]));
}

RightSidebarLayout AppMainMenu::currentSidebarLayout() const {
    if (m_deps.defaults)
        if (const std::optional<QString> raw =
                m_deps.defaults->string(QString::fromLatin1(RightSidebarLayout::storageKey)))
            if (std::optional<RightSidebarLayout> layout = RightSidebarLayout::fromRawValue(*raw))
                return *layout;
    return RightSidebarLayout::defaultLayout();
}

void AppMainMenu::toggleSidebarWidget(RightSidebarWidget widget) {
    if (!m_deps.defaults) return;
    RightSidebarLayout layout = currentSidebarLayout();
    const bool wasVisible = layout.isVisible(widget);
    if (!layout.setVisible(!wasVisible, widget)) return;
    m_deps.defaults->set(QString::fromLatin1(RightSidebarLayout::storageKey), layout.rawValue());
    if (!wasVisible && m_deps.showRightSidebar) m_deps.showRightSidebar();
}

void AppMainMenu::fillWidgetsMenu() {
    QMenu* widgets = m_menus.value(QStringLiteral("widgets"));
    if (!widgets) return;
    for (QAction* old : widgets->actions()) {
        m_validators.remove(old);
        m_actions.remove(old->objectName());
    }
    widgets->clear();
    for (const RightSidebarWidget widget : currentSidebarLayout().widgets()) {
        Entry entry{QStringLiteral("widget.") + RightSidebarWidgets::rawValue(widget),
                    widgetTitle(widget),
                    {},
                    [this, widget] { toggleSidebarWidget(widget); },
                    {},
                    true};
        entry.validate = [this, widget](QAction& action) {
            action.setChecked(currentSidebarLayout().isVisible(widget));
            action.setEnabled(true);
        };
        addEntry(widgets, entry);
    }
}

AppMainMenu::Section AppMainMenu::viewSection() {
    Section view{QStringLiteral("view"), text("&View"), {}};
    view.entries = {
        poster(QStringLiteral("dayView"), text("Day View"), QKeySequence(Qt::Key_1),
               AppCommandNames::switchToDay),
        poster(QStringLiteral("weekView"), text("Week View"), QKeySequence(Qt::Key_2),
               AppCommandNames::switchToWeek),
        poster(QStringLiteral("monthView"), text("Month View"), QKeySequence(Qt::Key_3),
               AppCommandNames::switchToMonth),
        std::nullopt,
        poster(QStringLiteral("sevenDays"), text("7 Days View"), QKeySequence(Qt::Key_7),
               AppCommandNames::setWeekViewDays, {{AppCommandNames::daysKey, 7}}),
        poster(QStringLiteral("fiveDays"), text("5 Days View"), QKeySequence(Qt::Key_5),
               AppCommandNames::setWeekViewDays, {{AppCommandNames::daysKey, 5}}),
        std::nullopt,
        checkEntry(QStringLiteral("workingLocation"), text("Working Location"),
                   QStringLiteral("calendar.showsWorkingLocationRow"), true),
        checkEntry(QStringLiteral("travelTime"), text("Travel Time"),
                   QStringLiteral("calendar.showsTravelTimeBlocks"), true),
        checkEntry(QStringLiteral("declinedEvents"), text("Declined Events"),
                   QStringLiteral("showDeclinedEvents"), true),
    };
    return view;
}

// The rest of the View menu, after its switches: text sizes, the sidebars,
// the widgets submenu (refilled each time it opens) and Refresh.
void AppMainMenu::addViewMenuTail(QMenu* view) {
    Section afterTextSize{QString(), QString(), {}};
    afterTextSize.entries = {
        poster(QStringLiteral("toggleLeftSidebar"), text("Toggle Left Sidebar"),
               QKeySequence(QStringLiteral("Ctrl+Alt+S")), AppCommandNames::toggleLeftSidebar),
        poster(QStringLiteral("toggleRightSidebar"), text("Toggle Right Sidebar"),
               QKeySequence(QStringLiteral("Ctrl+Alt+I")), AppCommandNames::toggleRightSidebar),
    };
    view->addSeparator();
    Section textSize{QStringLiteral("textSize"), text("Text Size"), {}};
    Entry bigger{
        QStringLiteral("biggerText"), text("Bigger"), QKeySequence(QStringLiteral("Ctrl++")),
        [this] { stepTextScale(+1); },
        [this](QAction& action) {
            const auto scale = storedScale(m_deps.defaults.get());
            action.setEnabled(scale.value_or(AppTextScale::standard) != AppTextScales::allCases.back());
        }};
    Entry smaller{
        QStringLiteral("smallerText"), text("Smaller"), QKeySequence(QStringLiteral("Ctrl+-")),
        [this] { stepTextScale(-1); },
        [this](QAction& action) {
            const auto scale = storedScale(m_deps.defaults.get());
            action.setEnabled(scale.value_or(AppTextScale::standard) != AppTextScales::allCases.front());
        }};
    Entry standard{QStringLiteral("defaultTextSize"), text("Default Size"),
                   QKeySequence(QStringLiteral("Ctrl+Alt+0")),
                   [this] {
                       if (m_deps.defaults)
                           m_deps.defaults->set(QString::fromLatin1(kTextScaleKey),
                                                AppTextScales::rawValue(AppTextScale::standard));
                   },
                   [this](QAction& action) {
                       const auto scale = storedScale(m_deps.defaults.get());
                       action.setEnabled(scale && *scale != AppTextScale::standard);
                   }};
    textSize.entries = {bigger, smaller, standard};
    addSection(view, textSize);
    view->addSeparator();
    for (const std::optional<Entry>& entry : afterTextSize.entries) addEntry(view, *entry);
    Section widgets{QStringLiteral("widgets"), text("Right Sidebar Widgets"), {}};
    addSection(view, widgets);
    fillWidgetsMenu();
    addEntry(view, checkEntry(QStringLiteral("inspectorEditor"), text("Inspector Editor"),
                              QString::fromLatin1(InspectorEditorSetting::kKey), false));
    view->addSeparator();
    Entry refreshEntry{
        QStringLiteral("refresh"), text("Refresh"), QKeySequence(Qt::Key_R), [this] { refresh(); },
        [this](QAction& action) {
            const DataMaintenanceController* controller = m_deps.dataMaintenance;
            const std::optional<DataMaintenanceOperation> active =
                controller ? controller->activeOperation() : std::nullopt;
            const bool syncing =
                active ? *active == DataMaintenanceOperation::syncNow : controller && controller->isBusy();
            action.setText(syncing ? text("Syncing…") : text("Refresh"));
            const bool available = controller && controller->isAvailable();
            action.setEnabled(available);
            const QString why = !available && controller
                                    ? DataMaintenanceController::message(controller->availability())
                                    : QString();
            action.setToolTip(why.isEmpty() ? action.text() : why);
            action.setStatusTip(why);
        }};
    addEntry(view, refreshEntry);
}

void AppMainMenu::refresh() {
    DataMaintenanceController* controller = m_deps.dataMaintenance;
    if (!controller || !controller->isAvailable()) return;
    QPointer<AppMainMenu> self(this);
    controller->performSyncNow([self](const QString& failure) {
        if (self && !failure.isEmpty()) self->showFailure(failure);
    });
}

// Window-modal: the window stays usable behind the sheet, and no event loop nests.
void AppMainMenu::showFailure(const QString& message) {
    if (m_failureAlert) m_failureAlert->deleteLater();
    m_failureAlert = showDataOperationFailedAlert(m_deps.window, message);
}

}  // namespace orvu
