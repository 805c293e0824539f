/*
 * Keeps the render data for the window on screen and for windows likely to come next. load()
 * answers from the shown result or the cache when one covers the window, and otherwise starts a
 * foreground read; once that is applied, a prefetch fills the cache. update() shows a changed
 * event at once by rebuilding the shown result without a store read. Each piece of work carries
 * the generation it was started under, and reset() raises the generation, so a coroutine that
 * resumes late finds a mismatch and leaves the loader alone.
 */
#include "orvu_Calendar/ViewData/CalendarQueryLoader.h"

#include <QtCore/QLoggingCategory>
#include <algorithm>
#include <utility>

#include "orvu_Calendar/Services/CalendarPerformanceProbe.h"

namespace orvu {
namespace {

Q_LOGGING_CATEGORY(lcQueryLoader, "app.quillet.orvu.CalendarQueryLoader")

CalendarEventReader::Request withWindow(CalendarEventReader::Request request,
                                        CalendarRenderData::Window window) {
    request.window = window;
    return request;
}

// Shares ownership of the whole result while pointing at its data, so nothing is copied and the
// result lives as long as the returned pointer.
std::shared_ptr<const CalendarRenderData> dataOf(
    const std::shared_ptr<const CalendarEventReader::Result>& result) {
    return std::shared_ptr<const CalendarRenderData>(result, &result->data);
}

}  // namespace

// Two readers, because a reader runs its calls one after the other and counts each as the newest.
// A prefetch on the foreground reader would hold up the next read and make isLatest() false for
// it. The coroutines share ownership, so the readers outlast a destroyed loader until the work
// ends.
struct CalendarQueryLoader::Readers {
    explicit Readers(const std::shared_ptr<ModelContainer>& container)
        : reader(container), prefetchReader(container) {}
    CalendarEventReader reader;
    CalendarEventReader prefetchReader;
};

CalendarQueryLoader::CalendarQueryLoader(std::shared_ptr<ModelContainer> container, Recorders recorders,
                                         QObject* parent)
    : QObject(parent), m_readers(std::make_shared<Readers>(container)), m_recorders(std::move(recorders)) {}

CalendarQueryLoader::~CalendarQueryLoader() {
    // Taken out first: the work ends inside cancel() and must find itself
    // replaced; its wait for the reader ends there too, so nothing keeps the
    // readers (and the store) once the event loop has ended.
    if (const auto foreground = std::exchange(m_foreground, nullptr)) foreground->cancellation.cancel();
    if (const auto prefetch = std::exchange(m_prefetch, nullptr)) prefetch->cancellation.cancel();
}

bool CalendarQueryLoader::covers(const Window& outer, const Window& inner) {
    return outer.lower <= inner.lower && outer.upper >= inner.upper;
}

std::shared_ptr<const CalendarRenderData> CalendarQueryLoader::emptyData() {
    static const auto empty = std::make_shared<const CalendarRenderData>();
    return empty;
}

// Returns the handle of the running work, or null when the data is already there and nothing needs
// waiting for.
CalendarQueryLoader::WorkHandle CalendarQueryLoader::load(const Request& request,
                                                          std::vector<Window> prefetch,
                                                          const QString& surface, bool force,
                                                          std::vector<Window> ahead) {
    // The same request again joins the running work or keeps the shown result. After a failure it
    // falls through and reads again.
    if (!force && m_request && *m_request == request && !m_failed) {
        if (m_foreground) return m_foreground;
        if (m_result && covers(m_result->window, request.window)) {
            if (!m_prefetch) startPrefetch(std::move(prefetch), std::move(ahead), request, m_generation);
            return nullptr;
        }
    }

    // The direction and the cache test compare with the previous request, so both must be worked
    // out before m_request is overwritten.
    const Date previousLower = m_request ? m_request->window.lower : request.window.lower;
    const bool backward = request.window.lower < previousLower;
    // Cached results differ only in their window. If any other part of the request changed, such
    // as showDeclined, they were built under the old choices and must go.
    const bool cacheSurvives = !force && m_request && withWindow(*m_request, request.window) == request;
    reset();
    if (!cacheSurvives) {
        m_cached.clear();
        m_readAhead.reset();
    }
    m_request = request;
    setFailed(false);
    const quint64 generation = m_generation;

    // Reads first in the direction the user is moving: going back, a window starting on the 1st
    // comes before one starting on the 15th; going forward, or on the first load, the 15th comes
    // first.
    std::stable_sort(prefetch.begin(), prefetch.end(), [backward](const Window& a, const Window& b) {
        return backward ? a.lower < b.lower : b.lower < a.lower;
    });

    if (!force) {
        if (const auto* hit = cachedCovering(request.window)) {
            // Copied, because apply() changes m_cached through remember() and the pointer would
            // then dangle.
            const auto cached = *hit;
            apply(cached);
            if (m_recorders.recordQuery) m_recorders.recordQuery(surface, *cached, request, true);
            startPrefetch(std::move(prefetch), std::move(ahead), request, generation);
            return nullptr;
        }
    }

    // Set before the call, since a QCoro task starts running at once and compares itself with the
    // loader's state.
    m_foreground = newWork();
    m_foregroundReads = true;
    runForeground(QPointer<CalendarQueryLoader>(this), m_readers, m_foreground, request, std::move(prefetch),
                  std::move(ahead), surface);
    return m_foreground;
}

// Starts no read: a window that neither the shown result nor the cache covers gets the empty data.
std::shared_ptr<const CalendarRenderData> CalendarQueryLoader::renderData(const Window& window) const {
    if (m_result && covers(m_result->window, window)) return dataOf(m_result);
    if (const auto* hit = cachedCovering(window)) return dataOf(*hit);
    return emptyData();
}

CalendarQueryLoader::WorkHandle CalendarQueryLoader::update(const CalendarRenderEvent& event,
                                                            const Request& request) {
    if (!m_result) return nullptr;
    if (m_foreground && m_foregroundReads) {
        // The read brings what the store holds now (a change was just
        // made): dropping it would leave the older result on screen.
        m_waitingPreview = Preview{event, request};
        // Only the latest preview is kept; runForeground() replays it when the read has ended.
        return m_foreground;
    }
    const auto& events = m_result->data.events;
    if (std::none_of(events.begin(), events.end(), [&](const auto& shown) { return shown.id == event.id; }))
        return nullptr;
    reset();
    // Other cached windows may hold the event as it was before the change, so they are dropped.
    // m_result stays on screen until the rebuild replaces it.
    m_cached.clear();
    m_readAhead.reset();
    m_foreground = newWork();
    // Marks this work as a rebuild, so a further update() takes its place instead of waiting
    // behind it.
    m_foregroundReads = false;
    runUpdate(QPointer<CalendarQueryLoader>(this), m_readers, m_foreground, event, m_result, request);
    return m_foreground;
}

void CalendarQueryLoader::reset() {
    // Raised before cancelling, because cancel() can run the waiting coroutine to its end before
    // it returns.
    ++m_generation;
    m_waitingPreview.reset();
    if (const auto foreground = std::exchange(m_foreground, nullptr)) foreground->cancellation.cancel();
    if (const auto prefetch = std::exchange(m_prefetch, nullptr)) prefetch->cancellation.cancel();
}

void CalendarQueryLoader::setFailed(bool failed) {
    if (m_failed == failed) return;
    m_failed = failed;
    Q_EMIT failedChanged(failed);
}

void CalendarQueryLoader::apply(std::shared_ptr<const Result> result) {
    // Set before remember(), which spares the shown window when it evicts.
    m_result = result;
    Q_EMIT resultChanged();
    ++m_revision;
    Q_EMIT revisionChanged(m_revision);
    remember(std::move(result));
}

void CalendarQueryLoader::remember(std::shared_ptr<const Result> result) {
    // Each window is held once. The new entry goes to the back, also when a cache hit is applied
    // again, so eviction from the front drops the one stored longest ago.
    std::erase_if(m_cached, [&](const auto& entry) { return entry->window == result->window; });
    m_cached.push_back(std::move(result));
    while (m_cached.size() > size_t(kCacheLimit)) {
        const auto evictable = std::find_if(m_cached.begin(), m_cached.end(), [this](const auto& entry) {
            return !m_result || entry->window != m_result->window;
        });
        if (evictable == m_cached.end()) break;
        m_cached.erase(evictable);
    }
}

// The pointer leads into m_cached or m_readAhead and holds only until either changes.
const std::shared_ptr<const CalendarQueryLoader::Result>* CalendarQueryLoader::cachedCovering(
    const Window& window) const {
    for (const auto& entry : m_cached)
        if (covers(entry->window, window)) return &entry;
    if (m_readAhead && covers(m_readAhead->window, window)) return &m_readAhead;
    return nullptr;
}

std::shared_ptr<CalendarQueryLoader::Work> CalendarQueryLoader::newWork() const {
    auto work = std::make_shared<Work>();
    work->generation = m_generation;
    return work;
}

void CalendarQueryLoader::startPrefetch(std::vector<Window> windows, std::vector<Window> ahead,
                                        Request request, quint64 generation) {
    if (windows.empty() && ahead.empty()) return;
    m_prefetch = std::make_shared<Work>();
    m_prefetch->generation = generation;
    // The switch's window first: it may hold the neighbours, which are then not read.
    const std::size_t aheadCount = ahead.size();
    // The first aheadCount windows go to m_readAhead and the rest to the cache: with one ahead and
    // two neighbours, index 0 is the former, 1 and 2 the latter.
    ahead.insert(ahead.end(), windows.begin(), windows.end());
    runPrefetch(QPointer<CalendarQueryLoader>(this), m_readers, m_prefetch, std::move(ahead), aheadCount,
                std::move(request));
}

// Parameters are taken by value because the coroutine runs on after load() has returned;
// references to the caller's objects would dangle.
QCoro::Task<void> CalendarQueryLoader::runForeground(QPointer<CalendarQueryLoader> self,
                                                     std::shared_ptr<Readers> readers,
                                                     std::shared_ptr<Work> work, Request request,
                                                     std::vector<Window> prefetch, std::vector<Window> ahead,
                                                     QString surface) {
    const auto interval =
        CalendarPerformanceProbe::begin(QString::fromLatin1(kSnapshotPhase), surface, false);
    std::optional<Result> result;
    bool cancelled = false;
    try {
        work->cancellation.throwIfCancelled();
        auto read = readers->reader.read(request, kPageSize, work->cancellation);
        Result value = co_await std::move(read);
        // Cancellation may arrive after the read succeeded but before this resumes, so it is
        // tested again.
        work->cancellation.throwIfCancelled();
        result = std::move(value);
    } catch (const CancelledError&) {
        cancelled = true;
    } catch (const std::exception& error) {
        qCWarning(lcQueryLoader) << "The read of" << surface << "failed:" << error.what();
    } catch (...) {
        qCWarning(lcQueryLoader) << "The read of" << surface << "failed";
    }
    work->finished = true;
    const qint64 count = result ? result->matchingCount : 0;
    if (!cancelled && self && self->m_generation == work->generation) {
        if (result && readers->reader.isLatest(*result)) {
            auto shown = std::make_shared<const Result>(std::move(*result));
            self->apply(shown);
            // Cleared before the preview is replayed; otherwise update() would see a read in
            // progress and park the preview again.
            self->m_foreground.reset();
            if (self->m_recorders.recordQuery) self->m_recorders.recordQuery(surface, *shown, request, false);
            const auto preview = std::exchange(self->m_waitingPreview, std::nullopt);
            // A rebuild that starts here has raised the generation, so the prefetch is skipped. It
            // goes ahead when there is no preview or the event is not in the new result.
            if (!preview || !self->update(preview->event, preview->request))
                self->startPrefetch(std::move(prefetch), std::move(ahead), request, work->generation);
        } else if (!result) {
            // The older result stays shown; the failed flag lets the same request be loaded again.
            self->m_foreground.reset();
            self->setFailed(true);
            if (self->m_recorders.recordAction)
                self->m_recorders.recordAction(QString::fromLatin1(kFailedActionPrefix) + surface);
            if (const auto preview = std::exchange(self->m_waitingPreview, std::nullopt))
                self->update(preview->event, preview->request);
        }
    }
    CalendarPerformanceProbe::end(interval, count);
}

QCoro::Task<void> CalendarQueryLoader::runPrefetch(QPointer<CalendarQueryLoader> self,
                                                   std::shared_ptr<Readers> readers,
                                                   std::shared_ptr<Work> work, std::vector<Window> windows,
                                                   std::size_t aheadCount, Request request) {
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const Window& window = windows[i];
        if (work->cancellation.isCancelled()) break;
        if (!self || self->m_generation != work->generation) break;
        // Tested anew for each window, as an earlier read may cover it: once the 1st to the 31st
        // is held, the 8th to the 15th is not read.
        if (self->cachedCovering(window)) continue;
        std::optional<Result> result;
        try {
            auto read =
                readers->prefetchReader.read(withWindow(request, window), kPageSize, work->cancellation);
            Result value = co_await std::move(read);
            result = std::move(value);
        } catch (...) {
            // A failed or cancelled prefetch ends quietly; the page reads when shown.
        }
        if (!result || work->cancellation.isCancelled()) break;
        if (!self || self->m_generation != work->generation) break;
        auto read = std::make_shared<const Result>(std::move(*result));
        // m_readAhead has room for one result, outside the cache limit, so a later ahead window
        // replaces an earlier one.
        if (i < aheadCount)
            self->m_readAhead = std::move(read);
        else
            self->remember(std::move(read));
    }
    work->finished = true;
    // The generation alone is not enough: load() can start another prefetch without raising it,
    // and that one must not be cleared here.
    if (self && self->m_generation == work->generation && self->m_prefetch == work) self->m_prefetch.reset();
}

QCoro::Task<void> CalendarQueryLoader::runUpdate(QPointer<CalendarQueryLoader> self,
                                                 std::shared_ptr<Readers> readers, std::shared_ptr<Work> work,
                                                 CalendarRenderEvent event,
                                                 std::shared_ptr<const Result> shown, Request request) {
    std::optional<Result> result;
    try {
        auto replaced = readers->reader.replacingEvent(event, *shown, request, work->cancellation);
        Result value = co_await std::move(replaced);
        work->cancellation.throwIfCancelled();
        result = std::move(value);
    } catch (...) {
        // A dropped preview leaves the shown result; the next load reads afresh.
    }
    work->finished = true;
    if (!self || self->m_generation != work->generation) co_return;
    if (result) {
        // Assigned directly instead of through apply(), so the preview never enters the cache and
        // is gone once another result is shown.
        self->m_result = std::make_shared<const Result>(std::move(*result));
        Q_EMIT self->resultChanged();
        ++self->m_revision;
        Q_EMIT self->revisionChanged(self->m_revision);
    }
    self->m_foreground.reset();
}

}  // namespace orvu
