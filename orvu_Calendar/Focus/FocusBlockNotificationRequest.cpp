#include "orvu_Calendar/Focus/FocusBlockNotificationRequest.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

#include "OrvuCore/Preferences/TimeFormat.h"
#include "orvu_Calendar/Focus/FocusBlockEvents.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroNotificationAlerts.h"

namespace orvu {

namespace {

using Alerts = PomodoroNotificationAlerts;

QString localized(const char* text) {
    return QCoreApplication::translate("FocusBlockNotificationRequest", text);
}

QString latin(const char* text) {
    return QString::fromLatin1(text);
}

// Start order; equal starts in the text order of their event ids.
QString nameOf(const FocusBlockSnapshot& block, const QHash<QString, QString>& taskTitles) {
    if (const auto taskID = block.taskItemID()) {
        const auto found = taskTitles.constFind(*taskID);
        if (found != taskTitles.cend() && !found->isEmpty()) return *found;
    }
    return block.title;
}

// Whether `name` already says it is focus time: "Focus", "Focus: Lunch",
// "Focus – Deep work", as the generated titles read.
bool beginsWithFocus(const QString& name, const QString& focus) {
    if (!name.startsWith(focus, Qt::CaseInsensitive)) return false;
    if (name.size() == focus.size()) return true;
    const QChar next = name.at(focus.size());
    return !next.isLetterOrNumber();
}

}  // namespace

bool FocusBlockNotificationRequest::isFocusBlockIdentifier(const QString& identifier) {
    return identifier.startsWith(QLatin1String(kStartPrefix)) ||
           identifier.startsWith(QLatin1String(kEndPrefix));
}

QList<FocusBlockNotificationRequest> FocusBlockNotificationRequest::plan(
    const QList<FocusBlockSnapshot>& blocks, bool autoStart, bool runsSessions, Date now,
    const QHash<QString, QString>& taskTitles, const GregorianCalendar& calendar, TimeDisplayMode timeMode) {
    QList<FocusBlockSnapshot> ordered = blocks;
    const qsizetype kept = std::min<qsizetype>(ordered.size(), kBlockLimit);
    std::partial_sort(ordered.begin(), ordered.begin() + kept, ordered.end(), FocusBlockEvents::startsBefore);
    ordered.resize(kept);

    const Date horizon = now.addingSeconds(kHorizonSeconds);
    const auto within = [&](Date instant) { return now < instant && instant <= horizon; };
    QList<FocusBlockNotificationRequest> requests;
    for (const FocusBlockSnapshot& block : ordered) {
        const bool starts = within(block.start);
        const bool ends = within(block.end);
        if (!starts && !ends) continue;
        const QString name = nameOf(block, taskTitles);
        if (starts) {
            const QString until = TimeFormat::clockTime(block.end, calendar.timeZone(), timeMode);
            FocusBlockNotificationRequest start;
            start.identifier = latin(kStartPrefix) + block.eventID;
            start.title = beginsWithFocus(name, localized("Focus"))
                              ? localized("%1 · until %2").arg(name, until)
                              : localized("Focus: %1 · until %2").arg(name, until);
            if (runsSessions && !autoStart) start.categoryIdentifier = latin(Alerts::kBlockStartCategory);
            start.fireDate = block.start;
            start.eventID = block.eventID;
            requests.append(std::move(start));
        }
        if (ends) {
            const bool hasTask = block.taskGoogleID && block.taskListGoogleID;
            FocusBlockNotificationRequest end;
            end.identifier = latin(kEndPrefix) + block.eventID;
            end.title = localized("Focus block over");
            end.body = hasTask ? localized("%1 — done?").arg(name) : name;
            if (runsSessions)
                end.categoryIdentifier =
                    latin(hasTask ? Alerts::kBlockEndCategory : Alerts::kBlockEndNoTaskCategory);
            end.fireDate = block.end;
            end.eventID = block.eventID;
            requests.append(std::move(end));
        }
    }
    return requests;
}

NotificationRequest FocusBlockNotificationRequest::systemRequest(Date now) const {
    NotificationRequest request;
    request.identifier = identifier;
    request.title = title;
    request.body = body;
    request.category = categoryIdentifier.value_or(QString());
    request.userInfo.insert(latin(kEventIDKey), eventID);
    request.hasSound = true;
    request.interruptionLevel = 1;
    request.trigger = NotificationTrigger::after(fireDate.secondsSince(now));
    return request;
}

}  // namespace orvu
