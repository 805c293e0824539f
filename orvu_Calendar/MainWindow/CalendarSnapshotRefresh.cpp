/*
 * Reads the calendar list on a serial queue and writes the result into the window model on the
 * main thread. Every trigger ends in refreshCalendarSnapshot(), which cancels the refresh held in
 * m_refresh and starts the coroutine runRefresh() with a new one. The coroutine compares its own
 * Refresh object with m_refresh to learn whether it is still the current one, and writes the model
 * only then. Task lists follow the calendars and are read directly with the window's context.
 * Mutation notifications count from construction on, repository changes only after start().
 */
#include "orvu_Calendar/MainWindow/CalendarSnapshotRefresh.h"

#include <QtCore/QLoggingCategory>
#include <utility>

#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

Q_LOGGING_CATEGORY(lcSnapshot, "app.quillet.orvu.MainWindow")

}  // namespace

CalendarSnapshotRefresh::CalendarSnapshotRefresh(MainWindowModel& model,
                                                 std::shared_ptr<ModelContainer> container,
                                                 std::shared_ptr<ModelContext> context,
                                                 NotificationCenter* notifications, QObject* parent)
    : QObject(parent),
      m_model(model),
      m_container(std::move(container)),
      m_context(std::move(context)),
      m_queue(std::make_shared<SerialQueue>(QStringLiteral("app.quillet.orvu.CalendarSnapshotRefresh"))) {
    NotificationCenter& center = notifications ? *notifications : NotificationCenter::defaultCenter();
    QPointer<CalendarSnapshotRefresh> self(this);
    m_mutations = center.addObserver(
        QString::fromLatin1(kCalendarDidMutate),
        [self](const Notification&) {
            if (self) self->refreshCalendarSnapshot();
        },
        thread());
    // A repository set before start() is ignored here, because start() connects to whichever one
    // the model holds by then.
    connect(&m_model, &MainWindowModel::repositoryChanged, this, [this] {
        if (m_started) followRepository();
    });
}

CalendarSnapshotRefresh::~CalendarSnapshotRefresh() {
    // Taken out first: the refresh ends inside cancel() and must find itself replaced.
    if (const auto refresh = std::exchange(m_refresh, nullptr)) refresh->cancellation.cancel();
}

void CalendarSnapshotRefresh::start() {
    m_started = true;
    followRepository();
    refreshCalendarSnapshot();
}

void CalendarSnapshotRefresh::followRepository() {
    // The connection to a replaced repository has to go first, or its version changes would still
    // start refreshes. Without a repository nothing is connected until the next repositoryChanged.
    disconnect(m_version);
    if (const auto& repository = m_model.repository())
        m_version = connect(repository.get(), &CalendarRepository::calendarListVersionChanged, this,
                            [this] { refreshCalendarSnapshot(); });
}

std::optional<CalendarSnapshotRefresh::Snapshot> CalendarSnapshotRefresh::readSnapshot(
    const std::shared_ptr<ModelContainer>& container, const CancellationToken& cancellation) {
    // Stays outside the try block, so a cancellation leaves as an exception and cannot be taken
    // for a failed read. The token is not looked at again during the fetch; runRefresh() drops a
    // result that comes too late.
    cancellation.throwIfCancelled();
    Snapshot snapshot;
    try {
        auto context = container->makeContext();
        FetchDescriptor descriptor;
        descriptor.sortBy = {SortDescriptor::forward(QStringLiteral("sortOrder"))};
        for (const auto& calendar : context->fetch<Calendar>(descriptor)) {
            snapshot.calendarIDs.push_back(calendar->persistentIdentifier());
            if (calendar->isPrimary() && calendar->canEdit())
                snapshot.editablePrimaryAccounts.insert(calendar->accountEmail());
        }
    } catch (const std::exception& error) {
        qCWarning(lcSnapshot) << "The calendar snapshot could not be read:" << error.what();
        // No value means a failed read and keeps the model's lists, while an empty snapshot is a
        // valid result that clears them.
        return std::nullopt;
    }
    return snapshot;
}

void CalendarSnapshotRefresh::refreshCalendarSnapshot() {
    // The member is emptied before cancel(), because the old coroutine can resume inside that call
    // and would otherwise still find itself current.
    if (const auto previous = std::exchange(m_refresh, nullptr)) previous->cancellation.cancel();
    m_refresh = std::make_shared<Refresh>();
    // The returned task is dropped: a QCoro task starts at once and runs on without its handle.
    // The parameters are copies held by the coroutine, so queue and container stay alive even if
    // this object goes.
    runRefresh(QPointer<CalendarSnapshotRefresh>(this), m_queue, m_container, m_refresh);
}

QCoro::Task<void> CalendarSnapshotRefresh::runRefresh(QPointer<CalendarSnapshotRefresh> self,
                                                      std::shared_ptr<SerialQueue> queue,
                                                      std::shared_ptr<ModelContainer> container,
                                                      std::shared_ptr<Refresh> refresh) {
    std::optional<Snapshot> snapshot;
    try {
        // A cancelled wait ends at once: nothing is left waiting for the
        // event loop when the owner goes away after it has ended.
        auto read = queue->run(
            [container, cancellation = refresh->cancellation] {
                return readSnapshot(container, cancellation);
            },
            refresh->cancellation);
        snapshot = co_await std::move(read);
    } catch (...) {
        // Cancelled: a newer refresh writes the model, or the owner is gone.
    }
    // If refresh A waits and B replaces it, A resumes to find m_refresh null or B, never A, and
    // leaves without touching B's state.
    if (!self || self->m_refresh != refresh) co_return;
    // Cleared before the model is written, so isRefreshing() is already false for the model's
    // observers, and also after a failed read.
    self->m_refresh.reset();
    if (!snapshot || refresh->cancellation.isCancelled()) co_return;
    std::vector<std::shared_ptr<Calendar>> calendars;
    calendars.reserve(snapshot->calendarIDs.size());
    // Identifiers for which the window's context yields no Calendar are left out and the order is
    // kept: of three with the second gone, the first and third remain.
    for (const auto& id : snapshot->calendarIDs)
        if (auto calendar = std::dynamic_pointer_cast<Calendar>(self->m_context->model(id)))
            calendars.push_back(std::move(calendar));
    self->m_model.setAllCalendars(std::move(calendars));
    self->m_model.setEditablePrimaryAccounts(std::move(snapshot->editablePrimaryAccounts));
    if (!self) co_return;
    Q_EMIT self->calendarsRefreshed();
    // A slot of the signal may delete this object, so the pointer is tested once more.
    if (self) self->reloadTaskLists();
}

void CalendarSnapshotRefresh::reloadTaskLists() {
    if (auto lists = readTaskLists(*m_context)) m_model.setAllTaskLists(std::move(*lists));
}

std::optional<std::vector<std::shared_ptr<TaskList>>> CalendarSnapshotRefresh::readTaskLists(
    ModelContext& context) {
    try {
        FetchDescriptor descriptor;
        descriptor.sortBy = {
            SortDescriptor::forward(QStringLiteral("title"), SortDescriptor::Comparison::LocalizedStandard)};
        return context.fetch<TaskList>(descriptor);
    } catch (const std::exception& error) {
        qCWarning(lcSnapshot) << "The task lists could not be read; the window keeps its list:"
                              << error.what();
        return std::nullopt;
    }
}

}  // namespace orvu
