#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include "orvu_Calendar/Settings/DataMaintenance/SyncDiagnosticsView.h"

class QWidget;

namespace orvu {

class DataMaintenanceController;

// Shows the sync diagnostics sheet over a window while the controller's
// showsSyncDiagnostics() holds, whoever set it (the Help menu, the settings'
// "Open…"); closing the sheet writes false, and clearing the flag closes it.
// A flag set while the window is hidden opens the sheet when it shows.
// Each opening is a fresh sheet. Main thread only; the controller outlives it.
class SyncDiagnosticsPresenter : public QObject {
    Q_OBJECT

public:
    SyncDiagnosticsPresenter(DataMaintenanceController& controller, SyncDiagnosticsView::Environment sheet,
                             QWidget* window);

    SyncDiagnosticsView* sheet() const { return m_sheet; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();

    DataMaintenanceController& m_controller;
    SyncDiagnosticsView::Environment m_environment;
    QWidget* m_window;
    QPointer<SyncDiagnosticsView> m_sheet;
};

}  // namespace orvu
