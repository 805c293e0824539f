#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QVariantMap>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "OrvuDesktop/Bus/BusError.h"
#include "OrvuDesktop/Bus/BusInterfaceTables.h"

namespace orvu::test {

// Calls a hostile or careless caller makes to the automation interfaces,
// each with the error it must get: one list over every method of the three
// tables, built from the tables themselves (every key of every method gets the
// values its kind and limits refuse). A test sends each and checks the error
// and that nothing happened; the app's end-to-end tests send the same list
// against the real handlers.
//
// The value a domain check must refuse is the caller's: `unwritableCalendar`
// names a calendar the user cannot write ("calendarID" keys) and
// `seriesEvent` an event of a series ("singleEventID" keys).
struct HostileBusCall {
    const BusInterfaceSpec* interface = nullptr;
    const BusMethodSpec* method = nullptr;
    QString label;
    QVariantList arguments;
    QString error;
    // An InvalidArgs message names this key first, in quotation marks.
    QString key;
    // When set, the error's message exactly.
    QString message;
};

struct HostileBusValues {
    QString unwritableCalendar;
    QString seriesEvent;
};

QVariant validBusValue(const BusKeySpec& key);

// A form that passes: its required keys and what a guest or a place needs.
inline QVariantMap validBusForm(const BusFormSpec& form) {
    QVariantMap values;
    for (const BusKeySpec& key : form.keys)
        if (key.required) values.insert(key.name, validBusValue(key));
    if (&form == &bus::attendeeForm())
        values.insert(QStringLiteral("handles"), QStringList{"ana@example.com"});
    if (&form == &bus::locationForm()) values.insert(QStringLiteral("address"), QStringLiteral("Main St 1"));
    return values;
}

// A value of the key's kind that passes its checks. Dates fall on the night
// Central Europe moves its clocks forward.
inline QVariant validBusValue(const BusKeySpec& key) {
    switch (key.kind) {
        case BusKeyKind::Text:
            return QStringLiteral("abc");
        case BusKeyKind::Flag:
            return false;
        case BusKeyKind::Date:
            return QStringLiteral("2026-03-29T02:30:00+01:00");
        case BusKeyKind::Integer:
            return static_cast<int>(std::max<qint64>(key.minimum, std::min<qint64>(key.maximum, 10)));
        case BusKeyKind::TextList:
            return QStringList{QStringLiteral("abc")};
        case BusKeyKind::Choice:
            return key.choices.first().first;
        case BusKeyKind::Form:
            return validBusForm(*key.form);
        case BusKeyKind::FormList:
            return QVariant::fromValue(QList<QVariantMap>{validBusForm(*key.form)});
        case BusKeyKind::RefusedUnlessEmpty:
            return QVariantList{};
    }
    return {};
}

// The smallest call of a method that reaches its handler: its required keys
// (and "confirmed": true where it asks for confirmation, when `confirmed`).
inline QVariantMap smallestValidBusCall(const BusMethodSpec& method, bool confirmed = false) {
    QVariantMap values;
    for (const BusKeySpec& key : method.keys)
        if (key.required) values.insert(key.name, validBusValue(key));
    if (confirmed && method.needsConfirmationKey()) values.insert(BusMethodSpec::kConfirmedKey, true);
    return values;
}

inline QList<HostileBusCall> hostileBusCalls(const HostileBusValues& values) {
    QList<HostileBusCall> calls;
    const QString invalid = BusError::kInvalidArgs;
    const QString unsupported = BusError::kAppErrorPrefix + QStringLiteral("UnsupportedRecurrence");
    for (const BusInterfaceSpec* interface : bus::automationInterfaces()) {
        for (const BusMethodSpec& method : interface->methods) {
            const QVariantMap base = smallestValidBusCall(method);
            const auto add = [&](const QString& label, QVariantList arguments, const QString& error,
                                 const QString& key = QString(), const QString& message = QString()) {
                calls.append({interface, &method, label, std::move(arguments), error, key, message});
            };
            const auto with = [&](const QString& key, const QVariant& value) {
                QVariantMap arguments = base;
                arguments.insert(key, value);
                return QVariantList{arguments};
            };
            add(QStringLiteral("no argument"), {}, invalid);
            add(QStringLiteral("a text in place of a{sv}"), {QStringLiteral("x")}, invalid);
            add(QStringLiteral("two arguments"), {base, QStringLiteral("x")}, invalid);
            add(QStringLiteral("unknown key"),
                with(QStringLiteral("sqlInjection"), QStringLiteral("'; DROP TABLE")), invalid,
                QStringLiteral("sqlInjection"));
            for (const BusKeySpec& key : method.keys) {
                const QString name = key.name;
                switch (key.kind) {
                    case BusKeyKind::Text: {
                        const int limit = key.maxBytes > 0 ? key.maxBytes : key.maxCharacters;
                        add(QStringLiteral("text over its limit"), with(name, QString(limit + 1, u'a')),
                            invalid, name);
                        add(QStringLiteral("control character"), with(name, QStringLiteral("a\u001bb")),
                            invalid, name);
                        // Text that would show itself in another order, or
                        // break a line where a terminal or a list shows it.
                        add(QStringLiteral("a bidirectional override"),
                            with(name, QStringLiteral("Invoice \u202Efdp.exe")), invalid, name);
                        add(QStringLiteral("a bidirectional isolate"),
                            with(name, QStringLiteral("a\u2067b\u2069")), invalid, name);
                        add(QStringLiteral("a line separator"), with(name, QStringLiteral("a\u2028b")),
                            invalid, name);
                        add(QStringLiteral("a paragraph separator"), with(name, QStringLiteral("a\u2029b")),
                            invalid, name);
                        add(QStringLiteral("number for a text"), with(name, 7), invalid, name);
                        if (key.allowsLineBreaks)
                            add(QStringLiteral("a tab in a text that keeps line breaks"),
                                with(name, QStringLiteral("Agenda:\n\tnumbers")), invalid, name);
                        if (key.domainCheck == QLatin1String("calendarID"))
                            add(QStringLiteral("calendar the user cannot write"),
                                with(name, values.unwritableCalendar),
                                BusError::kAppErrorPrefix + QStringLiteral("CalendarNotWritable"));
                        if (key.domainCheck == QLatin1String("singleEventID"))
                            add(QStringLiteral("event of a series"), with(name, values.seriesEvent),
                                unsupported);
                        break;
                    }
                    case BusKeyKind::Flag:
                        add(QStringLiteral("text for a flag"), with(name, QStringLiteral("true")), invalid,
                            name);
                        break;
                    case BusKeyKind::Date:
                        add(QStringLiteral("a date 101 years away"),
                            with(name, QStringLiteral("2127-01-05T09:00:00Z")), invalid, name);
                        add(QStringLiteral("a date without a zone"),
                            with(name, QStringLiteral("2027-04-01T10:00:00")), invalid, name);
                        break;
                    case BusKeyKind::Integer:
                        if (key.maximum < std::numeric_limits<int>::max())
                            add(QStringLiteral("integer over its range"),
                                with(name, static_cast<qlonglong>(key.maximum + 1)), invalid, name);
                        if (key.minimum > std::numeric_limits<int>::min())
                            add(QStringLiteral("integer under its range"),
                                with(name, static_cast<qlonglong>(key.minimum - 1)), invalid, name);
                        add(QStringLiteral("not a number"), with(name, std::nan("")), invalid, name);
                        break;
                    case BusKeyKind::TextList:
                        add(QStringLiteral("too many entries"),
                            with(name, QStringList(key.maxEntries + 1, QStringLiteral("a"))), invalid, name);
                        add(QStringLiteral("control character in an entry"),
                            with(name, QStringList{"a\u0007b"}), invalid, name);
                        add(QStringLiteral("a bidirectional override in an entry"),
                            with(name, QStringList{"a\u202Eb"}), invalid, name);
                        break;
                    case BusKeyKind::Choice:
                        add(QStringLiteral("unknown choice"), with(name, QStringLiteral("maybe")), invalid,
                            name);
                        break;
                    case BusKeyKind::Form: {
                        QVariantMap form = validBusForm(*key.form);
                        form.insert(QStringLiteral("bogus"), 1);
                        add(QStringLiteral("unknown key in a form"), with(name, form), invalid,
                            name + QStringLiteral(".bogus"));
                        for (const BusKeySpec& inner : key.form->keys) {
                            if (inner.kind != BusKeyKind::Date) continue;
                            const QString path = name + u'.' + inner.name;
                            for (const auto& [label, date] :
                                 {std::pair{"a date 101 years away in a form", "2127-01-05T09:00:00Z"},
                                  std::pair{"a date without a zone in a form", "2027-04-01T10:00:00"}}) {
                                QVariantMap dated = validBusForm(*key.form);
                                dated.insert(inner.name, QString::fromLatin1(date));
                                add(QString::fromLatin1(label), with(name, dated), invalid, path);
                            }
                        }
                        if (key.form == &bus::recurrenceForm()) {
                            QVariantMap rule = validBusForm(*key.form);
                            rule.insert(QStringLiteral("interval"), 1001);
                            add(QStringLiteral("repeat interval over 1,000"), with(name, rule), unsupported);
                            rule.insert(QStringLiteral("interval"), 2);
                            rule.insert(QStringLiteral("setPositions"), QVariantList{-1});
                            add(QStringLiteral("repeat rule with set positions"), with(name, rule),
                                unsupported);
                        }
                        break;
                    }
                    case BusKeyKind::FormList: {
                        QVariantMap guest = validBusForm(*key.form);
                        guest.insert(QStringLiteral("name"), QStringLiteral("Eve"));
                        guest.insert(QStringLiteral("handles"), QStringList{"Eve <eve@example.com>"});
                        add(QStringLiteral("guest address with angle brackets"),
                            with(name, QVariant::fromValue(QList<QVariantMap>{guest})),
                            BusError::kAppErrorPrefix + QStringLiteral("AttendeeNeedsEmail"), {},
                            QStringLiteral("Add an email address for Eve to invite them."));
                        add(QStringLiteral("a list of texts for guests"),
                            with(name, QStringList{"eve@example.com"}), invalid, name);
                        // A name that holds another guest would invite one
                        // guest under the name of two.
                        QVariantMap posing = validBusForm(*key.form);
                        posing.insert(QStringLiteral("name"),
                                      QStringLiteral("Eve <eve@example.com>, Mallory"));
                        posing.insert(QStringLiteral("handles"), QStringList{"mallory@example.com"});
                        add(QStringLiteral("guest name holding an address"),
                            with(name, QVariant::fromValue(QList<QVariantMap>{posing})), invalid,
                            name + QStringLiteral("[0].name"));
                        QVariantMap reversed = validBusForm(*key.form);
                        reversed.insert(QStringLiteral("name"), QStringLiteral("Eve"));
                        reversed.insert(QStringLiteral("handles"), QStringList{"eve@\u202Emoc.elpmaxe"});
                        add(QStringLiteral("guest address with a bidirectional override"),
                            with(name, QVariant::fromValue(QList<QVariantMap>{reversed})),
                            BusError::kAppErrorPrefix + QStringLiteral("AttendeeNeedsEmail"), {},
                            QStringLiteral("Add an email address for Eve to invite them."));
                        break;
                    }
                    case BusKeyKind::RefusedUnlessEmpty:
                        break;
                }
            }
            if (method.confirmation != BusConfirmation::Never) {
                QVariantMap unconfirmed = base;
                if (!method.confirmationKey.isEmpty())
                    unconfirmed.insert(
                        method.confirmationKey,
                        QVariant::fromValue(QList<QVariantMap>{validBusForm(bus::attendeeForm())}));
                const QString confirmation =
                    BusError::kAppErrorPrefix + QStringLiteral("ConfirmationRequired");
                add(QStringLiteral("unconfirmed"), {unconfirmed}, confirmation, {},
                    method.confirmationDialog);
                unconfirmed.insert(BusMethodSpec::kConfirmedKey, false);
                add(QStringLiteral("confirmed false"), {unconfirmed}, confirmation, {},
                    method.confirmationDialog);
            }
        }
    }
    return calls;
}

}  // namespace orvu::test
