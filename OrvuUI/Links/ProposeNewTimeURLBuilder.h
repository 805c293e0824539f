#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <optional>

namespace orvu {

class Event;

// The address of the Google Calendar web page on which a guest proposes a new
// time for an event, and whether offering it makes sense for the account.
// The page's host is configuration (Google's public host by default); the
// address is always https, with the path "/calendar/r/proposetime/" and the
// event key, and "?authuser=" and the account when one is given.
//
// Stateless; reads the event only. Safe from any thread that may read the event.
//
//   if (ProposeNewTimeURLBuilder::canPropose(event, account))
//       open(*ProposeNewTimeURLBuilder::url(event, account));
class ProposeNewTimeURLBuilder {
public:
    ProposeNewTimeURLBuilder() = delete;

    static constexpr const char* kDefaultWebHost = "calendar.google.com";

    // Base64 of "<event id> <calendar id>" without "=", percent-encoded so
    // that only letters and digits stay literal ("+" is %2B, "/" is %2F);
    // absent when either identifier is empty.
    static std::optional<QString> eid(const QString& googleEventID, const QString& calendarID);
    // https://<webHost>/calendar/r/proposetime/<eid>[?authuser=<account>];
    // absent without an event key, or when `webHost` is not a plain host name.
    static std::optional<QUrl> url(const QString& googleEventID, const QString& calendarID,
                                   const std::optional<QString>& accountEmail,
                                   const QString& webHost = QString::fromLatin1(kDefaultWebHost));
    static std::optional<QUrl> url(const Event& event, const std::optional<QString>& accountEmail,
                                   const QString& webHost = QString::fromLatin1(kDefaultWebHost));
    // True for a guest who does not organise the event: an account is given,
    // the event has both identifiers and two or more guests, is not organised
    // by the account, and the account's own guest entry is not the
    // organiser's. Letter case is ignored; replies and aliases play no part.
    static bool canPropose(const Event& event, const std::optional<QString>& accountEmail);
};

}  // namespace orvu
