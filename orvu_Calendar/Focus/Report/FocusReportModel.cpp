#include "orvu_Calendar/Focus/Report/FocusReportModel.h"

#include <algorithm>
#include <cmath>

#include "OrvuCore/Focus/FocusSessionStore.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/ColorHex.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/PersistenceError.h"
#include "OrvuUI/Charts/FocusDurationFormat.h"

namespace orvu {

namespace {

// The period's date in a skeleton's best pattern for the calendar's locale;
// empty when the locale has no pattern for it.
QString formatted(const QString& skeleton, Date date, const GregorianCalendar& calendar) {
    try {
        return DateFormat::fromTemplate(skeleton, calendar.locale(), calendar.timeZone()).format(date);
    } catch (const std::invalid_argument&) {
        return {};
    }
}

}  // namespace

FocusReportModel::FocusReportModel(Environment environment, QObject* parent)
    : QObject(parent), m_env(std::move(environment)) {
    m_anchor = m_env.clock ? m_env.clock->now() : Date();
    const FocusStats::Period shownPeriod = period();
    m_empty = FocusReportSummary::empty(m_scope, shownPeriod.start, shownPeriod.end);
}

FocusStats::Period FocusReportModel::period() const {
    return FocusStats::interval(m_scope, m_anchor, m_env.calendar);
}

QString FocusReportModel::periodTitle() const {
    const FocusStats::Period shownPeriod = period();
    if (m_scope == Scope::day)
        return formatted(QStringLiteral("EEEEdMMMM"), shownPeriod.start, m_env.calendar);
    // The last day is the one holding the end's previous second, not the next week's first.
    return formatted(QStringLiteral("dMMM"), shownPeriod.start, m_env.calendar) + QStringLiteral(" \u2013 ") +
           formatted(QStringLiteral("dMMM"), shownPeriod.end.addingSeconds(-1), m_env.calendar);
}

bool FocusReportModel::showsCurrentPeriod() const {
    if (!m_env.clock) return false;
    const Date now = m_env.clock->now();
    const FocusStats::Period shownPeriod = period();
    return shownPeriod.start <= now && now <= shownPeriod.end;
}

void FocusReportModel::setScope(Scope scope) {
    if (scope == m_scope) return;
    m_scope = scope;
    reload();
}

void FocusReportModel::step(int units) {
    if (units == 0) return;
    const CalendarComponent unit =
        m_scope == Scope::week ? CalendarComponent::WeekOfYear : CalendarComponent::Day;
    const std::optional<Date> moved = m_env.calendar.adding(unit, units, m_anchor);
    if (!moved) return;
    m_anchor = *moved;
    reload();
}

void FocusReportModel::reload() {
    const FocusStats::Period shownPeriod = period();
    const FocusStats::Period baseline = FocusStats::baseline(shownPeriod, m_env.calendar);
    std::vector<FocusSessionRecord> records;
    FocusStats::CalendarInfos calendars;
    if (m_env.context) {
        const GregorianCalendar::DateInterval window{baseline.start,
                                                     shownPeriod.end.secondsSince(baseline.start)};
        records = FocusSessionStore::records(window, *m_env.context);
        calendars = calendarInfos(*m_env.context);
    }
    m_isFocusSyncOn = m_env.isFocusSyncOn && m_env.isFocusSyncOn();
    m_summary = FocusStats::summary(m_scope, m_anchor, records, calendars, m_env.calendar);
    Q_EMIT changed();
}

FocusStats::CalendarInfos FocusReportModel::calendarInfos(ModelContext& context) {
    FocusStats::CalendarInfos infos;
    try {
        for (const std::shared_ptr<Calendar>& calendar : context.fetch<Calendar>(FetchDescriptor{})) {
            const QString colorHex = calendar->colorHex();
            infos.emplace(
                calendar->googleID(),
                FocusStats::CalendarInfo{
                    calendar->name(), colorHex.isEmpty() ? std::nullopt : std::optional<QString>(colorHex)});
        }
    } catch (const PersistenceError&) {
        infos.clear();
    }
    return infos;
}

const FocusReportSummary& FocusReportModel::shown() const {
    return m_summary ? *m_summary : m_empty;
}

QString FocusReportModel::headlineTitle() const {
    return shown().scope == Scope::week ? tr("Daily average") : tr("Total focus");
}

QString FocusReportModel::headlineValue() const {
    const FocusReportSummary& summary = shown();
    return FocusDurationFormat::shortText(
        summary.scope == Scope::week ? summary.dailyFocusSeconds : summary.focusSeconds,
        m_env.calendar.locale());
}

QString FocusReportModel::comparisonText() const {
    return comparisonText(shown().dailyFocusSeconds, shown().baselineAverageSeconds);
}

QString FocusReportModel::comparisonText(qint64 dailyFocusSeconds, qint64 baselineAverageSeconds) {
    if (baselineAverageSeconds < 1) return tr("No 7-day average yet");
    const double delta = double(dailyFocusSeconds - baselineAverageSeconds) / double(baselineAverageSeconds);
    // std::round takes halves away from zero.
    const auto percent = static_cast<long long>(std::round(std::abs(delta) * 100.0));
    if (percent == 0) return tr("Same as your 7-day average");
    return (delta < 0 ? tr("%1% below your 7-day average") : tr("%1% above your 7-day average")).arg(percent);
}

QString FocusReportModel::legendFocusText() const {
    return tr("%1 of focus")
        .arg(FocusDurationFormat::shortText(shown().focusSeconds, m_env.calendar.locale()));
}

QString FocusReportModel::legendBreakText() const {
    return tr("%1 of break")
        .arg(FocusDurationFormat::shortText(shown().breakSeconds, m_env.calendar.locale()));
}

std::vector<FocusReportModel::Counter> FocusReportModel::counters() const {
    return counters(shown());
}

std::vector<FocusReportModel::Counter> FocusReportModel::counters(const FocusReportSummary& summary) {
    std::optional<QString> cameBack;
    if (summary.cameBack >= 1) cameBack = tr("Came back %1\u00D7").arg(summary.cameBack);
    return {
        {tr("Sessions"), QStringLiteral("moon.fill"), summary.sessions, std::nullopt},
        {tr("Interruptions"), QStringLiteral("exclamationmark.bubble"), summary.interruptions, cameBack},
        {tr("Tasks done"), QStringLiteral("checkmark.circle"), summary.tasksDone, std::nullopt},
        // The bundled symbols hold the cup only in its filled form.
        {tr("Breaks"), QStringLiteral("cup.and.saucer.fill"), summary.breaks, std::nullopt},
    };
}

std::vector<FocusReportModel::CalendarRow> FocusReportModel::calendarRows() const {
    return calendarRows(shown(), m_env.calendar.locale());
}

std::vector<FocusReportModel::CalendarRow> FocusReportModel::calendarRows(const FocusReportSummary& summary,
                                                                          const QString& locale) {
    qint64 maxSeconds = 1;
    for (const FocusReportSummary::CalendarShare& share : summary.calendars)
        maxSeconds = std::max(maxSeconds, share.focusSeconds);
    std::vector<CalendarRow> rows;
    rows.reserve(summary.calendars.size());
    for (const FocusReportSummary::CalendarShare& share : summary.calendars) {
        CalendarRow row;
        row.isNamed = share.name.has_value();
        row.name = share.name.value_or(tr("No calendar"));
        if (share.colorHex) row.color = colorFromHex(*share.colorHex);
        row.duration = FocusDurationFormat::shortText(share.focusSeconds, locale);
        row.barFraction = std::clamp(double(share.focusSeconds) / double(maxSeconds), 0.0, 1.0);
        rows.push_back(std::move(row));
    }
    return rows;
}

QString FocusReportModel::footnote() const {
    return footnote(m_isFocusSyncOn);
}

QString FocusReportModel::footnote(bool isFocusSyncOn) {
    return isFocusSyncOn ? tr("Sessions from your devices.") : tr("Sessions from this computer.");
}

}  // namespace orvu
