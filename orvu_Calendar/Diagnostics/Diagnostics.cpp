#include "orvu_Calendar/Diagnostics/Diagnostics.h"

#include <cxxabi.h>

#include <QtCore/QDir>
#include <QtCore/QSysInfo>
#include <cstdlib>
#include <typeinfo>
#include <utility>
#include <vector>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuCore/Store/OrvuStoreOpenError.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuFoundation/Text/RegularExpression.h"
#include "OrvuFoundation/Text/Uuid.h"
#include "orvu_Calendar/Accounts/AuthenticationFlowError.h"
#include "orvu_Calendar/Accounts/OAuthConfiguration.h"
#include "orvu_Calendar/Runtime/AppBuildConfig.h"

namespace orvu {
namespace {

constexpr qint64 kURLCancelled = -999;
constexpr qint64 kURLConnectionLost = -1005;
constexpr qint64 kURLNotConnected = -1009;

qint64 urlErrorCode(const HttpTransportError& error) {
    return AppError::network(error).networkFailure().code;
}

bool isExpectedURLCode(qint64 code) {
    return code == kURLCancelled || code == kURLNotConnected || code == kURLConnectionLost;
}

QString decimal(qint64 value) {
    return QString::number(value);
}

// "major.minor.patch" from a kernel release such as "6.1.0-18-amd64";
// missing parts read as 0.
QString threePartVersion(const QString& release) {
    QStringList parts;
    QString current;
    for (const QChar c : release) {
        if (c.isDigit()) {
            current.append(c);
        } else if (c == QLatin1Char('.') && !current.isEmpty() && parts.size() < 2) {
            parts.append(current);
            current.clear();
        } else {
            break;
        }
    }
    if (!current.isEmpty()) parts.append(current);
    while (parts.size() < 3) parts.append(QStringLiteral("0"));
    return parts.mid(0, 3).join(QLatin1Char('.'));
}

QString typeName(const std::exception& error) {
    const char* mangled = typeid(error).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    QString name = QString::fromLatin1(status == 0 && demangled ? demangled : mangled);
    std::free(demangled);
    return name;
}

// The error as it leaves the process: a domain and a code, nothing else.
CapturedError reportedError(const std::exception& error) {
    if (const auto* store = dynamic_cast<const OrvuStoreOpenError*>(&error))
        return {QStringLiteral("orvu.OrvuStoreOpenError"), static_cast<qint64>(store->kind())};
    if (const auto* app = dynamic_cast<const AppError*>(&error))
        return {QStringLiteral("orvu.AppError"), app->code()};
    if (const auto* transport = dynamic_cast<const HttpTransportError*>(&error))
        return {QString::fromLatin1(Diagnostics::kURLErrorDomain), urlErrorCode(*transport)};
    return {typeName(error), 0};
}

void addErrorTags(const std::exception& error, QMap<QString, QString>& tags);

void addErrorTags(std::exception_ptr error, QMap<QString, QString>& tags) {
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        addErrorTags(e, tags);
    } catch (...) {
    }
}

void addErrorTags(const std::exception& error, QMap<QString, QString>& tags) {
    if (const auto* app = dynamic_cast<const AppError*>(&error)) {
        switch (app->kind()) {
            case AppError::Case::network:
                tags.insert(QStringLiteral("app_error"), QStringLiteral("network"));
                tags.insert(QStringLiteral("url_error"), decimal(app->networkFailure().code));
                return;
            case AppError::Case::api:
                tags.insert(QStringLiteral("app_error"), QStringLiteral("api"));
                tags.insert(QStringLiteral("http_status"), decimal(app->statusCode()));
                return;
            case AppError::Case::authentication:
                tags.insert(QStringLiteral("app_error"), QStringLiteral("authentication"));
                return;
            case AppError::Case::sync:
                tags.insert(QStringLiteral("app_error"), QStringLiteral("sync"));
                return;
            case AppError::Case::parsing:
                tags.insert(QStringLiteral("app_error"), QStringLiteral("parsing"));
                return;
            case AppError::Case::unknown:
                addErrorTags(app->wrapped(), tags);
                tags.insert(QStringLiteral("app_error"), QStringLiteral("unknown"));
                return;
        }
        return;
    }
    if (const auto* transport = dynamic_cast<const HttpTransportError*>(&error))
        tags.insert(QStringLiteral("url_error"), decimal(urlErrorCode(*transport)));
}

void addStoreOpenTags(const OrvuStoreOpenError& error, QMap<QString, QString>& tags) {
    tags.insert(QStringLiteral("stage"), OrvuStoreOpenError::rawValue(error.stage()));
    tags.insert(QStringLiteral("kind"), OrvuStoreOpenError::rawValue(error.kind()));
    tags.insert(QStringLiteral("cause_domain"), error.domain());
    tags.insert(QStringLiteral("cause_code"), decimal(error.code()));
    if (error.fallbackDomain() && error.fallbackCode()) {
        tags.insert(QStringLiteral("failed_at"), QStringLiteral("fallback"));
        tags.insert(QStringLiteral("fallback_cause_domain"), *error.fallbackDomain());
        tags.insert(QStringLiteral("fallback_cause_code"), decimal(*error.fallbackCode()));
    }
}

// --- Redaction

struct Replacement {
    RegularExpression expression;
    QString replacement;
};

// Longer texts, and texts an expression cannot finish within its time
// limit, are withheld whole.
RegexLimits redactionLimits() {
    RegexLimits limits;
    limits.maxInputLength = 64 * 1024;
    return limits;
}

const std::vector<Replacement>& redactionRules() {
    using Option = RegularExpression::Option;
    static const std::vector<Replacement> rules = [] {
        std::vector<Replacement> r;
        const auto add = [&r](const char* pattern, const char* replacement,
                              RegularExpression::Options options = {}) {
            r.push_back({RegularExpression(QString::fromLatin1(pattern), options, redactionLimits()),
                         QString::fromLatin1(replacement)});
        };
        // The quoted key of a duplicate-key message, up to the last quote on the line.
        add(R"((Duplicate values for key: )'.*')", "$1'<key>'");
        // Credentials in the user-info part of a URL.
        add(R"(\b([A-Za-z][A-Za-z0-9+.\-]*://)[^/\s@'"<>]+@)", "$1<userinfo>@");
        // Query and fragment parameters ("?code=...", "#access_token=...").
        add(R"(([?#])[^\s?#'"<>=&]+=[^\s'"<>]*)", "$1<query>");
        add(R"([A-Za-z0-9._%+'\-]+@[A-Za-z0-9\-]+(\.[A-Za-z0-9\-]+)*\.[A-Za-z]{2,})", "<email>");
        add(R"(\b(Bearer|Basic)\s+[A-Za-z0-9._~+/\-]{8,}=*)", "$1 <token>", Option::CaseInsensitive);
        // Values of keys that name a secret ("access_token=", "\"password\": \"...\"").
        add(R"(\b([A-Za-z_\-]*(?:token|secret|password|passwd|api[_\-]?key|authorization))(["']?\s*[:=]\s*["']?)(?!<|Bearer\b|Basic\b)[^\s"'&,;<>]+)",
            "$1$2<token>", Option::CaseInsensitive);
        add(R"(/home/[^/\s'"<>]+(?:/[^\s'"<>]*)?)", "<path>");
        // JSON web tokens, Google access and refresh tokens, and any long opaque
        // run of letters and digits.
        add(R"(\beyJ[A-Za-z0-9_\-]+\.[A-Za-z0-9_\-]+\.[A-Za-z0-9_\-]*)", "<token>");
        add(R"(\bya29\.[A-Za-z0-9_.\-]+)", "<token>");
        add(R"(\b1//[A-Za-z0-9_\-]+)", "<token>");
        add(R"((?<![A-Za-z0-9_\-])(?=[A-Za-z0-9_\-]*[0-9])(?=[A-Za-z0-9_\-]*[A-Za-z])[A-Za-z0-9_\-]{32,}(?![A-Za-z0-9_\-]))",
            "<token>");
        return r;
    }();
    return rules;
}

// --- Stack classification

QString moduleFileName(const CrashReportFrame& frame) {
    if (!frame.imagePath) return {};
    const QString& path = *frame.imagePath;
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

bool isAppFrame(const CrashReportFrame& frame) {
    return frame.inApp || moduleFileName(frame).toLower().startsWith(QLatin1String("orvu"));
}

// "_start" is the program entry of an ELF executable (it lies in the
// program's own image, before libc hands control to main).
bool isEntryFrame(const CrashReportFrame& frame) {
    return frame.function == QLatin1String("start") || frame.function == QLatin1String("_start") ||
           moduleFileName(frame) == QLatin1String("dyld");
}

bool isEntryFunctionName(const QString& name) {
    return name == QLatin1String("start") || name == QLatin1String("_start") ||
           name == QLatin1String("main") || name == QLatin1String("$main") ||
           name.endsWith(QLatin1String(".$main"));
}

bool hasNonEntryName(const CrashReportFrame& frame) {
    return !frame.function || !isEntryFunctionName(*frame.function);
}

const QList<CrashReportFrame>* classifiedFrames(const CrashReportEvent& event) {
    const CrashReportStack* stack = nullptr;
    if (!event.exceptions.isEmpty() && event.exceptions.first().stacktrace) {
        stack = &*event.exceptions.first().stacktrace;
    } else {
        for (const CrashReportThread& thread : event.threads) {
            if (!thread.crashed) continue;
            if (thread.stacktrace) stack = &*thread.stacktrace;
            break;
        }
        if (!stack) {
            for (const CrashReportThread& thread : event.threads) {
                if (!thread.current) continue;
                if (thread.stacktrace) stack = &*thread.stacktrace;
                break;
            }
        }
    }
    if (!stack || stack->frames.isEmpty()) return nullptr;
    return &stack->frames;
}

// [1, end) when frame 0 is the system's entry; empty otherwise.
qsizetype entryRangeEnd(const QList<CrashReportFrame>& frames) {
    if (isAppFrame(frames.first()) || !isEntryFrame(frames.first())) return 0;
    qsizetype end = 1;
    while (end < frames.size() && isAppFrame(frames.at(end)) &&
           (!frames.at(end).function || isEntryFunctionName(*frames.at(end).function)))
        ++end;
    return end;
}

bool inEntryRange(qsizetype index, qsizetype rangeEnd) {
    return index >= 1 && index < rangeEnd;
}

bool isStoreEditionLaunchHang(const CrashReportEvent& event, const QList<CrashReportFrame>& frames,
                              qsizetype rangeEnd, bool launchFinished) {
    if (event.environment != QLatin1String("mervik") || launchFinished) return false;
    qsizetype lastCandidate = -1;
    for (qsizetype i = 0; i < frames.size(); ++i) {
        const CrashReportFrame& frame = frames.at(i);
        if (!frame.inApp || inEntryRange(i, rangeEnd) || !hasNonEntryName(frame)) continue;
        if (frame.sourceFile) return false;
        lastCandidate = i;
    }
    if (lastCandidate < 0) return false;
    for (qsizetype i = lastCandidate + 1; i < frames.size(); ++i) {
        const CrashReportFrame& frame = frames.at(i);
        const QString module = moduleFileName(frame);
        if (module == QLatin1String("libdispatch.dylib") || module == QLatin1String("Security")) return true;
        if (frame.function && (frame.function->contains(QLatin1String("semaphore_wait")) ||
                               frame.function->startsWith(QLatin1String("SecCode"))))
            return true;
    }
    return false;
}

}  // namespace

Diagnostics::Settings Diagnostics::processSettings() {
    Settings settings;
    settings.applicationID = QString::fromLatin1(app_build::applicationID);
    const QString version = QString::fromLatin1(app_build::version);
    if (!version.isEmpty()) settings.version = version;
    settings.osVersion = threePartVersion(QSysInfo::kernelVersion());
    settings.homeDirectory = QDir::homePath();
    settings.isTestRun = [] { return OAuthConfiguration::isTelemetryDisabledForTesting(); };
    return settings;
}

Diagnostics::Diagnostics(std::shared_ptr<CrashReporterClient> client, std::shared_ptr<UserDefaults> defaults,
                         Settings settings)
    : m_client(std::move(client)), m_defaults(std::move(defaults)), m_settings(std::move(settings)) {}

Diagnostics::~Diagnostics() {
    if (m_client->isRunning()) m_client->close();
}

ConsentStatus Diagnostics::crashReportsConsent() const {
    return consentStatus(*m_defaults, kConsentKey);
}

QString Diagnostics::userID() const {
    const std::lock_guard lock(m_userIDMutex);
    const QString key = QString::fromLatin1(kUserIDKey);
    if (const std::optional<QString> stored = m_defaults->string(key); stored && !stored->isEmpty())
        return *stored;
    const QString created = text::newUuidString();
    m_defaults->set(key, created);
    return created;
}

CrashReporterConfiguration Diagnostics::configuration() const {
    CrashReporterConfiguration configuration;
    configuration.serviceAddress = m_settings.serviceAddress;
    configuration.environment = QString::fromLatin1(kEnvironment);
    const QString build = m_settings.build.value_or(QStringLiteral("0"));
    configuration.releaseName =
        (m_settings.applicationID.isEmpty() ? QStringLiteral("unknown") : m_settings.applicationID) +
        QLatin1Char('@') + m_settings.version.value_or(QStringLiteral("unknown")) + QLatin1Char('+') + build;
    configuration.distribution = build;
    configuration.userID = userID();
    configuration.tags.insert(QStringLiteral("platform"), QString::fromLatin1(kPlatform));
    configuration.tags.insert(QStringLiteral("os.version"), m_settings.osVersion);
    configuration.prepareEvent = [this](CrashReportEvent event) { return prepareEvent(std::move(event)); };
    return configuration;
}

void Diagnostics::start() {
    const bool testRun =
        m_settings.isTestRun ? m_settings.isTestRun() : OAuthConfiguration::isTelemetryDisabledForTesting();
    if (testRun) return;
    if (crashReportsConsent() != ConsentStatus::granted) return;
    if (m_client->isRunning()) return;
    if (!m_client->start(configuration())) return;
    const std::lock_guard lock(m_launchMutex);
    if (!m_launch.finished)
        m_launch.trace = m_client->startTransaction(QString::fromLatin1(kLaunchTransaction),
                                                    QString::fromLatin1(kLaunchTransaction));
}

void Diagnostics::stop() {
    {
        const std::lock_guard lock(m_launchMutex);
        m_launch.trace.reset();
    }
    if (m_client->isRunning()) m_client->close();
}

bool Diagnostics::isRunning() const {
    return m_client->isRunning();
}

std::shared_ptr<CrashReporterSpan> Diagnostics::startTransaction(const QString& name,
                                                                 const QString& operation) {
    return m_client->isRunning() ? m_client->startTransaction(name, operation) : nullptr;
}

void Diagnostics::capture(const std::exception& error, const QString& area) {
    if (!m_client->isRunning() || isExpected(error)) return;
    QMap<QString, QString> tags;
    tags.insert(QStringLiteral("area"), area);
    if (const auto* store = dynamic_cast<const OrvuStoreOpenError*>(&error)) addStoreOpenTags(*store, tags);
    addErrorTags(error, tags);
    m_client->capture(reportedError(error), tags);
}

void Diagnostics::capture(std::exception_ptr error, const QString& area) {
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        capture(e, area);
    } catch (...) {
        if (!m_client->isRunning()) return;
        m_client->capture(CapturedError{}, {{QStringLiteral("area"), area}});
    }
}

void Diagnostics::finishLaunch(LaunchOutcome outcome) {
    std::shared_ptr<CrashReporterSpan> trace;
    {
        const std::lock_guard lock(m_launchMutex);
        m_launch.finished = true;
        trace = std::exchange(m_launch.trace, nullptr);
    }
    if (trace)
        trace->finish(outcome == LaunchOutcome::storeOpened ? CrashReporterSpan::Status::ok
                                                            : CrashReporterSpan::Status::internalError);
}

bool Diagnostics::isLaunchFinished() const {
    const std::lock_guard lock(m_launchMutex);
    return m_launch.finished;
}

CrashReportEvent Diagnostics::prepareEvent(CrashReportEvent event) const {
    const bool finished = isLaunchFinished();
    event.user = CrashReportUser{userID(), std::nullopt, std::nullopt, std::nullopt};
    event.serverName.reset();
    event.request.reset();
    event.breadcrumbs.clear();
    for (CrashReportException& exception : event.exceptions)
        if (exception.value) exception.value = redact(*exception.value, m_settings.homeDirectory);
    if (event.message) {
        const QString redacted = redact(event.message->formatted, m_settings.homeDirectory);
        if (redacted != event.message->formatted)
            event.message = CrashReportMessage{redacted, std::nullopt, {}};
    }
    if (event.type == CrashReportEvent::Type::transaction) {
        event.extra.clear();
        event.spans.clear();
        return event;
    }
    event.tags.insert(QStringLiteral("launch_phase"),
                      finished ? QStringLiteral("running") : QStringLiteral("launching"));
    if (const std::optional<QString> origin = codeOrigin(event, finished))
        event.tags.insert(QStringLiteral("code_origin"), *origin);
    return event;
}

bool Diagnostics::isExpected(const std::exception& error) {
    if (dynamic_cast<const CancelledError*>(&error)) return true;
    if (const auto* flow = dynamic_cast<const AuthenticationFlowError*>(&error))
        return flow->kind() == AuthenticationFlowError::Case::canceled;
    if (const auto* app = dynamic_cast<const AppError*>(&error)) {
        if (app->kind() == AppError::Case::network) return isExpectedURLCode(app->networkFailure().code);
        if (app->kind() == AppError::Case::unknown) return isExpected(app->wrapped());
        return false;
    }
    if (const auto* transport = dynamic_cast<const HttpTransportError*>(&error))
        return isExpectedURLCode(urlErrorCode(*transport));
    return false;
}

bool Diagnostics::isExpected(std::exception_ptr error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return isExpected(e);
    } catch (...) {
        return false;
    }
}

