#include "orvu_Calendar/Automation/Raycast/RaycastFocusBridge.h"

#include <QtCore/QStringList>
#include <QtGui/QDesktopServices>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Files/XdgUrlHandlers.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"

namespace orvu {

namespace {

// RFC 3986's unreserved characters and the comma stay as they are in a
// query value; everything else is written as the percent escapes of its
// UTF-8 bytes.
bool staysUnescaped(uchar byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '.' || byte == '_' || byte == '~' || byte == ',';
}

bool hasUtf8Form(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate()) return false;
    }
    return true;
}

// The value percent-encoded; empty when it has no UTF-8 form (a lone surrogate).
QByteArray encodedQueryValue(const QString& value) {
    if (!hasUtf8Form(value)) return {};
    static const char kHex[] = "0123456789ABCDEF";
    QByteArray out;
    for (const char raw : value.toUtf8()) {
        const auto byte = static_cast<uchar>(raw);
        if (staysUnescaped(byte)) {
            out.append(raw);
        } else {
            out.append('%');
            out.append(kHex[byte >> 4]);
            out.append(kHex[byte & 0xF]);
        }
    }
    return out;
}

// Spaces of every kind and tabs, not line breaks.
bool isBlank(QChar c) {
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QString trimmedOfBlanks(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text.at(start))) ++start;
    while (end > start && isBlank(text.at(end - 1))) --end;
    return text.mid(start, end - start);
}

QString cleanedCategories(const QString& text) {
    QStringList kept;
    for (const QString& piece : text.split(u',', Qt::SkipEmptyParts)) {
        const QString name = trimmedOfBlanks(piece);
        if (!name.isEmpty()) kept.append(name);
    }
    return kept.join(u',');
}

}  // namespace

RaycastFocusBridge::Command RaycastFocusBridge::Command::start(QString goal, qint64 durationSeconds) {
    return Command{Kind::start, std::move(goal), durationSeconds};
}

RaycastFocusBridge::Command RaycastFocusBridge::Command::complete() {
    return Command{Kind::complete, {}, 0};
}

RaycastFocusBridge::RaycastFocusBridge(Environment environment) : m_environment(std::move(environment)) {
    m_previous = current();
}

RaycastFocusBridge::Snapshot RaycastFocusBridge::snapshotOf(const PomodoroService& pomodoro) {
    const std::optional<FocusBlockSession>& block = pomodoro.clock().block;
    return Snapshot{pomodoro.isRunning() && !pomodoro.isBreak(),
                    block ? block->title : QString::fromLatin1(kDefaultGoal), pomodoro.timeRemaining()};
}

bool RaycastFocusBridge::isRaycastInstalled() {
    return XdgUrlHandlers::fromEnvironment().hasHandler(QStringLiteral("raycast"));
}

std::optional<RaycastFocusBridge::Command> RaycastFocusBridge::command(const Snapshot& previous,
                                                                       const Snapshot& current) {
    if (!current.isRunningFocus) {
        if (previous.isRunningFocus) return Command::complete();
        return std::nullopt;
    }
    if (previous.isRunningFocus && previous.goal == current.goal) return std::nullopt;
    if (current.remainingSeconds < 1) return std::nullopt;
    return Command::start(current.goal, current.remainingSeconds);
}

std::optional<QUrl> RaycastFocusBridge::url(const std::optional<Command>& command,
                                            const QString& categories) {
    if (!command) return std::nullopt;
    QByteArray text = QByteArrayLiteral("raycast://focus");
    if (command->kind == Command::Kind::complete) {
        text.append("/complete");
    } else {
        text.append("/start?goal=");
        text.append(encodedQueryValue(command->goal));
        text.append("&duration=");
        text.append(QByteArray::number(command->durationSeconds));
        text.append("&mode=block");
        const QString cleaned = cleanedCategories(categories);
        if (!cleaned.isEmpty()) {
            text.append("&categories=");
            text.append(encodedQueryValue(cleaned));
        }
    }
    const QUrl link = QUrl::fromEncoded(text, QUrl::StrictMode);
    if (!link.isValid()) return std::nullopt;
    return link;
}

void RaycastFocusBridge::prime() {
    m_previous = current();
}

void RaycastFocusBridge::sync() {
    const Snapshot now = current();
    const UserDefaults* defaults = m_environment.defaults.get();
    const bool enabled = defaults && defaults->boolValue(QString::fromLatin1(kEnabledKey));
    if (enabled &&
        (m_environment.isRaycastInstalled ? m_environment.isRaycastInstalled() : isRaycastInstalled())) {
        const std::optional<Command> next = command(m_previous, now);
        const QString categories = defaults->string(QString::fromLatin1(kCategoriesKey)).value_or(QString());
        if (const std::optional<QUrl> link = url(next, categories)) {
            // Fire and forget: Raycast tells nothing back, and a failed open
            // is judged no differently at the next change.
            if (m_environment.openLink)
                m_environment.openLink(*link);
            else
                QDesktopServices::openUrl(*link);
        }
    }
    m_previous = now;
}

RaycastFocusBridge::Snapshot RaycastFocusBridge::current() const {
    return m_environment.currentSnapshot ? m_environment.currentSnapshot() : Snapshot{};
}

}  // namespace orvu
