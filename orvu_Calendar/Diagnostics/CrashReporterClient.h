#pragma once

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>
#include <functional>
#include <memory>
#include <optional>

namespace orvu {

// One frame of a captured stack. `imagePath` is the path of the loaded module
// (program or library) the frame belongs to; `sourceFile` the source file
// name, when the client resolved one; `inApp` the client's own mark.
struct CrashReportFrame {
    std::optional<QString> function;
    std::optional<QString> imagePath;
    std::optional<QString> sourceFile;
    bool inApp = false;
};

// Frames run from the outermost call (index 0) to the innermost.
struct CrashReportStack {
    QList<CrashReportFrame> frames;
};

struct CrashReportException {
    QString type;
    std::optional<QString> value;
    std::optional<CrashReportStack> stacktrace;
};

struct CrashReportThread {
    bool crashed = false;
    bool current = false;
    std::optional<CrashReportStack> stacktrace;
};

// A log-style message: its formatted text, and the template and parameters
// it came from when the client kept them.
struct CrashReportMessage {
    QString formatted;
    std::optional<QString> templateText;
    QStringList parameters;
};

struct CrashReportUser {
    QString id;
    std::optional<QString> email;
    std::optional<QString> ipAddress;
    std::optional<QString> username;
};

// What the client is about to send: an error or crash event, or a
// performance transaction. Plain value; the client hands it to the
// configuration's `prepareEvent` and sends what comes back.
struct CrashReportEvent {
    enum class Type { error, transaction };

    Type type = Type::error;
    std::optional<QString> environment;
    std::optional<CrashReportUser> user;
    std::optional<QString> serverName;
    std::optional<QVariantMap> request;
    QList<QVariantMap> breadcrumbs;
    QList<CrashReportException> exceptions;
    QList<CrashReportThread> threads;
    std::optional<CrashReportMessage> message;
    QMap<QString, QString> tags;
    QVariantMap extra;         // transactions only
    QList<QVariantMap> spans;  // child spans of a transaction
};

// How the client is set up; applied once, when it starts.
struct CrashReporterConfiguration {
    QString serviceAddress;
    QString environment;
    QString releaseName;
    QString distribution;
    // Initial scope: the only user information any event carries, and the
    // tags every event starts with.
    QString userID;
    QMap<QString, QString> tags;

    bool sendDefaultPersonalInformation = false;
    bool trackApplicationRuns = true;
    // Called for every outgoing event, on any thread; never drops one.
    std::function<CrashReportEvent(CrashReportEvent)> prepareEvent;
    double tracesSampleRate = 0.1;
    bool automaticPerformanceTracing = false;
    bool automaticInstrumentation = false;
    bool networkBreadcrumbs = false;
    bool networkRequestTracking = false;
    bool captureFailedHttpRequests = false;
    bool automaticBreadcrumbs = false;
    int maximumBreadcrumbs = 10;
    bool captureLogMessages = false;
    bool crashHandler = true;
    bool appHangTracking = true;
    bool systemDiagnosticPayloads = true;
};

// A running performance span of the client (the launch transaction).
class CrashReporterSpan {
public:
    enum class Status { ok, internalError };
    virtual ~CrashReporterSpan() = default;
    // Ends the span; a second call does nothing.
    virtual void finish(Status status) = 0;
};

// A handled error as it leaves the process: its domain and code, nothing else.
struct CapturedError {
    QString domain;
    qint64 code = 0;
    bool operator==(const CapturedError&) const = default;
};

// The crash-reporting client of the platform: crash and hang capture,
// queuing and sending. It runs at most once at a time. Implementations are
// thread-safe: `isRunning`, `capture` and span calls may come from any
// thread; `start` and `close` come from the main thread.
class CrashReporterClient {
public:
    virtual ~CrashReporterClient() = default;
    // Starts with `configuration`; false when the client did not come up.
    virtual bool start(const CrashReporterConfiguration& configuration) = 0;
    virtual bool isRunning() const = 0;
    // Stops capturing and sending; does nothing when not running.
    virtual void close() = 0;
    // A new transaction; nullptr when the client is not running.
    virtual std::shared_ptr<CrashReporterSpan> startTransaction(const QString& name,
                                                                const QString& operation) = 0;
    // Sends one handled error with these tags on its scope; nothing when not running.
    virtual void capture(const CapturedError& error, const QMap<QString, QString>& tags) = 0;
};

// The client of this platform. No crash-reporting client is packaged for
// Linux, so it never comes up: `start` returns false, nothing is captured and
// nothing leaves the machine.
class UnavailableCrashReporterClient : public CrashReporterClient {
public:
    bool start(const CrashReporterConfiguration& configuration) override;
    bool isRunning() const override { return false; }
    void close() override {}
    std::shared_ptr<CrashReporterSpan> startTransaction(const QString&, const QString&) override {
        return nullptr;
    }
    void capture(const CapturedError&, const QMap<QString, QString>&) override {}
};

}  // namespace orvu
