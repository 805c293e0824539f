#pragma once

#include <QtCore/QtGlobal>
#include <functional>
#include <memory>
#include <vector>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/Predicate.h"

namespace orvu {

// The predicate of one page: for a cursor instant it selects exactly the
// wanted events whose startDate is at or after the cursor (the caller's own
// conditions joined with `startDate >= cursor`). Build it from Predicate
// field tests, so that every value the caller supplies reaches SQL only as a
// bound parameter.
using EventStartDatePagePredicate = std::function<Predicate(Date cursor)>;

// Every Event that the predicate selects, each once, ordered by startDate and
// then by id in the localized standard order, read in pages of at most
// `pageSize` rows (values below 1 count as 1) with a cursor over the start
// date instead of an offset. The first cursor is Date::distantPast(). When
// more rows share one start instant than fit in a page, the page limit
// doubles for the rest of the walk.
//
// `indexedBy` names the fields of an index that Event declares, for pages
// whose filter the store would otherwise read through a worse index (see
// FetchDescriptor::indexedBy); empty lets the store choose.
//
// Runs on the thread of `context` and does not hop threads. Throws
// CancelledError when `cancellation` is cancelled before any page, and the
// store's PersistenceError when a fetch fails; either way nothing gathered
// so far is returned.
//
//   auto events = fetchEventsByStartDate(context, 500, [&](Date cursor) {
//       return Predicate::field("startDate") >= cursor && Predicate::field("startDate") < rangeEnd;
//   }, cancellation);
std::vector<std::shared_ptr<Event>> fetchEventsByStartDate(ModelContext& context, qint64 pageSize,
                                                           const EventStartDatePagePredicate& predicate,
                                                           const CancellationToken& cancellation = {},
                                                           const std::vector<QString>& indexedBy = {});

}  // namespace orvu
