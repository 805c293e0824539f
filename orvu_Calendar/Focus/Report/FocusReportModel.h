#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuCore/Focus/FocusReportSummary.h"
#include "OrvuCore/Focus/FocusStats.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

class Clock;
class ModelContext;

// The focus report of one day or one week: which period is shown (a scope
// and an anchor instant inside it), the figures of that period and every
// text the report sheet shows.
//
// The anchor starts at the clock's now (the demo date in demo mode) and keeps
// its time of day across steps and scope changes; the period is always
// derived from scope and anchor in the user's calendar. reload() reads the
// stored sessions of the period and the seven days before it, and every
// calendar, from the context, synchronously; it runs once when the sheet
// shows (the owner calls it) and again after each change of scope or anchor,
// and at no other time: no timer, no store observation. A failed read counts
// as empty (no sessions, or no calendar names).
//
//   FocusReportModel report(environment);
//   report.reload();
//   label->setText(report.periodTitle());
//
// GUI thread only (the context's thread).
class FocusReportModel : public QObject {
    Q_OBJECT
public:
    using Scope = FocusReportSummary::Scope;

    struct Environment {
        ModelContext* context = nullptr;  // outlives the model; absent: nothing is read
        std::shared_ptr<Clock> clock;
        // The user's calendar: time zone, locale and first weekday.
        GregorianCalendar calendar;
        // Whether the focus sessions are synced with the user's other
        // computers, asked at each reload (absent: they are not).
        std::function<bool()> isFocusSyncOn;
    };

    // One of the four counters.
    struct Counter {
        QString title;
        QString symbol;
        qint64 value = 0;
        std::optional<QString> detail;
        bool operator==(const Counter&) const = default;
    };

    // One calendar's line of the split by calendar.
    struct CalendarRow {
        QString name;                 // the calendar's name, or "No calendar"
        bool isNamed = false;         // false: the name and the dot are drawn in the secondary style
        std::optional<QColor> color;  // absent (secondary style): no colour, or one that does not parse
        QString duration;
        double barFraction = 0;  // of the full row width, 0 ... 1
        bool operator==(const CalendarRow&) const = default;
    };

    explicit FocusReportModel(Environment environment, QObject* parent = nullptr);

    Scope scope() const { return m_scope; }
    Date anchor() const { return m_anchor; }
    // The figures of the last reload; absent before the first.
    const std::optional<FocusReportSummary>& summary() const { return m_summary; }
    const GregorianCalendar& calendar() const { return m_env.calendar; }

    // The shown period, from scope and anchor.
    FocusStats::Period period() const;
    // "Thursday, 1 April" (day) or "29 Mar – 4 Apr" (week), in the calendar's locale.
    QString periodTitle() const;
    // Whether the shown period holds the clock's now (both ends included):
    // then "Next" is disabled. Asked afresh on every call.
    bool showsCurrentPeriod() const;

    // Changing the scope or stepping reloads; an unchanged scope does nothing.
    void setScope(Scope scope);
    // Moves the anchor by `units` days (day scope) or weeks (week scope); when
    // the calendar cannot form the date the anchor stays and nothing reloads.
    void step(int units);
    void reload();

    // The texts of the shown summary (an empty period's before the first reload).
    QString headlineTitle() const;
    QString headlineValue() const;
    QString comparisonText() const;
    QString legendFocusText() const;
    QString legendBreakText() const;
    std::vector<Counter> counters() const;
    std::vector<CalendarRow> calendarRows() const;
    QString footnote() const;

    // The comparison of a daily figure with the seven-day baseline.
    static QString comparisonText(qint64 dailyFocusSeconds, qint64 baselineAverageSeconds);
    static QString footnote(bool isFocusSyncOn);
    static std::vector<Counter> counters(const FocusReportSummary& summary);
    static std::vector<CalendarRow> calendarRows(const FocusReportSummary& summary, const QString& locale);
    // Every calendar's name and colour by Google id; the first row of an id wins.
    static FocusStats::CalendarInfos calendarInfos(ModelContext& context);

Q_SIGNALS:
    // Scope, anchor or summary changed.
    void changed();

private:
    const FocusReportSummary& shown() const;

    Environment m_env;
    Scope m_scope = Scope::day;
    Date m_anchor;
    std::optional<FocusReportSummary> m_summary;
    FocusReportSummary m_empty;
    bool m_isFocusSyncOn = false;
};

}  // namespace orvu
