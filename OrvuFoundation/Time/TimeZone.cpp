/*
 * Looks up ICU time zones by identifier and answers offset, transition and name questions from
 * them. Lookups by name go through a bounded process-wide cache, and copies of a zone share its
 * ICU rules. One mutex guards the remembered system zone and the two test overrides; the cache and
 * each zone's transition query have locks of their own. The system zone is detected on first use
 * and kept until a reset finds another.
 */
#include "OrvuFoundation/Time/TimeZone.h"

#include <unicode/basictz.h>
#include <unicode/locid.h>
#include <unicode/simpletz.h>
#include <unicode/timezone.h>
#include <unicode/tztrans.h>
#include <unicode/unistr.h>

#include <QtCore/QLocale>
#include <QtCore/QSet>
#include <QtCore/QTimeZone>
#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

#include "OrvuFoundation/Text/IcuText.h"
#include "OrvuFoundation/Time/TimeLocale.h"

namespace orvu {

// Copies of a TimeZone share one of these, so the ICU object lives until the last copy goes. The
// mutex is mutable because const queries must lock it.
struct TimeZone::Rules {
    explicit Rules(std::unique_ptr<icu::TimeZone> rules) : zone(std::move(rules)) {}

    std::unique_ptr<icu::TimeZone> zone;
    // ICU builds a zone's transition rules on the first transition query; two
    // threads asking one shared zone at once lose one of those builds.
    mutable std::mutex transitions;
};

namespace {

constexpr double kMillisecondsPerSecond = 1000.0;
constexpr char16_t kUnknownZoneId[] = u"Etc/Unknown";

UDate toUDate(Date date) {
    return date.unixSeconds() * kMillisecondsPerSecond;
}

// An empty locale takes overrideMutex() inside currentLocaleIdentifier(), so a caller must not
// hold that mutex here; it is not recursive.
icu::Locale toIcuLocale(const QString& locale) {
    return icu::Locale((locale.isEmpty() ? currentLocaleIdentifier() : locale).toUtf8().constData());
}

// Guards currentZoneOverride(), systemZone() and currentLocaleOverride(). Each returns a bare
// reference, so the lock must be taken before the access and held until the value is copied out.
std::mutex& overrideMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<TimeZone>& currentZoneOverride() {
    static std::optional<TimeZone> zone;
    return zone;
}

// The system's zone as last read; empty until the first current().
std::optional<TimeZone>& systemZone() {
    static std::optional<TimeZone> zone;
    return zone;
}

// The process's own TZ wins (as it does for the C library's local time); an
// empty TZ or one that names no known zone counts as unset.
std::optional<TimeZone> zoneOfTZ() {
    QString tz = qEnvironmentVariable("TZ");
    // POSIX lets the value start with a colon: ":Europe/Warsaw" becomes "Europe/Warsaw".
    if (tz.startsWith(u':')) tz.remove(0, 1);
    return TimeZone::named(tz);
}

TimeZone detectedSystemZone(const std::optional<QString>& reported) {
    if (auto zone = zoneOfTZ()) return *zone;
    if (reported)
        if (auto zone = TimeZone::named(*reported)) return *zone;
    // ICU reads TZ and /etc/localtime afresh on each detection.
    std::unique_ptr<icu::TimeZone> detected(icu::TimeZone::detectHostTimeZone());
    icu::UnicodeString id;
    if (detected) detected->getID(id);
    // When nothing is detected the id stays empty, named() gives nullopt and GMT is the answer.
    return TimeZone::named(fromIcu(id)).value_or(TimeZone::utc());
}

// Zones already looked up, by the identifier asked for. A zone's rules never
// change while the program runs and are only read once made, so every
// TimeZone of one identifier shares them. It knows zones by name only, never
// which one is the system's (current() detects that on its own). Bounded, as identifiers come from outside
// data.
class NamedZoneCache {
public:
    static NamedZoneCache& shared() {
        static NamedZoneCache cache;
        return cache;
    }

    std::optional<TimeZone> find(const QString& identifier) {
        std::lock_guard lock(m_mutex);
        const auto it = m_zones.find(identifier);
        if (it == m_zones.end()) return std::nullopt;
        return it->second;
    }

    void insert(const TimeZone& zone) {
        std::lock_guard lock(m_mutex);
        // Empties the whole cache at the limit rather than evicting one entry. Zones already
        // handed out keep working, since they hold their rules by shared pointer.
        if (m_zones.size() >= kCapacity) m_zones.clear();
        m_zones.emplace(zone.identifier(), zone);
    }

private:
    static constexpr size_t kCapacity = 1024;

    struct Hash {
        size_t operator()(const QString& text) const { return qHash(text); }
    };

