#include "OrvuDesktop/Bus/BusArgumentConversion.h"

#include <QtCore/QCoreApplication>
#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusMetaType>
#include <QtDBus/QDBusVariant>
#include <algorithm>
#include <cmath>

#include "OrvuFoundation/Text/UnicodeCategories.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu {

namespace {

QString translated(const QString& english) {
    return QCoreApplication::translate("OrvuAutomation", english.toUtf8().constData());
}

BusError unsupportedRecurrence() {
    return BusError::appError(
        QStringLiteral("UnsupportedRecurrence"),
        translated(QStringLiteral("Orvu can repeat an event daily, weekly, monthly or yearly. Other repeat "
                                  "rules aren\u2019t supported.")));
}

// What one level of conversion works with: the path of its keys for
// messages, the moment that bounds dates (and the bounds, worked out on first
// use), and the guest's name for a refused address.
class Converter {
public:
    explicit Converter(Date now) : m_now(now) {}

    std::optional<BusError> convertKeys(const QList<BusKeySpec>& specs, const QList<QStringList>& exclusive,
                                        const QVariantMap& input, const QString& prefix, const QString& owner,
                                        BusArguments& output, const QString* skippedKey = nullptr) {
        QStringList keys = input.keys();
        std::sort(keys.begin(), keys.end());
        const QString guest = guestName(input);
        for (const QString& name : keys) {
            if (skippedKey && name == *skippedKey) continue;
            const QString path = prefix + name;
            const BusKeySpec* spec = nullptr;
            for (const BusKeySpec& candidate : specs)
                if (candidate.name == name) spec = &candidate;
            if (!spec) {
                noteKey(path);
                return BusError::invalidArgument(path, QStringLiteral("is not a key of %1").arg(owner));
            }
            if (auto error = convertValue(*spec, input.value(name), path, guest, output)) {
                noteKey(path);  // a form's own key, when the error came from inside it
                return error;
            }
        }
        for (const BusKeySpec& spec : specs) {
            if (output.contains(spec.name)) continue;
            if (spec.required) {
                noteKey(prefix + spec.name);
                return BusError::invalidArgument(prefix + spec.name, QStringLiteral("is required"));
            }
            if (spec.defaultValue.isValid()) {
                if (spec.kind == BusKeyKind::Integer)
                    output.set(spec.name, static_cast<qint64>(spec.defaultValue.toLongLong()));
                else if (spec.kind == BusKeyKind::Flag)
                    output.set(spec.name, spec.defaultValue.toBool());
                else
                    output.set(spec.name, spec.defaultValue.toString());
            }
        }
        for (const QStringList& group : exclusive) {
            QStringList given;
            for (const QString& key : group)
                if (input.contains(key)) given.append(key);
            if (given.size() > 1) {
                noteKey(prefix + given.first());
                return BusError::invalidArgument(
                    prefix + given.first(), QStringLiteral("cannot be given with \"%1\"").arg(given.at(1)));
            }
        }
        return std::nullopt;
    }

    // The path of the key the first error is about.
    const QString& errorKey() const { return m_errorKey; }

private:
    // The innermost key is noted first; the forms around it keep it.
    void noteKey(const QString& path) {
        if (m_errorKey.isEmpty()) m_errorKey = path;
    }

    // The name a refused address names: the form's own "name" when it is a
    // clean text, else "this guest".
    static QString guestName(const QVariantMap& input) {
        const QVariant name = input.value(QStringLiteral("name"));
        if (name.typeId() == QMetaType::QString) {
            const QString trimmed = name.toString().trimmed();
            const bool clean = std::none_of(trimmed.begin(), trimmed.end(), [](QChar c) {
                return text::isLayoutControl(c.unicode()) || c == u'<' || c == u'>' || c == u',';
            });
            if (clean && !trimmed.isEmpty() && trimmed.size() <= BusKeySpec::kMaxTextCharacters)
                return trimmed;
        }
        return translated(QStringLiteral("this guest"));
    }

    static QVariant unwrapped(const QVariant& value) {
        if (value.userType() == qMetaTypeId<QDBusVariant>()) return {};  // a variant in a variant
        return value;
    }

    static bool isDBusArgument(const QVariant& value) {
        return value.userType() == qMetaTypeId<QDBusArgument>();
    }

