#include "orvu_Calendar/Sidebars/Search/SearchResultsList.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>

#include "OrvuCore/EventHelpers/EventDescriptionSummary.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "OrvuUI/Tiles/OrvuTileStateResolver.h"
#include "orvu_Calendar/Shared/SidebarTints.h"
#include "orvu_Calendar/Sidebars/Search/SearchViewText.h"

namespace orvu {

namespace {

QList<SearchTextRange> textRanges(const std::vector<CalendarSearchEvent::Range>& ranges) {
    QList<SearchTextRange> out;
    for (const auto& [first, end] : ranges) out.append({first, end - first});
    return out;
}

std::optional<SearchRowCadence> rowCadence(std::optional<CalendarSearchCadence> cadence) {
    if (!cadence) return std::nullopt;
    switch (*cadence) {
        case CalendarSearchCadence::daily:
            return SearchRowCadence::daily;
        case CalendarSearchCadence::weekly:
            return SearchRowCadence::weekly;
        case CalendarSearchCadence::biweekly:
            return SearchRowCadence::biweekly;
        case CalendarSearchCadence::monthly:
            return SearchRowCadence::monthly;
    }
    return std::nullopt;
}

}  // namespace

SearchResultRowInput searchResultRowInput(const CalendarSearchRow& row, const QString& foldedQuery,
                                          bool isUpcoming, bool isSelected, bool isFocusBlock,
                                          const std::optional<QString>& calendarName,
                                          const QStringList& accountEmails) {
    const CalendarSearchEvent& event = row.event;
    SearchResultRowInput input;
    input.calendarID = event.calendarID;
    input.colorID = event.colorID;
    input.title = event.displayTitle;
    input.titleRanges = textRanges(CalendarSearchEvent::highlightRanges(foldedQuery, event.displayTitle));
    input.start = event.displayStartDate;
    input.end = event.displayEndDate;
    input.isAllDay = event.presentsAsAllDay;
    if (event.location) {
        const QString location = event.location->trimmed();
        if (!location.isEmpty()) {
            input.location = location;
            input.locationRanges = textRanges(CalendarSearchEvent::highlightRanges(foldedQuery, location));
        }
    }
    input.calendarName = calendarName;
    input.replyState = OrvuTileStateResolver::resolve(event.attendees, false, accountEmails, false);
    input.seriesRest = int(std::clamp<qint64>(row.seriesRest, 0, std::numeric_limits<int>::max()));
    input.cadence = rowCadence(row.cadence);
    input.isUpcoming = isUpcoming;
    input.isSelected = isSelected;
    input.isFocusBlock = isFocusBlock;
    input.hasConferenceLink = event.hasConferenceLink;
    input.isRecurring = event.seriesID.has_value();
    if (row.match == CalendarSearchMatch::notes) {
        if (const auto notes = EventDescriptionSummary::displayPlainText(row.eventDescription)) {
            if (const auto snippet =
                    CalendarSearchEvent::snippet(*notes, foldedQuery, SearchResultRowText::kNotesRadius)) {
                input.notesSnippet = snippet->excerpt;
                input.notesRanges = textRanges(snippet->ranges);
            }
        }
    }
    return input;
}

SearchResultsListModel::SearchResultsListModel(QObject* parent) : QAbstractListModel(parent) {}

QString SearchResultsListModel::showMoreLabel(qint64 remaining) {
    return tr("Show %1 more").arg(std::min(remaining, kShowMoreStep));
}

void SearchResultsListModel::rebuild(const Inputs& inputs) {
    beginResetModel();
    m_rows.clear();
    if (inputs.sections) {
        const CalendarSearchSections& sections = *inputs.sections;
        const QString folded = CalendarSearchEvent::normalizedQuery(inputs.query);
        const auto addDays = [&](const std::vector<CalendarSearchDay>& days, bool isUpcoming) {
            for (const CalendarSearchDay& day : days) {
                m_rows.push_back(
                    {Kind::dayHeading, SearchDayHeading::text(day.day, inputs.now, inputs.calendar), {}});
                for (const CalendarSearchRow& row : day.rows) {
                    const CalendarSearchEvent& event = row.event;
                    std::optional<QString> calendarName;
                    if (inputs.calendarNames) {
                        const auto found = inputs.calendarNames->constFind(event.calendarID);
                        if (found != inputs.calendarNames->constEnd()) calendarName = *found;
                    }
                    const bool focus = event.isFocusTime || inputs.focusEventIDs.contains(event.eventID);
                    m_rows.push_back(
                        {Kind::result, event.displayTitle,
                         searchResultRowInput(row, folded, isUpcoming, inputs.selectedID == event.eventID,
                                              focus, calendarName, inputs.accountEmails),
                         event});
                }
            }
        };
        m_rows.push_back({Kind::summary,
                          tr("%1 · %2").arg(tr("%n upcoming", nullptr, int(sections.upcomingTotal)),
                                            tr("%n past", nullptr, int(sections.pastTotal))),
                          {}});
        addDays(sections.upcoming, true);
        const qint64 upcomingRest = sections.upcomingTotal - CalendarSearchDay::rowCount(sections.upcoming);
        if (upcomingRest >= 1) m_rows.push_back({Kind::showMoreUpcoming, showMoreLabel(upcomingRest), {}});
        if (sections.pastTotal >= 1) {
            m_rows.push_back({Kind::pastHeader, tr("Past · %1").arg(sections.pastTotal), {}});
            addDays(sections.past, false);
            const qint64 pastRest = sections.pastTotal - CalendarSearchDay::rowCount(sections.past);
            if (pastRest >= 1) m_rows.push_back({Kind::showMorePast, showMoreLabel(pastRest), {}});
        }
    }
    endResetModel();
}

void SearchResultsListModel::setSelectedID(const std::optional<QString>& selectedID) {
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        Line& line = m_rows[i];
        if (line.kind != Kind::result) continue;
        const bool selected = selectedID == line.event->eventID;
        if (line.input.isSelected == selected) continue;
        line.input.isSelected = selected;
        const QModelIndex at = index(int(i));
        Q_EMIT dataChanged(at, at);
    }
}

int SearchResultsListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SearchResultsListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Line& line = m_rows[std::size_t(index.row())];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return line.text;
        case kindRole:
            return int(line.kind);
        case eventIDRole:
            return line.event ? QVariant(line.event->eventID) : QVariant();
        case SearchResultRowDelegate::kInputRole:
            return line.kind == Kind::result ? QVariant::fromValue(line.input) : QVariant();
        default:
            return {};
    }
}

Qt::ItemFlags SearchResultsListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const Kind k = kind(index.row());
    const bool clickable = k == Kind::result || k == Kind::showMoreUpcoming || k == Kind::showMorePast;
    return clickable ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

int SearchResultsListModel::rowOf(const QString& eventID) const {
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].event && m_rows[i].event->eventID == eventID) return int(i);
    return -1;
}

const CalendarSearchEvent* SearchResultsListModel::event(int row) const {
    if (row < 0 || row >= rowCount()) return nullptr;
    const auto& event = m_rows[std::size_t(row)].event;
    return event ? &*event : nullptr;
}

SearchResultsDelegate::SearchResultsDelegate(AgendaContext context, const AppTheme& theme, QObject* parent)
    : SearchResultRowDelegate(std::move(context), theme, parent), m_lineTheme(theme) {}

void SearchResultsDelegate::setTheme(const AppTheme& theme) {
    SearchResultRowDelegate::setTheme(theme);
    m_lineTheme = theme;
}

SearchResultsDelegate::Insets SearchResultsDelegate::insetsOf(SearchResultsListModel::Kind kind) {
    using Kind = SearchResultsListModel::Kind;
    switch (kind) {
        case Kind::dayHeading:
            return {10, 2};
        case Kind::pastHeader:
            return {14, 2};
        default:
            return {6, 6};
    }
}

QSize SearchResultsDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto kind = SearchResultsListModel::Kind(index.data(SearchResultsListModel::kindRole).toInt());
    if (kind == SearchResultsListModel::Kind::result) return SearchResultRowDelegate::sizeHint(option, index);
    const bool heading =
        kind == SearchResultsListModel::Kind::dayHeading || kind == SearchResultsListModel::Kind::pastHeader;
    const QFontMetrics metrics(m_lineTheme.typography.font(12, heading ? QFont::Medium : QFont::Normal));
    const Insets insets = insetsOf(kind);
    return {option.rect.width() > 0 ? option.rect.width() : 280,
            insets.top + metrics.height() + insets.bottom};
}

void SearchResultsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    using Kind = SearchResultsListModel::Kind;
    const auto kind = Kind(index.data(SearchResultsListModel::kindRole).toInt());
    if (kind == Kind::result) return SearchResultRowDelegate::paint(painter, option, index);
    const bool heading = kind == Kind::dayHeading || kind == Kind::pastHeader;
    QString text = index.data(Qt::DisplayRole).toString();
    if (heading) text = text::uppercased(text);
    const Insets insets = insetsOf(kind);
    const QRect area = option.rect.adjusted(12, insets.top, -12, -insets.bottom);
    painter->save();
    painter->setFont(m_lineTheme.typography.font(12, heading ? QFont::Medium : QFont::Normal));
    painter->setPen(heading ? SidebarTints::tertiaryText(m_lineTheme) : m_lineTheme.palette.textSecondary);
    const bool isButton = kind == Kind::showMoreUpcoming || kind == Kind::showMorePast;
    if (isButton && (option.state & QStyle::State_MouseOver))
        painter->fillRect(option.rect, SidebarTints::faintFill(m_lineTheme));
    painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      painter->fontMetrics().elidedText(text, Qt::ElideRight, area.width()));
    painter->restore();
}

}  // namespace orvu