    std::mutex m_mutex;
    std::unordered_map<QString, TimeZone, Hash> m_zones;
};

// Zones ICU keeps for old Java programs and older releases of its own that
// the IANA database has never named, or no longer names.
bool isIcuOnlyIdentifier(const QString& identifier) {
    static const QSet<QString> icuOnly{
        QStringLiteral("ACT"),           QStringLiteral("AET"),
        QStringLiteral("AGT"),           QStringLiteral("ART"),
        QStringLiteral("AST"),           QStringLiteral("BET"),
        QStringLiteral("BST"),           QStringLiteral("CAT"),
        QStringLiteral("CNT"),           QStringLiteral("CST"),
        QStringLiteral("CTT"),           QStringLiteral("EAT"),
        QStringLiteral("ECT"),           QStringLiteral("IET"),
        QStringLiteral("IST"),           QStringLiteral("JST"),
        QStringLiteral("MIT"),           QStringLiteral("NET"),
        QStringLiteral("NST"),           QStringLiteral("PLT"),
        QStringLiteral("PNT"),           QStringLiteral("PRT"),
        QStringLiteral("PST"),           QStringLiteral("SST"),
        QStringLiteral("VST"),           QStringLiteral("Canada/East-Saskatchewan"),
        QStringLiteral("US/Pacific-New")};
    return identifier.startsWith(QLatin1String("SystemV/")) || icuOnly.contains(identifier);
}

std::optional<QString>& currentLocaleOverride() {
    static std::optional<QString> locale;
    return locale;
}

}  // namespace

TimeZone::TimeZone(QString identifier, std::shared_ptr<const Rules> rules)
    : m_identifier(std::move(identifier)), m_rules(std::move(rules)) {}

// A miss builds the zone without the cache's lock, so two threads may both build it and the first
// insert stays. The result keeps the identifier as asked for, so an alias and its canonical zone
// compare unequal.
std::optional<TimeZone> TimeZone::named(const QString& identifier) {
    if (identifier.isEmpty()) return std::nullopt;
    NamedZoneCache& cache = NamedZoneCache::shared();
    if (auto zone = cache.find(identifier)) return zone;
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(toIcu(identifier)));
    icu::UnicodeString resolvedId;
    // ICU answers text it does not recognise with a zone whose id is "Etc/Unknown", not with null,
    // so the id has to be checked.
    if (!zone || zone->getID(resolvedId) == icu::UnicodeString(kUnknownZoneId)) return std::nullopt;
    TimeZone found(identifier, std::make_shared<const Rules>(std::move(zone)));
    cache.insert(found);
    return found;
}

std::optional<QString> TimeZone::ianaIdentifier(const QString& name) {
    if (name.isEmpty()) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString canonical;
    UBool isSystemZone = false;
    icu::TimeZone::getCanonicalID(toIcu(name), canonical, isSystemZone, status);
    // Custom offsets such as "GMT+05:30" are not system zones and fail here. "BST" is one to ICU,
    // so the table above has to turn it away. The name itself is returned, not the canonical one,
    // which keeps aliases as given.
    if (U_SUCCESS(status) && isSystemZone && canonical != icu::UnicodeString(kUnknownZoneId) &&
        !isIcuOnlyIdentifier(name))
        return name;
    // ICU calls do nothing when handed a failed status, so an error left by the lookup above must
    // be cleared before the Windows lookup.
    status = U_ZERO_ERROR;
    icu::UnicodeString mapped;
    icu::TimeZone::getIDForWindowsID(toIcu(name), nullptr, mapped, status);
    if (U_FAILURE(status) || mapped.isEmpty()) return std::nullopt;
    return fromIcu(mapped);
}

std::optional<TimeZone> TimeZone::fixedOffset(int secondsFromGMT) {
    constexpr int kMaxOffset = 18 * 3600;
    if (secondsFromGMT < -kMaxOffset || secondsFromGMT > kMaxOffset) return std::nullopt;
    if (secondsFromGMT == 0) return utc();
    // Counted in whole minutes: -12600 seconds gives 210, which is written "GMT-0330".
    const int magnitude = std::abs(secondsFromGMT) / 60;
    const QString identifier = QStringLiteral("GMT") % (secondsFromGMT < 0 ? u'-' : u'+') %
                               QString::number(magnitude / 60).rightJustified(2, u'0') %
                               QString::number(magnitude % 60).rightJustified(2, u'0');
    // ICU takes the offset in milliseconds; the 18-hour limit keeps the product within 64,800,000
    // either way, well inside an int.
    auto zone = std::make_unique<icu::SimpleTimeZone>(secondsFromGMT * 1000, toIcu(identifier));
    return TimeZone(identifier, std::make_shared<const Rules>(std::move(zone)));
}

TimeZone TimeZone::utc() {
    static const TimeZone zone = *named(QStringLiteral("GMT"));
    return zone;
}

// Detection on first use runs under the lock, so several first callers detect once. Nothing it
// calls may ask for current() or the current locale, which would lock the same mutex again.
TimeZone TimeZone::current() {
    std::lock_guard lock(overrideMutex());
    if (currentZoneOverride()) return *currentZoneOverride();
    if (!systemZone()) systemZone() = detectedSystemZone(std::nullopt);
    return *systemZone();
}

