#include "orvu_Calendar/Settings/DataMaintenance/SyncDiagnosticsPresenter.h"

#include <QtCore/QEvent>
#include <QtWidgets/QWidget>

#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceController.h"

namespace orvu {

SyncDiagnosticsPresenter::SyncDiagnosticsPresenter(DataMaintenanceController& controller,
                                                   SyncDiagnosticsView::Environment sheet, QWidget* window)
    : QObject(window), m_controller(controller), m_environment(std::move(sheet)), m_window(window) {
    connect(&m_controller, &DataMaintenanceController::showsSyncDiagnosticsChanged, this,
            &SyncDiagnosticsPresenter::follow);
    m_window->installEventFilter(this);
    follow();
}

bool SyncDiagnosticsPresenter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Show) follow();
    return QObject::eventFilter(watched, event);
}

void SyncDiagnosticsPresenter::follow() {
    if (!m_controller.showsSyncDiagnostics()) {
        if (m_sheet) m_sheet->reject();
        return;
    }
    if (m_sheet || !m_window->isVisible()) return;
    auto* sheet = new SyncDiagnosticsView(m_environment, m_window);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    m_sheet = sheet;
    QPointer<SyncDiagnosticsPresenter> self(this);
    connect(sheet, &QDialog::finished, this, [self, sheet] {
        if (!self || self->m_sheet != sheet) return;
        self->m_sheet = nullptr;
        self->m_controller.setShowsSyncDiagnostics(false);
    });
    sheet->open();
}

}  // namespace orvu
