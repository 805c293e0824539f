#include "orvu_Calendar/Inspector/Controller/InspectorQuestion.h"

#include <QtCore/QCoreApplication>

namespace orvu {

namespace {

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

InspectorQuestion InspectorQuestion::guestNotificationQuestion() {
    return {
        Kind::guestNotification,
        tr("Notify guests?"),
        tr("Guests can get an email about the new time. This is asked once while this event is open."),
        {{Answer::sendUpdates, tr("Send updates")}, {Answer::dontSend, tr("Don't send")}, cancelChoice()}};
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
