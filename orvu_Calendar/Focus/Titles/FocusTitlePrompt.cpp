/*
 * Builds the text the title model reads: numbered blocks with the events around them, then open
 * tasks and recent titles. build() asks surroundings() for each slot's neighbours, ranks the
 * resulting lines and keeps as many as the budget allows. Headers, tasks and recent titles are
 * written whatever the budget, so only event lines give way. contextRange() tells the caller which
 * events to load beforehand, and its window must cover what surroundings() looks for.
 */
#include "orvu_Calendar/Focus/Titles/FocusTitlePrompt.h"

#include <algorithm>

#include "OrvuFoundation/Text/TextTransforms.h"
#include "OrvuFoundation/Time/DateFormat.h"

namespace orvu {

namespace {

// A fixed locale keeps day and month names in English, like the rest of the prompt's wording,
// whatever the user's language; the times still follow the calendar's time zone.
const QString kPromptLocale = QStringLiteral("en_GB");
constexpr int kMaximumTitleLength = 80;
constexpr qsizetype kMaximumTasks = 15;
constexpr qsizetype kMaximumRecentTitles = 5;

const QString kBlocksHeading = QStringLiteral("Focus blocks to name, with the events around each:\n");
const QString kIndent = QStringLiteral("   ");

// One event line with two separate rankings. `order` is its place under the block: 0 for the event
// before, 1 and 2 for those after. `priority` is how early it claims room: 0 for the first event
// after, 1 for the one before, 2 for the second after.
struct Line {
    std::size_t block = 0;
    int order = 0;
    int priority = 0;
    QString text;
};

struct Formats {
    DateFormat day;
    DateFormat time;

    explicit Formats(const GregorianCalendar& calendar)
        : day(DateFormat::fromPattern(QStringLiteral("EEE d MMM"), kPromptLocale, calendar.timeZone())),
          time(DateFormat::fromPattern(QStringLiteral("HH:mm"), kPromptLocale, calendar.timeZone())) {}

    QString range(Date start, Date end) const { return time.format(start) + u'-' + time.format(end); }
};

qsizetype length(const QString& text) {
    return text::graphemeCount(text);
}

// A titled section: the heading and a bullet per title that cleans to
// something, of the first `limit` titles; none when no bullet is left.
std::optional<QString> bulletSection(const QString& heading, const QStringList& titles, qsizetype limit) {
    QStringList bullets;
    for (const QString& title : titles.mid(0, limit))
        if (const auto cleaned = FocusTitlePrompt::cleanTitle(title))
            bullets << QStringLiteral("- ") + *cleaned;
    if (bullets.isEmpty()) return std::nullopt;
    return heading + bullets.join(u'\n');
}

}  // namespace

// Puts the title on one line, since a line break inside it would look like a new prompt line:
// "Budget", a newline and "review" become "Budget review". The cut at 80 counts graphemes, so it
// does not split a combined character.
std::optional<QString> FocusTitlePrompt::cleanTitle(const QString& title) {
    const QStringList lines = text::splitNonEmpty(title, text::CharacterSet::Newlines);
    const QString oneLine = text::trimmed(lines.join(u' '), text::CharacterSet::Whitespaces);
    if (oneLine.isEmpty()) return std::nullopt;
    return text::leftGraphemes(oneLine, kMaximumTitleLength);
}

// Picks at most one event before the slot and two after it, same-day events first. For a Monday
// block from 10:00 to 12:00 with one later event at 15:00, the second place goes to Tuesday's
// first event before noon; one at 12:00 sharp does not count. Events that overlap the block are on
// neither side.
FocusTitlePrompt::Surroundings FocusTitlePrompt::surroundings(
    const FocusTimeSlot& slot, const std::vector<FocusTimeCandidate>& candidates,
    const GregorianCalendar& calendar) {
    const Date start = slot.startDate;
    const Date end = slot.endDate;
    Surroundings result;
    std::vector<const FocusTimeCandidate*> later;
    for (const FocusTimeCandidate& candidate : candidates) {
        if (candidate.isAllDay || candidate.isDeclined || !cleanTitle(candidate.title)) continue;
        // The latest end wins, and on a tie the earlier candidate in the list stays. An event that
        // began the day before is left out even if it ended just before the block.
        if (candidate.endDate <= start && calendar.isDateInSameDay(candidate.startDate, start) &&
            (!result.before || result.before->endDate < candidate.endDate))
            result.before = candidate;
        if (end <= candidate.startDate) later.push_back(&candidate);
    }
    std::stable_sort(
        later.begin(), later.end(),
        [](const FocusTimeCandidate* a, const FocusTimeCandidate* b) { return a->startDate < b->startDate; });
    for (const FocusTimeCandidate* candidate : later) {
        if (result.after.size() == 2) break;
        if (calendar.isDateInSameDay(candidate->startDate, start)) result.after.push_back(*candidate);
    }
    if (result.after.size() == 2) return result;
    // Steps by a calendar day rather than 24 hours, so a clock change overnight cannot land on the
    // wrong day. If a date cannot be formed, the same-day events found so far are returned.
    const std::optional<Date> nextDay = calendar.adding(CalendarComponent::Day, 1, start);
    if (!nextDay) return result;
    const std::optional<Date> noon = calendar.dateBySettingHour(12, 0, 0, *nextDay);
    if (!noon) return result;
    for (const FocusTimeCandidate* candidate : later) {
        if (result.after.size() == 2) break;
        if (calendar.isDateInSameDay(candidate->startDate, *nextDay) && candidate->startDate < *noon)
            result.after.push_back(*candidate);
    }
    return result;
}

std::optional<FocusTimeRange> FocusTitlePrompt::contextRange(const std::vector<FocusTimeSlot>& slots,
                                                             const GregorianCalendar& calendar) {
    if (slots.empty()) return std::nullopt;
    Date earliest = slots.front().startDate;
    Date latest = slots.front().endDate;
    for (const FocusTimeSlot& slot : slots) {
        earliest = std::min(earliest, slot.startDate);
        latest = std::max(latest, slot.endDate);
    }
    const Date lower = calendar.startOfDay(earliest);
    // Two days from the start of the last day takes in the whole following day, which holds the
    // next morning's events. Slots on Monday and Tuesday give Monday 00:00 to Thursday 00:00.
    Date upper = calendar.adding(CalendarComponent::Day, 2, calendar.startOfDay(latest)).value_or(latest);
    // Keeps the range at least one second long, also when the day arithmetic fails and `latest`
    // stands in.
    if (upper < lower.addingSeconds(1)) upper = lower.addingSeconds(1);
    return FocusTimeRange{lower, upper};
}

QString FocusTitlePrompt::build(const std::vector<FocusTimeSlot>& slots,
                                const std::vector<FocusTimeCandidate>& events, const QStringList& tasks,
                                const QStringList& recentTitles, int budget,
                                const GregorianCalendar& calendar) {
    const Formats formats(calendar);

    QStringList headers;
    // Numbering starts at 1, and FocusTimeTitle::titlesFrom() takes that 1 off again; the two must
    // change together.
    for (std::size_t i = 0; i < slots.size(); ++i)
        headers << QString::number(i + 1) + QStringLiteral(". ") + formats.day.format(slots[i].startDate) +
                       u' ' + formats.range(slots[i].startDate, slots[i].endDate);

    QStringList others;
    if (const auto section =
            bulletSection(QStringLiteral("Open tasks, not tied to a time:\n"), tasks, kMaximumTasks))
        others << *section;
    if (const auto section =
            bulletSection(QStringLiteral("Recent focus block titles:\n"), recentTitles, kMaximumRecentTitles))
        others << *section;

    std::vector<Line> lines;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Surroundings around = surroundings(slots[i], events, calendar);
        if (around.before) {
            lines.push_back({i, 0, 1,
                             QStringLiteral("Before it, same day: ") +
                                 formats.range(around.before->startDate, around.before->endDate) + u' ' +
                                 cleanTitle(around.before->title).value_or(QString())});
        }
        for (std::size_t j = 0; j < around.after.size(); ++j) {
            const FocusTimeCandidate& event = around.after[j];
            QString text;
            if (calendar.isDateInSameDay(event.startDate, slots[i].startDate))
                text = QStringLiteral("After it, same day: ") + formats.range(event.startDate, event.endDate);
            else
                text = QStringLiteral("After it, next morning: ") + formats.day.format(event.startDate) +
                       u' ' + formats.range(event.startDate, event.endDate);
            // surroundings() passes over events whose title cleans to nothing, so the empty
            // fallback is not reached.
            text += u' ' + cleanTitle(event.title).value_or(QString());
            lines.push_back({i, static_cast<int>(j) + 1, j == 0 ? 0 : 2, text});
        }
    }

