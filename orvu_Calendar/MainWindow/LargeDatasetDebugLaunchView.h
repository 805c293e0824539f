#pragma once

#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "orvu_Calendar/Demo/LargeDatasetSeeder.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace orvu {

class ModelContainer;

// The main window's content when the store that opened is the large debug
// store: Orvu's plain icon, "Large Dataset Debug Ready", the store's rows
// (its file, the data set's profile, its counts once counted) and "Open
// Calendar UI", the window's default button, which runs `openCalendarUI`.
// Until then the start-up of the services waits, so a profiler can be
// attached to a quiet process.
//
// The counts are computed off the main thread once the view is made; the
// view shows one "Counts: loading" row until they arrive, then four rows.
// A view gone before they arrive drops them. Main thread only.
class LargeDatasetDebugLaunchView : public QWidget {
    Q_OBJECT
public:
    struct Environment {
        std::shared_ptr<ModelContainer> container;
        // "debug.largeDatasetProfile" of the standard defaults (absent: "unknown").
        std::optional<QString> profile;
        // Orvu's plain icon (null: none is shown).
        QImage icon;
        std::function<void()> openCalendarUI;
    };

    explicit LargeDatasetDebugLaunchView(Environment environment, QWidget* parent = nullptr);

    // The rows' labels and values as shown, in order.
    QList<std::pair<QString, QString>> rows() const;
    QPushButton* openButton() const { return m_openButton; }

    void setCounts(const LargeDatasetSeeder::Counts& counts);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void addRow(const QString& label, const QString& value);

    Environment m_env;
    QWidget* m_rowsBox = nullptr;
    QVBoxLayout* m_rows = nullptr;
    QWidget* m_countsRow = nullptr;
    QPushButton* m_openButton = nullptr;
};

}  // namespace orvu
