/*
 * Keeps an event's recurrence in two stored forms, a JSON array of lines and a single rule, and
 * reconciles them when they disagree. Writes go through setRecurrenceLines, which derives the rule
 * from the lines, so both forms agree afterwards. Reads for sync let the single rule win over the
 * RRULE line in the array, since either field can also be set through its own setter. The original
 * start of a changed occurrence is kept as JSON text in the same tolerant way: text that does not
 * decode reads as absent.
 */
#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Json/Json.h"

namespace orvu {

namespace {

bool isRRuleLine(const QString& line) {
    return line.startsWith(QLatin1String("RRULE:"), Qt::CaseInsensitive);
}

// Adds the prefix to a bare rule: "FREQ=DAILY" becomes "RRULE:FREQ=DAILY". Text that starts any
// other way is returned unchanged.
QString normalizedRule(const QString& rule) {
    if (rule.startsWith(QLatin1String("FREQ="), Qt::CaseInsensitive)) return QLatin1String("RRULE:") + rule;
    return rule;
}

qsizetype firstRRuleIndex(const QStringList& lines) {
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (isRRuleLine(lines[i])) return i;
    return -1;
}

}  // namespace

// The array wins when it decodes, even when it is empty, so a stored "[]" yields an empty list and
// the rule is not consulted. The rule stands in only for an absent or unreadable array.
std::optional<QStringList> Event::recurrenceLines() const {
    if (auto lines = decodeRecurrenceLines(recurrenceLinesJSON())) return lines;
    const auto rule = recurrenceRule();
    if (rule && !rule->isEmpty()) return QStringList{*rule};
    return std::nullopt;
}

// Absent lines clear both fields, while an empty list stores "[]" and clears only the rule.
// Readers rely on that difference between "nothing known" and "no recurrence".
void Event::setRecurrenceLines(const std::optional<QStringList>& lines) {
    if (!lines) {
        setRecurrenceLinesJSON(std::nullopt);
        setRecurrenceRule(std::nullopt);
        return;
    }
    json::Value array = json::Value::array();
    for (const QString& line : *lines) array.push_back(line.toStdString());
    const auto encoded = json::tryEncode(array);
    setRecurrenceLinesJSON(encoded ? std::optional<QString>(QString::fromUtf8(*encoded)) : std::nullopt);
    const qsizetype index = firstRRuleIndex(*lines);
    setRecurrenceRule(index >= 0 ? std::optional<QString>(lines->at(index)) : std::nullopt);
}

// Example: stored lines RRULE:FREQ=DAILY and an EXDATE line, with the rule "FREQ=WEEKLY", give
// RRULE:FREQ=WEEKLY followed by the same EXDATE line.
std::optional<QStringList> Event::recurrenceLinesForSync() const {
    const auto stored = decodeRecurrenceLines(recurrenceLinesJSON());
    auto rule = recurrenceRule();
    if (rule && rule->isEmpty()) rule.reset();
    if (stored) {
        QStringList lines = *stored;
        const qsizetype index = firstRRuleIndex(lines);
        if (rule) {
            const QString normalized = normalizedRule(*rule);
            if (index >= 0)
                lines[index] = normalized;
            else
                lines.prepend(normalized);
            return lines;
        }
        // An RRULE line without a matching rule field means the rule was cleared, so the exception
        // lines that belonged to it are dropped too. Lines without any RRULE pass through as
        // stored.
        if (index >= 0) return QStringList{};
        return lines;
    }
    if (rule) return QStringList{normalizedRule(*rule)};
    return std::nullopt;
}

void Event::replaceRecurrenceRule(const std::optional<QString>& rule) {
    if (!rule || rule->isEmpty()) {
        // An empty list, not nullopt, so that recurrenceLinesForSync reports an explicit "no
        // recurrence".
        setRecurrenceLines(QStringList{});
        return;
    }
    const QString normalized = normalizedRule(*rule);
    // Starting from the reconciled lines keeps the other entries, and only the first RRULE line is
    // exchanged.
    QStringList lines = recurrenceLinesForSync().value_or(QStringList{});
    const qsizetype index = firstRRuleIndex(lines);
    if (index >= 0)
        lines[index] = normalized;
    else
        lines.prepend(normalized);
    setRecurrenceLines(lines);
}

bool Event::isRecurring() const {
    const auto lines = recurrenceLinesForSync();
    return lines && !lines->isEmpty();
}

bool Event::isRecurringException() const {
    return recurringEventID().has_value();
}

std::optional<GoogleEventDateTime> Event::originalStartTime() const {
    const auto jsonText = originalStartTimeJSON();
    if (!jsonText) return std::nullopt;
    try {
        return GoogleEventDateTime::decodeText(jsonText->toUtf8());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void Event::setOriginalStartTime(const std::optional<GoogleEventDateTime>& value) {
    if (!value) {
        setOriginalStartTimeJSON(std::nullopt);
        return;
    }
    try {
        setOriginalStartTimeJSON(QString::fromUtf8(value->encodedText()));
    } catch (const std::exception&) {
        setOriginalStartTimeJSON(std::nullopt);
    }
}

std::optional<QStringList> Event::decodeRecurrenceLines(const std::optional<QString>& jsonText) {
    if (!jsonText) return std::nullopt;
    const auto value = json::tryParse(jsonText->toUtf8());
    if (!value || !value->is_array()) return std::nullopt;
    QStringList lines;
    for (const auto& element : *value) {
        // One element that is not a string rejects the whole array, so callers fall back to the
        // rule instead of using part of the lines.
        if (!element.is_string()) return std::nullopt;
        lines.append(QString::fromStdString(element.get<std::string>()));
    }
    return lines;
}

}  // namespace orvu
