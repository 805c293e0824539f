#pragma once

#include <QtCore/QString>

namespace orvu {

// The texts of "Notify guests?", asked before a change its guests see is
// saved to an event with guests: by the editor sheet and by the inspector,
// each showing it its own way. Translated for the locale of the call.
struct GuestNotificationTexts {
    QString title;  // "Notify guests?"
    QString message;
    QString sendButton;      // the answer that mails the guests
    QString dontSendButton;  // the answer that saves without mail
    QString cancelButton;    // saves nothing

    static GuestNotificationTexts current();
};

}  // namespace orvu
