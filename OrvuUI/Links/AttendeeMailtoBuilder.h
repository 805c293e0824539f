#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <optional>

namespace orvu {

class Event;

// "mailto" links that address the other guests of an event: one to write to
// them about the event, one to tell them the user is running late.
//
// Guest addresses come from other people's invitations, so each one is
// checked before it is addressed: an address with a control character, ",",
// "?", "&" or "%", or one that is not of the form local@domain (one "@" with
// text on both sides and no white space), is left out. Addresses and fields
// are put into the link through QUrl and QUrlQuery, so no guest can add a
// recipient, cc, bcc or body field of their own.
//
// Stateless; reads the event only. Safe from any thread that may read the event.
class AttendeeMailtoBuilder {
public:
    AttendeeMailtoBuilder() = delete;

    // The guests' addresses in stored order, as stored: every one but empty,
    // unsafe ones and the account's own (compared in lower case). Duplicates,
    // the organiser, rooms and guests who declined are all kept.
    static QStringList recipients(const Event& event, const std::optional<QString>& accountEmail);
    // mailto:<recipients joined by ","> with subject "Re: <title>"; absent
    // when there is nobody to address.
    static std::optional<QUrl> emailAttendeesURL(const Event& event,
                                                 const std::optional<QString>& accountEmail);
    // mailto:<recipients> with subject "Running late: <title>" and the body
    // "I'm running ~N minutes late." in the current locale; absent when there
    // is nobody to address.
    static std::optional<QUrl> runningLateURL(const Event& event, const std::optional<QString>& accountEmail,
                                              qint64 minutes);

    // Whether a guest address may be put into a link (see above).
    static bool isAddressable(const QString& address);
};

}  // namespace orvu
