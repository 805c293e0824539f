#include "orvu_Calendar/AppServices/Search/SearchMatcher.h"

#include <algorithm>

#include "OrvuFoundation/Text/TextTransforms.h"

namespace orvu {

namespace {

// Between the fields of a row's folded text; a term holding it matches nothing.
constexpr char16_t kFieldSeparator = u'\0';

bool spansFields(const QStringList& folded) {
    return std::any_of(folded.begin(), folded.end(),
                       [](const QString& term) { return term.contains(kFieldSeparator); });
}

// Where a row stands from `now`: events under way first, then upcoming ones,
// then past ones; within each, the smaller distance first.
struct Rank {
    int group = 0;  // 0 under way, 1 upcoming, 2 past
    double distance = 0;

    bool operator<(const Rank& other) const {
        return group != other.group ? group < other.group : distance < other.distance;
    }
};

Rank rankOf(const SearchIndexRow& row, Date now) {
    if (row.endDate > now) {
        if (row.startDate > now) return {1, row.startDate.secondsSince(now)};
        return {0, now.secondsSince(row.startDate)};
    }
    return {2, now.secondsSince(row.endDate)};
}

}  // namespace

SearchMatcher::SearchMatcher(QList<SearchIndexRow> rows) : m_rows(std::move(rows)) {
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const SearchIndexRow& a, const SearchIndexRow& b) {
        return a.startDate < b.startDate;
    });
    m_folded.reserve(m_rows.size());
    m_byID.reserve(m_rows.size());
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const auto& row = m_rows[i];
        // The separator keeps a term from matching across two fields.
        m_folded.append(text::searchFold(row.title) + QChar(kFieldSeparator) +
                        text::searchFold(row.location.value_or(QString())) + QChar(kFieldSeparator) +
                        text::searchFold(row.calendarName));
        m_byID.insert(row.id, i);  // a repeated id: the later row answers for it
    }
}

std::optional<SearchMatcher::Refusal> SearchMatcher::check(const QStringList& terms) {
    if (terms.size() > kMaxTerms) return Refusal::tooManyTerms;
    for (const auto& term : terms) {
        if (term.size() > kMaxTermLength) return Refusal::termTooLong;
    }
    return std::nullopt;
}

QStringList SearchMatcher::foldedTerms(const QStringList& terms) {
    QStringList folded;
    for (const auto& term : terms) {
        QString one = text::searchFold(term.trimmed());
        if (!one.isEmpty()) folded.append(std::move(one));
    }
    return folded;
}

bool SearchMatcher::matches(qsizetype index, const QStringList& folded) const {
    const QString& haystack = m_folded[index];
    return std::all_of(folded.begin(), folded.end(),
                       [&](const QString& term) { return haystack.contains(term, Qt::CaseSensitive); });
}

SearchMatcher::Result SearchMatcher::match(const QStringList& terms, Date now) const {
    Result result;
    if ((result.refusal = check(terms))) return result;
    const QStringList folded = foldedTerms(terms);
    if (folded.isEmpty() || spansFields(folded)) return result;
    std::vector<std::pair<Rank, qsizetype>> found;
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (matches(i, folded)) found.emplace_back(rankOf(m_rows[i], now), i);
    }
    // Equal ranks keep the start order.
    const auto byRank = [](const auto& a, const auto& b) {
        return a.first < b.first || (!(b.first < a.first) && a.second < b.second);
    };
    const auto kept = std::min<std::size_t>(found.size(), kMaxResults);
    std::partial_sort(found.begin(), found.begin() + std::ptrdiff_t(kept), found.end(), byRank);
    for (std::size_t i = 0; i < kept; ++i) result.ids.append(m_rows[found[i].second].id);
    return result;
}

SearchMatcher::Result SearchMatcher::narrow(const QStringList& previous, const QStringList& terms) const {
    Result result;
    if ((result.refusal = check(terms))) return result;
    const QStringList folded = foldedTerms(terms);
    if (folded.isEmpty() || spansFields(folded)) return result;
    for (const auto& id : previous) {
        if (result.ids.size() >= kMaxResults) break;
        const auto found = m_byID.constFind(id);
        if (found != m_byID.cend() && !result.ids.contains(id) && matches(*found, folded))
            result.ids.append(id);
    }
    return result;
}

const SearchIndexRow* SearchMatcher::row(const QString& id) const {
    const auto found = m_byID.constFind(id);
    return found == m_byID.cend() ? nullptr : &m_rows[*found];
}

}  // namespace orvu
