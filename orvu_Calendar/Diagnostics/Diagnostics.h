#pragma once

#include <QtCore/QMap>
#include <QtCore/QString>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "orvu_Calendar/Diagnostics/CrashReporterClient.h"
#include "orvu_Calendar/Runtime/AppKeepAlive.h"

namespace orvu {

class UserDefaults;

// Everything the application decides about crash reports: when the client
// starts and how it is set up, the pseudonymous user identifier, what every
// event loses before it leaves the process, the tags that classify error
// events, which handled errors are never reported, and the launch
// transaction. The client itself (CrashReporterClient) captures and sends;
// on Linux none is packaged, so by default nothing leaves the machine.
//
// The client starts only with the crash-report consent granted (1) and never
// in an automated test run. Handled errors leave as their domain and code
// alone, with tags; their descriptions, paths and user information stay here.
//
//   Diagnostics diagnostics(client, UserDefaults::standard(), Diagnostics::processSettings());
//   diagnostics.start();                                  // at launch
//   ...
//   diagnostics.capture(storeError, Diagnostics::kAreaStoreOpen);
//   diagnostics.finishLaunch(Diagnostics::LaunchOutcome::storeFailed);
//
// Threads: start() and stop() on the main thread; capture(), finishLaunch()
// and prepareEvent() from any thread (the launch state sits behind a lock
// held only for its own reads and writes). Logs never carry an error's text
// or any value redact() would hide.
class Diagnostics {
public:
    enum class LaunchOutcome { storeOpened, storeFailed };

    // The process's identity and surroundings, injected so tests pin them.
    struct Settings {
        // The crash-reporting project's ingest address (https, project key as
        // user, project id as path). Empty: no project is configured.
        QString serviceAddress;
        QString applicationID;           // "unknown" in the release name when empty
        std::optional<QString> version;  // "unknown" when missing
        std::optional<QString> build;    // "0" when missing
        QString osVersion;               // major.minor.patch of the running system
        QString homeDirectory;           // paths under it never leave the process
        // True in an automated test run; the client then never starts. Unset:
        // the application's own test-run check.
        std::function<bool()> isTestRun;
    };
    // This process: the build's identity, the running kernel's version,
    // $HOME and the application's test-run check.
    static Settings processSettings();

    static constexpr const char* kConsentKey = "mervikTelemetryConsentStatus";
    static constexpr const char* kUserIDKey = "diagnosticsUserID";
    static constexpr const char* kEnvironment = "direct";
    static constexpr const char* kPlatform = "Linux";
    static constexpr const char* kLaunchTransaction = "app.launch";
    static constexpr const char* kAreaStoreOpen = "store_open";
    static constexpr const char* kAreaOnboardingFirstSync = "onboarding_first_sync";
    // The domain of URL-loading errors (the codes AppError::NetworkFailure carries).
    static constexpr const char* kURLErrorDomain = "NSURLErrorDomain";

    Diagnostics(std::shared_ptr<CrashReporterClient> client, std::shared_ptr<UserDefaults> defaults,
                Settings settings);
    // Closes the client when it runs: it calls back into this object.
    ~Diagnostics();
    Diagnostics(const Diagnostics&) = delete;
    Diagnostics& operator=(const Diagnostics&) = delete;

    // Starts the client when allowed (no test run, consent 1, not running
    // yet) and, while the launch is unfinished, opens the "app.launch"
    // transaction. Otherwise does nothing. Reads the stored consent itself,
    // so a consent writer stores first and calls this afterwards.
    void start();
    // Closes the client when it runs and drops an open launch transaction;
    // a later start() sets it up again.
    void stop();
    bool isRunning() const;
    // A performance transaction of the running client; nullptr when it is not running.
    std::shared_ptr<CrashReporterSpan> startTransaction(const QString& name, const QString& operation);

    // Reports one handled error under `area` ("store_open",
    // "onboarding_first_sync"). Nothing when the client is not running or
    // the error is expected (isExpected). Sends only the error's domain and
    // code; tags: "area", the store-open tags ("stage", "kind",
    // "cause_domain", "cause_code", and "failed_at", "fallback_cause_domain",
    // "fallback_cause_code" when a fallback failed too) and the error tags
    // ("app_error", "url_error", "http_status").
    void capture(const std::exception& error, const QString& area);
    void capture(std::exception_ptr error, const QString& area);

    // The store bootstrap's hook: marks the launch finished (once) and ends
    // the launch transaction, as successful when the store opened, as an
    // internal error after a failed open (capture the failure first). Error
    // events are tagged "launching" until this call and "running" after it.
    void finishLaunch(LaunchOutcome outcome);
    bool isLaunchFinished() const;

    // The client's hook for every outgoing event: keeps only the user
    // identifier as user, drops server name, request and breadcrumbs,
    // redacts exception values and the message; a transaction loses its
    // extra data and child spans and gets no tags; other events get
    // "launch_phase" and, when classified, "code_origin". Never drops an event.
    CrashReportEvent prepareEvent(CrashReportEvent event) const;

    // The stored crash-report consent: 1 granted, 2 declined, anything else not asked.
    ConsentStatus crashReportsConsent() const;
    // The pseudonymous user identifier "diagnosticsUserID"; a new random UUID
    // is stored first when missing.
    QString userID() const;
    // The configuration start() hands to the client.
    CrashReporterConfiguration configuration() const;

    // Ordinary outcomes that are never reported: cancellation, a cancelled
    // sign-in, a cancelled request, no connection, a lost connection (also
    // inside an AppError of case network or unknown).
    static bool isExpected(const std::exception& error);
    static bool isExpected(std::exception_ptr error);
    // Hides secret-looking values in a crash message or exception value: the
    // key of a duplicate-key message, e-mail addresses, URL user info and
    // query values, bearer and keyed tokens, opaque tokens, and file paths
    // under `homeDirectory` or any /home folder. Text the expressions cannot
    // search within their limits comes back as "<redacted>" as a whole.
    static QString redact(const QString& text, const QString& homeDirectory = {});
    // "app", "entry_only", "framework" or "mervik" for the event's stack;
    // nothing when it has none.
    static std::optional<QString> codeOrigin(const CrashReportEvent& event, bool launchFinished);

private:
    struct LaunchState {
        std::shared_ptr<CrashReporterSpan> trace;
        bool finished = false;
    };

    std::shared_ptr<CrashReporterClient> m_client;
    std::shared_ptr<UserDefaults> m_defaults;
    Settings m_settings;
    mutable std::mutex m_launchMutex;
    LaunchState m_launch;
    mutable std::mutex m_userIDMutex;
};

}  // namespace orvu
