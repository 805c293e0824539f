#include "orvu_Calendar/QuickAdd/QuickAddService.h"

#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "orvu_Calendar/QuickAdd/DateDetector/IcuDateDetector.h"
#include "orvu_Calendar/QuickAdd/OnDeviceModel/FMModelAccess.h"
#include "orvu_Calendar/QuickAdd/OnDeviceModel/FMTitleCleaner.h"
#include "orvu_Calendar/QuickAdd/OwnerFirstName.h"
#include "orvu_Calendar/QuickAdd/QuickAddPatterns.h"
#include "orvu_Calendar/QuickAdd/SentenceParser.h"

namespace orvu {

const QString& QuickAddService::parseFailedMessage() {
    static const QString kMessage = localized(
        "QuickAddService", QStringLiteral("Parse failed — press Ctrl+Shift+Return for the full editor"));
    return kMessage;
}

QuickAddService::QuickAddService(Parser parser, QObject* parent)
    : QuickAddService(Dependencies{std::move(parser), {}, {}, {}}, parent) {}

QuickAddService::QuickAddService(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies)) {
    m_fmAvailable = FMModelAccess(m_deps.languageModel).isAvailable();
    if (!m_deps.parser) {
        // The date detector is made on the first sentence this service reads
        // (the editor hands in its own readings, so this one may never read one).
        m_deps.parser = [this](const QString& text, const SentenceParseContext& context) {
            if (!m_detector) m_detector = std::make_unique<IcuDateDetector>();
            SentenceParseContext withDetector = context;
            withDetector.detector = m_detector.get();
            return SentenceParser::parse(text, withDetector);
        };
    }
    if (!m_deps.firstName) {
        if (m_deps.contacts) m_reader = std::make_shared<SerialQueue>(QStringLiteral("app.quillet.orvu.OwnerName"));
        m_deps.firstName = [contacts = m_deps.contacts, reader = m_reader](
                               std::vector<std::shared_ptr<Calendar>> calendars, std::optional<QString> id) {
            return resolveOwnerFirstName(std::move(calendars), std::move(id), contacts, reader);
        };
    }
}

QuickAddService::~QuickAddService() {
    m_token.cancel();
}

void QuickAddService::parse(const QString& text, Date now, const TimeZone& zone,
                            const std::vector<std::shared_ptr<Calendar>>& calendars,
                            const std::optional<QString>& calendarID) {
    cancel();
    setLastError(std::nullopt);
    if (text::trimmed(text).isEmpty()) {
        setPartial(PartialDraft::empty());
        return;
    }
    start({text, now, zone, calendars, calendarID, std::nullopt});
}

void QuickAddService::refine(const QString& text, Date now, const TimeZone& zone,
                             const std::vector<std::shared_ptr<Calendar>>& calendars,
                             const std::optional<QString>& defaultCalendarID, std::optional<PartialDraft> parsed) {
    cancel();
    setPartial(PartialDraft::empty());
    setLastError(std::nullopt);
    if (text::trimmed(text).isEmpty()) return;
    start({text, now, zone, calendars, defaultCalendarID, std::move(parsed)});
}

void QuickAddService::cancel() {
    m_token.cancel();
    setRefining(false);
}

void QuickAddService::start(Request request) {
    m_token.cancel();
    m_token = CancellationToken::create();
    m_currentTask = m_nextTask++;
    Q_EMIT currentTaskChanged();
    if (request.parsed) setPartial(*request.parsed);
    run(QPointer<QuickAddService>(this), m_token, std::move(request));
}

QCoro::Task<void> QuickAddService::run(QPointer<QuickAddService> self, CancellationToken token, Request request) {
    const QString firstName = co_await self->m_deps.firstName(request.calendars, request.calendarID);
    if (!self || token.isCancelled()) co_return;
    const std::optional<PartialDraft> parsed =
        request.parsed ? request.parsed : self->read(request, firstName);
    if (!parsed) {
        self->setLastError(parseFailedMessage());
        co_return;
    }
    self->setPartial(*parsed);
    if (!self->m_fmAvailable || !parsed->draft) co_return;

    self->setRefining(true);
    const std::optional<QString> title =
        co_await FMTitleCleaner::cleanTitle(FMModelAccess(self->m_deps.languageModel), request.text,
                                            parsed->draft->title, firstName, token);
    if (!self || token.isCancelled()) co_return;  // what cancelled the task dropped isRefining already
    self->setRefining(false);
    if (!title) co_return;
    EventDraft refined = *parsed->draft;
    refined.title = *title;
    self->setPartial(PartialDraft(std::move(refined), parsed->spans, true));
}

std::optional<PartialDraft> QuickAddService::read(const Request& request, const QString& firstName) {
    SentenceParseContext context;
    context.now = request.now;
    context.currentMoment = request.now;
    context.zone = request.zone;
    for (const auto& calendar : request.calendars)
        if (calendar) context.calendarNames.append(calendar->name());
    context.userFirstName = firstName;
    context.patterns = &QuickAddPatterns::shared();
    context.detector = m_detector.get();
    try {
        return m_deps.parser(request.text, context);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void QuickAddService::setPartial(PartialDraft partial) {
    if (partial == m_partial) return;
    m_partial = std::move(partial);
    Q_EMIT partialChanged();
}

void QuickAddService::setLastError(std::optional<QString> error) {
    if (error == m_lastError) return;
    m_lastError = std::move(error);
    Q_EMIT lastErrorChanged();
}

void QuickAddService::setRefining(bool refining) {
    if (refining == m_isRefining) return;
    m_isRefining = refining;
    Q_EMIT isRefiningChanged();
}

}  // namespace orvu
