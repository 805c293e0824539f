#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtWidgets/QDialog>
#include <functional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuSync/SyncDiagnosticsRow.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace orvu {

class SyncDiagnosticsTableModel;

// The sync diagnostics sheet: one table row per stored calendar with what
// the sync engine knows of it, "Refresh", "Copy Report" (the plain-text
// report of the rows on the clipboard, "Copied" until the next load starts;
// disabled without rows) and "Done" (the default button). A window-modal
// dialog of 720 x 420 that starts loading when first shown; a load still
// running when the dialog goes away has its result dropped. The report holds
// names and addresses: it goes to the clipboard on the user's click only and
// is never logged. Main thread only.
class SyncDiagnosticsView : public QDialog {
    Q_OBJECT

public:
    struct Environment {
        // The rows, off the main thread's work (SyncManager::diagnosticsRows).
        std::function<QCoro::Task<QList<SyncDiagnosticsRow>>()> loadRows;
        std::function<Date()> now;  // required: the report's time and the relative dates
    };

    static constexpr QSize kSize{720, 420};

    explicit SyncDiagnosticsView(Environment environment, QWidget* parent = nullptr);
    ~SyncDiagnosticsView() override;

    bool isLoading() const { return m_loading > 0; }
    bool didCopy() const { return m_didCopy; }
    const QList<SyncDiagnosticsRow>& rows() const;

    QTableView* table() const { return m_table; }
    SyncDiagnosticsTableModel* model() const { return m_model; }
    QLabel* emptyLabel() const { return m_empty; }
    QProgressBar* loadingIndicator() const { return m_spinner; }
    QPushButton* copyButton() const { return m_copy; }
    QPushButton* refreshButton() const { return m_refresh; }
    QPushButton* doneButton() const { return m_done; }

    // Starts a load (Refresh does the same); several may overlap, the last
    // to finish wins.
    void load();
    // Puts the report of the current rows on the clipboard.
    void copyReport();

Q_SIGNALS:
    // A load finished and its rows are shown.
    void loaded();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static QCoro::Task<void> runLoad(QPointer<SyncDiagnosticsView> self,
                                     std::function<QCoro::Task<QList<SyncDiagnosticsRow>>()> loadRows);
    void refreshState();

    Environment m_environment;
    SyncDiagnosticsTableModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    QLabel* m_empty = nullptr;
    QStackedWidget* m_content = nullptr;
    QProgressBar* m_spinner = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_refresh = nullptr;
    QPushButton* m_done = nullptr;
    int m_loading = 0;
    bool m_didCopy = false;
    // The load of the first showing counts from construction on.
    bool m_firstLoadPending = true;
};

}  // namespace orvu
