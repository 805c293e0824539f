/*
 * Records calls to a crash reporter so that a test can read them back from public lists. start()
 * sets the running state from comesUp, and that state then decides whether transactions, captures
 * and close() have an effect. The list and the span handed out share one transaction, so finishing
 * the span is visible in the list.
 */
#pragma once

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <memory>
#include <optional>

#include "orvu_Calendar/Diagnostics/CrashReporterClient.h"

namespace orvu::test {

// The platform side of crash reporting for tests: it comes up when told to,
// and keeps what it was asked to send instead of sending it.
class FakeCrashReporterClient : public CrashReporterClient {
public:
    struct Transaction {
        QString name;
        QString operation;
        std::optional<CrashReporterSpan::Status> finishedAs;
        int finishCount = 0;
    };
    struct Capture {
        CapturedError error;
        QMap<QString, QString> tags;
    };

    bool comesUp = true;
    QList<CrashReporterConfiguration> starts;
    int closes = 0;
    QList<std::shared_ptr<Transaction>> transactions;
    QList<Capture> captures;

    bool start(const CrashReporterConfiguration& configuration) override {
        // A start that fails is recorded too, and it turns off a client that was running.
        starts.append(configuration);
        m_running = comesUp;
        return comesUp;
    }
    bool isRunning() const override { return m_running; }
    void close() override {
        // Closing twice after one successful start counts once.
        if (!m_running) return;
        ++closes;
        m_running = false;
    }
    std::shared_ptr<CrashReporterSpan> startTransaction(const QString& name,
                                                        const QString& operation) override {
        // Callers get a null span while the client is not running, and no transaction is listed.
        if (!m_running) return nullptr;
        auto transaction = std::make_shared<Transaction>(Transaction{name, operation, std::nullopt, 0});
        transactions.append(transaction);
        return std::make_shared<Span>(transaction);
    }
    void capture(const CapturedError& error, const QMap<QString, QString>& tags) override {
        if (m_running) captures.append({error, tags});
    }

private:
    class Span : public CrashReporterSpan {
    public:
        explicit Span(std::shared_ptr<Transaction> transaction) : m_transaction(std::move(transaction)) {}
        void finish(Status status) override {
            // The first status is kept while the count goes on: finishing twice gives finishCount
            // 2 and the status of the first call.
            if (m_transaction->finishCount++ == 0) m_transaction->finishedAs = status;
        }

    private:
        std::shared_ptr<Transaction> m_transaction;
    };

    bool m_running = false;
};

}  // namespace orvu::test
