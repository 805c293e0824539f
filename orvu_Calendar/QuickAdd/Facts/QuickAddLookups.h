#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "orvu_Calendar/QuickAdd/Facts/QuickAddFacts.h"
#include "orvu_Calendar/QuickAdd/TravelTime/LocationProvider.h"

namespace orvu {

class Clock;
class PlaceSearch;

// Turning typed text into one real place, and the fuzzy score that decides
// whether a result (or a model's candidate) matches what was typed.
namespace quickAddLookups {

inline constexpr double kPlaceBudgetSeconds = 1.5;
inline constexpr double kSearchRegionMetres = 30000;
inline constexpr double kSamePlaceMetres = 300;

// The runs of letters, marks and digits of `text`, in order.
QStringList alphanumericPieces(const QString& text);

// The whole text, then the text without its first word, without its first
// two, ... (up to `maxDroppedWords` dropped; a shortened query only when it
// keeps 4 or more characters). Words split at white space.
QStringList placeQueries(const QString& text, int maxDroppedWords);
// The share of the query's pieces (runs of letters, marks and digits of 2
// or more characters) whose folded prefix the folded text contains: the
// piece less its last two characters from 6 characters on, its first 3 for
// 3 to 5, the whole piece below.
double matchScore(const QString& query, const QString& text);
// The best-scoring place for `text` (a score of 0.5 or more); when several
// share the best score, the first, provided they all lie within 300 m of it.
std::optional<QuickAddPlace> bestPlace(const QString& text, const QList<QuickAddPlace>& places);

// Where the computer is, when the user has already allowed it; never asks.
using CurrentLocation = std::function<QCoro::Task<std::optional<GeoCoordinate>>(CancellationToken)>;

// Finds one place for a location text within 1.5 s of the clock: asks the
// current location (whose wait counts against the budget), then searches
// each query in turn (30 km around the location when known) with the time
// left, and returns the first best place. Nothing on any failure.
QCoro::Task<std::optional<QuickAddPlace>> findPlace(QString text, std::shared_ptr<Clock> clock,
                                                    std::shared_ptr<PlaceSearch> search,
                                                    CurrentLocation currentLocation, CancellationToken cancellation);

}  // namespace quickAddLookups
}  // namespace orvu
