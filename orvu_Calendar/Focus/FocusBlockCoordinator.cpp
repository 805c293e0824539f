#include "orvu_Calendar/Focus/FocusBlockCoordinator.h"

#include <qcoro/qcorotask.h>

#include <QtCore/QLoggingCategory>

#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuFoundation/Async/WallClockDeadline.h"
#include "OrvuFoundation/Async/WallClockTimer.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/FocusLinkStore.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"

namespace orvu {

namespace {

const QLoggingCategory& category() {
    return log::category("FocusBlockCoordinator");
}

}  // namespace

bool FocusBlockCoordinator::isFocusBlockAction(const QString& identifier) {
    return identifier == QLatin1String(kActionStart) || identifier == QLatin1String(kActionMarkDone) ||
           identifier == QLatin1String(kActionExtend);
}

FocusBlockCoordinator::FocusBlockCoordinator(Environment environment, PomodoroService& pomodoro,
                                             QObject* parent)
    : QObject(parent),
      m_environment(std::move(environment)),
      m_pomodoro(pomodoro),
      m_reader(m_environment.reader
                   ? m_environment.reader
                   : std::make_shared<SerialQueue>(QStringLiteral("app.quillet.orvu.FocusBlockReader"))) {
    m_wakeTimer = std::make_unique<WallClockDeadline>(m_environment.clock, m_environment.center,
                                                      [this](Date) { evaluate(Trigger::blockStart); });
}

FocusBlockCoordinator::~FocusBlockCoordinator() {
    m_lifetime.end();
    if (m_debounceTimer) m_environment.clock->cancelTimer(m_debounceTimer);
    // The timer's hooks point here; leave it with none.
    m_pomodoro.setExtendBlockEvent({});
    m_pomodoro.setBlockWindowDidClose({});
    m_pomodoro.setBlockSessionDidChange({});
}

void FocusBlockCoordinator::configure(Configuration configuration) {
    m_configuration = std::move(configuration);
    installPomodoroHooks();
    if (!m_observersRegistered) registerObservers();
    auto replay = std::move(m_pendingActions);
    m_pendingActions.clear();
    for (const auto& action : replay) action();
    evaluate(Trigger::launch);
}

void FocusBlockCoordinator::installPomodoroHooks() {
    m_pomodoro.setExternalBlockEndAlerts(m_configuration.schedulesNotifications);
    const QPointer<FocusBlockCoordinator> self(this);
    m_pomodoro.setExtendBlockEvent([self](const FocusBlockSession& block, Date newEnd) {
        return self && self->extendBlockEvent(block, newEnd);
    });
    // The timer calls these from inside its own commands: evaluate from the
    // event loop's next turn, never inside them.
    m_pomodoro.setBlockWindowDidClose([self] {
        QMetaObject::invokeMethod(
            self.data(),
            [self] {
                if (self) self->evaluate(Trigger::blockStart);
            },
            Qt::QueuedConnection);
    });
    m_pomodoro.setBlockSessionDidChange([self] {
        QMetaObject::invokeMethod(
            self.data(),
            [self] {
                if (self) self->scheduleEvaluation(Trigger::mutation);
            },
            Qt::QueuedConnection);
    });
}

void FocusBlockCoordinator::registerObservers() {
    m_observersRegistered = true;
    const QPointer<FocusBlockCoordinator> self(this);
    if (NotificationCenter* center = m_environment.center) {
        // Posts from another thread are handed to this one.
        m_observers.push_back(center->addObserver(
            QString::fromLatin1(WallClockTimer::kSystemDidWake),
            [self](const Notification&) {
                if (self) self->evaluate(Trigger::wake);
            },
            thread()));
        m_observers.push_back(center->addObserver(
            QString::fromLatin1(CalendarRepository::kCalendarDidMutate),
            [self](const Notification&) {
                if (self) self->scheduleEvaluation(Trigger::mutation);
            },
            thread()));
    }
    if (m_environment.defaults) {
        m_defaultsObserver = connect(
            m_environment.defaults.get(), &UserDefaults::changed, this,
            [this](const QString& key) {
                // The start notifications write their end in the clock form.
                if (key == QLatin1String(TimeDisplayModes::storageKey)) {
                    scheduleEvaluation(Trigger::mutation);
                    return;
                }
                if (key != QLatin1String(FocusBlockAutoStart::kAutoStartKey)) return;
                if (!m_lastAutoStart || *m_lastAutoStart != autoStartEnabled())
                    scheduleEvaluation(Trigger::mutation);
            },
            Qt::QueuedConnection);
    }
}

bool FocusBlockCoordinator::autoStartEnabled() const {
    return !m_environment.defaults || FocusBlockAutoStart::autoStartEnabled(*m_environment.defaults);
}

Date FocusBlockCoordinator::now() const {
    return m_environment.clock->now();
}

QSet<QString> FocusBlockCoordinator::accounts() const {
    return m_configuration.connectedAccounts ? m_configuration.connectedAccounts() : QSet<QString>{};
}

GregorianCalendar FocusBlockCoordinator::calendar() const {
    return m_environment.calendar ? m_environment.calendar() : GregorianCalendar::current();
}

std::shared_ptr<ModelContainer> FocusBlockCoordinator::container() const {
    return m_configuration.context ? m_configuration.context->container().shared_from_this() : nullptr;
}

FocusBlockSession FocusBlockCoordinator::makeSession(const FocusBlockSnapshot& block,
                                                     const QHash<QString, QString>& taskTitles) const {
    QString title = block.title;
    if (const auto taskID = block.taskItemID()) {
        const QString taskTitle = taskTitles.value(*taskID);
        if (!taskTitle.isEmpty()) title = taskTitle;
    }
    return FocusBlockSession::make(block, title, m_pomodoro.mode());
}

QHash<QString, QString> FocusBlockCoordinator::taskTitles(const std::vector<FocusBlockSnapshot>& snapshots,
                                                          ModelContext& context) {
    QList<Value> ids;
    QSet<QString> seen;
    for (const FocusBlockSnapshot& block : snapshots) {
        const auto id = block.taskItemID();
        if (!id || seen.contains(*id)) continue;
        seen.insert(*id);
        ids.append(Value(*id));
    }
    QHash<QString, QString> titles;
    if (ids.isEmpty()) return titles;
    try {
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field(QStringLiteral("id")).in(ids);
        for (const auto& task : context.fetch<TaskItem>(descriptor)) {
            if (!titles.contains(task->id())) titles.insert(task->id(), task->title());
        }
    } catch (const std::exception& error) {
        qCWarning(category()) << "The focus blocks' tasks could not be read:" << error.what();
        titles.clear();
    }
    return titles;
}

FocusBlockReading FocusBlockCoordinator::read(ModelContext& context, Date start, Date end,
                                              const QSet<QString>& accounts) {
    FocusBlockReading reading;
    reading.snapshots = FocusLinkStore::focusBlockSnapshots({start, end}, accounts, context);
    reading.taskTitles = taskTitles(reading.snapshots, context);
    return reading;
}

QCoro::Task<FocusBlockReading> FocusBlockCoordinator::readOnReader(Date start, Date end) {
    const std::shared_ptr<ModelContainer> store = container();
    if (!store) co_return FocusBlockReading{};
    auto job = m_reader->run(
        [store, start, end, accounts = accounts(), hook = m_environment.readerJobHook] {
            if (hook) hook();
            try {
                const auto context = store->makeContext();
                return read(*context, start, end, accounts);
            } catch (const std::exception& error) {
                qCWarning(category()) << "The focus blocks could not be read:" << error.what();
                return FocusBlockReading{};
            }
        },
        m_lifetime.watch().token());
    co_return co_await std::move(job);
}

QCoro::Task<std::optional<std::pair<FocusBlockSnapshot, QHash<QString, QString>>>>
FocusBlockCoordinator::snapshot(QString eventID) {
    const Date at = now();
    const FocusBlockReading reading =
        co_await readOnReader(at.addingSeconds(-kLookupSpanSeconds), at.addingSeconds(kLookupSpanSeconds));
    for (const FocusBlockSnapshot& block : reading.snapshots) {
        if (block.eventID == eventID) co_return std::make_pair(block, reading.taskTitles);
    }
    co_return std::nullopt;
}

QCoro::Task<FocusBlockSession> FocusBlockCoordinator::session(FocusBlockSnapshot block) {
    QHash<QString, QString> titles;
    if (const std::shared_ptr<ModelContainer> store = container(); store && block.taskItemID()) {
        auto job = m_reader->run(
            [store, block, hook = m_environment.readerJobHook] {
                if (hook) hook();
                try {
                    const auto context = store->makeContext();
                    return taskTitles({block}, *context);
                } catch (const std::exception& error) {
                    qCWarning(category()) << "The focus block's task could not be read:" << error.what();
                    return QHash<QString, QString>{};
                }
            },
            m_lifetime.watch().token());
        titles = co_await std::move(job);
    }
    co_return makeSession(block, titles);
}

std::shared_ptr<Event> FocusBlockCoordinator::event(const QString& eventID) const {
    if (!m_configuration.context) return nullptr;
    return FocusBlockEvents::storedEvent(*m_configuration.context, eventID);
}

}  // namespace orvu
