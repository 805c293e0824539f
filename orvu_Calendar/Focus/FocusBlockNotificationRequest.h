#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuDesktop/Notifications/LocalNotificationCenter.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuSync/FocusBlockSnapshot.h"
#include "orvu_Calendar/Notifications/NotificationService.h"

namespace orvu {

// One local notification of a focus block: its start ("Focus: Deep work ·
// until 10:30") or its end ("Focus block over"). A value; the pending ones
// live in the notification centre (FocusBlockNotificationCenter).
struct FocusBlockNotificationRequest {
    // Every focus-block request's identifier is one of these followed by the
    // block's event id; nothing else in the application uses them.
    static constexpr const char* kStartPrefix = "orvu-focus-block-start-";
    static constexpr const char* kEndPrefix = "orvu-focus-block-end-";
    // The user-info key of the block's event id, which NotificationService
    // hands with the button's action to the focus-block coordinator.
    static constexpr const char* kEventIDKey = NotificationService::kFocusBlockEventIDKey;
    // How far ahead requests are planned, in elapsed seconds, and how many
    // blocks (in start order, ended ones included) are looked at.
    static constexpr double kHorizonSeconds = 86400;
    static constexpr int kBlockLimit = 20;

    QString identifier;
    QString title;
    QString body;  // may be empty
    std::optional<QString> categoryIdentifier;
    Date fireDate;
    QString eventID;

    bool operator==(const FocusBlockNotificationRequest&) const = default;

    // Whether `identifier` names a focus-block request (either prefix).
    static bool isFocusBlockIdentifier(const QString& identifier);

    // The requests that should be pending at `now`: of the first kBlockLimit
    // blocks by start (equal starts by event id), a start request for a block
    // starting after now and at most kHorizonSeconds later, then an end
    // request for one ending in that span. A block's name is its linked
    // task's title from `taskTitles` (keyed by FocusBlockSnapshot::taskItemID)
    // when that is known and not empty, else the block's title. Buttons:
    // the start request's only when sessions run and do not start by
    // themselves (`autoStart` off), the end request's whenever sessions run
    // ("Mark Done" too for a block with a task). The start title reads
    // "Focus: <name> · until <end>", the end a clock time of `calendar`'s zone
    // in the clock form `timeMode` (TimeFormat); a name that already begins
    // with "Focus" (a generated title, "Focus: Lunch") is not prefixed again.
    // Texts are plain; the desktop centre escapes them where it reads markup. Pure.
    static QList<FocusBlockNotificationRequest> plan(const QList<FocusBlockSnapshot>& blocks, bool autoStart,
                                                     bool runsSessions, Date now,
                                                     const QHash<QString, QString>& taskTitles,
                                                     const GregorianCalendar& calendar,
                                                     TimeDisplayMode timeMode);

    // The centre's request for this one, added at `now`: it fires
    // fireDate − now seconds later (an interval trigger, which the centre
    // keeps as that instant, so neither a clock change nor a restart moves
    // it), with the default sound, the category when there is one, and the
    // event id under kEventIDKey.
    NotificationRequest systemRequest(Date now) const;
};

}  // namespace orvu
