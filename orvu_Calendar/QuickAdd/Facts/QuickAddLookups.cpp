/*
 * Finds the place a typed location means. findPlace gets its search texts from placeQueries, which
 * drops leading words, runs them one after another within one time budget, and lets bestPlace rate
 * the results with matchScore until one is accepted. A doubtful result yields no place rather than
 * a guess. Lengths are counted in user-perceived characters, so that combining accents and
 * surrogate pairs don't shift the thresholds.
 */
#include "orvu_Calendar/QuickAdd/Facts/QuickAddLookups.h"

#include <QtCore/QTextBoundaryFinder>
#include <chrono>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "orvu_Calendar/QuickAdd/TravelTime/PlaceSearch.h"
#include "orvu_Calendar/QuickAdd/TravelTime/PlaceHelpers.h"

namespace orvu::quickAddLookups {
namespace {

bool isAlphanumeric(QChar c) {
    // Marks count, so an accent written as a separate combining character doesn't split its word.
    return c.isLetterOrNumber() || c.isMark();
}

}  // namespace

QStringList alphanumericPieces(const QString& text) {
    QStringList pieces;
    qsizetype begin = -1;
    // Runs one step past the end, where `inside` stays false, so a piece reaching the end of the
    // text is still closed. "Cafe 12-b" gives "Cafe", "12" and "b".
    for (qsizetype i = 0; i <= text.size(); ++i) {
        // A surrogate pair is one character: a letter beyond the BMP stays inside.
        bool inside = false;
        if (i < text.size()) {
            const QChar c = text.at(i);
            if (c.isHighSurrogate() && i + 1 < text.size()) {
                const char32_t code = QChar::surrogateToUcs4(c, text.at(i + 1));
                inside = QChar::isLetterOrNumber(code) || QChar::isMark(code);
                if (inside) {
                    if (begin < 0) begin = i;
                    // Steps over the low half, which taken alone would count as a separator and
                    // end the piece.
                    ++i;
                    continue;
                }
            } else {
                inside = !c.isLowSurrogate() && isAlphanumeric(c);
            }
        }
        if (inside && begin < 0) begin = i;
        if (!inside && begin >= 0) {
            pieces.append(text.mid(begin, i - begin));
            begin = -1;
        }
    }
    return pieces;
}

namespace {

// Whether every unit of `text` is a character of its own: no surrogates,
// combining marks, joiners or Hangul jamo, so units and user-perceived
// characters count alike.
bool isOneUnitPerCharacter(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // From 0483 up everything is refused, even single-unit characters such as CJK ideographs;
        // they merely take the slower boundary search.
        if (u >= 0x0300 && (u < 0x0370 || u >= 0x0483)) return false;
    }
    return true;
}

// The first `count` user-perceived characters of `text`.
QString graphemePrefix(const QString& text, qsizetype count) {
    if (isOneUnitPerCharacter(text)) return text.left(count);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (qsizetype taken = 0; taken < count; ++taken) {
        const qsizetype next = finder.toNextBoundary();
        // The text has fewer than `count` characters, so it is its own prefix.
        if (next < 0) return text;
        end = next;
    }
    return text.left(end);
}

qsizetype graphemeCount(const QString& text) {
    if (isOneUnitPerCharacter(text)) return text.size();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() >= 0) ++count;
    return count;
}

}  // namespace

QStringList placeQueries(const QString& text, int maxDroppedWords) {
    const QStringList words = text::splitNonEmpty(text);
    if (words.isEmpty()) return {};
    QStringList queries{words.join(QLatin1Char(' '))};
    // Leaves at least one word. "lunch at Blue Cafe" with two drops gives itself, "at Blue Cafe"
    // and "Blue Cafe"; "at Rex" gives just itself, as "Rex" has fewer than four characters.
    const int drops = std::min<int>(maxDroppedWords, static_cast<int>(words.size()) - 1);
    for (int i = 1; i <= drops; ++i) {
        const QString query = words.mid(i).join(QLatin1Char(' '));
        if (graphemeCount(query) >= 4) queries.append(query);
    }
    return queries;
}

