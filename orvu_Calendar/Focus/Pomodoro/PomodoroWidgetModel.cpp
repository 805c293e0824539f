#include "orvu_Calendar/Focus/Pomodoro/PomodoroWidgetModel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <algorithm>
#include <climits>
#include <cmath>

#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuFoundation/Text/Localization.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroTexts.h"

namespace orvu {

namespace {

constexpr double kNextFocusOpacity = 0.25;
constexpr double kNextBreakOpacity = 0.35;
constexpr qint64 kRelativePauseFromSeconds = 60;

QString tr(const char* text) {
    return QCoreApplication::translate("PomodoroWidgetModel", text);
}

QString trCount(const char* text, qint64 count) {
    return localizedCount("PomodoroWidgetModel", QString::fromUtf8(text),
                          int(std::min<qint64>(count, INT_MAX)));
}

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

// "5 minutes ago", "1 hour ago", "3 days ago": whole units back from now.
QString agoText(qint64 seconds) {
    const qint64 minutes = seconds / 60;
    if (minutes < 60) return trCount("%n minutes ago", minutes);
    const qint64 hours = minutes / 60;
    if (hours < 24) return trCount("%n hours ago", hours);
    return trCount("%n days ago", hours / 24);
}

PomodoroPrimaryAction action(const char* title, const char* symbol, QColor tint,
                             std::function<void()> command) {
    return {tr(title), QString::fromLatin1(symbol), tint, [command = std::move(command)] {
                if (command) command();
            }};
}

double linearComponent(double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

QColor PomodoroWidgetModel::focusColor() {
    static const QColor color = QColor::fromRgbF(1.0f, 0.62f, 0.04f);
    return color;
}

QColor PomodoroWidgetModel::breakColor() {
    static const QColor color = QColor::fromRgbF(0.19f, 0.82f, 0.35f);
    return color;
}

QColor PomodoroWidgetModel::labelColor(const QColor& tint) {
    const bool isBreak = tint == breakColor();
    const double r = isBreak ? 0.19 : 1.0, g = isBreak ? 0.82 : 0.62, b = isBreak ? 0.35 : 0.04;
    const double luminance =
        0.2126 * linearComponent(r) + 0.7152 * linearComponent(g) + 0.0722 * linearComponent(b);
    if ((luminance + 0.05) / 0.057 > 1.05 / (luminance + 0.05)) return QColor::fromRgbF(0.08f, 0.08f, 0.09f);
    return QColor(Qt::white);
}

PomodoroWidgetModel PomodoroWidgetModel::at(Date moment) const {
    PomodoroWidgetModel copy = *this;
    copy.now = moment;
    return copy;
}

QString PomodoroWidgetModel::timeOfDay(Date date) const {
    return TimeFormat::clockTime(date, calendar.timeZone(), timeMode);
}

bool PomodoroWidgetModel::blockHasTask() const {
    return clock.block && clock.block->taskGoogleID && clock.block->taskListGoogleID;
}

QColor PomodoroWidgetModel::phaseTint() const {
    return isBreakPhase() ? breakColor() : focusColor();
}

QString PomodoroWidgetModel::phaseSymbol() const {
    return isBreakPhase() ? QStringLiteral("cup.and.saucer.fill") : QStringLiteral("moon.fill");
}

QString PomodoroWidgetModel::phaseName() const {
    return isBreakPhase() ? tr("Break") : tr("Focus");
}

QString PomodoroWidgetModel::headerTitle() const {
    const auto state = displayState();
    if (const auto* checkIn = state.asCheckIn())
        return checkIn->endedBreak ? tr("Break over") : tr("Focus done");
    if (clock.block) return clock.block->title;
    return phaseName();
}

std::optional<QString> PomodoroWidgetModel::timeText() const {
    const auto remaining = displayState().remaining();
    if (!remaining) return std::nullopt;
    return showsExactTime ? PomodoroTexts::exactTime(*remaining, calendar.locale())
                          : PomodoroTexts::approximateTime(*remaining, calendar.locale());
}

QString PomodoroWidgetModel::exactTimeHint() const {
    const auto state = displayState();
    if (const auto remaining = state.remaining())
        return tr("%1 left").arg(PomodoroTexts::exactTime(*remaining, calendar.locale()));
    if (const auto* checkIn = state.asCheckIn())
        return tr("%1 over").arg(PomodoroTexts::exactTime(checkIn->overtime, calendar.locale()));
    return QString();
}

std::optional<QString> PomodoroWidgetModel::extensionConflictText() const {
    if (!clock.block || !extensionConflict) return std::nullopt;
    return tr("Ends at %1 — %2 next").arg(timeOfDay(clock.block->end), extensionConflict->title);
}

bool PomodoroWidgetModel::canSkip() const {
    if (!displayState().remaining()) return false;
    return !clock.block || clock.block->phaseIndex < clock.block->phases.size() - 1;
}

bool PomodoroWidgetModel::canMarkDistracted() const {
    const auto state = displayState();
    return state.remaining() && !state.breakFlag();
}

bool PomodoroWidgetModel::offersDoneForNow() const {
    return !clock.block || blockHasTask();
}

qint64 PomodoroWidgetModel::currentPhaseSeconds(const PomodoroDisplayState& state) const {
    if (clock.block && clock.block->phaseIndex >= 0 && clock.block->phaseIndex < clock.block->phases.size())
        return qint64(clock.block->phases[clock.block->phaseIndex].minutes) * 60;
    return clock.phaseLength(state.breakFlag());
}

double PomodoroWidgetModel::phaseProgress() const {
    const auto state = displayState();
    const auto remaining = state.remaining();
    if (!remaining) return 0;
    const qint64 whole = std::max(currentPhaseSeconds(state), *remaining);
    if (whole <= 0) return 0;
    return double(*remaining) / double(whole);
}

std::optional<PomodoroReadyContext> PomodoroWidgetModel::readyContext() const {
    return PomodoroReadyContext::make(nextEvent, clock.mode, now);
}

PomodoroPrimaryAction PomodoroWidgetModel::primaryAction() const {
    const auto state = displayState();
    if (const auto* ready = state.asReady()) {
        if (ready->isBreak) return action("Start Break", "cup.and.saucer.fill", breakColor(), actions.start);
        return action("Start Focus", "play.fill", focusColor(), actions.start);
    }
    if (const auto* running = state.asRunning()) {
        if (running->isBreak) return action("Back to Focus", "play.fill", focusColor(), actions.skip);
        return action("Pause", "pause.fill", focusColor(), actions.toggle);
    }
    if (const auto* paused = state.asPaused())
        return action("Resume", "play.fill", paused->isBreak ? breakColor() : focusColor(), actions.toggle);
    const auto& checkIn = *state.asCheckIn();
    if (clock.block) {
        if (blockHasTask()) return action("Mark Done", "checkmark", focusColor(), actions.markDone);
        return action("Done for Now", "checkmark", focusColor(), actions.end);
    }
    if (checkIn.endedBreak) return action("Start Focus", "play.fill", focusColor(), actions.start);
    return action("Break", "cup.and.saucer.fill", breakColor(), actions.start);
}

PomodoroWidgetModel::Segment PomodoroWidgetModel::firstSegment(const PomodoroDisplayState& state,
                                                               qint64 remaining) const {
    return {remaining, state.asPaused() ? secondaryColor : phaseTint()};
}

std::optional<PomodoroWidgetModel::Bar> PomodoroWidgetModel::barSegments() const {
    const auto state = displayState();
    const auto remaining = state.remaining();
    if (!remaining) return std::nullopt;
    Bar bar;
    bar.segments.push_back(firstSegment(state, *remaining));
    if (const auto& block = clock.block) {
        Date cursor = now.addingSeconds(double(*remaining));
        const int last = int(block->phases.size()) - 1;
        for (int index = block->phaseIndex + 1; index <= last; ++index) {
            if (!(cursor < block->end)) break;
            const auto& phase = block->phases[index];
            const Date end =
                index == last ? block->end : std::min(cursor.addingSeconds(phase.minutes * 60.0), block->end);
            const qint64 seconds = PomodoroClock::wholeSecondsDown(end.secondsSince(cursor));
            if (seconds > 0)
                bar.segments.push_back({seconds, phase.isBreak
                                                     ? withOpacity(breakColor(), kNextBreakOpacity)
                                                     : withOpacity(secondaryColor, kNextFocusOpacity)});
            cursor = end;
        }
        qint64 sum = 0;
        for (const auto& segment : bar.segments) sum += std::max<qint64>(segment.seconds, 0);
        bar.scale = std::max<qint64>(sum, 1);
        return bar;
    }
    const bool isBreak = state.breakFlag();
    const qint64 next = clock.phaseLength(!isBreak);
    const bool muted = state.asPaused() || isBreak;
    bar.segments.push_back({next, muted ? withOpacity(secondaryColor, kNextFocusOpacity)
                                        : withOpacity(breakColor(), kNextBreakOpacity)});
    bar.scale = std::max(clock.phaseLength(isBreak), *remaining) + next;
    return bar;
}

std::vector<PomodoroWidgetModel::BarMark> PomodoroWidgetModel::barMarks() const {
    const auto state = displayState();
    const auto bar = barSegments();
    if (!bar) return {};
    if (state.asPaused()) return {{tr("Now · paused"), 0}};
    const qint64 remaining = *state.remaining();
    const double scale = double(bar->scale);
    std::vector<BarMark> marks = {{tr("Now"), 0}};
    marks.push_back({timeOfDay(now.addingSeconds(double(remaining))), double(remaining) / scale});
    if (clock.block) {
        marks.push_back({timeOfDay(clock.block->end), 1});
    } else if (bar->segments.size() == 2) {
        const qint64 next = bar->segments[1].seconds;
        marks.push_back(
            {timeOfDay(now.addingSeconds(double(remaining + next))), double(remaining + next) / scale});
    }
    return marks;
}

std::optional<QString> PomodoroWidgetModel::subtitle() const {
    const auto state = displayState();
    if (const auto* running = state.asRunning()) {
        if (clock.block)
            return tr("Until %1 · round %2 of %3")
                .arg(timeOfDay(clock.block->end))
                .arg(clock.block->currentRound())
                .arg(clock.block->roundCount());
        if (running->isBreak)
            return tr("Until %1 · then Focus %2 min")
                .arg(timeOfDay(running->end))
                .arg(PomodoroModes::focusMinutes(clock.mode));
        return tr("Until %1 · then %2-min break")
            .arg(timeOfDay(running->end))
            .arg(PomodoroModes::breakMinutes(clock.mode));
    }
    if (const auto* paused = state.asPaused()) {
        if (clock.block) return tr("Paused · block still ends at %1").arg(timeOfDay(clock.block->end));
        if (paused->since) {
            const double back = now.secondsSince(*paused->since);
            if (back >= kRelativePauseFromSeconds)
                return tr("Paused · %1").arg(agoText(PomodoroClock::wholeSecondsDown(back)));
        }
        return tr("Paused");
    }
    return std::nullopt;
}

QString PomodoroWidgetModel::checkInQuestion() const {
    if (blockHasTask()) return tr("%1 — done?").arg(clock.block->title);
    return isBreakPhase() ? tr("Ready to go back?") : tr("What next?");
}

QString PomodoroWidgetModel::clockTitle() const {
    const auto state = displayState();
    const QString separator = QStringLiteral(" · ");
    QString title;
    if (state.asReady()) {
        title = tr("Ready");
    } else if (const auto* running = state.asRunning()) {
        title = (running->isBreak ? tr("Break") : tr("Focus")) + separator + timeText().value_or(QString());
    } else if (state.asPaused()) {
        title = tr("Paused · %1").arg(timeText().value_or(QString()));
    } else {
        const auto& checkIn = *state.asCheckIn();
        title = checkIn.endedBreak ? tr("Break over") : tr("Focus done");
        if (const auto over = PomodoroTexts::overtime(checkIn.overtime)) title += separator + *over;
    }
    return QLocale(calendar.locale()).toUpper(title);
}

QString PomodoroWidgetModel::spokenDescription() const {
    const auto state = displayState();
    const QString& locale = calendar.locale();
    if (const auto* running = state.asRunning()) {
        const QString left = PomodoroTexts::duration(running->remaining, locale);
        return (running->isBreak ? tr("%1 of break left, ends at %2") : tr("%1 of focus left, ends at %2"))
            .arg(left, timeOfDay(running->end));
    }
    if (const auto* paused = state.asPaused()) {
        const QString left = PomodoroTexts::duration(paused->remaining, locale);
        return (paused->isBreak ? tr("Paused, %1 of break left") : tr("Paused, %1 of focus left")).arg(left);
    }
    if (const auto* checkIn = state.asCheckIn()) {
        const QString done = checkIn->endedBreak ? tr("Break over") : tr("Focus done");
        if (const auto over = PomodoroTexts::overtime(checkIn->overtime))
            return done + QStringLiteral(", ") + *over;
        return done;
    }
    return tr("Ready");
}

std::optional<int> PomodoroWidgetModel::currentRound() const {
    if (!clock.block) return std::nullopt;
    return clock.block->currentRound();
}

std::optional<int> PomodoroWidgetModel::roundCount() const {
    if (!clock.block) return std::nullopt;
    return clock.block->roundCount();
}

bool PomodoroWidgetModel::operator==(const PomodoroWidgetModel& other) const {
    return clock == other.clock && now == other.now && nextEvent == other.nextEvent &&
           showsExactTime == other.showsExactTime && extensionConflict == other.extensionConflict &&
           reduceMotion == other.reduceMotion && calendar == other.calendar &&
           secondaryColor == other.secondaryColor;
}

}  // namespace orvu
