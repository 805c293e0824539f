/*
 * Renders diagnostics rows as text: a header, then for each account a blank line, a heading and
 * one line per calendar. The rows are sorted through pointers, which leaves the caller's list
 * untouched, and one pass over that order emits a heading whenever the address changes. A single
 * day formatter is made per report and shared by its lines.
 */
#include "OrvuSync/SyncDiagnosticsReport.h"

#include <QtCore/QStringList>
#include <algorithm>
#include <vector>

#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu {

namespace {

QString rowLine(const SyncDiagnosticsRow& row, const DateFormat& dayStamp) {
    QStringList parts;
    // Ten parts are always present, missing values being spelled out as "none", "no" or "never";
    // the outcome is the eleventh and appears only when there is one.
    parts.reserve(11);
    parts << (row.isSynced ? QStringLiteral("sync on") : QStringLiteral("sync OFF"));
    parts << QStringLiteral("access ") + row.accessRole;
    parts << QString::number(row.storedEventCount) + QStringLiteral(" events");
    if (row.startDateRange)
        parts << QStringLiteral("dates ") + dayStamp.format(row.startDateRange->lowerBound) + QChar(0x2026) +
                     dayStamp.format(row.startDateRange->upperBound);
    else
        parts << QStringLiteral("dates none");
    parts << QStringLiteral("all-day ") + QString::number(row.allDayCount);
    parts << QStringLiteral("pending for me ") + QString::number(row.hiddenPendingCount);
    parts << QStringLiteral("declined by me ") + QString::number(row.hiddenDeclinedCount);
    parts << QStringLiteral("task mirrors ") + QString::number(row.taskMirrorCount);
    parts << (row.hasSyncToken ? QStringLiteral("cursor yes") : QStringLiteral("cursor no"));
    parts << (row.lastSuccessfulSyncAt ? QStringLiteral("last ok ") + row.lastSuccessfulSyncAt->iso8601()
                                       : QStringLiteral("last ok never"));
    if (row.lastOutcome) {
        QString outcome = QStringLiteral("this run: ") + *row.lastOutcome;
        // Kind "server" with code 503 adds " (server 503)". A code without a kind is not printed.
        if (row.lastErrorKind) {
            outcome += QStringLiteral(" (") + *row.lastErrorKind;
            if (row.lastErrorCode) outcome += QLatin1Char(' ') + QString::number(*row.lastErrorCode);
            outcome += QLatin1Char(')');
        }
        parts << outcome;
    }
    return QStringLiteral("- ") + row.name + QStringLiteral(" \u2014 ") + parts.join(QStringLiteral(", "));
}

}  // namespace

QString SyncDiagnosticsReport::text(const QList<SyncDiagnosticsRow>& rows, Date generatedAt) {
    QStringList lines;
    lines << QStringLiteral("Orvu sync diagnostics \u2014 ") + generatedAt.iso8601();
    if (rows.isEmpty()) {
        lines << QStringLiteral("No calendars are stored on this computer.");
        return lines.join(QLatin1Char('\n'));
    }

    // Accounts ascending, then names ascending; rows with equal account and
    // name keep their given order.
    std::vector<const SyncDiagnosticsRow*> ordered;
    ordered.reserve(static_cast<size_t>(rows.size()));
    // The pointers refer into `rows`, which must stay unchanged until the last line is built.
    for (const SyncDiagnosticsRow& row : rows) ordered.push_back(&row);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const SyncDiagnosticsRow* a, const SyncDiagnosticsRow* b) {
                         if (a->accountEmail != b->accountEmail) return a->accountEmail < b->accountEmail;
                         return a->name < b->name;
                     });

    const DateFormat dayStamp = DateFormat::fromPattern(QStringLiteral("yyyy-MM-dd"),
                                                        QStringLiteral("en_US_POSIX"), TimeZone::current());
    // Only a size hint: three rows under three accounts need 1 + 3 * 3 = 10 lines against the 8
    // reserved, and the list grows.
    lines.reserve(rows.size() * 2 + 2);
    const QString* account = nullptr;
    for (const SyncDiagnosticsRow* row : ordered) {
        // Comparing with the previous row is enough because the sort has put equal accounts side
        // by side. The null start gives the first row a heading even if its address is empty.
        if (!account || *account != row->accountEmail) {
            account = &row->accountEmail;
            lines << QString();
            lines << QStringLiteral("Account: ") + *account;
        }
        lines << rowLine(*row, dayStamp);
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace orvu
