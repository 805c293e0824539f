#include "orvu_Calendar/Focus/FocusWidgetExporter.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <vector>

#include "OrvuCore/Focus/FocusSessionStore.h"
#include "OrvuCore/Focus/FocusStats.h"
#include "OrvuCore/Focus/WidgetFocusPayloadBuilder.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotWriter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Files/XdgPaths.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/FocusLinkStore.h"

namespace orvu {

namespace {

// How far back the week's report and its baseline reach.
constexpr int kHistoryDays = 15;

struct Gathered {
    std::shared_ptr<ModelContainer> container;
    GregorianCalendar calendar;
    Date now;
    QSet<QString> accounts;
    qint64 goalMinutes = FocusWidgetExporter::kDefaultGoalMinutes;
    std::optional<WidgetFocusPayload::Running> running;
    QString directory;
    quint64 generation = 0;
};

WidgetFocusPayload buildPayload(const Gathered& in) {
    auto context = in.container->makeContext();
    const Date dayStart = in.calendar.startOfDay(in.now);
    const Date lower = in.calendar.adding(CalendarComponent::Day, -kHistoryDays, dayStart).value_or(in.now);
    const Date upper = in.calendar.adding(CalendarComponent::Day, 1, in.now).value_or(in.now);
    const std::vector<FocusSessionRecord> records =
        FocusSessionStore::records({lower, upper.secondsSince(lower)}, *context);

    FocusStats::CalendarInfos calendars;
    try {
        for (const auto& row : context->fetch<Calendar>())
            calendars.emplace(row->googleID(), FocusStats::CalendarInfo{row->name(), row->colorHex()});
    } catch (const std::exception&) {
        calendars.clear();  // no names: the shares still count
    }

    std::vector<WidgetFocusPayload::NextBlock> blocks;
    for (const FocusBlockSnapshot& block :
         FocusLinkStore::focusBlockSnapshots({in.now, upper}, in.accounts, *context))
        blocks.push_back({block.title, block.start, block.end});
    return WidgetFocusPayloadBuilder::make(records, calendars, in.goalMinutes, in.running,
                                           WidgetFocusPayloadBuilder::nextBlock(blocks, in.now), in.now,
                                           in.calendar);
}

}  // namespace

FocusWidgetExporter::FocusWidgetExporter(Environment environment, QObject* parent)
    : QObject(parent), m_environment(std::move(environment)) {}

FocusWidgetExporter::~FocusWidgetExporter() {
    if (m_pending) m_environment.clock->cancelTimer(*m_pending);
    m_queue.drain();
}

void FocusWidgetExporter::setContainer(std::shared_ptr<ModelContainer> container) {
    m_container = std::move(container);
}

void FocusWidgetExporter::setConnectedAccounts(std::function<QSet<QString>()> provider) {
    m_connectedAccounts = std::move(provider);
}

qint64 FocusWidgetExporter::goalMinutes() const {
    if (!m_environment.defaults) return kDefaultGoalMinutes;
    return m_environment.defaults->integer(QString::fromLatin1(kGoalKey)).value_or(kDefaultGoalMinutes);
}

void FocusWidgetExporter::scheduleExport() {
    if (!m_connectedAccounts) return;
    if (m_pending) m_environment.clock->cancelTimer(*m_pending);
    m_pending = m_environment.clock->startTimer(kDebounce, false, [this] {
        m_pending.reset();
        exportNow();
    });
}

void FocusWidgetExporter::exportNow() {
    if (!m_container || !m_connectedAccounts) return;
    Gathered in;
    in.container = m_container;
    in.calendar = m_environment.calendar ? m_environment.calendar() : GregorianCalendar::current();
    in.now = m_environment.clock->now();
    in.accounts = m_connectedAccounts();
    in.goalMinutes = goalMinutes();
    if (m_environment.running) in.running = m_environment.running(in.now);
    in.directory = m_environment.directory.isEmpty() ? XdgPaths::appGroupDir() : m_environment.directory;
    in.generation = ++*m_latest;

    QPointer<FocusWidgetExporter> self(this);
    m_queue.post([in = std::move(in), latest = m_latest, beforeWrite = m_environment.beforeWrite, self] {
        bool written = false;
        try {
            const WidgetFocusPayload payload = buildPayload(in);
            if (beforeWrite) beforeWrite(in.generation);
            // A newer export was asked for meanwhile: it writes instead.
            if (in.generation != latest->load()) return;
            written = writeSnapshot(in.directory, payload);
        } catch (const std::exception& error) {
            qCWarning(log::category("FocusWidgetExport")).noquote()
                << "Focus widget export failed:" << log::privateValue(QString::fromUtf8(error.what()));
        }
        QMetaObject::invokeMethod(
            qApp,
            [self, written] {
                if (self) Q_EMIT self->exported(written);
            },
            Qt::QueuedConnection);
    });
}

void FocusWidgetExporter::drain() {
    m_queue.drain();
}

}  // namespace orvu
