#include "orvu_Calendar/Shared/MainWindowBlocking.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <algorithm>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Text/Uuid.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("MainWindowBlocking", text);
}

QString counted(const char* text, qint64 count) {
    return QCoreApplication::translate("MainWindowBlocking", text, nullptr, int(count));
}

QString seriesID(const Event& event) {
    const QString occurrenceOf = event.recurringEventID().value_or(QString());
    if (!occurrenceOf.isEmpty()) return occurrenceOf;
    if (event.isRecurring()) return event.googleEventID();
    return {};
}

void sortByStart(std::vector<std::shared_ptr<Event>>& events) {
    std::stable_sort(events.begin(), events.end(),
                     [](const auto& a, const auto& b) { return a->startDate() < b->startDate(); });
}

}  // namespace

MainWindowBlocking::MainWindowBlocking(RepositoryAccess repository, std::shared_ptr<Clock> clock, Asker asker,
                                       TravelTimeFollowUp travelTimeFollowUp)
    : m_repository(std::move(repository)),
      m_clock(std::move(clock)),
      m_asker(std::move(asker)),
      m_travelTimeFollowUp(std::move(travelTimeFollowUp)) {}

MainWindowBlocking::MainWindowBlocking(MainWindowModel& model, Asker asker,
                                       TravelTimeFollowUp travelTimeFollowUp)
    : MainWindowBlocking([&model] { return model.repository(); }, model.clock(), std::move(asker),
                         std::move(travelTimeFollowUp)) {
    m_model = &model;
}

void MainWindowBlocking::confirmBlockSheet(BlockScope scope, BlockMode mode) {
    if (!m_model || !m_model->blockSheetItem()) return;
    const BlockSheetItem item = *m_model->blockSheetItem();
    m_model->setBlockSheetItem(std::nullopt);
    blockEvent(item.event(), item.targetCalendar(), scope, mode);
}

std::vector<std::shared_ptr<Event>> MainWindowBlocking::sources(CalendarRepository& repository,
                                                                const std::shared_ptr<Event>& event,
                                                                BlockScope scope, Date now) {
    std::vector<std::shared_ptr<Event>> found;
    switch (scope) {
        case BlockScope::thisEvent:
            return {event};
        case BlockScope::allInSeries: {
            if (seriesID(*event).isEmpty()) return {event};
            for (const auto& member : repository.seriesEvents(*event))
                if (!member->isDeleted()) found.push_back(member);
            break;
        }
        case BlockScope::allFromCalendar: {
            try {
                FetchDescriptor descriptor;
                descriptor.predicate = Predicate::field("calendarID") == event->calendarID() &&
                                       Predicate::field("endDate") > now;
                found = repository.modelContext().fetch<Event>(descriptor);
            } catch (const std::exception&) {
                return {event};
            }
            // A calendar without coming events blocks nothing.
            sortByStart(found);
            return found;
        }
    }
    if (found.empty()) return {event};
    sortByStart(found);
    return found;
}

std::shared_ptr<Event> MainWindowBlocking::makeBlockingCopy(const Event& source, const Calendar& target,
                                                            BlockMode mode, Date now) {
    const bool details = mode == BlockMode::details;
    Event::Init init;
    init.id = text::newUuidString();
    init.calendarID = target.googleID();
    init.title = details ? source.title() : QStringLiteral("Busy");
    init.startDate = source.startDate();
    init.endDate = source.endDate();
    init.isAllDay = source.isAllDay();
    init.timeZone = source.timeZone();
    if (details) {
        init.location = source.location();
        init.eventDescription = source.eventDescription();
    }
    init.syncState = SyncState::pending;
    init.lastModified = now;
    auto copy = std::make_shared<Event>(init);
    copy->setBlockedFromCalendarID(source.calendarID());
    return copy;
}

std::vector<BlockQuestion> MainWindowBlocking::questions(CalendarRepository& repository, const Event& event,
                                                         const Calendar& target, BlockMode mode,
                                                         int copyCount) {
    std::vector<BlockQuestion> asked;
    if (mode == BlockMode::details) {
        const QString sourceAccount = repository.accountEmail(event).trimmed();
        const QString targetAccount = target.accountEmail().trimmed();
        if (sourceAccount.isEmpty() || sourceAccount.compare(targetAccount, Qt::CaseInsensitive) != 0)
            asked.push_back(
                {BlockQuestion::Kind::detailsToOtherAccount, tr("Copy event details to another account?"),
                 tr("The blocking events in \u201C%1\u201D (%2) will show the title, location and "
                    "notes. Anyone who can see that calendar can read them.")
                     .arg(target.name(), targetAccount),
                 tr("Copy Details")});
    }
    if (copyCount > kCopiesWithoutAsking)
        asked.push_back(
            {BlockQuestion::Kind::manyCopies, counted("Block %n events?", copyCount),
             counted("This creates %n new events in \u201C%1\u201D.", copyCount).arg(target.name()),
             tr("Block All")});
    return asked;
}

void MainWindowBlocking::blockEvent(const std::shared_ptr<Event>& event,
                                    const std::shared_ptr<Calendar>& target, BlockScope scope,
                                    BlockMode mode) {
    const auto repository = m_repository ? m_repository() : nullptr;
    if (!repository || !event || !target) return;
    const Date now = m_clock->now();
    std::vector<std::shared_ptr<Event>> copies;
    for (const auto& source : sources(*repository, event, scope, now))
        copies.push_back(makeBlockingCopy(*source, *target, mode, now));
    if (copies.empty()) return;

    auto asked = questions(*repository, *event, *target, mode, static_cast<int>(copies.size()));
    askThenCreate(std::move(asked), [this, copies = std::move(copies)] {
        const auto repository = m_repository ? m_repository() : nullptr;
        if (!repository) return;
        for (const auto& copy : copies) {
            repository->createEvent(copy);
            if (m_travelTimeFollowUp) m_travelTimeFollowUp(copy);
        }
    });
}

void MainWindowBlocking::askThenCreate(std::vector<BlockQuestion> remaining, std::function<void()> create) {
    if (remaining.empty()) {
        create();
        return;
    }
    if (!m_asker) return;  // nobody to ask: nothing is created without a yes
    const BlockQuestion question = remaining.front();
    remaining.erase(remaining.begin());
    const Lifetime::Watch alive = m_lifetime.watch();
    m_asker(question,
            [this, alive, remaining = std::move(remaining), create = std::move(create)](bool yes) mutable {
                if (!yes || !alive) return;
                askThenCreate(std::move(remaining), std::move(create));
            });
}

MainWindowBlocking::Asker MainWindowBlocking::messageBoxAsker(QWidget* parent) {
    QPointer<QWidget> owner = parent;
    return [owner](const BlockQuestion& question, std::function<void(bool)> answer) {
        auto* box = new QMessageBox(QMessageBox::Question, question.title, question.message,
                                    QMessageBox::NoButton, owner);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::WindowModal);
        QPushButton* confirm = box->addButton(question.confirmLabel, QMessageBox::AcceptRole);
        box->addButton(QMessageBox::Cancel);
        box->setDefaultButton(confirm);
        QObject::connect(box, &QMessageBox::finished, box, [box, confirm, answer = std::move(answer)](int) {
            answer(box->clickedButton() == confirm);
        });
        box->open();
    };
}

}  // namespace orvu