bool TimeZone::resetSystemZone(const std::optional<QString>& reported) {
    // Detected outside the lock: reading the host's zone touches files.
    TimeZone detected = detectedSystemZone(reported);
    std::lock_guard lock(overrideMutex());
    if (systemZone() && *systemZone() == detected) return false;
    const bool hadOne = systemZone().has_value();
    systemZone() = std::move(detected);
    // The first read ever stores the zone but reports no change, as current() had not yet answered
    // with a system zone.
    return hadOne;
}

void TimeZone::setCurrentForTesting(std::optional<TimeZone> zone) {
    std::lock_guard lock(overrideMutex());
    currentZoneOverride() = std::move(zone);
}

QStringList TimeZone::knownIdentifiers() {
    QStringList identifiers;
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
        const QString text = QString::fromLatin1(id);
        if (!text.contains(u'/') || text.startsWith(QLatin1String("Etc/")) ||
            text.startsWith(QLatin1String("SystemV/")))
            continue;
        // Qt's list and ICU's may differ, so names ICU does not know are left out. Each one found
        // also lands in the shared cache.
        if (named(text)) identifiers.append(text);
    }
    std::sort(identifiers.begin(), identifiers.end());
    identifiers.erase(std::unique(identifiers.begin(), identifiers.end()), identifiers.end());
    return identifiers;
}

int TimeZone::secondsFromGMT(Date date) const {
    int32_t raw = 0;
    int32_t dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    // The false marks the date as a UTC instant, not local wall time. Warsaw in July gives raw
    // 3,600,000 and dst 3,600,000 milliseconds, so the sum is 7200 seconds.
    m_rules->zone->getOffset(toUDate(date), false, raw, dst, status);
    return U_SUCCESS(status) ? (raw + dst) / 1000 : 0;
}

double TimeZone::daylightSavingTimeOffset(Date date) const {
    int32_t raw = 0;
    int32_t dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    m_rules->zone->getOffset(toUDate(date), false, raw, dst, status);
    return U_SUCCESS(status) ? dst / kMillisecondsPerSecond : 0.0;
}

bool TimeZone::isDaylightSavingTime(Date date) const {
    return daylightSavingTimeOffset(date) != 0.0;
}

std::optional<Date> TimeZone::nextTransition(Date after) const {
    // Transition queries belong to ICU's BasicTimeZone, so a zone of another class reports none.
    const auto* basic = dynamic_cast<const icu::BasicTimeZone*>(m_rules->zone.get());
    if (!basic) return std::nullopt;
    icu::TimeZoneTransition transition;
    std::lock_guard lock(m_rules->transitions);
    // The false leaves out a transition exactly at `after`, so feeding each result back in walks
    // forward without repeating.
    if (!basic->getNextTransition(toUDate(after), false, transition)) return std::nullopt;
    return Date::fromUnixSeconds(transition.getTime() / kMillisecondsPerSecond);
}

// Asks first whether daylight saving holds at the date, then for the matching short name, so New
// York in US English gives "EST" in January and "EDT" in July.
std::optional<QString> TimeZone::abbreviation(Date date, const QString& locale) const {
    icu::UnicodeString name;
    m_rules->zone->getDisplayName(isDaylightSavingTime(date), icu::TimeZone::SHORT, toIcuLocale(locale),
                                  name);
    if (name.isEmpty()) return std::nullopt;
    return fromIcu(name);
}

std::optional<QString> TimeZone::localizedName(NameStyle style, const QString& locale) const {
    bool daylight = false;
    icu::TimeZone::EDisplayType type = icu::TimeZone::LONG;
    switch (style) {
        case NameStyle::Standard:
            break;
        case NameStyle::ShortStandard:
            type = icu::TimeZone::SHORT;
            break;
        case NameStyle::DaylightSaving:
            daylight = true;
            break;
        case NameStyle::ShortDaylightSaving:
            daylight = true;
            type = icu::TimeZone::SHORT;
            break;
        case NameStyle::Generic:
            type = icu::TimeZone::LONG_GENERIC;
            break;
        case NameStyle::ShortGeneric:
            type = icu::TimeZone::SHORT_GENERIC;
            break;
    }
    icu::UnicodeString name;
    m_rules->zone->getDisplayName(daylight, type, toIcuLocale(locale), name);
    if (name.isEmpty()) return std::nullopt;
    return fromIcu(name);
}

QString currentLocaleIdentifier() {
    {
        // The lock is held only for the override, so the environment and the interface language
        // are read without it. An override is returned as set, without the interface language
        // applied.
        std::lock_guard lock(overrideMutex());
        if (currentLocaleOverride()) return *currentLocaleOverride();
    }
    QString name = systemTimeLocaleName();
    if (name.isEmpty()) name = QLocale::system().name();
    // These locales name no region. With "de" as the interface language, "C" becomes "en_US_POSIX"
    // here and then "de_US"; with no language it stays "en_US_POSIX".
    if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX"))
        name = QStringLiteral("en_US_POSIX");
    return timeLocaleInLanguage(name, interfaceLanguageOfTimes());
}

void setCurrentLocaleForTesting(std::optional<QString> locale) {
    std::lock_guard lock(overrideMutex());
    currentLocaleOverride() = std::move(locale);
}

}  // namespace orvu
