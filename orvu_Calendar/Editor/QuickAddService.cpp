#include "orvu_Calendar/Editor/QuickAddService.h"

#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "orvu_Calendar/QuickAdd/DateDetector/IcuDateDetector.h"
#include "orvu_Calendar/QuickAdd/QuickAddPatterns.h"
#include "orvu_Calendar/QuickAdd/SentenceParser.h"

namespace orvu {

const QString& QuickAddService::parseFailedMessage() {
    static const QString kMessage =
        QStringLiteral("Parse failed — press Ctrl+Shift+Return for the full editor");
    return kMessage;
}

QuickAddService::QuickAddService(Parser parser, QObject* parent)
    : QObject(parent), m_parser(std::move(parser)) {
    if (!m_parser) {
        // The date detector is made on the first sentence this service reads
        // (the editor hands in its own readings, so this one may never read one).
        m_parser = [this](const QString& text, const SentenceParseContext& context) {
            if (!m_detector) m_detector = std::make_unique<IcuDateDetector>();
            SentenceParseContext withDetector = context;
            withDetector.detector = m_detector.get();
            return SentenceParser::parse(text, withDetector);
        };
    }
}

QuickAddService::~QuickAddService() = default;

void QuickAddService::refine(const QString& text, Date now, const TimeZone& zone,
                             const std::vector<std::shared_ptr<Calendar>>& calendars,
                             const std::optional<QString>& defaultCalendarID,
                             std::optional<PartialDraft> parsed) {
    Q_UNUSED(defaultCalendarID);
    cancel();
    setLastError(std::nullopt);
    if (text::trimmed(text).isEmpty()) {
        setPartial(PartialDraft::empty());
        return;
    }
    if (parsed) {
        setPartial(std::move(*parsed));
        return;
    }
    SentenceParseContext context;
    context.now = now;
    context.currentMoment = now;
    context.zone = zone;
    for (const auto& calendar : calendars)
        if (calendar) context.calendarNames.append(calendar->name());
    context.userFirstName = QStringLiteral("Me");
    context.patterns = &QuickAddPatterns::shared();
    context.detector = m_detector.get();
    try {
        setPartial(m_parser(text, context));
    } catch (const std::exception&) {
        setPartial(PartialDraft::empty());
        setLastError(parseFailedMessage());
    }
}

void QuickAddService::cancel() {
    if (!m_isRefining) return;
    m_isRefining = false;
    Q_EMIT isRefiningChanged();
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

}  // namespace orvu
