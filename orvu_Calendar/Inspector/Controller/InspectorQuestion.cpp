/*
 * Builds the inspector's three questions as values: the kind, the texts and the answers in the
 * order offered, with cancel last in each. The functions keep no state and show nothing; each call
 * looks up its texts anew.
 */
#include "orvu_Calendar/Inspector/Controller/InspectorQuestion.h"

#include <QtCore/QCoreApplication>

#include "orvu_Calendar/Editor/GuestNotificationTexts.h"

namespace orvu {

namespace {

// The context "Inspector" is part of the lookup key; without a matching translation the English
// source text is returned.
QString tr(const char* text) {
    return QCoreApplication::translate("Inspector", text);
}

InspectorQuestion::Choice cancelChoice() {
    return {InspectorQuestion::Answer::cancel, tr("Cancel"), true};
}

}  // namespace

InspectorQuestion InspectorQuestion::scopeQuestion() {
    return {Kind::scope,
            tr("This is a recurring event"),
            tr("Apply your changes to just this occurrence, or to every event in the series? The series "
               "keeps its calendar day; only the edited clock time and duration carry over."),
            {{Answer::thisEvent, tr("This event only")},
             {Answer::allEvents, tr("All events in the series")},
             cancelChoice()}};
}

// The texts, the cancel label included, come from the shared notification texts, so tr() and
// cancelChoice() are not used here.
InspectorQuestion InspectorQuestion::guestNotificationQuestion() {
    const GuestNotificationTexts texts = GuestNotificationTexts::current();
    return {Kind::guestNotification,
            texts.title,
            texts.message,
            {{Answer::sendUpdates, texts.sendButton},
             {Answer::dontSend, texts.dontSendButton},
             {Answer::cancel, texts.cancelButton, true}}};
}

InspectorQuestion InspectorQuestion::recurringReplyQuestion() {
    return {Kind::recurringReply,
            tr("Respond to recurring event"),
            {},
            {{Answer::thisEvent, tr("This event only")},
             {Answer::allEvents, tr("All events in the series")},
             cancelChoice()}};
}

}  // namespace orvu
