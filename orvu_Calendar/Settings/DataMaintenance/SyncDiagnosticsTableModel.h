#pragma once

#include <QtCore/QAbstractTableModel>
#include <QtCore/QList>
#include <QtGui/QColor>
#include <functional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuSync/SyncDiagnosticsRow.h"

namespace orvu {

// The sync diagnostics rows as a table, in the order given: "Calendar" (the
// name, and the account under it in the AccountRole), "Sync", "Access",
// "Events", "Cursor", "Last sync" and "This run". Values from the data (name,
// account, access role, outcome) are shown as stored. Secondary texts and
// the red of a row's error come as the foreground role. Main thread only.
class SyncDiagnosticsTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { calendar, sync, access, events, cursor, lastSync, thisRun, kColumnCount };
    static constexpr int kAccountRole = Qt::UserRole + 1;
    static inline const QColor kErrorColor{0xd9, 0x30, 0x25};

    // `now` dates the relative "Last sync" texts.
    explicit SyncDiagnosticsTableModel(std::function<Date()> now, QObject* parent = nullptr);

    const QList<SyncDiagnosticsRow>& rows() const { return m_rows; }
    void setRows(QList<SyncDiagnosticsRow> rows);
    void setSecondaryColor(const QColor& color);

    // "—" without an outcome; else the outcome, then ": " and the error kind
    // when there is one, then a blank and the code when there is one too.
    static QString outcomeText(const SyncDiagnosticsRow& row);
    // "just now", "5 minutes ago", "yesterday", "3 days ago"..., in the
    // current locale's words for the units.
    static QString relativeText(Date date, Date now);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::function<Date()> m_now;
    QList<SyncDiagnosticsRow> m_rows;
    QColor m_secondary{0x80, 0x80, 0x80};
};

}  // namespace orvu
