#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Diagnostics/AnalyticsClient.h"

namespace orvu {

class Clock;
class DailyActivityGate;
class UserDefaults;

// The anonymous usage counts the application may send: the onboarding step
// a user saw or finished, that a calendar got connected, and that the
// application was used on a day.
struct CounterEvent {
    enum class OnboardingOutcome { viewed, completed, skippedGoogleLogin };
    struct OnboardingStep {
        QString step;  // the step's raw value ("welcome", "connect", ...)
        qint64 version = 0;
        OnboardingOutcome outcome = OnboardingOutcome::viewed;
        bool operator==(const OnboardingStep&) const = default;
    };
    struct CalendarConnected {
        bool operator==(const CalendarConnected&) const = default;
    };
    struct ActiveDay {
        bool operator==(const ActiveDay&) const = default;
    };
    std::variant<OnboardingStep, CalendarConnected, ActiveDay> value;

    bool operator==(const CounterEvent&) const = default;

    static CounterEvent onboardingStep(QString step, qint64 version, OnboardingOutcome outcome) {
        return CounterEvent{OnboardingStep{std::move(step), version, outcome}};
    }
    static CounterEvent calendarConnected() { return CounterEvent{CalendarConnected{}}; }
    static CounterEvent activeDay() { return CounterEvent{ActiveDay{}}; }

    // "onboarding_step", "calendar_connected" or "active_day".
    QString name() const;
    // The event's own properties: "step", "flow_version" and "outcome" for
    // an onboarding step, none for the others.
    QVariantMap properties() const;
};

QString onboardingOutcomeRawValue(CounterEvent::OnboardingOutcome outcome);
// The outcome of a raw text; none for any other text.
std::optional<CounterEvent::OnboardingOutcome> onboardingOutcomeFromRawValue(const QString& raw);

// The opt-in usage counters: everything between the callers and the
// analytics client. Nothing is sent unless the user switched the counts on
// ("anonymousUsageCountsEnabled" true), the client was started in this
// process and the run is no automated test run. Every event goes out under
// a fresh random id, carries only allow-listed keys and passes the
// client's before-send filter, which drops unknown names and keys.
//
// An active day is sent at most once per calendar day (DailyActivityGate);
// the first calendar connection is kept once per installation, with or
// without consent, and is followed by an active day that carries the
// connection's cohort (ISO week of the connection, days since it, and
// whether this is the first active day in that bucket).
//
// start() also tidies up: it removes files of other project keys that the
// client left in its folder under $XDG_DATA_HOME/<application id>/, and
// once per installation the preference keys of an older attribution state.
// No Linux release stored an attribution item in the keyring, so the clean-
// up never asks the keyring (which could prompt to unlock it).
//
// Failures are never reported: missing or malformed stored values read as
// absent. Main thread only; the daily gate is thread-safe on its own.
class ProductAnalytics {
public:
    static constexpr const char* kEnabledKey = "anonymousUsageCountsEnabled";
    static constexpr const char* kConnectedAtKey = "orvu.analytics.calendar-connected-at.v1";
    static constexpr const char* kFirstConnectionRecordedKey =
        "orvu.analytics.first-calendar-connected-recorded.v1";
    static constexpr const char* kBucketsKey = "orvu.analytics.active-day-buckets.v1";
    static constexpr const char* kLegacyRemovedKey = "orvu.attribution.legacy-state-removed.v1";
    static constexpr const char* kLegacyPrefix = "orvu.attribution.";

    // What comes with the build and the process, injected so tests pin it.
    struct Settings {
        QString projectKey;  // empty: this build configures no service
        QString endpoint;
        QString applicationId;              // the client's folder name under dataHome
        QString dataHome;                   // $XDG_DATA_HOME
        std::optional<QString> appVersion;  // "unknown" when none
        QString osVersion;                  // QSysInfo::productVersion(); 0 as major when none
        std::shared_ptr<Clock> clock;       // unset: the system clock
        // The user's current calendar (unset: GregorianCalendar::current(),
        // asked afresh so a zone change is followed).
        std::function<GregorianCalendar()> calendar;
        // Unset: isAutomatedTestRun().
        std::function<bool()> isAutomatedTestRun;
    };
    // This process: the build's application id and version, $XDG_DATA_HOME,
    // the running system's version and the application's test-run check.
    static Settings processSettings();

    // `client` absent: NullAnalyticsClient.
    explicit ProductAnalytics(std::shared_ptr<UserDefaults> defaults,
                              std::shared_ptr<AnalyticsClient> client = {},
                              Settings settings = processSettings());
    ~ProductAnalytics();
    ProductAnalytics(const ProductAnalytics&) = delete;
    ProductAnalytics& operator=(const ProductAnalytics&) = delete;

    // Once per started period: the legacy clean-up and the file tidy, then
    // the client when the user consented outside an automated test run.
    // Does nothing while started.
    void start();
    // Closes the client when started; the stored counts, the daily gate and
    // the client's files stay.
    void stop();
    bool isRunning() const { return m_started; }
    // A usage-counts switch: stores the Bool, then start() or stop().
    void setUsageCountsEnabled(bool on);

    // Sends the event through the gates; a calendar connection is kept
    // first, consent or not.
    void record(const CounterEvent& event);

    // --- Rules, public for the tests and the benchmark -----------------------

    // The events record() would capture, in order; empty with consent off.
    // An active day passes the daily gate; a connection adds an active day
    // and marks today as recorded.
    QList<AnalyticsEvent> outgoingEvents(const CounterEvent& event);
    QVariantMap baseProperties() const;
    // "connect_cohort_week" ("%04d-W%02d" of the ISO week-year and week of
    // the connection's date in the calendar's zone) and
    // "days_since_connect_bucket" (whole calendar days from the connection's
    // day to today's: 0, 1, 2-3, 4-7, 8-14, 15-30, 31+; a later connection "0").
    static QVariantMap connectCohortProperties(Date connectedAt, Date now, const GregorianCalendar& calendar);
    static QString daysSinceConnectBucket(int days);
    // True, adding `bucket` to the stored list (kept sorted by plain text),
    // when no active day was sent in it before.
    static bool isFirstActiveDayInBucket(const QString& bucket, UserDefaults& defaults);
    // True, storing `now`, when no connection was kept before.
    static bool recordFirstCalendarConnection(UserDefaults& defaults, Date now);
    static bool isAllowedPropertyKey(const QString& key);
    // The before-send hook: none for a name other than the three; otherwise
    // the event with only allowed keys.
    static std::optional<AnalyticsEvent> filterOutgoingEvent(AnalyticsEvent event);
    // Removes the client's entries of other project keys from
    // <dataHome>/<applicationId>/: only names beginning with one of
    // `prefixes`, never the one named `currentKey`, and nothing when the
    // application id is not one safe path component. Returns how many went.
    static int removeStaleClientFiles(const QString& currentKey, const QString& dataHome,
                                      const QString& applicationId, const QStringList& prefixes);
    // A non-empty name that is neither "." nor ".." and holds no "/" or "\".
    static bool isSafePathComponent(const QString& name);
    // Once per installation: removes the "orvu.attribution." keys and sets
    // kLegacyRemovedKey.
    static void removeLegacyAttributionState(UserDefaults& defaults);

private:
    bool consented() const;
    bool testRun() const;
    void startClient();

    std::shared_ptr<UserDefaults> m_defaults;
    std::shared_ptr<AnalyticsClient> m_client;
    Settings m_settings;
    std::unique_ptr<DailyActivityGate> m_dailyGate;
    bool m_started = false;
};

}  // namespace orvu
