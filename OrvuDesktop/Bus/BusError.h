#pragma once

#include <QtCore/QString>

namespace orvu {

// A refused or failed call as the caller sees it: a D-Bus error name and its
// message. Names outside the bus's own set are "app.quillet.orvu.Error.<Case>"
// (appError), with a message meant for the user; the bus's own names carry a
// message for the caller's developer that names the offending key.
struct BusError {
    QString name;
    QString message;

    static inline const QString kAccessDenied = QStringLiteral("org.freedesktop.DBus.Error.AccessDenied");
    static inline const QString kInvalidArgs = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");
    static inline const QString kLimitsExceeded = QStringLiteral("org.freedesktop.DBus.Error.LimitsExceeded");
    static inline const QString kUnknownMethod = QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod");
    static inline const QString kUnknownInterface =
        QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface");
    static inline const QString kAppErrorPrefix = QStringLiteral("app.quillet.orvu.Error.");

    // "app.quillet.orvu.Error.<name>" with `message`; `name` is the failure
    // case in UpperCamelCase ("NotReady", "EventNotFound").
    static BusError appError(const QString& name, const QString& message) {
        return BusError{kAppErrorPrefix + name, message};
    }
    // InvalidArgs whose message starts with the key, in quotation marks.
    static BusError invalidArgument(const QString& key, const QString& problem) {
        return BusError{kInvalidArgs, QStringLiteral("\"%1\" %2").arg(key, problem)};
    }

    bool operator==(const BusError&) const = default;
};

}  // namespace orvu
