/*
 * Turns onboarding steps, calendar connections and active days into outgoing analytics events,
 * gated by stored consent, the started client and the test-run check. record() keeps the first
 * connection date, passes the gates, has outgoingEvents() build the events and hands them to the
 * client, whose before-send hook filters names and keys once more. Consent, connection date and
 * used buckets live in the shared UserDefaults, so they outlast the object, while the started flag
 * belongs to this object. start() must have run with consent stored before record() captures
 * anything.
 */
#include "orvu_Calendar/Diagnostics/ProductAnalytics.h"

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLoggingCategory>
#include <QtCore/QSet>
#include <QtCore/QSysInfo>
#include <QtCore/QUuid>
#include <algorithm>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Files/XdgPaths.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Time/CivilDays.h"
#include "orvu_Calendar/Diagnostics/DailyActivityGate.h"
#include "orvu_Calendar/Runtime/AppBuildConfig.h"
#include "orvu_Calendar/Runtime/RunModes.h"

namespace orvu {
namespace {

const QLoggingCategory& analyticsLog() {
    return log::category("ProductAnalytics");
}

// Merges the call operators of several lambdas into one visitor, so std::visit picks the lambda by
// the alternative's type. A new alternative without a matching lambda fails to compile.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

// A key set in baseProperties(), CounterEvent::properties() or connectCohortProperties() must also
// stand here, or outgoingEvents() silently erases it.
const QSet<QString>& allowedPropertyKeys() {
    static const QSet<QString> keys{QStringLiteral("channel"),
                                    QStringLiteral("platform"),
                                    QStringLiteral("app_version"),
                                    QStringLiteral("os_major"),
                                    QStringLiteral("step"),
                                    QStringLiteral("flow_version"),
                                    QStringLiteral("outcome"),
                                    QStringLiteral("connect_cohort_week"),
                                    QStringLiteral("days_since_connect_bucket"),
                                    QStringLiteral("first_in_bucket")};
    return keys;
}

// The keys the client adds itself that may pass.
const QSet<QString>& allowedClientPropertyKeys() {
    static const QSet<QString> keys{QStringLiteral("$lib"), QStringLiteral("$lib_version"),
                                    QStringLiteral("$geoip_disable"),
                                    QStringLiteral("$process_person_profile")};
    return keys;
}

// These must match the texts CounterEvent::name() returns; filterOutgoingEvent() drops an event
// whose name is absent here.
const QSet<QString>& eventNames() {
    static const QSet<QString> names{QStringLiteral("active_day"), QStringLiteral("calendar_connected"),
                                     QStringLiteral("onboarding_step")};
    return names;
}

// The leading number of a version text ("24.04" gives 24); 0 without one.
qint64 majorVersion(const QString& version) {
    qsizetype end = 0;
    while (end < version.size() && version.at(end).isDigit()) ++end;
    bool ok = false;
    // The conversion fails for an empty prefix, as with "rolling", and for a number too large for
    // 64 bits; both give 0.
    const qint64 major = version.left(end).toLongLong(&ok);
    return ok ? major : 0;
}

}  // namespace

QString CounterEvent::name() const {
    return std::visit(
        Overloaded{[](const OnboardingStep&) { return QStringLiteral("onboarding_step"); },
                   [](const CalendarConnected&) { return QStringLiteral("calendar_connected"); },
                   [](const ActiveDay&) { return QStringLiteral("active_day"); }},
        value);
}

QVariantMap CounterEvent::properties() const {
    if (const auto* step = std::get_if<OnboardingStep>(&value))
        return {{QStringLiteral("step"), step->step},
                {QStringLiteral("flow_version"), step->version},
                {QStringLiteral("outcome"), onboardingOutcomeRawValue(step->outcome)}};
    return {};
}

QString onboardingOutcomeRawValue(CounterEvent::OnboardingOutcome outcome) {
    switch (outcome) {
        case CounterEvent::OnboardingOutcome::viewed:
            return QStringLiteral("viewed");
        case CounterEvent::OnboardingOutcome::completed:
            return QStringLiteral("completed");
        case CounterEvent::OnboardingOutcome::skippedGoogleLogin:
            return QStringLiteral("skipped_google_login");
    }
    // Reached only when the value is none of the enumerators.
    return QStringLiteral("viewed");
}

std::optional<CounterEvent::OnboardingOutcome> onboardingOutcomeFromRawValue(const QString& raw) {
    using O = CounterEvent::OnboardingOutcome;
    // Compares against the texts of onboardingOutcomeRawValue(), so both directions agree. A new
    // outcome must be added to this list too, or its text reads as none.
    for (const O outcome : {O::viewed, O::completed, O::skippedGoogleLogin})
        if (onboardingOutcomeRawValue(outcome) == raw) return outcome;
    return std::nullopt;
}

ProductAnalytics::Settings ProductAnalytics::processSettings() {
    Settings settings;
    settings.applicationId = QString::fromLatin1(app_build::applicationID);
    settings.dataHome = XdgPaths::dataHome();
    const QString version = QString::fromLatin1(app_build::version);
    // An empty build version stays unset, which baseProperties() turns into "unknown".
    if (!version.isEmpty()) settings.appVersion = version;
    settings.osVersion = QSysInfo::productVersion();
    return settings;
}

ProductAnalytics::ProductAnalytics(std::shared_ptr<UserDefaults> defaults,
                                   std::shared_ptr<AnalyticsClient> client, Settings settings)
    : m_defaults(std::move(defaults)), m_client(std::move(client)), m_settings(std::move(settings)) {
    // From here on the client, clock and calendar are set, so the other methods use them without a
    // check. The defaults get no such fallback and must not be null.
    if (!m_client) m_client = std::make_shared<NullAnalyticsClient>();
    if (!m_settings.clock) m_settings.clock = makeSystemClock();
    if (!m_settings.calendar) m_settings.calendar = [] { return GregorianCalendar::current(); };
    // Built last because it takes the clock and calendar just filled in; the gate and the cohort
    // calculation thus agree on what today is.
    m_dailyGate =
        std::make_unique<DailyActivityGate>(m_defaults, QString::fromLatin1(DailyActivityGate::kDefaultKey),
                                            m_settings.clock, m_settings.calendar);
}

// Defined here because the header only forward-declares DailyActivityGate, and unique_ptr needs
// the complete type to delete it.
ProductAnalytics::~ProductAnalytics() = default;

bool ProductAnalytics::consented() const {
    // A missing value counts as off, which makes the counts opt-in.
    return m_defaults->boolean(QString::fromLatin1(kEnabledKey)).value_or(false);
}

bool ProductAnalytics::testRun() const {
    return m_settings.isAutomatedTestRun ? m_settings.isAutomatedTestRun() : isAutomatedTestRun();
}

void ProductAnalytics::start() {
    if (m_started) return;
    // Both clean-ups run without consent as well, and before the client is set up, so files it
    // creates during set-up are not among those removed.
    removeLegacyAttributionState(*m_defaults);
    removeStaleClientFiles(m_settings.projectKey, m_settings.dataHome, m_settings.applicationId,
                           m_client->storedFilePrefixes());
    if (consented() && !testRun()) {
        startClient();
        return;
    }
    // The started flag stays false, so a later start() runs the whole sequence again, including
    // the file tidy.
    qCDebug(analyticsLog) << "Usage counts are off; the analytics client is not started";
}

void ProductAnalytics::startClient() {
    AnalyticsConfiguration configuration;
    configuration.projectKey = m_settings.projectKey;
    configuration.endpoint = m_settings.endpoint;
    // The hook is a static function and holds no pointer to this object.
    configuration.beforeSend = {&ProductAnalytics::filterOutgoingEvent};
    m_client->setUp(configuration);
    m_started = true;
}

void ProductAnalytics::stop() {
    if (!m_started) return;
    m_client->close();
    m_started = false;
}

void ProductAnalytics::setUsageCountsEnabled(bool on) {
    // Stored first because start() reads the consent back from the defaults; in the other order,
    // switching on would still see the old value.
    m_defaults->set(QString::fromLatin1(kEnabledKey), on);
    if (on)
        start();
    else
        stop();
}

void ProductAnalytics::record(const CounterEvent& event) {
    // Runs before the consent check so that someone who opts in later still gets a cohort based on
    // the real first connection. A repeated connection ends here, so one first made with the
    // counts off is not sent afterwards either.
    if (std::holds_alternative<CounterEvent::CalendarConnected>(event.value) &&
        !recordFirstCalendarConnection(*m_defaults, m_settings.clock->now()))
        return;
    // Consent is read again for each event, so a value changed directly in the defaults takes
    // effect without stop(). Returning before outgoingEvents() also leaves the daily gate and the
    // buckets unused when nothing would be sent.
    if (!m_started || !consented() || testRun()) return;
    for (const AnalyticsEvent& outgoing : outgoingEvents(event))
        m_client->capture(outgoing.name, outgoing.distinctId, outgoing.properties);
}

// Has lasting effects despite returning a list: it can use up today's gate and mark a bucket as
// seen. A second active day on the same date gives an empty list.
QList<AnalyticsEvent> ProductAnalytics::outgoingEvents(const CounterEvent& event) {
    if (!consented()) return {};
    QList<CounterEvent> items{event};
    if (std::holds_alternative<CounterEvent::CalendarConnected>(event.value)) {
        items.append(CounterEvent::activeDay());
        // Today counts as recorded; the connection's active day goes out regardless.
        static_cast<void>(m_dailyGate->shouldRecordToday());
    } else if (std::holds_alternative<CounterEvent::ActiveDay>(event.value) &&
               !m_dailyGate->shouldRecordToday()) {
        return {};
    }
    // record() has already stored the date for a first connection, so the active day added to it
    // finds one. Without a stored date, an active day goes out without the cohort and bucket keys.
    const std::optional<Date> connectedAt = m_defaults->date(QString::fromLatin1(kConnectedAtKey));
    const Date now = m_settings.clock->now();
    const QVariantMap base = baseProperties();
    QList<AnalyticsEvent> events;
    for (const CounterEvent& item : items) {
        QVariantMap properties = base;
        const QVariantMap own = item.properties();
        for (auto it = own.begin(); it != own.end(); ++it) properties.insert(it.key(), it.value());
        if (std::holds_alternative<CounterEvent::ActiveDay>(item.value) && connectedAt) {
            const QVariantMap cohort = connectCohortProperties(*connectedAt, now, m_settings.calendar());
            for (auto it = cohort.begin(); it != cohort.end(); ++it) properties.insert(it.key(), it.value());
            const QString bucket = cohort.value(QStringLiteral("days_since_connect_bucket")).toString();
            properties.insert(QStringLiteral("first_in_bucket"),
                              isFirstActiveDayInBucket(bucket, *m_defaults));
        }
        // erase() returns the following iterator, so the loop header must not advance as well.
        for (auto it = properties.begin(); it != properties.end();)
            it = isAllowedPropertyKey(it.key()) ? std::next(it) : properties.erase(it);
        // The id is drawn per event, so even the two events of one connection share no id.
        events.append(
            AnalyticsEvent{item.name(), QUuid::createUuid().toString(QUuid::WithoutBraces), properties});
    }
    return events;
}

QVariantMap ProductAnalytics::baseProperties() const {
    return {{QStringLiteral("channel"), QStringLiteral("direct")},
            {QStringLiteral("platform"), QStringLiteral("linux")},
            {QStringLiteral("app_version"), m_settings.appVersion.value_or(QStringLiteral("unknown"))},
            {QStringLiteral("os_major"), majorVersion(m_settings.osVersion)}};
}

QVariantMap ProductAnalytics::connectCohortProperties(Date connectedAt, Date now,
                                                      const GregorianCalendar& calendar) {
    const auto which = CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day;
    const DateComponents connected = calendar.components(which, connectedAt);
    const DateComponents today = calendar.components(which, now);
    // The ISO week-year can differ from the calendar year: 30 December 2024 lies in week 1 of 2025
    // and gives "2025-W01". An invalid date gives "0000-W00".
    int weekYear = 0;
    const QDate day(connected.year.value_or(0), connected.month.value_or(0), connected.day.value_or(0));
    const int week = day.isValid() ? day.weekNumber(&weekYear) : 0;
    // Whole days between the two civil dates of the calendar's zone.
    const auto civil = [](const DateComponents& date) {
        return daysFromCivil(date.year.value_or(1970), date.month.value_or(1), date.day.value_or(1));
    };
    // Dates are subtracted, not hours: connecting at 23:50 and being active at 00:10 the next day
    // counts as 1. The clamp below keeps the narrowing to int in range without changing the
    // bucket, since -1 still gives "0" and 1000 still gives "31+".
    const std::int64_t days = civil(today) - civil(connected);
    return {{QStringLiteral("connect_cohort_week"), QString::asprintf("%04d-W%02d", weekYear, week)},
            {QStringLiteral("days_since_connect_bucket"),
             daysSinceConnectBucket(static_cast<int>(std::clamp<std::int64_t>(days, -1, 1000)))}};
}

// The checks rely on their ascending order; 3 gives "2-3", 8 gives "8-14".
QString ProductAnalytics::daysSinceConnectBucket(int days) {
    if (days < 1) return QStringLiteral("0");
    if (days == 1) return QStringLiteral("1");
    if (days <= 3) return QStringLiteral("2-3");
    if (days <= 7) return QStringLiteral("4-7");
    if (days <= 14) return QStringLiteral("8-14");
    if (days <= 30) return QStringLiteral("15-30");
    return QStringLiteral("31+");
}

bool ProductAnalytics::isFirstActiveDayInBucket(const QString& bucket, UserDefaults& defaults) {
    const QString key = QString::fromLatin1(kBucketsKey);
    QStringList buckets = defaults.stringArray(key).value_or(QStringList());
    // Asking uses the bucket up: an active day on day 2 gets true for "2-3", one on day 3 gets
    // false.
    if (buckets.contains(bucket)) return false;
    buckets.append(bucket);
    buckets.removeDuplicates();
    // Text order, not numeric: "15-30" sorts before "2-3".
    std::sort(buckets.begin(), buckets.end());
    defaults.set(key, buckets);
    return true;
}

bool ProductAnalytics::recordFirstCalendarConnection(UserDefaults& defaults, Date now) {
    const QString connectedAt = QString::fromLatin1(kConnectedAtKey);
    // Any stored value blocks a new one, even one that does not read as a date.
    if (defaults.object(connectedAt).isValid()) return false;
    // With this flag set and no date, nothing is stored, so active days stay without a cohort.
    if (defaults.boolValue(QString::fromLatin1(kFirstConnectionRecordedKey))) return false;
    defaults.set(connectedAt, QVariant::fromValue(now));
    return true;
}

bool ProductAnalytics::isAllowedPropertyKey(const QString& key) {
    return allowedPropertyKeys().contains(key) || allowedClientPropertyKeys().contains(key);
}

std::optional<AnalyticsEvent> ProductAnalytics::filterOutgoingEvent(AnalyticsEvent event) {
    if (!eventNames().contains(event.name)) return std::nullopt;
    for (auto it = event.properties.begin(); it != event.properties.end();)
        it = isAllowedPropertyKey(it.key()) ? std::next(it) : event.properties.erase(it);
    return event;
}

// The name is joined to dataHome before entries are deleted there; an empty name, ".." or a
// separator could point the deletion at another folder.
bool ProductAnalytics::isSafePathComponent(const QString& name) {
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(u'\\');
}

int ProductAnalytics::removeStaleClientFiles(const QString& currentKey, const QString& dataHome,
                                             const QString& applicationId, const QStringList& prefixes) {
    // An empty dataHome would make QDir resolve against the working directory.
    if (!isSafePathComponent(applicationId) || dataHome.isEmpty() || prefixes.isEmpty()) return 0;
    const QDir folder(QDir(dataHome).filePath(applicationId));
    if (!folder.exists()) return 0;
    int removed = 0;
    // Hidden adds dot files and System adds broken links; "." and ".." must stay out because
    // directories are removed recursively.
    const QStringList names =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        // Checked before the prefixes, since the current key may begin with one of them. An empty
        // key matches no entry, so every prefixed entry goes.
        if (name == currentKey) continue;
        const bool ours = std::any_of(prefixes.begin(), prefixes.end(), [&](const QString& prefix) {
            // Every name starts with an empty text, so an empty prefix would select the whole
            // folder.
            return !prefix.isEmpty() && name.startsWith(prefix);
        });
        if (!ours) continue;
        const QString path = folder.filePath(name);
        const QFileInfo info(path);
        // A link is removed itself, never followed.
        const bool ok =
            info.isDir() && !info.isSymLink() ? QDir(path).removeRecursively() : QFile::remove(path);
        // A failed removal is not counted and does not stop the loop; the entry is tried again at
        // the next tidy.
        if (ok) ++removed;
    }
    return removed;
}

void ProductAnalytics::removeLegacyAttributionState(UserDefaults& defaults) {
    const QString flag = QString::fromLatin1(kLegacyRemovedKey);
    if (defaults.boolValue(flag)) return;
    // Iterates over a copy, so removing keys does not disturb the loop.
    const QVariantMap all = defaults.snapshot();
    for (auto it = all.begin(); it != all.end(); ++it)
        if (it.key().startsWith(QLatin1String(kLegacyPrefix))) defaults.remove(it.key());
    // The flag itself begins with the removed prefix, so it has to be set after the loop.
    defaults.set(flag, true);
}

}  // namespace orvu
