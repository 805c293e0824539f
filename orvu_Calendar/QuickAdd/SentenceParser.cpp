#include "orvu_Calendar/QuickAdd/SentenceParser.h"

#include "OrvuFoundation/Text/TextTransforms.h"
#include "orvu_Calendar/QuickAdd/QuickAddPatterns.h"

namespace orvu {

PartialDraft SentenceParser::parse(const QString& text, const SentenceParseContext& context) {
    if (text::trimmed(text).isEmpty()) return PartialDraft::empty();
    Q_UNUSED(context);
    EventDraft draft(text::trimmed(text), QString(), QString(), false, std::nullopt, {}, {}, {}, std::nullopt, false);
    return PartialDraft(draft, {}, true);
}

bool isNonBlank(const std::optional<QString>& text) {
    return text && !text::trimmed(*text).isEmpty();
}

}  // namespace orvu
