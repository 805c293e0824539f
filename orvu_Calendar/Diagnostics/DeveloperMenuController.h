#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Async/Lifetime.h"
#include "orvu_Calendar/Demo/LargeDatasetSeeder.h"

namespace orvu {

class ModelContainer;

// The state and operations of the developer diagnostics: a test crash and a
// test hang that prove the crash-reporting client records them, a status
// message that lives 3 s, and the record counts of the large debug store.
// The two confirmation requests are read and written by the main window,
// which shows a dialog while one is true and writes false when it closes.
//
// Without a running crash-reporting client (always so on Linux) both tests
// only say "Diagnostics disabled". The hang blocks the GUI thread for 3 s of
// monotonic time, so a change of the wall clock neither shortens nor
// stretches it.
//
// Each field's signal fires only when a write changes it. App-owned; GUI
// thread only, apart from the counting and the store opening, which run on
// worker threads and hand back only the four numbers. Every wait runs on
// the injected clock.
class DeveloperMenuController : public QObject {
    Q_OBJECT
public:
    using Counts = LargeDatasetSeeder::Counts;

    static constexpr std::chrono::seconds kMessageLifetime{3};
    static constexpr std::chrono::milliseconds kTestDelay{250};
    static constexpr std::chrono::seconds kHangLength{3};

    struct Environment {
        std::shared_ptr<Clock> clock;  // required
        // Whether the crash-reporting client runs (unset: it never does).
        std::function<bool()> isCrashReportingRunning;
        // The client's test crash, which ends the process (unset: nothing).
        std::function<void()> crashNow;
        // The store file this run opened (LargeDatasetSeeder::storeURL()).
        QString storePath;
        // Opens a store file; may throw (unset: LargeDatasetSeeder::openContainer
        // with the build's settings). Runs on a worker thread.
        std::function<std::shared_ptr<ModelContainer>(const QString& path)> openStore;
    };

    // The crash-reporting service as the messages name it.
    static QString crashServiceName();

    explicit DeveloperMenuController(Environment environment, QObject* parent = nullptr);
    ~DeveloperMenuController() override;

    bool confirmsDiagnosticsTestCrash() const { return m_confirmsCrash; }
    void setConfirmsDiagnosticsTestCrash(bool on);
    bool confirmsObservabilityTestHang() const { return m_confirmsHang; }
    void setConfirmsObservabilityTestHang(bool on);
    const std::optional<QString>& message() const { return m_message; }
    const std::optional<Counts>& largeDatasetCounts() const { return m_counts; }

    // Sets the message and clears it 3 s later; a newer message cancels the
    // older one's clearing, so it always stays its full 3 s.
    void showMessage(const QString& text);
    void triggerDiagnosticsTestCrash();
    void triggerObservabilityTestHang();
    // Counts `container` when it is the large debug store; otherwise the
    // "large-debug.store" beside the store in use (none when there is none;
    // unchanged, silently, when it cannot be opened).
    QCoro::Task<void> refreshLargeDatasetCounts(std::shared_ptr<ModelContainer> container);

Q_SIGNALS:
    void confirmsDiagnosticsTestCrashChanged(bool on);
    void confirmsObservabilityTestHangChanged(bool on);
    void messageChanged();
    void largeDatasetCountsChanged();

private:
    void setMessage(std::optional<QString> message);
    void setCounts(std::optional<Counts> counts);

    Environment m_env;
    bool m_confirmsCrash = false;
    bool m_confirmsHang = false;
    std::optional<QString> m_message;
    std::optional<Counts> m_counts;
    std::optional<Clock::TimerId> m_messageReset;
    Lifetime m_lifetime;  // what its queued work checks; the last member, so it ends first
};

}  // namespace orvu
