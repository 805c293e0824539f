#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

#include "orvu_Calendar/AppServices/Search/SearchIndexRow.h"

namespace orvu {

// Finds index rows for the words a user typed into the desktop's search.
// A row matches when every term, folded as search text is folded, occurs as
// plain text (never a pattern) in the row's folded title, location or
// calendar name. Results are ranked by their distance from `now`: events
// under way (nearest start first) and upcoming ones (soonest first) before
// the past ones (latest end first), and at most kMaxResults come back, so a
// daily series's copies of last month never push its next ones out.
// Read-only after construction; safe to share between threads.
class SearchMatcher {
public:
    static constexpr int kMaxTerms = 32;
    static constexpr int kMaxTermLength = 256;
    static constexpr int kMaxResults = 50;

    enum class Refusal { tooManyTerms, termTooLong };
    struct Result {
        std::optional<Refusal> refusal;  // set: the query was refused, `ids` is empty
        QStringList ids;
    };

    explicit SearchMatcher(QList<SearchIndexRow> rows);

    Result match(const QStringList& terms, Date now) const;
    // A narrowing of earlier results: only those of `previous` that are this
    // index's ids and match `terms`, in the order of `previous`.
    Result narrow(const QStringList& previous, const QStringList& terms) const;

    // The row with this id, or nullptr for an id the index does not hold.
    const SearchIndexRow* row(const QString& id) const;
    qsizetype size() const { return m_rows.size(); }

    static std::optional<Refusal> check(const QStringList& terms);
    // The folded, non-empty terms.
    static QStringList foldedTerms(const QStringList& terms);

private:
    bool matches(qsizetype index, const QStringList& folded) const;

    QList<SearchIndexRow> m_rows;  // in start order
    QStringList m_folded;          // title, location and calendar name folded, one per row
    QHash<QString, qsizetype> m_byID;
};

}  // namespace orvu
