#include "orvu_Calendar/Shared/CalendarSnapshotView.h"

#include <utility>

#include "OrvuCore/Store/Calendar.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"

namespace orvu {

CalendarSnapshotView::CalendarSnapshotView(Environment environment, Deliver sink, QWidget* parent)
    : QWidget(parent),
      m_environment(std::move(environment)),
      m_deliver(std::move(sink)),
      m_queue(std::make_shared<SerialQueue>(QStringLiteral("app.quillet.orvu.CalendarSnapshot"))) {
    NotificationCenter& center =
        m_environment.notifications ? *m_environment.notifications : NotificationCenter::defaultCenter();
    QPointer<CalendarSnapshotView> self(this);
    m_mutations = center.addObserver(
        QString::fromLatin1(kCalendarDidMutate),
        [self](const Notification&) {
            if (self && self->isVisible()) self->refresh();
        },
        thread());
}

CalendarSnapshotView::~CalendarSnapshotView() {
    // Taken out first: the fetch ends inside cancel() and must find itself replaced.
    if (const auto fetch = std::exchange(m_fetch, nullptr)) fetch->cancellation.cancel();
}

void CalendarSnapshotView::setContentWidget(QWidget* content) {
    if (m_content == content) return;
    if (m_content) m_content->deleteLater();
    m_content = content;
    if (!m_content) return;
    m_content->setParent(this);
    m_content->setGeometry(rect());
    m_content->show();
}

std::vector<PersistentIdentifier> CalendarSnapshotView::fetchCalendarIDs(
    const std::shared_ptr<ModelContainer>& container, const CancellationToken& cancellation) {
    auto context = container->makeContext();
    FetchDescriptor descriptor;
    descriptor.sortBy = {SortDescriptor::forward(QStringLiteral("sortOrder"))};
    cancellation.throwIfCancelled();
    std::vector<PersistentIdentifier> ids;
    for (const auto& calendar : context->fetch<Calendar>(descriptor))
        ids.push_back(calendar->persistentIdentifier());
    return ids;
}

void CalendarSnapshotView::refresh() {
    if (const auto previous = std::exchange(m_fetch, nullptr)) previous->cancellation.cancel();
    m_fetch = std::make_shared<Fetch>();
    runFetch(QPointer<CalendarSnapshotView>(this), m_queue, m_environment.container, m_fetch);
}

QCoro::Task<void> CalendarSnapshotView::runFetch(QPointer<CalendarSnapshotView> self,
                                                 std::shared_ptr<SerialQueue> queue,
                                                 std::shared_ptr<ModelContainer> container,
                                                 std::shared_ptr<Fetch> fetch) {
    std::optional<std::vector<PersistentIdentifier>> ids;
    try {
        // A cancelled wait ends at once: nothing is left waiting for the
        // event loop when the view goes away after it has ended.
        auto read = queue->run(
            [container, cancellation = fetch->cancellation] {
                return fetchCalendarIDs(container, cancellation);
            },
            fetch->cancellation);
        auto value = co_await std::move(read);
        ids = std::move(value);
    } catch (...) {
        // A failed or cancelled read leaves the list as it was.
    }
    if (!self || self->m_fetch != fetch) co_return;
    self->m_fetch.reset();
    if (!ids || fetch->cancellation.isCancelled()) co_return;
    Calendars calendars;
    for (const auto& id : *ids)
        if (auto calendar = std::dynamic_pointer_cast<Calendar>(self->m_environment.context->model(id)))
            calendars.push_back(std::move(calendar));
    self->m_calendars = std::move(calendars);
    Q_EMIT self->calendarsChanged();
    if (self->m_deliver) self->m_deliver(self->m_calendars);
}

void CalendarSnapshotView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refresh();
}

void CalendarSnapshotView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A copy: the fetch ends inside cancel() and lets go of its own.
    if (const auto fetch = m_fetch) fetch->cancellation.cancel();
}

void CalendarSnapshotView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_content) m_content->setGeometry(rect());
}

}  // namespace orvu
