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

SearchMatcher::Result SearchMatcher::match(const QStringList& terms) const {
    Result result;
    if ((result.refusal = check(terms))) return result;
    const QStringList folded = foldedTerms(terms);
    if (folded.isEmpty() || spansFields(folded)) return result;
    for (qsizetype i = 0; i < m_rows.size() && result.ids.size() < kMaxResults; ++i) {
        if (matches(i, folded)) result.ids.append(m_rows[i].id);
    }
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
