/*
 * Converts the frequency words and weekday texts of a repeat rule into typed values. Both readers
 * answer with none for a text they do not know, and leave it to the caller to refuse the rule.
 */
#include "orvu_Calendar/Automation/Assistant/AssistantRecurrenceRule.h"

namespace orvu {

namespace {

// A frequency missing from this table could be written by rawValue but not read back.
constexpr AssistantRecurrenceRule::Frequency kFrequencies[] = {
    AssistantRecurrenceRule::Frequency::minutely, AssistantRecurrenceRule::Frequency::hourly,
    AssistantRecurrenceRule::Frequency::daily,    AssistantRecurrenceRule::Frequency::weekly,
    AssistantRecurrenceRule::Frequency::monthly,  AssistantRecurrenceRule::Frequency::yearly,
};

}  // namespace

QString AssistantRecurrenceRule::rawValue(Frequency frequency) {
    switch (frequency) {
        case Frequency::minutely:
            return QStringLiteral("minutely");
        case Frequency::hourly:
            return QStringLiteral("hourly");
        case Frequency::daily:
            return QStringLiteral("daily");
        case Frequency::weekly:
            return QStringLiteral("weekly");
        case Frequency::monthly:
            return QStringLiteral("monthly");
        case Frequency::yearly:
            return QStringLiteral("yearly");
    }
    return {};
}

std::optional<AssistantRecurrenceRule::Frequency> AssistantRecurrenceRule::frequencyFromRawValue(
    const QString& raw) {
    for (const Frequency frequency : kFrequencies)
        if (raw == rawValue(frequency)) return frequency;
    return std::nullopt;
}

std::optional<AssistantRecurrenceRule::Weekday> AssistantRecurrenceRule::weekdayFromText(
    const QString& text) {
    if (text.size() < 2) return std::nullopt;
    // The day is always the last two characters, and whatever stands before them is the ordinal:
    // "-1FR" splits into "FR" and "-1".
    const auto day = EventEditorWeekdays::fromRawValue(text.right(2));
    if (!day) return std::nullopt;
    const QString ordinalText = text.left(text.size() - 2);
    if (ordinalText.isEmpty()) return Weekday{*day, std::nullopt};
    // Sign and ASCII digits only: toInt alone would take spaces.
    for (qsizetype i = 0; i < ordinalText.size(); ++i) {
        const QChar c = ordinalText[i];
        // A sign counts only in front and with something behind it, so "+MO", whose ordinal text
        // is just "+", is refused.
        const bool sign = i == 0 && (c == u'+' || c == u'-') && ordinalText.size() > 1;
        if (!sign && (c < u'0' || c > u'9')) return std::nullopt;
    }
    bool ok = false;
    const int ordinal = ordinalText.toInt(&ok);
    // A run of digits too long for an int clears ok. "53MO" passes, "54MO" and "0MO" do not; a
    // text without an ordinal has already returned above, so 0 never stands for "every".
    if (!ok || ordinal == 0 || ordinal < -53 || ordinal > 53) return std::nullopt;
    return Weekday{*day, ordinal};
}

}  // namespace orvu
