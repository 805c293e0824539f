/*
 * Turns the window model's change signals into readable action names and passes each to one
 * callback. The constructor only connects signals and reports nothing itself, and using this
 * object as the connection context ends the reports when it is destroyed.
 */
#include "orvu_Calendar/MainWindow/DebugPerformanceSignpostModifier.h"

#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {

DebugPerformanceSignpostModifier::DebugPerformanceSignpostModifier(
    MainWindowModel& model, std::function<void(const QString&)> recordAction, QObject* parent)
    : QObject(parent), m_model(model), m_recordAction(std::move(recordAction)) {
    connect(&model, &MainWindowModel::viewModeChanged, this,
            [this] { record(QStringLiteral("View → ") + CalendarViewModes::rawValue(m_model.viewMode())); });
    connect(&model, &MainWindowModel::selectedDateChanged, this, [this] {
        // The mode is read when the signal arrives, so a date change in week mode names whatever
        // mode the model holds then.
        record(QStringLiteral("Date navigation / ") + CalendarViewModes::rawValue(m_model.viewMode()));
    });
    connect(&model, &MainWindowModel::sidebarModeChanged, this,
            [this] { record(QStringLiteral("Left sidebar changed")); });
    connect(&model, &MainWindowModel::showRightSidebarChanged, this, [this] {
        record(QStringLiteral("Right sidebar → ") +
               (m_model.showRightSidebar() ? QStringLiteral("shown") : QStringLiteral("hidden")));
    });
}

void DebugPerformanceSignpostModifier::record(const QString& action) const {
    // Calling an empty std::function would throw, so without a callback the action is dropped.
    if (m_recordAction) m_recordAction(action);
}

}  // namespace orvu
