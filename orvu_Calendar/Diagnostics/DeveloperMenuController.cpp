#include "orvu_Calendar/Diagnostics/DeveloperMenuController.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLoggingCategory>
#include <QtCore/QPointer>

#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuPersistence/ModelContainer.h"

namespace orvu {

QString DeveloperMenuController::crashServiceName() {
    return QStringLiteral("crash reporting");
}

DeveloperMenuController::DeveloperMenuController(Environment environment, QObject* parent)
    : QObject(parent), m_env(std::move(environment)) {}

DeveloperMenuController::~DeveloperMenuController() {
    m_lifetime.end();
    if (m_messageReset) m_env.clock->cancelTimer(*m_messageReset);
}

void DeveloperMenuController::setConfirmsDiagnosticsTestCrash(bool on) {
    if (m_confirmsCrash == on) return;
    m_confirmsCrash = on;
    Q_EMIT confirmsDiagnosticsTestCrashChanged(on);
}

void DeveloperMenuController::setConfirmsObservabilityTestHang(bool on) {
    if (m_confirmsHang == on) return;
    m_confirmsHang = on;
    Q_EMIT confirmsObservabilityTestHangChanged(on);
}

void DeveloperMenuController::setMessage(std::optional<QString> message) {
    if (m_message == message) return;
    m_message = std::move(message);
    Q_EMIT messageChanged();
}

void DeveloperMenuController::setCounts(std::optional<Counts> counts) {
    if (m_counts == counts) return;
    m_counts = counts;
    Q_EMIT largeDatasetCountsChanged();
}

void DeveloperMenuController::showMessage(const QString& text) {
    if (m_messageReset) m_env.clock->cancelTimer(*m_messageReset);
    setMessage(text);
    m_messageReset = m_env.clock->startTimer(kMessageLifetime, false, [this] {
        m_messageReset.reset();
        setMessage(std::nullopt);
    });
}

void DeveloperMenuController::triggerDiagnosticsTestCrash() {
    const auto running = [this] { return m_env.isCrashReportingRunning && m_env.isCrashReportingRunning(); };
    if (!running()) {
        showMessage(tr("Diagnostics disabled"));
        return;
    }
    showMessage(tr("Diagnostics test crash starting"));
    const Lifetime::Watch alive = m_lifetime.watch();
    m_env.clock->startTimer(kTestDelay, false, [this, alive, running] {
        if (!alive) return;
        if (running() && m_env.crashNow) m_env.crashNow();
    });
}

void DeveloperMenuController::triggerObservabilityTestHang() {
    if (!(m_env.isCrashReportingRunning && m_env.isCrashReportingRunning())) {
        showMessage(tr("Diagnostics disabled"));
        return;
    }
    showMessage(tr("Diagnostics test hang starting"));
    const Lifetime::Watch alive = m_lifetime.watch();
    m_env.clock->startTimer(kTestDelay, false, [this, alive] {
        if (!alive) return;
        // Blocks the GUI thread on purpose, so hang detection sees a frozen window.
        const Clock::Duration deadline = m_env.clock->monotonicNow() + kHangLength;
        while (m_env.clock->monotonicNow() < deadline) {
        }
        showMessage(tr("Diagnostics test hang completed; check %1").arg(crashServiceName()));
    });
}

QCoro::Task<void> DeveloperMenuController::refreshLargeDatasetCounts(
    std::shared_ptr<ModelContainer> container) {
    QPointer<DeveloperMenuController> self(this);
    const QFileInfo store(m_env.storePath);
    const QString largeName = QString::fromLatin1(LargeDatasetSeeder::kLargeStoreFileName);
    std::shared_ptr<ModelContainer> counted;
    if (store.fileName() == largeName) {
        counted = std::move(container);
    } else {
        const QString largePath = store.dir().filePath(largeName);
        if (!QFileInfo::exists(largePath)) {
            setCounts(std::nullopt);
            co_return;
        }
        auto open = m_env.openStore;
        if (!open) {
            std::shared_ptr<Clock> clock = m_env.clock;
            open = [clock](const QString& path) {
                return LargeDatasetSeeder::openContainer(path, clock->now());
            };
        }
        // Refused in builds of other channels; the counts then stay as they were.
        auto worker = std::make_shared<SerialQueue>(QStringLiteral("large-store-open"));
        auto job = [open, largePath]() -> std::shared_ptr<ModelContainer> {
            try {
                return open(largePath);
            } catch (...) {
                return nullptr;
            }
        };
        // Named and moved: a temporary handed to a coroutine's by-value
        // parameter is destroyed twice by this compiler.
        QCoro::Task<std::shared_ptr<ModelContainer>> opening = worker->run(std::move(job));
        counted = co_await std::move(opening);
        if (!counted) {
            qCDebug(log::category("DeveloperMenu")) << "The large debug store did not open";
            co_return;
        }
    }
    if (!counted || !self) co_return;
    const Counts counts = co_await LargeDatasetSeeder::counts(counted);
    if (self) self->setCounts(counts);
}

}  // namespace orvu
