#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>
#include <optional>
#include <variant>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// The validated arguments of one bus call, typed by the interface table
// (BusInterfaceSpec): what convertBusArguments makes of the call's a{sv} and
// hands to the method's handler. Only keys the table names appear, each with
// the kind the table gives it; absent keys are absent (a text that was blank
// after trimming included, except a title, which is the empty text), keys
// with a default carry it. Forms (a guest, a
// repeat rule, a place) are BusArguments of their own.
//
//   const std::optional<QString> calendarName = arguments.text("calendarName");
//   const bool addImmediately = arguments.flag("addImmediately");
//
// A plain value; cheap to copy (forms are shared).
class BusArguments {
public:
    using Forms = QList<BusArguments>;
    using Value = std::variant<QString, bool, qint64, Date, QStringList, std::shared_ptr<const BusArguments>,
                               std::shared_ptr<const Forms>>;

    bool contains(const QString& key) const { return m_values.contains(key); }
    bool isEmpty() const { return m_values.isEmpty(); }
    // The keys present, sorted.
    QStringList keys() const;

    // Each accessor gives nothing when the key is absent (the table gives each
    // key one kind, so a present key always has its kind's type).
    std::optional<QString> text(const QString& key) const { return get<QString>(key); }
    // A flag: false when absent.
    bool flag(const QString& key) const { return get<bool>(key).value_or(false); }
    std::optional<bool> optionalFlag(const QString& key) const { return get<bool>(key); }
    std::optional<Date> date(const QString& key) const { return get<Date>(key); }
    std::optional<qint64> integer(const QString& key) const { return get<qint64>(key); }
    std::optional<QStringList> textList(const QString& key) const { return get<QStringList>(key); }
    // A form (a{sv}); nullptr when absent.
    const BusArguments* form(const QString& key) const;
    // A list of forms (aa{sv}); nothing when absent, an empty list when given empty.
    std::optional<Forms> forms(const QString& key) const;

    void set(const QString& key, Value value) { m_values.insert(key, std::move(value)); }

    bool operator==(const BusArguments& other) const;

private:
    template <typename T>
    std::optional<T> get(const QString& key) const {
        const auto found = m_values.constFind(key);
        if (found == m_values.constEnd()) return std::nullopt;
        if (const T* value = std::get_if<T>(&found.value())) return *value;
        return std::nullopt;
    }

    QHash<QString, Value> m_values;
};

}  // namespace orvu
