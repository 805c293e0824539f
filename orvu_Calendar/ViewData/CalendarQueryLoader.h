#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "orvu_Calendar/ViewData/CalendarEventReader.h"

namespace orvu {

class ModelContainer;

// The state behind one calendar query surface (a day, week or month page, the
// sidebar agenda): the result the surface shows, a cache of the three most
// recent results so paging back and forth shows data at once, the last
// result read ahead for a switch to another surface (kept apart from the
// three), and the reads that fill them. Foreground reads and event replacements run on one
// CalendarEventReader, prefetches of the neighbouring windows on a second, so
// a prefetch never delays the read the user waits for.
//
// Every load that starts new work, every update and every reset() draws a new
// generation and cancels the running work; a result whose generation is no
// longer current (or that its reader no longer calls latest) is dropped, so a
// late read never replaces a newer one.
//
// Signals: resultChanged on every write of the result, revisionChanged and
// failedChanged only when the value changes. A failed foreground read keeps
// the shown result, sets failed() and records "Calendar query failed / "
// followed by the surface through the action recorder; cancelled and
// superseded work reports nothing.
//
// Main thread only (the thread that runs its event loop). Destroying the
// loader (also after the event loop has ended) cancels its work, whose waits
// end at once and let go of the store; a read in flight finishes on its
// worker and is dropped.
//
//   CalendarQueryLoader loader(container);
//   connect(&loader, &CalendarQueryLoader::revisionChanged, page, [&] {
//       page->setRenderData(loader.renderData(window));
//   });
//   loader.load(request, {previousWeek, nextWeek}, "calendar_week_query", false);
class CalendarQueryLoader : public QObject {
    Q_OBJECT
public:
    using Request = CalendarEventReader::Request;
    using Result = CalendarEventReader::Result;
    using Window = CalendarRenderData::Window;

    static constexpr qint64 kPageSize = 500;
    static constexpr int kCacheLimit = 3;
    static constexpr const char* kSnapshotPhase = "query.snapshot_background";
    static constexpr const char* kFailedActionPrefix = "Calendar query failed / ";

    // One piece of running work. `finished` turns true when it has ended,
    // however it ended.
    struct Work {
        quint64 generation = 0;
        CancellationToken cancellation = CancellationToken::create();
        bool finished = false;
    };
    using WorkHandle = std::shared_ptr<const Work>;

    // Diagnostics hooks (the responsiveness recorder); each may be empty.
    struct Recorders {
        // A result shown for a request of a surface: read now, or taken from the cache.
        std::function<void(const QString& surface, const Result&, const Request&, bool cached)> recordQuery;
        std::function<void(const QString& action)> recordAction;
    };

    explicit CalendarQueryLoader(std::shared_ptr<ModelContainer> container, Recorders recorders = {},
                                 QObject* parent = nullptr);
    ~CalendarQueryLoader() override;

    const std::shared_ptr<const Result>& result() const { return m_result; }
    quint64 revision() const { return m_revision; }
    bool failed() const { return m_failed; }
    const std::optional<Request>& request() const { return m_request; }
    // Oldest first.
    const std::vector<std::shared_ptr<const Result>>& cached() const { return m_cached; }
    // The last `ahead` window read (see load()); null when none is held.
    const std::shared_ptr<const Result>& readAhead() const { return m_readAhead; }
    WorkHandle foregroundWork() const { return m_foreground; }
    WorkHandle prefetchWork() const { return m_prefetch; }

    // Asks for `request`: serves it from what is held when it can (an equal,
    // unfailed request whose read runs or whose result covers the window;
    // without `force`, a cached result covering the window), else starts a
    // foreground read. Afterwards the `ahead` windows (what a switch to
    // another surface shows first) are read into readAhead(), then the
    // `prefetch` windows (the previous and the next page) into the cache, the
    // neighbour in the direction of travel first. A window a held result
    // covers is not read again (a switch's window may hold the neighbours).
    // A change of the window alone keeps the cache and the read-ahead
    // result; any other change, and `force`, empties both. Returns the
    // running foreground work, or null when none runs.
    WorkHandle load(const Request& request, std::vector<Window> prefetch, const QString& surface, bool force,
                    std::vector<Window> ahead = {});

    // The data of the shown result when it covers `window`, else of the
    // oldest cached result that covers it, else of the read-ahead result
    // when it covers it, else empty data.
    std::shared_ptr<const CalendarRenderData> renderData(const Window& window) const;

    // Shows the current result again with `event` in place of the snapshot of
    // its id (a drag's or resize's previewed times), without reading the
    // store. Nothing happens (null is returned) when no result is shown or it
    // holds no event of that id. Empties the cache and the read-ahead
    // result; keeps the request. While
    // a read of the store runs (after a change, say) it is not dropped for
    // the preview: the latest preview waits for the read and is shown on its
    // result (on the kept one when the read fails); the running read is
    // returned.
    WorkHandle update(const CalendarRenderEvent& event, const Request& request);

    // Cancels and forgets the running work; keeps the result, the cache, the
    // request and the failed flag.
    void reset();

    static bool covers(const Window& outer, const Window& inner);
    static std::shared_ptr<const CalendarRenderData> emptyData();

Q_SIGNALS:
    void resultChanged();
    void revisionChanged(quint64 revision);
    void failedChanged(bool failed);

private:
    struct Readers;

    void setFailed(bool failed);
    void apply(std::shared_ptr<const Result> result);
    void remember(std::shared_ptr<const Result> result);
    // Reads `ahead`, then `windows`, for `request` (see load()).
    void startPrefetch(std::vector<Window> windows, std::vector<Window> ahead, Request request,
                       quint64 generation);
    const std::shared_ptr<const Result>* cachedCovering(const Window& window) const;
    std::shared_ptr<Work> newWork() const;

    static QCoro::Task<void> runForeground(QPointer<CalendarQueryLoader> self,
                                           std::shared_ptr<Readers> readers, std::shared_ptr<Work> work,
                                           Request request, std::vector<Window> prefetch,
                                           std::vector<Window> ahead, QString surface);
    // Reads each window in turn (the first `aheadCount` into the read-ahead result).
    static QCoro::Task<void> runPrefetch(QPointer<CalendarQueryLoader> self, std::shared_ptr<Readers> readers,
                                         std::shared_ptr<Work> work, std::vector<Window> windows,
                                         std::size_t aheadCount, Request request);
    static QCoro::Task<void> runUpdate(QPointer<CalendarQueryLoader> self, std::shared_ptr<Readers> readers,
                                       std::shared_ptr<Work> work, CalendarRenderEvent event,
                                       std::shared_ptr<const Result> shown, Request request);

    std::shared_ptr<Readers> m_readers;
    Recorders m_recorders;
    std::shared_ptr<const Result> m_result;
    quint64 m_revision = 0;
    bool m_failed = false;
    std::optional<Request> m_request;
    quint64 m_generation = 1;
    std::shared_ptr<Work> m_foreground;
    std::shared_ptr<Work> m_prefetch;
    bool m_foregroundReads = false;  // m_foreground reads the store (else it replaces an event)
    struct Preview {
        CalendarRenderEvent event;
        Request request;
    };
    std::optional<Preview> m_waitingPreview;  // shown once the running read lands
    std::vector<std::shared_ptr<const Result>> m_cached;
    std::shared_ptr<const Result> m_readAhead;
};

}  // namespace orvu