    qsizetype room = budget;
    room -= length(kBlocksHeading);
    room -= length(headers.join(u'\n'));
    room -= length(others.join(QStringLiteral("\n\n")));
    // Sets aside room for the blank lines between sections. The join above already counts those
    // between the other sections, so this reserves more than is used.
    room -= 2 * others.size() + 2;

    std::vector<const Line*> byPriority;
    // These pointers refer into `lines`, which must not grow from here on.
    for (const Line& line : lines) byPriority.push_back(&line);
    std::stable_sort(byPriority.begin(), byPriority.end(), [](const Line* a, const Line* b) {
        if (a->priority != b->priority) return a->priority < b->priority;
        return a->block < b->block;
    });
    std::vector<const Line*> retained;
    for (const Line* line : byPriority) {
        // The 4 extra characters are the three-space indent and the line break, so a line of 40
        // costs 44.
        const qsizetype cost = length(line->text) + 4;
        // Stops at the first line that does not fit instead of trying shorter ones, so no line is
        // kept while a more important one was dropped. With room for 100 and costs of 60, 50 and
        // 20, only the first stays.
        if (cost > room) break;
        room -= cost;
        retained.push_back(line);
    }
    // Back from priority to reading order. The single pass below depends on this, since `next`
    // only moves forward through the blocks.
    std::stable_sort(retained.begin(), retained.end(), [](const Line* a, const Line* b) {
        if (a->block != b->block) return a->block < b->block;
        return a->order < b->order;
    });

    QStringList blockTexts;
    auto next = retained.cbegin();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        QStringList blockLines{headers.at(static_cast<qsizetype>(i))};
        for (; next != retained.cend() && (*next)->block == i; ++next) blockLines << kIndent + (*next)->text;
        blockTexts << blockLines.join(u'\n');
    }

    QStringList sections{kBlocksHeading + blockTexts.join(u'\n')};
    sections << others;
    if (retained.empty() && others.isEmpty()) sections << QStringLiteral("No other context.");
    return sections.join(QStringLiteral("\n\n"));
}

}  // namespace orvu