// The share of the query's pieces whose beginning occurs somewhere in the text. Cutting off the
// end tolerates other word endings: "restaurant" is sought as "restaura", "cafe" as "caf", a
// two-letter piece whole. One-character pieces don't count, and a query with nothing else scores
// 0.
double matchScore(const QString& query, const QString& text) {
    QStringList pieces;
    for (const QString& piece : alphanumericPieces(query))
        if (graphemeCount(piece) >= 2) pieces.append(piece);
    if (pieces.isEmpty()) return 0.0;
    const QString folded = text::fold(text);
    int matched = 0;
    for (const QString& piece : std::as_const(pieces)) {
        const QString foldedPiece = text::fold(piece);
        // The piece stays in the divisor and so counts as a miss.
        if (foldedPiece.isEmpty()) continue;
        const qsizetype n = graphemeCount(foldedPiece);
        const QString prefix = n >= 6 ? graphemePrefix(foldedPiece, n - 2)
                               : n >= 3 ? graphemePrefix(foldedPiece, 3)
                                        : foldedPiece;
        if (folded.contains(prefix)) ++matched;
    }
    return double(matched) / double(pieces.size());
}

std::optional<QuickAddPlace> bestPlace(const QString& text, const QList<QuickAddPlace>& places) {
    if (places.isEmpty()) return std::nullopt;
    QList<double> scores;
    double best = -1;
    for (const QuickAddPlace& place : places) {
        const double score = matchScore(text, place.name + QLatin1Char(' ') + place.address);
        scores.append(score);
        best = std::max(best, score);
    }
    if (best < 0.5) return std::nullopt;
    std::optional<QuickAddPlace> first;
    for (qsizetype i = 0; i < places.size(); ++i) {
        // Comparing doubles exactly works here, as `best` is an unchanged copy of one of the
        // scores.
        if (scores.at(i) != best) continue;
        if (!first) {
            first = places.at(i);
            continue;
        }
        const double metres = greatCircleMetres({first->latitude, first->longitude},
                                                {places.at(i).latitude, places.at(i).longitude});
        // Equal scores far apart are ambiguous and give nothing. Within kSamePlaceMetres of the
        // first they pass for one place, and the first in search order is returned.
        if (metres > kSamePlaceMetres) return std::nullopt;
    }
    return first;
}

QCoro::Task<std::optional<QuickAddPlace>> findPlace(QString text, std::shared_ptr<Clock> clock,
                                                    std::shared_ptr<PlaceSearch> search,
                                                    CurrentLocation currentLocation, CancellationToken cancellation) {
    if (!clock || !search) co_return std::nullopt;
    const auto budget = std::chrono::duration_cast<Clock::Duration>(std::chrono::duration<double>(kPlaceBudgetSeconds));
    // Set before the position is asked for, so that this wait and the searches spend the same
    // budget.
    const Clock::Duration deadline = clock->monotonicNow() + budget;
    std::optional<GeoCoordinate> here;
    if (currentLocation) {
        try {
            here = co_await currentLocation(cancellation);
        } catch (const CancelledError&) {
            // Cancellation has to reach the caller, whereas a failed position just leaves the
            // search without a region.
            throw;
        } catch (const std::exception&) {
            here.reset();
        }
    }
    for (const QString& query : placeQueries(text, 2)) {
        cancellation.throwIfCancelled();
        const Clock::Duration left = deadline - clock->monotonicNow();
        if (left.count() <= 0) break;
        PlaceSearchRequest request;
        request.query = query;
        if (here) request.region = PlaceSearchRegion{*here, kSearchRegionMetres, kSearchRegionMetres};
        const double seconds = std::chrono::duration<double>(left).count();
        const QList<QuickAddPlace> places = co_await placeHelpers::searchPlaces(clock, search, request, seconds, cancellation);
        // Rated against the full text, not the shortened query. For "lunch at Blue Cafe", a place
        // named "Blue Cafe" without an address matches two of four pieces and scores 0.5, just
        // enough for bestPlace.
        if (auto best = bestPlace(text, places)) co_return best;
    }
    co_return std::nullopt;
}

}  // namespace orvu::quickAddLookups