    static BusError wrongType(const QString& path, const char* expected) {
        return BusError::invalidArgument(path,
                                         QStringLiteral("must be %1").arg(QString::fromLatin1(expected)));
    }

    // A text's checks; the text is already trimmed unless the key keeps it.
    static std::optional<BusError> checkText(const BusKeySpec& spec, const QString& text,
                                             const QString& path) {
        if (spec.maxBytes > 0) {
            if (text.toUtf8().size() > spec.maxBytes)
                return BusError::invalidArgument(
                    path, QStringLiteral("is longer than %1 bytes").arg(spec.maxBytes));
        } else if (text.size() > spec.maxCharacters) {
            return BusError::invalidArgument(
                path, QStringLiteral("is longer than %1 characters").arg(spec.maxCharacters));
        }
        for (const QChar c : text) {
            if (spec.isGuestName && (c == u'<' || c == u'>' || c == u','))
                return BusError::invalidArgument(
                    path, QStringLiteral("contains \u201C<\u201D, \u201C>\u201D or a comma, which a guest's "
                                         "name cannot hold"));
            if (!text::isLayoutControl(c.unicode())) continue;
            if (spec.allowsLineBreaks && (c == u'\n' || c == u'\r')) continue;
            return BusError::invalidArgument(path, QStringLiteral("contains a control character"));
        }
        return std::nullopt;
    }

    static std::optional<BusError> checkAddress(const QString& address, const QString& guest) {
        const bool refused = std::any_of(address.begin(), address.end(), [](QChar c) {
            return text::isLayoutControl(c.unicode()) || c == u',' || c == u'<' || c == u'>';
        });
        if (!refused) return std::nullopt;
        return BusError::appError(
            QStringLiteral("AttendeeNeedsEmail"),
            translated(QStringLiteral("Add an email address for %1 to invite them.")).arg(guest));
    }

    std::optional<BusError> checkRange(const BusKeySpec& spec, qint64 value, const QString& path) const {
        if (value >= spec.minimum && value <= spec.maximum) return std::nullopt;
        if (spec.rangeRefusal == BusRangeRefusal::UnsupportedRecurrence) return unsupportedRecurrence();
        if (spec.minimum == std::numeric_limits<int>::min())
            return BusError::invalidArgument(path, QStringLiteral("must be at most %1").arg(spec.maximum));
        return BusError::invalidArgument(
            path, QStringLiteral("must be from %1 to %2").arg(spec.minimum).arg(spec.maximum));
    }

    std::optional<BusError> convertInteger(const BusKeySpec& spec, const QVariant& value, const QString& path,
                                           BusArguments& output) const {
        qint64 number = 0;
        switch (value.typeId()) {
            case QMetaType::UChar:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
                number = value.toLongLong();
                break;
            case QMetaType::ULongLong: {
                const qulonglong unsignedNumber = value.toULongLong();
                if (unsignedNumber > static_cast<qulonglong>(std::numeric_limits<qint64>::max()))
                    return checkRange(spec, std::numeric_limits<qint64>::max(), path);
                number = static_cast<qint64>(unsignedNumber);
                break;
            }
            case QMetaType::Double: {
                const double real = std::trunc(value.toDouble());
                if (!std::isfinite(real))
                    return BusError::invalidArgument(path, QStringLiteral("must be finite"));
                if (real < static_cast<double>(spec.minimum) || real > static_cast<double>(spec.maximum))
                    return checkRange(
                        spec,
                        real < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max(),
                        path);
                number = static_cast<qint64>(real);
                break;
            }
            default:
                return wrongType(path, "an integer");
        }
        if (auto error = checkRange(spec, number, path)) return error;
        output.set(spec.name, number);
        return std::nullopt;
    }

