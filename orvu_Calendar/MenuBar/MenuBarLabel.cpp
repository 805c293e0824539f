// The tray label's texts: countdowns, the focus clock and the cut to fit.
#include <QtCore/QCoreApplication>
#include <QtCore/QTextBoundaryFinder>
#include <cmath>

#include "orvu_Calendar/Focus/Pomodoro/PomodoroTexts.h"
#include "orvu_Calendar/MenuBar/MenuBarManager.h"

namespace orvu {

namespace {

// kSeparatorLength is the character count of this string (space, middle dot, space), and labelText
// subtracts it from the limit, so the two must change together.
const QString kSeparator = QStringLiteral(" \u00B7 ");
constexpr int kSeparatorLength = 3;

// The context has to match the one in the QT_TRANSLATE_NOOP marks below, because the marked
// literals reach this function through a variable and are looked up by context and source text.
QString text(const char* source) {
    return QCoreApplication::translate("MenuBarManager", source);
}

// Text without combining marks, surrogates or carriage returns has one
// grapheme per code unit; the label's usual text is such text.
bool isOneUnitPerCharacter(const QString& value) {
    // A carriage return is ruled out because CR followed by LF is one grapheme of two units. Other
    // text from U+0300 up, such as Greek letters, merely takes the slower boundary search.
    for (const QChar c : value)
        if (c.unicode() >= 0x0300 || c == u'\r') return false;
    return true;
}

// The first `count` graphemes of `value`.
QString leadingCharacters(const QString& value, int count) {
    if (isOneUnitPerCharacter(value)) return value.left(count);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, value);
    int seen = 0;
    while (seen < count && finder.toNextBoundary() != -1) ++seen;
    // The finder's position turns negative once it is asked to go past the end, so a count larger
    // than the text gives the whole text.
    const qsizetype end = finder.position() < 0 ? value.size() : finder.position();
    return value.left(end);
}

QString countdownText(double intervalSeconds, const char* hoursMinutes, const char* minutes,
                      const char* underMinute) {
    // Truncation goes toward zero: 3725 s is 62 whole minutes and reads as 1h 2m, while 59.9 s is
    // 0 minutes and takes the under-a-minute text. Zero and negative intervals fall through to
    // "now".
    const auto wholeMinutes = static_cast<qint64>(std::trunc(intervalSeconds / 60.0));
    if (wholeMinutes >= 60)
        return text(hoursMinutes).arg(QString::number(wholeMinutes / 60), QString::number(wholeMinutes % 60));
    if (wholeMinutes >= 1) return text(minutes).arg(QString::number(wholeMinutes));
    if (intervalSeconds > 0) return text(underMinute);
    return text("now");
}

}  // namespace

int MenuBarManager::characterCount(const QString& value) {
    if (isOneUnitPerCharacter(value)) return int(value.size());
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, value);
    int count = 0;
    while (finder.toNextBoundary() != -1) ++count;
    return count;
}

QString MenuBarManager::startsInText(Date now, Date start) {
    return countdownText(start.secondsSinceReferenceDate() - now.secondsSinceReferenceDate(),
                         QT_TRANSLATE_NOOP("MenuBarManager", "in %1h %2m"),
                         QT_TRANSLATE_NOOP("MenuBarManager", "in %1m"),
                         QT_TRANSLATE_NOOP("MenuBarManager", "in <1m"));
}

QString MenuBarManager::endsInText(Date now, Date end) {
    return countdownText(end.secondsSinceReferenceDate() - now.secondsSinceReferenceDate(),
                         QT_TRANSLATE_NOOP("MenuBarManager", "ends in %1h %2m"),
                         QT_TRANSLATE_NOOP("MenuBarManager", "ends in %1m"),
                         QT_TRANSLATE_NOOP("MenuBarManager", "ending"));
}

std::optional<QString> MenuBarManager::trimmedTitle(const std::optional<QString>& title) {
    if (!title) return std::nullopt;
    QString trimmed = title->trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    return trimmed;
}

MenuBarLabelTexts MenuBarManager::labelText(const std::optional<QString>& title, const QString& countdown,
                                            bool showsTitle, int visibleLimit) {
    const QString trimmedCountdown = countdown.trimmed();
    const std::optional<QString> shownTitle = showsTitle ? trimmedTitle(title) : std::nullopt;
    // Without a title the countdown is used for both texts as it is, even where it is longer than
    // the limit.
    if (!shownTitle) return {trimmedCountdown, trimmedCountdown};
    MenuBarLabelTexts texts;
    texts.accessibility = *shownTitle + kSeparator + trimmedCountdown;
    // With a limit of 30 and "in 1h 2m" (8 characters), 30 - 3 - 8 leaves 19 for the title. A
    // title of 25 characters then keeps its first 18 plus the ellipsis.
    const int room = visibleLimit - kSeparatorLength - characterCount(trimmedCountdown);
    if (room <= 0) {
        texts.visible = trimmedCountdown;
        return texts;
    }
    QString visibleTitle = *shownTitle;
    if (room < characterCount(visibleTitle))
        visibleTitle =
            room == 1 ? QStringLiteral("\u2026") : leadingCharacters(visibleTitle, room - 1) + u'\u2026';
    texts.visible = visibleTitle + kSeparator + trimmedCountdown;
    return texts;
}

std::optional<QString> MenuBarManager::pomodoroStatusText(
    const std::optional<MenuBarPomodoroReading>& reading) {
    if (!reading) return std::nullopt;
    // A clock paused part-way still shows: 1499 s left of 1500 gives a text, whereas 1500 of 1500
    // while not running gives none.
    if (!reading->isRunning && reading->timeRemainingSeconds == reading->phaseDurationSeconds)
        return std::nullopt;
    return (reading->isBreak ? text("Break") : text("Focus")) + u' ' +
           PomodoroTexts::minutesSeconds(reading->timeRemainingSeconds);
}

}  // namespace orvu
