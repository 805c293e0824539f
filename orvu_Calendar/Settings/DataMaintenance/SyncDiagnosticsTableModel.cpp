#include "orvu_Calendar/Settings/DataMaintenance/SyncDiagnosticsTableModel.h"

#include <QtCore/QLocale>
#include <QtGui/QColor>

#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

SyncDiagnosticsTableModel::SyncDiagnosticsTableModel(std::function<Date()> now, QObject* parent)
    : QAbstractTableModel(parent), m_now(std::move(now)) {}

void SyncDiagnosticsTableModel::setRows(QList<SyncDiagnosticsRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void SyncDiagnosticsTableModel::setSecondaryColor(const QColor& color) {
    if (color == m_secondary) return;
    m_secondary = color;
    if (!m_rows.isEmpty()) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

QString SyncDiagnosticsTableModel::outcomeText(const SyncDiagnosticsRow& row) {
    if (!row.lastOutcome) return QStringLiteral("—");
    QString text = *row.lastOutcome;
    if (row.lastErrorKind) {
        text += QStringLiteral(": ") + *row.lastErrorKind;
        if (row.lastErrorCode) text += QLatin1Char(' ') + QString::number(*row.lastErrorCode);
    }
    return text;
}

QString SyncDiagnosticsTableModel::relativeText(Date date, Date now) {
    const double seconds = now.secondsSince(date);
    if (seconds < 0) return tr("in the future");
    const auto minutes = qint64(seconds / 60);
    if (minutes < 1) return tr("just now");
    if (minutes < 60) return tr("%n minutes ago", nullptr, int(minutes));
    const qint64 hours = minutes / 60;
    if (hours < 24) return tr("%n hours ago", nullptr, int(hours));
    // Days by the calendar of the local zone, not by 86,400 seconds.
    const GregorianCalendar local = GregorianCalendar::current();
    const int days = local.dayDifference(date, now);
    if (days <= 1) return tr("yesterday");
    if (days < 31) return tr("%n days ago", nullptr, days);
    const DateComponents day =
        local.components(CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day, date);
    return QLocale().toString(QDate(*day.year, *day.month, *day.day), QLocale::ShortFormat);
}

int SyncDiagnosticsTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SyncDiagnosticsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

Qt::ItemFlags SyncDiagnosticsTableModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QVariant SyncDiagnosticsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case Column::calendar:
            return tr("Calendar");
        case Column::sync:
            return tr("Sync");
        case Column::access:
            return tr("Access");
        case Column::events:
            return tr("Events");
        case Column::cursor:
            return tr("Cursor");
        case Column::lastSync:
            return tr("Last sync");
        case Column::thisRun:
            return tr("This run");
        default:
            return {};
    }
}

QVariant SyncDiagnosticsTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size()) return {};
    const SyncDiagnosticsRow& row = m_rows.at(index.row());
    if (role == kAccountRole) return row.accountEmail;
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
            case Column::calendar:
                return row.name;
            case Column::sync:
                return row.isSynced ? tr("On") : tr("Off");
            case Column::access:
                return row.accessRole;
            case Column::events:
                return QLocale().toString(row.storedEventCount);
            case Column::cursor:
                return row.hasSyncToken ? tr("Yes") : tr("No");
            case Column::lastSync:
                return row.lastSuccessfulSyncAt ? relativeText(*row.lastSuccessfulSyncAt,
                                                               m_now ? m_now() : *row.lastSuccessfulSyncAt)
                                                : tr("Never");
            case Column::thisRun:
                return outcomeText(row);
            default:
                return {};
        }
    }
    if (role == Qt::ForegroundRole) {
        switch (index.column()) {
            case Column::sync:
                return row.isSynced ? QVariant() : QVariant(m_secondary);
            case Column::lastSync:
                return row.lastSuccessfulSyncAt ? QVariant() : QVariant(m_secondary);
            case Column::thisRun:
                return row.lastErrorKind ? kErrorColor : m_secondary;
            default:
                return {};
        }
    }
    if (role == Qt::TextAlignmentRole && index.column() == Column::events)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole && index.column() == Column::calendar)
        return QString(row.name + QLatin1Char('\n') + row.accountEmail);
    return {};
}

}  // namespace orvu
