#pragma once

#include <QtCore/QHash>
#include <chrono>
#include <memory>
#include <stdexcept>

#include "OrvuFoundation/Async/ManualClock.h"
#include "orvu_Calendar/QuickAdd/TravelTime/PlaceSearch.h"

namespace orvu::test {

// A scripted map search on the manual clock: answers per text after a
// delay, records what it was asked and whether a search saw its
// cancellation. Texts without a script find nothing. Header only.
class FakePlaceSearch : public PlaceSearch {
public:
    explicit FakePlaceSearch(std::shared_ptr<ManualClock> clock) : m_clock(std::move(clock)) {}

    QHash<QString, QList<MapItem>> geocoderAnswers;
    QHash<QString, QList<PlaceCompletion>> completions;
    QHash<QString, QList<MapItem>> searchAnswers;
    std::chrono::milliseconds geocodeDelay{0};
    std::chrono::milliseconds completionDelay{0};
    std::chrono::milliseconds searchDelay{0};
    bool geocoderFails = false;

    QStringList geocoded;
    QStringList completed;
    QList<PlaceSearchRequest> searched;
    int cancelledSearches = 0;

    bool isAvailable() const override { return true; }

    // Like a platform geocoder, not interrupted by cancellation.
    QCoro::Task<QList<MapItem>> geocodeItems(QString text, CancellationToken) override {
        geocoded.append(text);
        const auto clock = m_clock;
        const auto delay = geocodeDelay;
        const bool fails = geocoderFails;
        const QList<MapItem> answer = geocoderAnswers.value(text);
        co_await clock->sleep(delay);
        if (fails) throw std::runtime_error("geocoder failed");
        co_return answer;
    }
    QCoro::Task<QList<PlaceCompletion>> complete(QString fragment, CancellationToken cancellation) override {
        completed.append(fragment);
        const auto clock = m_clock;
        const auto delay = completionDelay;
        const QList<PlaceCompletion> answer = completions.value(fragment);
        co_await clock->sleep(delay, cancellation);
        co_return answer;
    }
    QCoro::Task<QList<MapItem>> search(PlaceSearchRequest request, CancellationToken cancellation) override {
        searched.append(request);
        const auto clock = m_clock;
        const auto delay = searchDelay;
        const QList<MapItem> answer = searchAnswers.value(request.query);
        int* cancelled = &cancelledSearches;
        try {
            co_await clock->sleep(delay, cancellation);
        } catch (const CancelledError&) {
            ++*cancelled;
            throw;
        }
        co_return answer;
    }

private:
    std::shared_ptr<ManualClock> m_clock;
};

}  // namespace orvu::test