    std::optional<BusError> convertDate(const BusKeySpec& spec, const QVariant& value, const QString& path,
                                        BusArguments& output) {
        if (value.typeId() != QMetaType::QString) return wrongType(path, "an ISO 8601 date text");
        const QString text = value.toString().trimmed();
        if (text.isEmpty()) return std::nullopt;
        if (text.size() > BusKeySpec::kMaxDateCharacters)
            return BusError::invalidArgument(path,
                                             QStringLiteral("is not an ISO 8601 date and time with a zone"));
        const std::optional<Date> date = Date::fromIso8601(text);
        if (!date || !std::isfinite(date->secondsSinceReferenceDate()))
            return BusError::invalidArgument(path,
                                             QStringLiteral("is not an ISO 8601 date and time with a zone"));
        if (!m_bounds) {
            const GregorianCalendar calendar(TimeZone::utc());
            m_bounds = std::pair{calendar.adding(CalendarComponent::Year, -100, m_now).value_or(m_now),
                                 calendar.adding(CalendarComponent::Year, 100, m_now).value_or(m_now)};
        }
        if (*date < m_bounds->first || *date > m_bounds->second)
            return BusError::invalidArgument(path, QStringLiteral("is more than a century away"));
        output.set(spec.name, *date);
        return std::nullopt;
    }

    std::optional<BusError> convertTextList(const BusKeySpec& spec, const QVariant& value,
                                            const QString& path, const QString& guest, BusArguments& output) {
        if (value.typeId() != QMetaType::QStringList) return wrongType(path, "a list of texts (as)");
        const QStringList entries = value.toStringList();
        if (entries.size() > spec.maxEntries)
            return BusError::invalidArgument(path,
                                             QStringLiteral("has more than %1 entries").arg(spec.maxEntries));
        QStringList kept;
        for (const QString& entry : entries) {
            const QString trimmed = entry.trimmed();
            if (spec.isAddress)
                if (auto error = checkAddress(trimmed, guest)) return error;
            if (auto error = checkText(spec, trimmed, path)) return error;
            if (!trimmed.isEmpty()) kept.append(trimmed);
        }
        output.set(spec.name, kept);
        return std::nullopt;
    }

    std::optional<QVariantMap> formMap(const QVariant& value) const {
        if (value.typeId() == QMetaType::QVariantMap) return value.toMap();
        if (!isDBusArgument(value)) return std::nullopt;
        const QDBusArgument argument = value.value<QDBusArgument>();
        if (argument.currentSignature() != QLatin1String("a{sv}")) return std::nullopt;
        QVariantMap map;
        argument >> map;
        return map;
    }

    std::optional<QList<QVariantMap>> formMaps(const QVariant& value, int maxEntries) const {
        if (value.userType() == qMetaTypeId<QList<QVariantMap>>()) return value.value<QList<QVariantMap>>();
        if (value.typeId() == QMetaType::QVariantList) {
            QList<QVariantMap> maps;
            for (const QVariant& entry : value.toList()) {
                if (entry.typeId() != QMetaType::QVariantMap) return std::nullopt;
                maps.append(entry.toMap());
            }
            return maps;
        }
        if (!isDBusArgument(value)) return std::nullopt;
        const QDBusArgument argument = value.value<QDBusArgument>();
        if (argument.currentSignature() != QLatin1String("aa{sv}")) return std::nullopt;
        QList<QVariantMap> maps;
        argument.beginArray();
        while (!argument.atEnd()) {
            if (maps.size() > maxEntries) break;  // refused by the caller; stop reading
            QVariantMap map;
            argument >> map;
            maps.append(map);
        }
        argument.endArray();
        return maps;
    }

    static bool isEmptyArray(const QVariant& value) {
        if (value.typeId() == QMetaType::QStringList) return value.toStringList().isEmpty();
        if (value.typeId() == QMetaType::QVariantList) return value.toList().isEmpty();
        if (value.userType() == qMetaTypeId<QDBusArgument>()) {
            const QDBusArgument argument = value.value<QDBusArgument>();
            if (argument.currentType() != QDBusArgument::ArrayType) return false;
            argument.beginArray();
            const bool empty = argument.atEnd();
            argument.endArray();  // also when entries are left unread
            return empty;
        }
        return false;
    }

