#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Json/JsonEventReader.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Text/TextTransforms.h"

namespace orvu {

namespace {

std::optional<json::Value> storedAttendeeArray(const std::optional<QString>& jsonText) {
    if (!jsonText) return std::nullopt;
    auto value = json::tryParse(jsonText->toUtf8());
    if (!value || !value->is_array()) return std::nullopt;
    return value;
}

// The guests of a stored list read straight from its text, without building
// the document first (every view that shows an event reads its guests). A
// guest is an object with an "email" text; a listed member of another type
// (a text where a flag belongs, a number, a container) leaves the guest out,
// null counts as absent and other members are ignored. As in a parsed document,
// a name given twice in one guest keeps its last value. `guests` holds the
// list only when the text is a JSON array.
class StoredGuestsReader {
public:
    std::optional<QList<EventAttendee>> read(const QString& jsonText) {
        const QByteArray utf8 = jsonText.toUtf8();
        if (json::readEvents(std::string_view(utf8.constData(), size_t(utf8.size())), *this) || !m_isArray)
            return std::nullopt;
        return std::move(m_guests);
    }

    // The positions of the elements that are no guest: not an object, or one
    // without an address or with a listed member of the wrong type.
    const std::vector<size_t>& undecodable() const { return m_undecodable; }

    void null() { scalar(Field::State::absent); }
    void boolean(bool value) {
        notAGuestAtTop();
        if (Field* field = fieldOfValue())
            field->set(isFlag(m_key) ? Field::State::flag : Field::State::bad, value);
    }
    void integer(std::int64_t) { scalar(Field::State::bad); }
    void unsignedInteger(std::uint64_t) { scalar(Field::State::bad); }
    void floating(double) { scalar(Field::State::bad); }
    void string(std::string& value) {
        notAGuestAtTop();
        if (Field* field = fieldOfValue()) {
            if (isFlag(m_key)) {
                field->set(Field::State::bad);
            } else {
                field->set(Field::State::text);
                field->text = QString::fromUtf8(value.data(), qsizetype(value.size()));
            }
        }
    }
    void key(std::string& name) {
        if (m_depth != 2 || !m_inGuest) return;
        m_key = kNone;
        const std::string_view view(name);
        for (int i = 0; i < kFieldCount; ++i)
            if (view == kNames[size_t(i)]) m_key = i;
    }
    void startObject() { open(true); }
    void startArray() { open(false); }
    void endObject() { close(); }
    void endArray() { close(); }

private:
    static constexpr int kNone = -1;
    static constexpr int kFieldCount = 8;
    // In EventAttendee's order: the texts, then the flags.
    static constexpr std::array<std::string_view, kFieldCount> kNames = {
        "email",       "googleProfileID", "displayName", "responseStatus",
        "isOrganizer", "optional",        "isResource",  "isSelf"};
    static bool isFlag(int key) { return key >= 4; }

    struct Field {
        enum class State { absent, text, flag, bad };
        State state = State::absent;
        QString text;
        bool flag = false;
        void set(State newState, bool value = false) {
            state = newState;
            flag = value;
        }
        std::optional<QString> optionalText() const {
            return state == State::text ? std::optional<QString>(text) : std::nullopt;
        }
        std::optional<bool> optionalFlag() const {
            return state == State::flag ? std::optional<bool>(flag) : std::nullopt;
        }
    };

    // The field a value at the current place goes to, or nullptr when the
    // value is not a member of a guest or not one the guest reads.
    Field* fieldOfValue() {
        if (m_depth != 2 || !m_inGuest || m_key == kNone) return nullptr;
        return &m_fields[size_t(m_key)];
    }

    void notAGuestAtTop() {
        if (m_depth == 1) m_undecodable.push_back(m_index++);
    }

    void scalar(Field::State state) {
        notAGuestAtTop();
        if (Field* field = fieldOfValue()) field->set(state);
    }

    void open(bool isObject) {
        if (m_depth == 0) {
            m_isArray = !isObject;
        } else if (m_depth == 1 && !isObject) {
            notAGuestAtTop();
        } else if (m_depth == 1) {
            m_inGuest = true;
            m_key = kNone;
            m_fields = {};
        } else if (Field* field = fieldOfValue()) {
            field->set(Field::State::bad);  // a container where a text or flag belongs
        }
        ++m_depth;
    }

    void close() {
        --m_depth;
        if (m_depth != 1 || !m_inGuest) return;
        m_inGuest = false;
        const size_t index = m_index++;
        const bool decodes = m_fields[0].state == Field::State::text &&
                             std::none_of(m_fields.begin(), m_fields.end(), [](const Field& field) {
                                 return field.state == Field::State::bad;
                             });
        if (!decodes) {
            m_undecodable.push_back(index);
            return;
        }
        m_guests.append(EventAttendee(m_fields[0].text, m_fields[1].optionalText(),
                                      m_fields[2].optionalText(), m_fields[3].optionalText(),
                                      m_fields[4].optionalFlag(), m_fields[5].optionalFlag(),
                                      m_fields[6].optionalFlag(), m_fields[7].optionalFlag()));
    }

