/*
 * Builds the texts of the guest question, translated anew on each call; the braces follow the
 * struct's field order, so both must change together.
 */
#include "orvu_Calendar/Editor/GuestNotificationTexts.h"

#include <QtCore/QCoreApplication>

namespace orvu {

GuestNotificationTexts GuestNotificationTexts::current() {
    const auto tr = [](const char* text) { return QCoreApplication::translate("GuestNotification", text); };
    return {tr("Notify guests?"),
            tr("Guests can get an email about the new time. This is asked once while this event is open."),
            tr("Send updates"), tr("Don't send"), tr("Cancel")};
}

}  // namespace orvu
