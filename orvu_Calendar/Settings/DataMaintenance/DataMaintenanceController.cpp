/*
 * Decides whether a data operation may run, runs it on the engine as a coroutine and publishes the
 * outcome through fields whose setters emit a signal when the value changes. run() carries the
 * sequence: it re-reads the snapshots, asks availability(), marks the operation active, awaits the
 * engine and then writes the result or the error text. perform() and performSyncNow() are thin
 * entries to it and differ in what they do with the returned text. A counter, raised when an
 * operation starts and again when it ends, ties progress reports to their run. Signals fire inside
 * the setters, so the order of writes is the order in which followers see the state change.
 */
#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceController.h"

#include <algorithm>
#include <cmath>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuCore/Preferences/LogSummary.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuSync/DataMaintenanceSyncError.h"

namespace orvu {

namespace {

// Maps the engine's own refusal to the sentence availability() leads to, so the user reads the
// same words whether the refusal came before the start or from the engine afterwards.
QString errorCaseText(DataMaintenanceSyncError::Case kind) {
    switch (kind) {
        case DataMaintenanceSyncError::Case::operationInProgress:
            return DataMaintenanceController::message(DataMaintenanceController::Availability::busy);
        case DataMaintenanceSyncError::Case::notConfigured:
            return DataMaintenanceController::message(DataMaintenanceController::Availability::notReady);
        case DataMaintenanceSyncError::Case::noAccounts:
            return DataMaintenanceController::message(DataMaintenanceController::Availability::noAccounts);
        case DataMaintenanceSyncError::Case::offline:
            return DataMaintenanceController::message(DataMaintenanceController::Availability::offline);
    }
    return {};
}

// Writes `value`; whether that changed anything.
bool assign(bool& member, bool value) {
    // An unchanged value returns false, which keeps the calling setter from emitting.
    if (member == value) return false;
    member = value;
    return true;
}

}  // namespace

DataMaintenanceController::DataMaintenanceController(Environment environment, QObject* parent)
    : QObject(parent), m_environment(std::move(environment)) {
    // The signals share one pointer-to-member type, so a plain list can hold them. A new field's
    // signal has to be added here, or views that follow stateChanged() alone miss its changes.
    // stateChanged itself stays out, since connecting it to itself would recurse.
    const auto fields = {&DataMaintenanceController::serviceChanged,
                         &DataMaintenanceController::isBootstrapReadyChanged,
                         &DataMaintenanceController::hasAccountsSnapshotChanged,
                         &DataMaintenanceController::isRestrictedRuntimeChanged,
                         &DataMaintenanceController::isOnboardingChanged,
                         &DataMaintenanceController::isOnlineSnapshotChanged,
                         &DataMaintenanceController::showsSyncDiagnosticsChanged,
                         &DataMaintenanceController::activeOperationChanged,
                         &DataMaintenanceController::progressChanged,
                         &DataMaintenanceController::lastSuccessfulSyncChanged,
                         &DataMaintenanceController::lastSuccessfulOperationChanged,
                         &DataMaintenanceController::errorMessageChanged};
    for (const auto signal : fields) connect(this, signal, this, &DataMaintenanceController::stateChanged);
}

DataMaintenanceController::~DataMaintenanceController() = default;

QString DataMaintenanceController::message(Availability availability) {
    switch (availability) {
        case Availability::available:
            return {};
        case Availability::notReady:
            return tr("Calendar data is still getting ready.");
        case Availability::offline:
            return tr("Connect to the internet and try again.");
        case Availability::noAccounts:
            return tr("Connect a calendar account to use data operations.");
        case Availability::restrictedRuntime:
            return tr("Data operations are not available in demo mode.");
        case Availability::onboarding:
            return tr("Finish onboarding before using data operations.");
        case Availability::busy:
            return tr("Another data operation is already in progress.");
    }
    return {};
}

// Compares pointers, not engines. The account and date snapshots keep their old values until the
// next refreshSnapshots().
void DataMaintenanceController::setService(std::shared_ptr<DataMaintenanceServicing> service) {
    if (service == m_service) return;
    m_service = std::move(service);
    Q_EMIT serviceChanged();
}

// Nothing is stored here: isBusy() and availability() ask the engine on every call, so followers
// need just the prompt to read again.
void DataMaintenanceController::engineStateDidChange() {
    Q_EMIT stateChanged();
}

void DataMaintenanceController::setIsBootstrapReady(bool value) {
    if (assign(m_isBootstrapReady, value)) Q_EMIT isBootstrapReadyChanged();
}

void DataMaintenanceController::setHasAccountsSnapshot(bool value) {
    if (assign(m_hasAccountsSnapshot, value)) Q_EMIT hasAccountsSnapshotChanged();
}

void DataMaintenanceController::setIsRestrictedRuntime(bool value) {
    if (assign(m_isRestrictedRuntime, value)) Q_EMIT isRestrictedRuntimeChanged();
}

void DataMaintenanceController::setIsOnboarding(bool value) {
    if (assign(m_isOnboarding, value)) Q_EMIT isOnboardingChanged();
}

void DataMaintenanceController::setIsOnlineSnapshot(bool value) {
    if (assign(m_isOnlineSnapshot, value)) Q_EMIT isOnlineSnapshotChanged();
}

void DataMaintenanceController::setShowsSyncDiagnostics(bool value) {
    if (assign(m_showsSyncDiagnostics, value)) Q_EMIT showsSyncDiagnosticsChanged();
}

void DataMaintenanceController::setLastSuccessfulSync(std::optional<Date> date) {
    // A missing date never erases a known one. With 10:00 held, 09:00 and 10:00 are dropped and
    // 10:05 is taken.
    if (!date || (m_lastSuccessfulSync && *date <= *m_lastSuccessfulSync)) return;
    m_lastSuccessfulSync = date;
    Q_EMIT lastSuccessfulSyncChanged();
}

void DataMaintenanceController::setActiveOperation(std::optional<DataMaintenanceOperation> value) {
    if (value == m_activeOperation) return;
    m_activeOperation = value;
    Q_EMIT activeOperationChanged();
}

void DataMaintenanceController::setProgress(std::optional<double> value) {
    if (value == m_progress) return;
    m_progress = value;
    Q_EMIT progressChanged();
}

void DataMaintenanceController::setLastSuccessfulOperation(std::optional<DataMaintenanceOperation> value) {
    if (value == m_lastSuccessfulOperation) return;
    m_lastSuccessfulOperation = value;
    Q_EMIT lastSuccessfulOperationChanged();
}

void DataMaintenanceController::setErrorMessage(std::optional<QString> value) {
    if (value == m_errorMessage) return;
    m_errorMessage = std::move(value);
    Q_EMIT errorMessageChanged();
}

bool DataMaintenanceController::isBusy() const {
    return m_activeOperation.has_value() || (m_service && m_service->isBusy());
}

// The order picks the one reason shown when several hold: without accounts and without a network
// the answer is noAccounts. The null test on the engine must stay ahead of isConfigured().
DataMaintenanceController::Availability DataMaintenanceController::availability() const {
    if (isBusy()) return Availability::busy;
    if (!m_isBootstrapReady || !m_service || !m_service->isConfigured()) return Availability::notReady;
    if (m_isRestrictedRuntime) return Availability::restrictedRuntime;
    if (m_isOnboarding) return Availability::onboarding;
    if (!m_hasAccountsSnapshot) return Availability::noAccounts;
    if (!m_isOnlineSnapshot) return Availability::offline;
    return Availability::available;
}

void DataMaintenanceController::refreshSnapshots() {
    setIsOnlineSnapshot(!m_environment.connectivity || m_environment.connectivity());
    // Without an engine the network snapshot is still updated, while accounts and date stay as
    // they were.
    if (!m_service) return;
    setHasAccountsSnapshot(m_service->hasAccounts());
    setLastSuccessfulSync(m_service->lastSuccessfulSyncDate());
}

void DataMaintenanceController::reportProgress(quint64 token, double fraction) {
    if (token != m_operationToken || !m_activeOperation) return;
    // NaN has to go before the clamp, which would let it through, and as NaN differs from itself
    // setProgress() would then emit on every report. So NaN and infinity give 0, -0.2 gives 0 and
    // 1.7 gives 1.
    if (!std::isfinite(fraction)) fraction = 0;
    setProgress(std::clamp(fraction, 0.0, 1.0));
}

// Rethrows to sort the error by type. `error` must hold an exception, because rethrowing a null
// pointer is undefined.
QString DataMaintenanceController::failureText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const DataMaintenanceSyncError& refusal) {
        return errorCaseText(refusal.kind());
    } catch (const AppError& failure) {
        return failure.userSentence();
    } catch (...) {
        // Another error's own text is for the log, never the pane.
        return tr("The data operation did not finish.");
    }
}