QString Diagnostics::redact(const QString& text, const QString& homeDirectory) {
    try {
        QString result = text;
        const std::vector<Replacement>& rules = redactionRules();
        for (std::size_t i = 0; i < rules.size(); ++i) {
            // The home folder goes right before the general /home rule.
            if (rules[i].replacement == QLatin1String("<path>") && homeDirectory.size() > 1) {
                const RegularExpression home(RegularExpression::escapedPattern(homeDirectory) +
                                                 QStringLiteral(R"((?![^/\s'"<>])[^\s'"<>]*)"),
                                             {}, redactionLimits());
                result = home.replaceAll(result, QStringLiteral("<path>"));
            }
            result = rules[i].expression.replaceAll(result, rules[i].replacement);
        }
        return result;
    } catch (const RegexLimitError&) {
        return QStringLiteral("<redacted>");
    }
}

std::optional<QString> Diagnostics::codeOrigin(const CrashReportEvent& event, bool launchFinished) {
    const QList<CrashReportFrame>* frames = classifiedFrames(event);
    if (!frames) return std::nullopt;
    const qsizetype rangeEnd = entryRangeEnd(*frames);
    if (isStoreEditionLaunchHang(event, *frames, rangeEnd, launchFinished)) return QStringLiteral("mervik");
    bool anyAppFrame = false;
    for (qsizetype i = 0; i < frames->size(); ++i) {
        const CrashReportFrame& frame = frames->at(i);
        if (!isAppFrame(frame)) continue;
        anyAppFrame = true;
        if (!inEntryRange(i, rangeEnd) && hasNonEntryName(frame)) return QStringLiteral("app");
    }
    return anyAppFrame ? QStringLiteral("entry_only") : QStringLiteral("framework");
}

}  // namespace orvu
