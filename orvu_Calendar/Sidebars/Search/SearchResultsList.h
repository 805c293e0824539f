#pragma once

#include <QtCore/QAbstractListModel>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Sidebars/Kit/SearchResultRow.h"
#include "orvu_Calendar/Sidebars/Kit/SearchResultRowDelegate.h"
#include "orvu_Calendar/Sidebars/Search/CalendarSearchSections.h"

namespace orvu {

// What a result row shows of one search row: the title and trimmed location
// with the query's matches, the notes snippet around a notes match, the reply
// state from the attendees and the user's addresses. `foldedQuery` is the
// query trimmed and folded as matching wants it. Pure.
SearchResultRowInput searchResultRowInput(const CalendarSearchRow& row, const QString& foldedQuery,
                                          bool isUpcoming, bool isSelected, bool isFocusBlock,
                                          const std::optional<QString>& calendarName,
                                          const QStringList& accountEmails);

// The lines of the results pane, one list row each: the summary ("3 upcoming
// · 2 past"), every upcoming day's heading and result rows, "Show N more"
// while upcoming matches are cut, then (with past matches) "Past · N", the
// past days and their "Show N more". No widget per row: the delegate paints
// them all. Main thread only.
class SearchResultsListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum class Kind { summary, dayHeading, result, showMoreUpcoming, pastHeader, showMorePast };
    enum Role { kindRole = Qt::UserRole + 1, eventIDRole };
    static constexpr qint64 kShowMoreStep = 50;

    struct Inputs {
        const CalendarSearchSections* sections = nullptr;
        Date now;
        QString query;  // as typed
        std::optional<QString> selectedID;
        QSet<QString> focusEventIDs;
        // Calendar names by id, only while two or more calendars are shown.
        std::optional<QHash<QString, QString>> calendarNames;
        QStringList accountEmails;
        GregorianCalendar calendar;
    };

    explicit SearchResultsListModel(QObject* parent = nullptr);

    void rebuild(const Inputs& inputs);
    // Moves the selected mark without rebuilding the rows.
    void setSelectedID(const std::optional<QString>& selectedID);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    Kind kind(int row) const { return m_rows[std::size_t(row)].kind; }
    QString text(int row) const { return m_rows[std::size_t(row)].text; }
    // The result row of an event, or -1.
    int rowOf(const QString& eventID) const;
    // The search event a result row stands for, else null.
    const CalendarSearchEvent* event(int row) const;
    // "Show 50 more": never more than one step.
    static QString showMoreLabel(qint64 remaining);

private:
    struct Line {
        Kind kind;
        QString text;
        SearchResultRowInput input;
        // A copy, so that the row outlives the sections it was made from.
        std::optional<CalendarSearchEvent> event;
    };
    std::vector<Line> m_rows;
};

// Paints the results pane's rows: result rows as the kit's search row, the
// other lines as text in the sidebar's styles (headings size 12 medium,
// tertiary and upper case; the summary and the show-more buttons size 12 in
// the secondary colour). Main thread only.
class SearchResultsDelegate : public SearchResultRowDelegate {
    Q_OBJECT
public:
    SearchResultsDelegate(AgendaContext context, const AppTheme& theme, QObject* parent = nullptr);

    void setTheme(const AppTheme& theme);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    struct Insets {
        int top;
        int bottom;
    };
    static Insets insetsOf(SearchResultsListModel::Kind kind);
    AppTheme m_lineTheme;
};

}  // namespace orvu