QCoro::Task<void> DataMaintenanceController::perform(DataMaintenanceOperation operation) {
    co_await run(QPointer<DataMaintenanceController>(this), operation);
}

// Static, with a guarded pointer by value, because the controller can be destroyed while the
// engine works; the coroutine frame then still owns what it reads.
QCoro::Task<std::optional<QString>> DataMaintenanceController::run(QPointer<DataMaintenanceController> self,
                                                                   DataMaintenanceOperation operation) {
    if (!self || self->m_activeOperation) co_return std::nullopt;
    self->refreshSnapshots();
    if (!self->m_service) {
        const QString text = message(Availability::notReady);
        self->setErrorMessage(text);
        co_return text;
    }
    // Followers of errorMessage() get the refusal, and the previous operation's progress and
    // success stay untouched.
    if (const Availability availability = self->availability(); availability != Availability::available) {
        const QString text = message(availability);
        self->setErrorMessage(text);
        co_return text;
    }
    // No suspension between the check and these writes: a second call made
    // meanwhile stops at the first line.
    const quint64 token = ++self->m_operationToken;
    // Comes first because the setters run connected slots at once: a slot that calls perform()
    // again already finds an active operation and returns.
    self->setActiveOperation(operation);
    self->setProgress(0.0);
    self->setErrorMessage(std::nullopt);
    self->setLastSuccessfulOperation(std::nullopt);

    // This copy keeps the engine alive across the suspension even if setService() swaps it, and
    // the date below is asked of the engine that did the work.
    const std::shared_ptr<DataMaintenanceServicing> service = self->m_service;
    // Guards against two cases: a controller that is gone, and a report from an earlier run. If
    // the first run has token 1, its end moves the counter to 2 and the next run gets 3, so a late
    // report carrying 1 is ignored.
    DataMaintenanceServicing::Progress progress = [self, token](double fraction) {
        if (self) self->reportProgress(token, fraction);
    };
    std::exception_ptr failure;
    try {
        switch (operation) {
            case DataMaintenanceOperation::syncNow:
                co_await service->syncNow(std::move(progress));
                break;
            case DataMaintenanceOperation::reloadEventHistory:
                co_await service->reloadEventHistory(std::move(progress));
                break;
            case DataMaintenanceOperation::rebuildLocalCalendarCache:
                co_await service->rebuildLocalCalendarCache(std::move(progress));
                break;
            case DataMaintenanceOperation::forceResyncAllCalendars:
                co_await service->forceResyncAllCalendars(std::move(progress));
                break;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Must precede every use of the controller after the suspension, on success and failure alike.
    if (!self) co_return std::nullopt;
    // Reports still on their way belong to an ended operation.
    ++self->m_operationToken;
    std::optional<QString> published;
    if (!failure) {
        self->setProgress(1.0);
        std::optional<Date> date = service->lastSuccessfulSyncDate();
        // The clock steps in when the engine has no date; with neither, the stored date stays.
        if (!date && self->m_environment.clock) date = self->m_environment.clock->now();
        self->setLastSuccessfulSync(date);
        self->setLastSuccessfulOperation(operation);
    } else {
        const QString text = failureText(failure);
        qCWarning(log::category("DataMaintenance"))
            << "Data operation" << DataMaintenanceOperations::rawValue(operation)
            << "failed:" << logSummary(failure);
        self->setProgress(std::nullopt);
        self->setErrorMessage(text);
        published = text;
    }
    // Cleared after the result is written, so a follower that sees the operation end finds its
    // outcome in place.
    self->setActiveOperation(std::nullopt);
    self->refreshSnapshots();
    co_return published;
}

// Covers the engine alone; an operation of this controller shows through activeOperation(), and
// isBusy() joins the two.
bool DataMaintenanceController::isSyncServiceBusy() const {
    return m_service && m_service->isBusy();
}

bool DataMaintenanceController::isAvailable() const {
    return availability() == Availability::available;
}

void DataMaintenanceController::performSyncNow(std::function<void(const QString& errorMessage)> finished) {
    // The lambda captures nothing and takes parameters instead: they are kept in the coroutine
    // frame, whereas captures would vanish with the temporary lambda at the first suspension. The
    // task is not awaited; it starts at once, so a refusal can call `finished` before
    // performSyncNow() returns.
    [](QPointer<DataMaintenanceController> self,
       std::function<void(const QString&)> finished) -> QCoro::Task<void> {
        // No text means success or that an operation was already running; `finished` receives an
        // empty string for both.
        const std::optional<QString> failure = co_await run(self, DataMaintenanceOperation::syncNow);
        // A controller gone meanwhile has nothing to report.
        if (self && finished) finished(failure.value_or(QString()));
    }(QPointer<DataMaintenanceController>(this), std::move(finished));
}

}  // namespace orvu
