#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <optional>
#include <variant>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// The application's URL schemes and the grammar of its links:
//   <scheme>://today
//   <scheme>://pomodoro
//   <scheme>://conference?url=<http(s) meeting link>&account=<e-mail>
//   <scheme>://event/<identifier>?date=<ISO 8601 date-time>
//   <scheme>://focus/start            (handled by the application itself)
// Each edition has its own scheme so that a link opens the edition whose
// widgets wrote it.
//
// Links are outside input: `route` never fails, and every malformed or foreign
// link gives no route. An event identifier from a link is plain text that the
// caller must only ever use as a bound value (never spliced into a query or a
// path); a conference route only ever carries an http or https URL, and its
// account only when that account is signed in.
class OrvuDeepLink {
public:
    OrvuDeepLink() = delete;

    static inline const QString appStoreScheme = QStringLiteral("orvu");
    static inline const QString mervikScheme = QStringLiteral("orvu-mervik");
    static inline const QString directScheme = QStringLiteral("orvu-direct");

    struct Conference {
        QUrl url;         // an http or https meeting link
        QString account;  // a signed-in account to join with; empty for none
        bool operator==(const Conference&) const = default;
    };
    struct Event {
        QString id;
        std::optional<Date> date;  // the occurrence to show
        bool operator==(const Event&) const = default;
    };
    struct Today {
        bool operator==(const Today&) const = default;
    };
    struct Pomodoro {
        bool operator==(const Pomodoro&) const = default;
    };
    using Route = std::variant<Conference, Event, Today, Pomodoro>;

    // The scheme of the edition a bundle identifier belongs to ("orvu" for
    // unknown or absent identifiers). Exact, case-sensitive comparisons.
    static QString scheme(const std::optional<QString>& bundleIdentifier);

    // What a link of any of the three schemes asks for. A conference link's
    // "account" is kept only when it names one of `signedInAccounts` (compared
    // ignoring case); otherwise the route carries an empty account.
    static std::optional<Route> route(const QUrl& url, const QStringList& signedInAccounts);

    // Link writers.
    static QUrl todayURL(const QString& scheme);
    static QUrl pomodoroURL(const QString& scheme);
    static QUrl focusStartURL(const QString& scheme);
    static QUrl conferenceURL(const QString& scheme, const QUrl& meeting, const QString& account);
    static QUrl eventURL(const QString& scheme, const QString& eventID, std::optional<Date> date);
};

}  // namespace orvu
