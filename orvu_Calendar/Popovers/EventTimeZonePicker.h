#pragma once

#include <QtCore/QAbstractListModel>
#include <QtCore/QPointer>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Popovers/EditorZoneOptions.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QToolButton;

namespace orvu {

class PopoverRegistry;

// The rows of the zone picker's list: while the search text is empty a
// "Suggested" header and the suggested zones, then "All time zones" (or
// "Results" while searching) and the zones that match, or one "No matching
// time zones" line. One row per zone, painted by EventTimeZoneRowDelegate.
class EventTimeZoneListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum class RowKind { header, zone, empty };
    enum Role {
        kindRole = Qt::UserRole + 1,  // RowKind as int
        zoneIDRole,                   // QString, zone rows
        offsetRole,                   // QString "GMT+02:00" at the event date, zone rows
        selectedRole,                 // bool: the row of the chosen zone
    };

    explicit EventTimeZoneListModel(QObject* parent = nullptr);

    // Rebuilds the rows for the chosen zone, the event's date and the
    // search text (the header and the suggestions follow the untrimmed text).
    void update(const QString& selectionID, Date eventDate, const QString& searchText);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    RowKind kind(int row) const;
    // The zone of a zone row, else nothing.
    std::optional<QString> zoneID(int row) const;
    // The first zone row at or after `row` going by `step` (+1 or -1); -1 when none.
    int zoneRowFrom(int row, int step) const;

private:
    struct Row {
        RowKind kind;
        QString text;  // header or empty-line text
        const EventTimeZoneOption* option = nullptr;
    };
    const QString& offsetOf(const EventTimeZoneOption& option) const;

    std::vector<Row> m_rows;
    EventTimeZoneSearch m_search;
    QString m_selectedListedID;
    Date m_date;
    // Offset texts at m_date, filled as rows are painted.
    mutable QHash<const EventTimeZoneOption*, QString> m_offsets;
};

// Paints one zone row (display name over the identifier, the offset and a
// checkmark that keeps its room when not selected), a section header or the
// "no match" line, in the theme's fonts and colours.
class EventTimeZoneRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit EventTimeZoneRowDelegate(QObject* parent = nullptr);
    void setTheme(const AppTheme& theme);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    AppTheme m_theme = AppTheme::fallback();
    QFont m_nameFont;
    QFont m_smallFont;
    QFont m_headerFont;
    QImage m_check;
    int m_zoneHeight = 0;
    int m_headerHeight = 0;
    int m_emptyHeight = 0;
};

// The popover's content: a search field, the list and, when the caller
// gives a separate-end action, "Use separate end time zone…" at the foot.
// Typing filters at once; Up and Down move through the zone rows, Return
// picks the current row (else the first zone listed), a click picks a row,
// Escape dismisses. Picking emits picked() then finished(); every other
// ending emits finished() only. The caller's selection is never written while
// searching. Fixed size: 380 by 440 at the standard text scale.
//
// Object names: "zoneSearch", "zoneClearSearch", "zoneList", "zoneSeparate".
class EventTimeZonePicker : public QWidget {
    Q_OBJECT

public:
    EventTimeZonePicker(QString selectionID, Date eventDate, std::function<void()> onSeparate = {},
                        QWidget* parent = nullptr);

    void setTheme(const AppTheme& theme);
    EventTimeZoneListModel* listModel() const { return m_model; }
    QLineEdit* searchField() const { return m_search; }
    QListView* listView() const { return m_list; }

Q_SIGNALS:
    void picked(const QString& zoneID);
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refilter();
    void moveCurrent(int step);
    void pick(int row);
    void applyTheme();

    QString m_selection;
    Date m_date;
    std::function<void()> m_onSeparate;
    AppTheme m_theme = AppTheme::fallback();
    QWidget* m_searchBar;
    QLabel* m_glass;
    QLineEdit* m_search;
    QToolButton* m_clear;
    QListView* m_list;
    EventTimeZoneListModel* m_model;
    EventTimeZoneRowDelegate* m_delegate;
    QPushButton* m_separate = nullptr;
};

// The labelled button that names the chosen zone ("New York (GMT-04:00)"
// with the offset shown) and opens the picker in a popover on its trailing
// edge. Only the picker writes the selection: selectionChanged() follows a
// pick, also of the zone already chosen (the popover closes either way).
// An empty label shows no caption, for a form row that has its own.
//
// Object names: "zoneFieldLabel", "zoneFieldButton"; the open popover's
// host is popover().
class EventTimeZoneField : public QWidget {
    Q_OBJECT

public:
    explicit EventTimeZoneField(const QString& label, QWidget* parent = nullptr);

    void setTheme(const AppTheme& theme);
    void setRegistry(PopoverRegistry* registry) { m_registry = registry; }
    void setSelection(const QString& zoneID);
    QString selection() const { return m_selection; }
    void setEventDate(Date date);
    void setOnSeparate(std::function<void()> onSeparate) { m_onSeparate = std::move(onSeparate); }

    // The button's text for the current inputs.
    QString buttonText() const;
    void openPicker();
    PopoverHost* popover() const { return m_popover; }

Q_SIGNALS:
    void selectionChanged(const QString& zoneID);

private:
    void refresh();

    AppTheme m_theme = AppTheme::fallback();
    QString m_selection;
    Date m_date;
    std::function<void()> m_onSeparate;
    PopoverRegistry* m_registry = nullptr;
    QLabel* m_label;
    QPushButton* m_button;
    QPointer<PopoverHost> m_popover;
};

}  // namespace orvu