    QList<EventAttendee> m_guests;
    std::vector<size_t> m_undecodable;
    size_t m_index = 0;  // of the next element of the list
    std::array<Field, kFieldCount> m_fields;
    int m_depth = 0;
    int m_key = kNone;
    bool m_inGuest = false;
    bool m_isArray = false;
};

json::Value encodeAttendee(const EventAttendee& attendee) {
    json::Value object = json::Value::object();
    object["email"] = attendee.email().toStdString();
    if (attendee.googleProfileID) object["googleProfileID"] = attendee.googleProfileID->toStdString();
    if (attendee.displayName) object["displayName"] = attendee.displayName->toStdString();
    if (attendee.responseStatus) object["responseStatus"] = attendee.responseStatus->toStdString();
    if (attendee.isOrganizer) object["isOrganizer"] = *attendee.isOrganizer;
    if (attendee.optional) object["optional"] = *attendee.optional;
    if (attendee.isResource) object["isResource"] = *attendee.isResource;
    if (attendee.isSelf) object["isSelf"] = *attendee.isSelf;
    return object;
}

// Sorted by code point (the byte order of UTF-8; QString's own order is that
// of UTF-16 units, which puts characters beyond U+FFFF before U+E000..U+FFFF).
std::optional<QString> encodeSortedStrings(const QStringList& values) {
    std::vector<std::string> utf8;
    utf8.reserve(size_t(values.size()));
    for (const QString& value : values) utf8.push_back(value.toStdString());
    std::sort(utf8.begin(), utf8.end());
    utf8.erase(std::unique(utf8.begin(), utf8.end()), utf8.end());
    json::Value array = json::Value::array();
    for (auto& value : utf8) array.push_back(std::move(value));
    const auto encoded = json::tryEncode(array);
    if (!encoded) return std::nullopt;
    return QString::fromUtf8(*encoded);
}

// The stored guest objects that do not decode, with their positions.
std::vector<std::pair<size_t, json::Value>> undecodableAttendees(const std::optional<QString>& jsonText) {
    std::vector<std::pair<size_t, json::Value>> kept;
    auto array = storedAttendeeArray(jsonText);
    if (!array) return kept;
    StoredGuestsReader reader;
    if (!reader.read(*jsonText)) return kept;
    for (const size_t position : reader.undecodable())
        kept.emplace_back(position, std::move((*array)[position]));
    return kept;
}

}  // namespace

QList<Event::Attendee> Event::attendees() const {
    const auto jsonText = attendeesJSON();
    if (!jsonText) return {};
    return StoredGuestsReader().read(*jsonText).value_or(QList<Attendee>());
}

bool Event::attendeesDecodeFailed() const {
    const auto jsonText = attendeesJSON();
    return jsonText && !storedAttendeeArray(jsonText);
}

std::optional<QString> Event::attendeesJSONText(const QList<Attendee>& attendees) {
    json::Value array = json::Value::array();
    for (const auto& attendee : attendees) array.push_back(encodeAttendee(attendee));
    const auto encoded = json::tryEncode(array);
    return encoded ? std::optional<QString>(QString::fromUtf8(*encoded)) : std::nullopt;
}

bool Event::setAttendees(const QList<Attendee>& attendees, AttendeeWrite mode) {
    if (mode == AttendeeWrite::keepDamagedList && attendeesDecodeFailed()) {
        qCWarning(log::category("Event"))
            << "Unreadable guest list; guest edit not stored for" << log::maskedHash(id());
        return false;
    }
    json::Value array = json::Value::array();
    for (const auto& attendee : attendees) array.push_back(encodeAttendee(attendee));
    if (mode == AttendeeWrite::keepDamagedList) {
        for (auto& [position, element] : undecodableAttendees(attendeesJSON()))
            array.insert(array.begin() + std::ptrdiff_t(std::min(position, array.size())),
                         std::move(element));
    }
    const auto encoded = json::tryEncode(array);
    setAttendeesJSON(encoded ? std::optional<QString>(QString::fromUtf8(*encoded)) : std::nullopt);
    std::optional<QString> pendingIndex = needsActionAttendeeEmailsJSON(attendees);
    if (!pendingIndex && encoded && !array.empty()) pendingIndex = QStringLiteral("[]");
    setNeedsActionAttendeeEmailsJSON(pendingIndex);
    return true;
}

std::optional<QString> Event::needsActionAttendeeEmailsJSON(const QList<Attendee>& attendees) {
    if (attendees.isEmpty()) return std::nullopt;
    QStringList pending;
    bool selfPending = false;
    for (const auto& attendee : attendees) {
        if (attendee.responseStatus != QStringLiteral("needsAction")) continue;
        const QString email = text::lowercased(attendee.email());
        if (!email.isEmpty()) pending.append(email);
        if (attendee.isSelf.value_or(false)) selfPending = true;
    }
    if (selfPending) pending.append(QLatin1String(selfNeedsActionMarker));
    return encodeSortedStrings(pending);
}

QSet<QString> Event::needsActionAttendeeEmails() const {
    const auto jsonText = needsActionAttendeeEmailsJSON();
    if (!jsonText) return {};
    const auto value = json::tryParse(jsonText->toUtf8());
    if (!value || !value->is_array()) return {};
    QSet<QString> result;
    for (const auto& element : *value) {
        if (!element.is_string()) return {};
        result.insert(QString::fromStdString(element.get<std::string>()));
    }
    return result;
}

void Event::setNeedsActionAttendeeEmails(const QSet<QString>& emails) {
    setNeedsActionAttendeeEmailsJSON(encodeSortedStrings(QStringList(emails.begin(), emails.end())));
}

}  // namespace orvu
