#include "orvu_Calendar/Editor/SmartInputPatch.h"

#include <QtCore/QSet>

#include "OrvuCore/Event/EventDraft.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Text/RegularExpression.h"
#include "OrvuFoundation/Text/TextTransforms.h"

namespace orvu {
namespace {

using Field = EventEditorSmartInputPatch::Field;

struct DateRange {
    Date start;
    Date end;
    bool isAllDay = false;
};

std::optional<DateRange> dateRange(const EventDraft& draft) {
    const std::optional<Date> start = draft.startDate();
    const std::optional<Date> end = draft.endDate();
    if (!start || !end || !(*end > *start)) return std::nullopt;
    return DateRange{*start, *end, draft.isAllDay};
}

std::optional<QString> readLocation(const EventDraft& draft) {
    if (!draft.location) return std::nullopt;
    const QString trimmed = text::trimmed(*draft.location);
    const QString lower = text::lowercased(trimmed);
    if (trimmed.isEmpty() || lower == QLatin1String("nil") || lower == QLatin1String("null")) return std::nullopt;
    return trimmed;
}

// The first editable calendar whose name equals or contains the hint
// (ignoring letter case), in list order: an earlier partial match wins over
// a later exact one.
std::optional<QString> calendarMatch(const EventDraft& draft,
                                     const std::vector<std::shared_ptr<Calendar>>& calendars) {
    if (!draft.calendarHint) return std::nullopt;
    const QString hint = text::trimmed(*draft.calendarHint);
    if (hint.isEmpty()) return std::nullopt;
    for (const auto& calendar : calendars) {
        if (!calendar || !calendar->canEdit()) continue;
        const QString name = calendar->name();
        if (name.compare(hint, Qt::CaseInsensitive) == 0 || name.contains(hint, Qt::CaseInsensitive))
            return calendar->googleID();
    }
    return std::nullopt;
}

// Trimmed entries, empty ones dropped, the first of each lower-cased form kept.
QStringList deduplicated(const QStringList& entries, bool requireAtSign) {
    QStringList kept;
    QSet<QString> seen;
    for (const QString& entry : entries) {
        const QString trimmed = text::trimmed(entry);
        if (trimmed.isEmpty() || (requireAtSign && !trimmed.contains(u'@'))) continue;
        const QString key = text::lowercased(trimmed);
        if (seen.contains(key)) continue;
        seen.insert(key);
        kept.append(trimmed);
    }
    return kept;
}

QStringList names(const EventDraft& draft) {
    QStringList entries = draft.attendeeNames;
    for (const QString& relation : draft.attendeeRelations) entries.append(QStringLiteral("my ") + relation);
    return deduplicated(entries, false);
}

// Decided on the sentence as typed, so "zoomed" counts as Zoom and Zoom wins
// over Teams; "teams" alone counts only as a whole word ("steamship" does not).
std::optional<EventEditorConferenceOption> readConferenceOption(const EventDraft& draft, const QString& typed) {
    static const RegularExpression kTeamsWord(QStringLiteral("\\bteams\\b"));
    const QString lower = text::lowercased(typed);
    if (lower.contains(u"zoom")) return EventEditorConferenceOption::zoom;
    if (lower.contains(u"microsoft teams") || lower.contains(u"ms teams")) return EventEditorConferenceOption::teams;
    bool teamsWord = false;
    try {
        teamsWord = kTeamsWord.matches(lower);
    } catch (const RegexLimitError&) {
        teamsWord = false;
    }
    if (teamsWord) return EventEditorConferenceOption::teams;
    if (draft.requestsMeet) return EventEditorConferenceOption::googleMeet;
    return std::nullopt;
}

}  // namespace

const QList<Field>& EventEditorSmartInputPatch::allFields() {
    static const QList<Field> kAll{Field::title,    Field::dateAndTime, Field::location,
                                   Field::calendar, Field::guests,      Field::videoCall};
    return kAll;
}

QString EventEditorSmartInputPatch::rawValue(Field field) {
    switch (field) {
        case Field::title:
            return QStringLiteral("title");
        case Field::dateAndTime:
            return QStringLiteral("dateAndTime");
        case Field::location:
            return QStringLiteral("location");
        case Field::calendar:
            return QStringLiteral("calendar");
        case Field::guests:
            return QStringLiteral("guests");
        case Field::videoCall:
            return QStringLiteral("videoCall");
    }
    return {};
}

std::optional<Field> EventEditorSmartInputPatch::fieldFromRawValue(const QString& raw) {
    for (Field field : allFields())
        if (rawValue(field) == raw) return field;
    return std::nullopt;
}

std::optional<EventEditorSmartInputPatch> EventEditorSmartInputPatch::make(
    const EventDraft& draft, const QString& text, const std::vector<std::shared_ptr<Calendar>>& calendars) {
    EventEditorSmartInputPatch patch;
    if (const auto range = dateRange(draft)) {
        patch.startDate = range->start;
        patch.endDate = range->end;
        patch.isAllDay = range->isAllDay;
        patch.appliedFields.append(Field::dateAndTime);
    }
    patch.location = readLocation(draft);
    if (patch.location) patch.appliedFields.append(Field::location);
    patch.calendarID = calendarMatch(draft, calendars);
    if (patch.calendarID) patch.appliedFields.append(Field::calendar);
    patch.attendeeEmails = deduplicated(draft.attendeeEmails, true);
    patch.attendeeNames = names(draft);
    if (!patch.attendeeEmails.isEmpty() || !patch.attendeeNames.isEmpty()) patch.appliedFields.append(Field::guests);
    patch.conferenceOption = readConferenceOption(draft, text);
    if (patch.conferenceOption) patch.appliedFields.append(Field::videoCall);

    if (patch.appliedFields.isEmpty()) return std::nullopt;
    patch.title = text::trimmed(draft.title);
    if (!patch.title.isEmpty()) patch.appliedFields.prepend(Field::title);
    return patch;
}

}  // namespace orvu