    std::optional<BusError> convertValue(const BusKeySpec& spec, const QVariant& raw, const QString& path,
                                         const QString& guest, BusArguments& output) {
        const QVariant value = unwrapped(raw);
        switch (spec.kind) {
            case BusKeyKind::Text: {
                if (value.typeId() != QMetaType::QString) return wrongType(path, "a text");
                const QString text = spec.keepsText ? value.toString() : value.toString().trimmed();
                if (auto error = checkText(spec, text, path)) return error;
                if (!text.isEmpty() || spec.keepsText || spec.keepsBlank) output.set(spec.name, text);
                return std::nullopt;
            }
            case BusKeyKind::Flag:
                if (value.typeId() != QMetaType::Bool) return wrongType(path, "a boolean");
                output.set(spec.name, value.toBool());
                return std::nullopt;
            case BusKeyKind::Date:
                return convertDate(spec, value, path, output);
            case BusKeyKind::Integer:
                return convertInteger(spec, value, path, output);
            case BusKeyKind::TextList:
                return convertTextList(spec, value, path, guest, output);
            case BusKeyKind::Choice: {
                if (value.typeId() != QMetaType::QString) return wrongType(path, "a text");
                const QString text = value.toString().trimmed();
                if (text.isEmpty()) return std::nullopt;
                for (const auto& [accepted, meaning] : spec.choices)
                    if (text == accepted) {
                        output.set(spec.name, meaning);
                        return std::nullopt;
                    }
                for (const auto& [refused, error] : spec.refusedChoices)
                    if (text == refused) return BusError::appError(error.first, translated(error.second));
                QStringList names;
                for (const auto& choice : spec.choices) names.append(choice.first);
                return BusError::invalidArgument(
                    path, QStringLiteral("must be one of %1").arg(names.join(QStringLiteral(", "))));
            }
            case BusKeyKind::Form: {
                const std::optional<QVariantMap> map = formMap(value);
                if (!map || !spec.form) return wrongType(path, "a form (a{sv})");
                BusArguments form;
                if (auto error =
                        convertKeys(spec.form->keys, spec.form->exclusiveKeys, *map, path + QLatin1Char('.'),
                                    QStringLiteral("the %1 form").arg(spec.form->name), form))
                    return error;
                output.set(spec.name, std::make_shared<const BusArguments>(std::move(form)));
                return std::nullopt;
            }
            case BusKeyKind::FormList: {
                const std::optional<QList<QVariantMap>> maps = formMaps(value, spec.maxEntries);
                if (!maps || !spec.form) return wrongType(path, "a list of forms (aa{sv})");
                if (maps->size() > spec.maxEntries)
                    return BusError::invalidArgument(
                        path, QStringLiteral("has more than %1 entries").arg(spec.maxEntries));
                BusArguments::Forms forms;
                for (qsizetype index = 0; index < maps->size(); ++index) {
                    BusArguments form;
                    if (auto error = convertKeys(spec.form->keys, spec.form->exclusiveKeys, maps->at(index),
                                                 QStringLiteral("%1[%2].").arg(path).arg(index),
                                                 QStringLiteral("the %1 form").arg(spec.form->name), form))
                        return error;
                    forms.append(std::move(form));
                }
                output.set(spec.name, std::make_shared<const BusArguments::Forms>(std::move(forms)));
                return std::nullopt;
            }
            case BusKeyKind::RefusedUnlessEmpty:
                if (isEmptyArray(value)) return std::nullopt;
                if (spec.rangeRefusal == BusRangeRefusal::UnsupportedRecurrence)
                    return unsupportedRecurrence();
                return BusError::invalidArgument(path, QStringLiteral("must be empty"));
        }
        return wrongType(path, "of a known kind");
    }

    Date m_now;
    std::optional<std::pair<Date, Date>> m_bounds;
    QString m_errorKey;
};

}  // namespace

BusConversion convertBusArguments(const BusMethodSpec& method, const QVariantMap& arguments, Date now) {
    BusConversion conversion;
    const QString confirmedKey = BusMethodSpec::kConfirmedKey;
    const bool takesConfirmation = method.needsConfirmationKey();
    if (takesConfirmation && arguments.contains(confirmedKey)) {
        const QVariant confirmed = arguments.value(confirmedKey);
        if (confirmed.typeId() != QMetaType::Bool) {
            conversion.error = BusError::invalidArgument(confirmedKey, QStringLiteral("must be a boolean"));
            conversion.errorKey = confirmedKey;
            return conversion;
        }
        conversion.confirmed = confirmed.toBool();
    }
    Converter converter(now);
    conversion.error =
        converter.convertKeys(method.keys, method.exclusiveKeys, arguments, QString(), method.name,
                              conversion.arguments, takesConfirmation ? &confirmedKey : nullptr);
    if (conversion.error) {
        conversion.arguments = BusArguments();
        conversion.errorKey = converter.errorKey();
    }
    return conversion;
}

}  // namespace orvu
