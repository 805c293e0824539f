#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace orvu {

// A question the inspector needs answered before it can go on, for the shell
// to show (a window-modal message box): what to ask, and the answers in the
// order they are offered. The shell hands the chosen answer back through
// EventInspectorController::answerQuestion(); closing the box without a
// choice is `cancel`.
//
//   scope:             "This is a recurring event": thisEvent, allEvents, cancel
//   guestNotification: "Notify guests?": sendUpdates, dontSend, cancel
//   recurringReply:    "Respond to recurring event": thisEvent, allEvents, cancel
//
// While a scope or guest question waits, the edit that raised it is held
// back (neither saved nor dropped); a reply question holds the reply.
struct InspectorQuestion {
    enum class Kind { scope, guestNotification, recurringReply };
    enum class Answer { thisEvent, allEvents, sendUpdates, dontSend, cancel };

    struct Choice {
        Answer answer;
        QString text;           // the button's label, translated
        bool isCancel = false;  // the box's cancel (Escape) button
        friend bool operator==(const Choice&, const Choice&) = default;
    };

    Kind kind = Kind::scope;
    QString title;    // translated
    QString message;  // translated; empty for none
    QList<Choice> choices;

    static InspectorQuestion scopeQuestion();
    static InspectorQuestion guestNotificationQuestion();
    static InspectorQuestion recurringReplyQuestion();

    friend bool operator==(const InspectorQuestion&, const InspectorQuestion&) = default;
};

}  // namespace orvu
