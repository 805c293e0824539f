#pragma once

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>
#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceServicing.h"

namespace orvu::test {

// An engine whose flags the test sets and whose operations wait until the
// test ends them: each call is recorded, keeps its progress callback, and
// returns (or throws `failure`) once finish() is called. With `immediate`
// set, operations end at once.
class ScriptedMaintenanceEngine : public DataMaintenanceServicing {
public:
    bool isConfigured() const override { return configured; }
    bool hasAccounts() const override { return accounts; }
    bool isBusy() const override { return busy; }
    std::optional<Date> lastSuccessfulSyncDate() const override { return lastSync; }

    QCoro::Task<void> syncNow(Progress progress) override { return record("syncNow", std::move(progress)); }
    QCoro::Task<void> reloadEventHistory(Progress progress) override {
        return record("reloadEventHistory", std::move(progress));
    }
    QCoro::Task<void> rebuildLocalCalendarCache(Progress progress) override {
        return record("rebuildLocalCalendarCache", std::move(progress));
    }
    QCoro::Task<void> forceResyncAllCalendars(Progress progress) override {
        return record("forceResyncAllCalendars", std::move(progress));
    }

    // Ends the running call (with `failure` when set).
    void finish() {
        m_gate.trigger();
        // The waiting call resumes from a queued signal connection.
        for (int round = 0; round < 5 && running; ++round) QCoreApplication::processEvents();
    }

    bool configured = true;
    bool accounts = true;
    bool busy = false;
    std::optional<Date> lastSync;
    std::exception_ptr failure;
    bool immediate = false;

    std::vector<std::string> calls;
    Progress progress;  // the last call's callback
    bool running = false;

private:
    QCoro::Task<void> record(std::string name, Progress callback) {
        calls.push_back(std::move(name));
        progress = std::move(callback);
        running = true;
        if (!immediate) co_await qCoro(&m_gate, &QAction::triggered);
        running = false;
        if (failure) std::rethrow_exception(failure);
    }

    // Its trigger resumes the waiting call synchronously.
    QAction m_gate;
};

}  // namespace orvu::test
