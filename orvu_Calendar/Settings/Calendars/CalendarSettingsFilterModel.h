#pragma once

#include <QtCore/QSortFilterProxyModel>
#include <QtCore/QString>

namespace orvu {

// The list as filtered by the text typed in the pane's filter field: a
// calendar stays when CalendarsSettingsModel::matchesFilter holds, an account
// row while any of its calendars does (all of them with an empty filter).
class CalendarSettingsFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit CalendarSettingsFilterModel(QObject* parent = nullptr);

    const QString& filterText() const { return m_filter; }
    void setFilterText(const QString& text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString m_filter;
};

}  // namespace orvu
